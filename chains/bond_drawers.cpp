#include "chains/bond_drawers.h"

#include <cmath>

#include "engine/drawing_helpers.h"
#include "engine/label_box.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"

namespace chains {
namespace bond_drawers {

// Where a glyph's left edge is measured from: the box's left or right edge; its top: above the
// box (its top less its height), its top, or its bottom.
enum LeftFrom { kBoxLeft, kBoxRight };
enum TopFrom { kAboveBox, kBoxTop, kBelowBox };
constexpr double kKeepBondLeft = NAN;

struct Placement {
  LeftFrom leftFrom;
  double left;
  TopFrom topFrom;
  double top;
  double bondLeftShift;  // kKeepBondLeft: bondLeft stays
  double bondTopShift;
};

// Per direction (north first, clockwise), per order (single, double, triple).
const Placement kPlacements[8][3] = {
    {{kBoxLeft, -3, kAboveBox, 7, kKeepBondLeft, -6.8},
     {kBoxLeft, -3, kAboveBox, 6.5, kKeepBondLeft, -6.5},
     {kBoxLeft, -1, kAboveBox, 5.7, kKeepBondLeft, -9}},
    {{kBoxRight, -4.5, kAboveBox, 9.5, -5, 5},
     {kBoxRight, -5, kAboveBox, 9, -4, 4.1},
     {kBoxRight, -4, kAboveBox, 9, 1, -1}},
    {{kBoxRight, -0.2, kBoxTop, 4.6, 0, 0},
     {kBoxRight, -0.2, kBoxTop, 4, 0, 0},
     {kBoxRight, 0, kBoxTop, 4.2, 0, 0}},
    {{kBoxRight, -8, kBelowBox, 1.7, -0.5, -3.5},
     {kBoxRight, -8, kBelowBox, 1.5, -2.2, -2.1},
     {kBoxRight, -2, kBelowBox, -0.7, -0.5, 1}},
    {{kBoxLeft, -3, kBelowBox, 0.8, 0, 1.7},
     {kBoxLeft, -3, kBelowBox, 0.3, 0, 1.5},
     {kBoxLeft, -1, kBelowBox, -0.5, 0, 0.5}},
    {{kBoxLeft, -13.5, kBelowBox, 1.5, 0.3, -1.5},
     {kBoxLeft, -13, kBelowBox, 1.5, 1, -0.5},
     {kBoxLeft, -11.5, kBelowBox, 1, 0, 2}},
    {{kBoxLeft, -11, kBoxTop, 4.6, 0, 0},
     {kBoxLeft, -11, kBoxTop, 4, 0, 0},
     {kBoxLeft, -11, kBoxTop, 4.2, 0, 0}},
    {{kBoxLeft, -17, kAboveBox, 10.5, 3.5, 3.5},
     {kBoxLeft, -17, kAboveBox, 9, 4, 4.5},
     {kBoxLeft, -10.5, kAboveBox, 10, -2, -2.5}},
};

// The entry digit of each direction: a direction and its opposite share their glyphs.
constexpr int kEntryDigit[8] = {1, 2, 3, 4, 1, 2, 3, 4};

}  // namespace bond_drawers

QString bondEntry(Direction direction, int order) {
  static const char* const prefixes[] = {"dxh", "lxh", "sxh"};
  if (order < 1 || order > 3) return {};
  return QString::fromLatin1(prefixes[order - 1]) +
         QString::number(bond_drawers::kEntryDigit[direction - 1]);
}

QString DrawBond(Direction direction, int order, ChainWindowState& s) {
  using namespace bond_drawers;
  if (order <= 0) return {};
  const QString entry = bondEntry(direction, order);
  const Placement& p = kPlacements[direction - 1][order - 1];
  const word::Shape glyph = engine::InsertAutoTextShape(engine::shared().TemplatePath, entry);
  const double left = (p.leftFrom == kBoxLeft ? s.boxLeft : s.boxLeft + s.boxWidth) + p.left;
  const double top = (p.topFrom == kAboveBox ? s.boxTop - s.boxHeight
                      : p.topFrom == kBoxTop ? s.boxTop
                                             : s.boxTop + s.boxHeight) +
                     p.top;
  glyph.setLeft(float(left));
  glyph.setTop(float(top));
  const QString name = engine::UniqueShapeName();
  glyph.setName(name);
  s.bondTop = engine::WholePoints(glyph.top() + p.bondTopShift);
  if (!std::isnan(p.bondLeftShift))
    s.bondLeft = engine::WholePoints(glyph.left() + p.bondLeftShift);
  s.bondWidth = engine::WholePoints(glyph.width());
  s.bondHeight = engine::WholePoints(glyph.height());
  return name;
}

}  // namespace chains
