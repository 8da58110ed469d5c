/*
 * Builds the upright carbon ring editor from constant tables: the constructor turns each row into
 * a child of Frame1, wires the clicks and ends with celTxt, which sets the starting state. Bond
 * orders live in the toggles and texts in the cells. The aromatic circle is held twice, as ucYX1's
 * visibility and as CircleFlagHx1 in the shared engine state, so both must change together.
 */
#include "rings/uc_hx1.h"

#include "controls/bond_variants.h"
#include "engine/shared_state.h"
#include "rings/editor_controls.h"

namespace rings {
namespace uc_hx1 {

struct Place {
  const char* variant;
  int left, top, width, height;
};

// Places in twips within Frame1: the ring sides 1-6, the upper and lower inner bar, the stubs
// 1-14 and their cells.
constexpr Place kSides[6] = {
    {"ucLabelHXJ1", 630, 795, 120, 210},  {"ucLabelHXJ4", 690, 615, 210, 210},
    {"ucLabelHXJ2", 885, 600, 210, 210},  {"ucLabelHXJ1", 1020, 795, 120, 210},
    {"ucLabelHXJ4", 900, 1005, 210, 210}, {"ucLabelHXJ2", 675, 990, 210, 210},
};
constexpr Place kBars[2] = {
    {"ucLabelHXJ3", 780, 750, 225, 135},
    {"ucLabelHXJ3", 780, 930, 225, 135},
};
constexpr Place kStubs[14] = {
    {"ucLabelHXJ1", 825, 390, 120, 210},  {"ucLabelHXJ4", 945, 405, 210, 210},
    {"ucLabelHXJ4", 1095, 570, 210, 210}, {"ucLabelHXJ3", 1125, 750, 210, 105},
    {"ucLabelHXJ3", 1125, 930, 210, 105}, {"ucLabelHXJ2", 1080, 1020, 210, 195},
    {"ucLabelHXJ2", 930, 1200, 210, 210}, {"ucLabelHXJ1", 825, 1200, 120, 210},
    {"ucLabelHXJ4", 645, 1215, 210, 210}, {"ucLabelHXJ4", 495, 1005, 210, 210},
    {"ucLabelHXJ3", 435, 915, 210, 105},  {"ucLabelHXJ3", 435, 750, 210, 105},
    {"ucLabelHXJ2", 480, 540, 210, 210},  {"ucLabelHXJ2", 630, 390, 210, 210},
};
// Left and Top only: the constructor gives every cell the same 315 by 210 size.
constexpr int kCells[14][2] = {
    {750, 150},  {1080, 150}, {1395, 405}, {1395, 675}, {1395, 900}, {1395, 1170}, {1080, 1425},
    {750, 1425}, {420, 1425}, {105, 1155}, {105, 900},  {105, 675},  {105, 405},   {420, 150},
};
// The cells' tab order, by stub number.
constexpr int kTabOrder[14] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 14, 13, 5, 11};

// The variant name must be one findBondVariant knows, as the result is dereferenced at once. The
// parent owns the new toggle.
controls::BondToggle* toggle(const Place& p, QWidget* parent, const QString& name) {
  auto* t =
      new controls::BondToggle(*controls::findBondVariant(QString::fromLatin1(p.variant)), parent);
  t->setObjectName(name);
  PlaceTwips(*t, p.left, p.top, p.width, p.height);
  return t;
}

}  // namespace uc_hx1

ucHx1::ucHx1(QWidget* parent) : forms::Control<QWidget>(parent) {
  using namespace uc_hx1;
  Move(0, 0, 1830, 1605);
  setAutoFillBackground(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(back);
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  Frame1.setCaption(QString());
  Frame1.setBackColor(0xE0E0E0);
  // The frame starts 90 twips above the control, so table places show 90 higher: a cell at Top 150
  // appears at 60.
  Frame1.Move(0, -90, 1830, 1710);

  for (int n = 1; n <= 6; ++n) {
    sides_[std::size_t(n - 1)] =
        toggle(kSides[n - 1], &Frame1, QStringLiteral("ucLabelH%1").arg(n));
    // Bars and stubs are not connected here, so pressing them leaves the circle alone.
    connect(sides_[std::size_t(n - 1)], &controls::BondToggle::BondClicked, this,
            &ucHx1::hideCircle);
  }
  for (int bar = 31; bar <= 32; ++bar)
    bars_[std::size_t(bar - 31)] =
        toggle(kBars[bar - 31], &Frame1, QStringLiteral("ucLabelHXJ%1").arg(bar));
  PlaceTwips(ucYX1, 765, 780, 255, 255);
  for (int k = 1; k <= 14; ++k)
    stubs_[std::size_t(k - 1)] =
        toggle(kStubs[k - 1], &Frame1, QStringLiteral("ucLabelHX%1").arg(k));
  for (int k = 1; k <= 14; ++k) {
    auto* cell = new chains::ucTx1(&Frame1);
    cell->setObjectName(QStringLiteral("UserControl%1").arg(30 + k));
    cell->Move(kCells[k - 1][0], kCells[k - 1][1], 315, 210);
    cells_[std::size_t(k - 1)] = cell;
    // The cell is also the connection's context, so the lambda cannot run once the cell is
    // destroyed.
    connect(stubs_[std::size_t(k - 1)], &controls::BondToggle::BondClicked, cell,
            [cell] { cell->Text1.setFocus(Qt::MouseFocusReason); });
  }
  // Thirteen pairs chain the fourteen cells and must be linked from first to last; i = 4 links
  // stub 4's cell to stub 6's.
  for (int i = 1; i < 14; ++i)
    QWidget::setTabOrder(&UserControl(kTabOrder[i - 1]).Text1, &UserControl(kTabOrder[i]).Text1);
  // ucYX1 was constructed before the toggles and would lie beneath them; its square overlaps both
  // bars.
  ucYX1.raise();

  // The initial state is set once, here: hiding, showing or moving the window keeps the ring.
  celTxt();
}

void ucHx1::hideCircle() {
  ucYX1.setVisible(false);
  engine::shared().CircleFlagHx1 = 0;
}

// Cletxt resets bonds and circle but leaves texts, so the cells are emptied separately.
void ucHx1::celTxt() {
  Cletxt();
  for (chains::ucTx1* cell : cells_) cell->Deltxt({});
}

bool ucHx1::circleRequested() const { return engine::shared().CircleFlagHx1 == -1; }

}  // namespace rings
