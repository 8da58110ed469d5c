/*
 * Builds the horizontal ring editor in its two layouts from tables of places, keeps its bonds and
 * circle in step with presses and presets, and draws the result. The shared constructor makes the
 * bond toggles and text cells; each layout's own constructor then sizes the editor, adds what it
 * has besides, and sets the starting ring. Whether the circle is wanted lives in engine::shared(),
 * in the flag the layout picked, so the picture and that flag have to change together. A write
 * takes one snapshot of the editor, then draws ring bonds before substituents, because a
 * substituent is placed from where its sides landed.
 */
#include "rings/uc_hx34.h"

#include "controls/bond_variants.h"
#include "engine/messages.h"
#include "platform/desktop/message_box.h"
#include "platform/word/base/automation_error.h"
#include "rings/editor_controls.h"

namespace rings {
namespace uc_hx34 {

// The fields stand in the order PlaceTwips takes them, so {795, 645, 225, 135} is 225 wide and 135
// high, not a right and bottom edge.
struct Rect {
  int left, top, width, height;
};
struct Place {
  const char* variant;
  Rect at;
};

// Ring bonds 1-8 of each layout; places in twips within Frame1.
constexpr Place kCarbonSides[8] = {
    {"ucLabelHXJ3", {795, 645, 225, 135}},  {"ucLabelHXJ2", {1005, 675, 210, 210}},
    {"ucLabelHXJ4", {1020, 885, 210, 210}}, {"ucLabelHXJ3", {795, 1020, 225, 135}},
    {"ucLabelHXJ2", {585, 870, 210, 210}},  {"ucLabelHXJ4", {600, 690, 210, 210}},
    {"ucLabelHXJ1", {750, 765, 120, 210}},  {"ucLabelHXJ1", {945, 765, 120, 210}},
};
// Row n - 1 is ring bond n in both side tables. The presets, the object names and the writer's
// tables count the same way, so rows can't be reordered in one place alone.
constexpr Place kHeteroSides[8] = {
    {"ucZH5", {825, 600, 225, 120}},  {"ucZH7", {1065, 660, 195, 225}},
    {"ucZH6", {1080, 945, 195, 240}}, {"ucZH5", {825, 1125, 225, 120}},
    {"ucZH9", {570, 945, 195, 240}},  {"ucZH8", {570, 690, 195, 225}},
    {"ucZH2", {825, 780, 105, 240}},  {"ucZH1", {975, 780, 105, 240}},
};

// Substituent bonds 1-14 (one class in both layouts) with their cells (315 x 210).
struct Substituent {
  const char* variant;
  Rect carbon, hetero;
  int carbonCell[2], heteroCell[2];
};
// A cell sits at the outer end of its bond. In the carbon layout the level bond 6 ends at 1230 +
// 210 = 1440 and its cell starts at 1455; the level bond 13 starts at 375, just where its cell
// ends (60 + 315).
constexpr Substituent kSubstituents[14] = {
    {"ucLabelHXJ2", {585, 480, 210, 210}, {510, 360, 225, 255}, {240, 195}, {285, 135}},
    {"ucLabelHXJ1", {750, 405, 120, 210}, {750, 360, 105, 240}, {585, 195}, {615, 135}},
    {"ucLabelHXJ1", {945, 405, 120, 210}, {990, 360, 105, 240}, {930, 195}, {945, 135}},
    {"ucLabelHXJ4", {1035, 480, 210, 210}, {1110, 375, 225, 255}, {1275, 195}, {1275, 135}},
    {"ucLabelHXJ4", {1215, 675, 210, 210}, {1275, 570, 225, 255}, {1455, 510}, {1500, 435}},
    {"ucLabelHXJ3", {1230, 855, 210, 105}, {1275, 825, 240, 135}, {1455, 780}, {1500, 780}},
    {"ucLabelHXJ2", {1215, 945, 210, 195}, {1275, 975, 225, 255}, {1455, 1050}, {1500, 1125}},
    {"ucLabelHXJ2", {1050, 1095, 210, 210}, {1125, 1170, 225, 255}, {1275, 1365}, {1275, 1440}},
    {"ucLabelHXJ1", {960, 1140, 120, 210}, {990, 1230, 105, 240}, {930, 1365}, {945, 1440}},
    {"ucLabelHXJ1", {765, 1140, 120, 210}, {750, 1230, 105, 240}, {585, 1365}, {615, 1440}},
    {"ucLabelHXJ4", {570, 1095, 210, 210}, {540, 1170, 225, 255}, {240, 1365}, {285, 1440}},
    {"ucLabelHXJ4", {390, 945, 210, 210}, {390, 960, 225, 255}, {60, 1050}, {45, 1125}},
    {"ucLabelHXJ3", {375, 840, 210, 105}, {360, 825, 240, 135}, {60, 780}, {45, 780}},
    {"ucLabelHXJ2", {375, 645, 210, 210}, {375, 570, 225, 255}, {60, 510}, {45, 435}},
};

// The order of ring bonds 1-8 in each common skeleton, and whether it has the circle.
struct Preset {
  // 0 leaves the bond out, 1 is single, 2 double. In the first row {1, 0, 0, 1, 0, 0, 1, 1} the
  // top, the bottom and both bars are single, which makes a four-membered ring.
  int orders[8];
  bool circle;
};
constexpr Preset kPresets[11] = {
    {{1, 0, 0, 1, 0, 0, 1, 1}, false}, {{1, 1, 1, 1, 1, 1, 0, 0}, false},
    {{2, 1, 2, 1, 2, 1, 0, 0}, false}, {{1, 1, 1, 1, 1, 1, 0, 0}, true},
    {{2, 1, 1, 2, 1, 1, 0, 0}, false}, {{1, 1, 2, 1, 1, 2, 0, 0}, false},
    {{1, 1, 1, 1, 0, 0, 1, 0}, false}, {{1, 0, 0, 1, 1, 1, 0, 1}, false},
    {{2, 0, 0, 2, 1, 1, 0, 1}, false}, {{2, 1, 1, 2, 0, 0, 1, 0}, false},
    {{1, 2, 0, 0, 0, 2, 0, 0}, false},
};

// The variant name must be one that findBondVariant knows, since its result is dereferenced
// unchecked. The toggle is handed to its Qt parent, so nothing here deletes it.
controls::BondToggle* toggle(const char* variant, const Rect& r, QWidget* parent) {
  auto* t =
      new controls::BondToggle(*controls::findBondVariant(QString::fromLatin1(variant)), parent);
  PlaceTwips(*t, r.left, r.top, r.width, r.height);
  return t;
}

// The level substituent on the right starts at its vertex whatever its text; the one on the
// left always ends at its vertex.
constexpr int kRightLevel = 6;
constexpr int kLeftLevel = 13;

}  // namespace uc_hx34

// The member pointer tells which field of the shared state holds this layout's circle, so the two
// editors don't switch each other's circle on or off.
HorizontalRing::HorizontalRing(Layout layout, int engine::SharedState::*circleFlag, QWidget* parent)
    : forms::Control<QWidget>(parent), flag_(circleFlag) {
  using namespace uc_hx34;
  const bool carbon = layout == Layout::Carbon;
  if (carbon) {
    Frame1.Move(0, -90, 1830, 1710);  // its top edge lies above the editor
  } else {
    Frame1.Move(870, 15, 1860, 1710);
  }
  Frame1.setBackColor(0xE0E0E0);

  if (carbon) {
    PlaceTwips(ucYX1, 780, 750, 255, 255);
  } else {
    PlaceTwips(ucYX1, 795, 780, 255, 255);
  }
  for (int n = 1; n <= 8; ++n) {
    const Place& p = (carbon ? kCarbonSides : kHeteroSides)[n - 1];
    controls::BondToggle* t = toggle(p.variant, p.at, &Frame1);
    t->setObjectName(QStringLiteral("ucLH%1").arg(n));
    ucLH_[std::size_t(n - 1)] = t;
    // The bars change only themselves; a side press drops the circle.
    if (n <= 6) connect(t, &controls::BondToggle::BondClicked, this, &HorizontalRing::hideCircle);
  }
  for (int n = 1; n <= 14; ++n) {
    const Substituent& s = kSubstituents[n - 1];
    controls::BondToggle* t = toggle(s.variant, carbon ? s.carbon : s.hetero, &Frame1);
    t->setObjectName(QStringLiteral("ucLHZ%1").arg(n));
    ucLHZ_[std::size_t(n - 1)] = t;
    // The cell is also the context object of the connection below: Qt drops the lambda when the
    // cell goes, so the captured pointer can't outlive it.
    auto* cell = new chains::ucTx1(&Frame1);
    cell->setObjectName(QStringLiteral("ucLHZx%1").arg(n));
    const int* at = carbon ? s.carbonCell : s.heteroCell;
    cell->Move(at[0], at[1], 315, 210);
    ucLHZx_[std::size_t(n - 1)] = cell;
    // Also a press that removed the bond: the user may go on typing its text.
    connect(t, &controls::BondToggle::BondClicked, cell,
            [cell] { cell->setFocus(Qt::MouseFocusReason); });
  }
  // The circle is a member and so exists before the toggles, which stack above it as later
  // siblings. Their rectangles overlap: in the carbon layout the left bar covers 750 to 870 across
  // and the circle starts at 780.
  ucYX1.raise();
}

void HorizontalRing::initialState() {
  for (controls::BondToggle* t : ucLHZ_) t->Fr();
  ucLH_[6]->Fr();
  ucLH_[7]->Fr();
  for (int n = 0; n < 6; ++n) ucLH_[std::size_t(n)]->Fr1();
  // The entries are null in the carbon layout, which has no atom cells.
  for (chains::ucTx1* cell : HC_) {
    if (cell) cell->txtLen(1);
  }
  for (chains::ucTx1* cell : HC_) {
    if (cell) cell->Deltxt({});
  }
  for (chains::ucTx1* cell : ucLHZx_) cell->Deltxt({});
  hideCircle();
}

void HorizontalRing::clear() { initialState(); }

// The flag has to go with the picture, because circleRequested reads the flag and not the widget.
void HorizontalRing::hideCircle() {
  ucYX1.setVisible(false);
  engine::shared().*flag_ = 0;
}

void HorizontalRing::ucYX_(int i) {
  // An index outside the table changes nothing, neither bonds nor circle.
  if (i < 0 || i >= 11) return;
  const uc_hx34::Preset& p = uc_hx34::kPresets[i];
  for (int n = 0; n < 8; ++n) SetBondOrder(*ucLH_[std::size_t(n)], p.orders[n]);
  // The flag is -1 and not 1 because circleRequested compares it with exactly -1.
  engine::shared().*flag_ = p.circle ? -1 : 0;
  ucYX1.setVisible(p.circle);
}

HorizontalRingState HorizontalRing::state() const {
  HorizontalRingState s;
  for (std::size_t i = 0; i < 8; ++i) s.sides[i] = ucLH_[i]->s();
  for (std::size_t i = 0; i < 14; ++i) {
    s.substituents[i] = ucLHZ_[i]->s();
    s.texts[i] = ucLHZx_[i]->txtS();
  }
  // Without atom cells the strings stay empty, so the carbon ring needs no case of its own.
  for (std::size_t i = 0; i < 6; ++i) {
    if (HC_[i]) s.atoms[i] = HC_[i]->txtS();
  }
  return s;
}

bool HorizontalRing::writeRing(std::span<const HorizontalBondRow, 8> bonds,
                               std::span<const HorizontalSubstituentRow, 14> substituents,
                               RingForm form) {
  const HorizontalRingState st = state();
  // Forgets the sides of the write before; otherwise a substituent could hang on a side that this
  // write leaves out.
  sides_ = {};
  labels_.labelShiftX = 0;
  labels_.labelWidth = 0;
  // Names the item under way for the message below. It is set before each drawing call, so a
  // failure at the second substituent reads "取代基 2".
  QString step;
  try {
    for (int n = 1; n <= 8; ++n) {
      const int order = st.sides[std::size_t(n - 1)];
      if (order == 0) continue;
      step = n <= 6 ? QStringLiteral("环边 %1").arg(n)
                    : (n == 7 ? QStringLiteral("左内边") : QStringLiteral("右内边"));
      const HorizontalBondRow& r = bonds[std::size_t(n - 1)];
      const QString entry = QString::fromLatin1(r.entry);
      if (n <= 6) {
        RingSide& side = sides_[std::size_t(n - 1)];
        // The offsets are passed as double, third, second, although the row declares second before
        // third.
        WriteRingBond(order, entry, side.left, side.top, r.dbl.x(), r.dbl.y(), r.third.x(),
                      r.third.y(), r.second.x(), r.second.y());
        // Set after the call, so a side whose drawing throws doesn't count as drawn. The flag is
        // needed since the coordinates can't tell: a side may truly lie at 0.
        side.drawn = true;
      } else {
        // No substituent hangs on a bar: its exact place serves only its own added lines.
        double left = 0;
        double top = 0;
        WriteRingBond(order, entry, left, top, r.dbl.x(), r.dbl.y(), r.third.x(), r.third.y(),
                      r.second.x(), r.second.y());
      }
    }
    for (int k = 1; k <= 14; ++k) {
      const int order = st.substituents[std::size_t(k - 1)];
      if (order == 0) continue;
      step = QStringLiteral("取代基 %1").arg(k);
      const QString& text = st.texts[std::size_t(k - 1)];
      // A right-aligned label is moved back right by 5 pt, 6 past a double or triple glyph,
      // whose lines spread wider.
      const int shift = order == 1 ? 5 : 6;
      // Cleared for each substituent, or the shift of a label beginning with H would carry over to
      // the next one.
      labels_.labelWidth = 0;
      labels_.labelShiftX = 0;
      // The level bonds are tested before the text, so their side decides and not the first
      // letter. "HO" on bond 6 gets no shift, "CH3" on a single bond 13 gets 5, and "HO" on a
      // double bond 1 gets 6.
      if (k == uc_hx34::kRightLevel) {
        labels_.noWidthShift = true;
      } else if (k == uc_hx34::kLeftLevel) {
        labels_.measureLabel = true;
        labels_.labelShiftX = shift;
      } else if (text.startsWith(u'H')) {
        labels_.labelShiftX = shift;
      }
      const HorizontalSubstituentRow& r = substituents[std::size_t(k - 1)];
      // The table counts sides from 1 to 6. Both are handed over even when not drawn; their drawn
      // flags tell them apart.
      const RingSide& a = sides_[std::size_t(r.sideA - 1)];
      const RingSide& b = sides_[std::size_t(r.sideB - 1)];
      WriteSubstituent(order, a, b, text, QString::fromLatin1(r.entry), r.o, labels_, form);
    }
  } catch (const word::AutomationError& error) {
    engine::showMessage(QStringLiteral("环状结构没有完整写入文档：写%1时出错（%2）。")
                            .arg(step, error.description()),
                        desktop::vbExclamation);
    return false;
  }
  return true;
}

ucHx3::ucHx3(QWidget* parent)
    : HorizontalRing(Layout::Carbon, &engine::SharedState::CircleFlagHx3, parent) {
  // The height is where the frame ends: -90 + 1710 = 1620.
  Move(0, 0, 1830, 1620);
  initialState();
}

ucHx4::ucHx4(QWidget* parent)
    : HorizontalRing(Layout::Hetero, &engine::SharedState::CircleFlagHx4, parent) {
  // The two frames stand side by side and fill the width: 870 for the atom cells and 1860 for the
  // ring make 2730.
  Move(0, 0, 2730, 1740);
  Frame2.Move(0, 15, 870, 1710);
  Frame2.setCaption(QStringLiteral("环中C位"));
  Frame2.setBackColor(0xE0E0E0);
  for (int n = 1; n <= 6; ++n) {
    auto* label = new forms::Label(&Frame2);
    // Label and cell share a centre line: for n = 3 the label runs from 720 to 900 and the cell
    // from 690 to 930, both centred on 810.
    label->Move(195, 240 * n, 90, 180);
    label->setCaption(QString::number(n));
    label->setBackColor(0xE0E0E0);
    Label_[std::size_t(n - 1)] = label;
    auto* cell = new chains::ucTx1(&Frame2);
    cell->setObjectName(QStringLiteral("HC%1").arg(n));
    cell->Move(375, 210 + 240 * (n - 1), 315, n == 2 ? 225 : 240);
    HC_[std::size_t(n - 1)] = cell;
  }
  // It can't move into the shared constructor: the atom cells don't exist there yet, so they would
  // miss their one-character limit.
  initialState();
}

}  // namespace rings
