/*
 * Lays out the ring editor from fixed position tables and keeps its bond toggles, text cells and
 * circle in step. The constructor creates the toggles and cells as children of the two frames,
 * which own them, connects their clicks and resets all to a plain single ring. Presets then
 * overwrite the sides and bars, and inputHx1 reads the orders back from the same toggles. Whether
 * the circle is wanted lives in the shared CircleFlagHx2, which changes together with the
 * visibility of ucYX1.
 */
#include "rings/uc_hx2.h"

#include "controls/bond_variants.h"
#include "engine/shared_state.h"
#include "rings/editor_controls.h"

namespace rings {
namespace uc_hx2 {

struct Place {
  const char* variant;
  // Opposite slanted sides run parallel and so share a variant: 2 and 5, 3 and 6.
  int left, top, width, height;
};

// Ring sides 1-6, then the two inner bars; places in twips within Frame1.
constexpr Place kSides[6] = {
    {"ucZH1", 600, 780, 195, 240},  {"ucZH3", 660, 570, 255, 210},  {"ucZH4", 915, 585, 255, 210},
    {"ucZH2", 1170, 780, 105, 240}, {"ucZH3", 915, 1005, 255, 210}, {"ucZH4", 660, 1020, 255, 210},
};
// Entries 1-14 pair by index with kCells, so reordering one table means reordering the other; 15
// and 16 are the bars and have no cell.
constexpr Place kBonds[16] = {
    {"ucLabelHXJ1", 855, 345, 180, 270},  {"ucZH3", 1005, 345, 300, 210},
    {"ucZH3", 1170, 525, 300, 210},       {"ucLabelHXJ3", 1275, 735, 240, 135},
    {"ucLabelHXJ3", 1275, 945, 240, 135}, {"ucZH4", 1185, 1080, 300, 210},
    {"ucZH4", 1005, 1215, 300, 210},      {"ucLabelHXJ1", 855, 1230, 180, 240},
    {"ucZH3", 540, 1215, 300, 210},       {"ucZH3", 360, 1080, 315, 210},
    {"ucLabelHXJ3", 330, 945, 240, 135},  {"ucLabelHXJ3", 330, 735, 240, 135},
    {"ucZH4", 360, 525, 315, 210},        {"ucZH4", 540, 345, 300, 210},
    {"ucLabelHXJ3", 810, 735, 240, 150},  {"ucLabelHXJ3", 810, 945, 240, 135},
};
// The cell of each substituent bond (left, top; all 315 x 210).
constexpr int kCells[14][2] = {
    {780, 135},  {1305, 135}, {1500, 435}, {1500, 675}, {1500, 915}, {1500, 1155}, {1305, 1455},
    {780, 1455}, {225, 1455}, {30, 1155},  {30, 915},   {30, 675},   {30, 435},    {225, 135},
};

// The order of sides 1-6 and of the upper and lower bar in each skeleton, and whether it has
// the aromatic circle.
struct Preset {
  int orders[8];
  bool circle;
};
// Row 7, for example, drops sides 2 and 3 (order 0) and sets the upper bar to 1, which closes a
// five-membered ring.
constexpr Preset kPresets[11] = {
    {{1, 0, 0, 1, 0, 0, 1, 1}, false}, {{1, 1, 1, 1, 1, 1, 0, 0}, false},
    {{2, 1, 2, 1, 2, 1, 0, 0}, false}, {{1, 1, 1, 1, 1, 1, 0, 0}, true},
    {{2, 1, 1, 2, 1, 1, 0, 0}, false}, {{1, 1, 2, 1, 1, 2, 0, 0}, false},
    {{1, 1, 1, 1, 0, 0, 0, 1}, false}, {{1, 0, 0, 1, 1, 1, 1, 0}, false},
    {{2, 0, 0, 2, 1, 1, 1, 0}, false}, {{2, 1, 1, 2, 0, 0, 0, 1}, false},
    {{1, 2, 0, 0, 0, 2, 0, 0}, false},
};

controls::BondToggle* toggle(const Place& p, QWidget* parent) {
  // The variant name must be one findBondVariant knows, because its result is dereferenced at
  // once.
  auto* t =
      new controls::BondToggle(*controls::findBondVariant(QString::fromLatin1(p.variant)), parent);
  PlaceTwips(*t, p.left, p.top, p.width, p.height);
  return t;
}

}  // namespace uc_hx2

ucHx2::ucHx2(QWidget* parent) : forms::Control<QWidget>(parent) {
  using namespace uc_hx2;
  Move(0, 0, 2715, 1755);
  Frame2.Move(0, 15, 870, 1710);
  Frame2.setCaption(QStringLiteral("环中C位"));
  Frame1.Move(870, 15, 1860, 1710);
  for (forms::Frame* f : {&Frame2, &Frame1}) f->setBackColor(0xE0E0E0);

  for (int n = 1; n <= 6; ++n) {
    auto* label = new forms::Label(&Frame2);
    label->Move(195, 240 * n, 90, 180);
    label->setCaption(QString::number(n));
    label->setBackColor(0xE0E0E0);
    Label_[std::size_t(n - 1)] = label;
    auto* cell = new chains::ucTx1(&Frame2);
    cell->setObjectName(QStringLiteral("HC%1").arg(n));
    // Cells start 240 twips apart; the second, from 450 to 675, ends 15 short of the third at 690.
    cell->Move(375, 210 + 240 * (n - 1), 315, n == 2 ? 225 : 240);
    HC_[std::size_t(n - 1)] = cell;
  }

  PlaceTwips(ucYX1, 795, 765, 255, 255);
  for (int n = 1; n <= 6; ++n) {
    ucZH_[std::size_t(n - 1)] = toggle(kSides[n - 1], &Frame1);
    ucZH_[std::size_t(n - 1)]->setObjectName(QStringLiteral("ucZH%1").arg(n));
    // Only the six sides are connected here, so clicks on bars or substituents leave the circle
    // alone.
    connect(ucZH_[std::size_t(n - 1)], &controls::BondToggle::BondClicked, this,
            &ucHx2::hideCircle);
  }
  for (int n = 1; n <= 16; ++n) {
    ucZ_[std::size_t(n - 1)] = toggle(kBonds[n - 1], &Frame1);
    ucZ_[std::size_t(n - 1)]->setObjectName(QStringLiteral("ucZ%1").arg(n));
  }
  for (int n = 1; n <= 14; ++n) {
    auto* cell = new chains::ucTx1(&Frame1);
    cell->setObjectName(QStringLiteral("ucTx1%1").arg(n));
    cell->Move(kCells[n - 1][0], kCells[n - 1][1], 315, 210);
    ucTx_[std::size_t(n - 1)] = cell;
    // The cell is also the connection's context object, so the lambda cannot run after the cell is
    // destroyed.
    connect(ucZ_[std::size_t(n - 1)], &controls::BondToggle::BondClicked, cell,
            [cell] { cell->setFocus(Qt::MouseFocusReason); });
  }
  // The circle is a member built before the toggles and cells, which therefore stack above it
  // until it is raised.
  ucYX1.raise();

  resetBondsAndCells();
  // The limit is set only here; Celx empties these cells without setting it again.
  for (chains::ucTx1* cell : HC_) cell->txtLen(1);
  for (chains::ucTx1* cell : HC_) cell->Deltxt({});
  for (chains::ucTx1* cell : ucTx_) cell->Deltxt({});
  hideCircle();
}

void ucHx2::resetBondsAndCells() {
  // Substituents and bars go to order 0, ring sides to order 1.
  for (controls::BondToggle* t : ucZ_) t->Fr();
  for (controls::BondToggle* t : ucZH_) t->Fr1();
}

void ucHx2::hideCircle() {
  ucYX1.setVisible(false);
  engine::shared().CircleFlagHx2 = 0;
}

void ucHx2::Celx() {
  resetBondsAndCells();
  for (chains::ucTx1* cell : HC_) cell->Deltxt({});
  for (chains::ucTx1* cell : ucTx_) cell->Deltxt({});
  hideCircle();
}

void ucHx2::ucYX_(int i) {
  // An index outside the table changes nothing; the bound must match kPresets and presetCount().
  if (i < 0 || i >= 11) return;
  const uc_hx2::Preset& p = uc_hx2::kPresets[i];
  for (int n = 0; n < 6; ++n) SetBondOrder(*ucZH_[std::size_t(n)], p.orders[n]);
  // Indexes 14 and 15 are bonds 15 and 16, the bars; substituents 1-14 are not touched.
  SetBondOrder(*ucZ_[14], p.orders[6]);
  SetBondOrder(*ucZ_[15], p.orders[7]);
  // The flag uses -1 for true, and circleRequested tests for exactly that value.
  engine::shared().CircleFlagHx2 = p.circle ? -1 : 0;
  ucYX1.setVisible(p.circle);
}

bool ucHx2::circleRequested() const { return engine::shared().CircleFlagHx2 == -1; }

}  // namespace rings
