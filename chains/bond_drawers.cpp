#include "chains/bond_drawers.h"

#include "engine/drawing_helpers.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"

namespace chains {
namespace bond_drawers {

// The entry digit of each direction: a direction and its opposite share their glyphs.
constexpr int kEntryDigit[8] = {1, 2, 3, 4, 1, 2, 3, 4};

// The far end of a glyph's middle line from the middle of its box, for a box of that size:
// toward the direction, corner to corner on the diagonals.
QPointF halfLine(Direction direction, double width, double height) {
  static const QPointF steps[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                   {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
  const QPointF step = steps[direction - 1];
  return {step.x() * (width / 2 - kGlyphMargin), step.y() * (height / 2 - kGlyphMargin)};
}

}  // namespace bond_drawers

QString bondEntry(Direction direction, int order) {
  static const char* const prefixes[] = {"dxh", "lxh", "sxh"};
  if (order < 1 || order > 3) return {};
  return QString::fromLatin1(prefixes[order - 1]) +
         QString::number(bond_drawers::kEntryDigit[direction - 1]);
}

QString DrawBond(Direction direction, int order, QPointF from, ChainWindowState& s) {
  using namespace bond_drawers;
  if (order <= 0) return {};
  const QString entry = bondEntry(direction, order);
  const word::Shape glyph = engine::InsertAutoTextShape(engine::shared().TemplatePath, entry);
  const double width = glyph.width();
  const double height = glyph.height();
  const QPointF half = halfLine(direction, width, height);
  // The glyph's middle less the half line puts the line's near end on `from`.
  const QPointF start(s.boxLeft + from.x(), s.boxTop + from.y());
  glyph.setLeft(float(start.x() + half.x() - width / 2));
  glyph.setTop(float(start.y() + half.y() - height / 2));
  const QString name = engine::UniqueShapeName();
  glyph.setName(name);
  s.bondWidth = glyph.width();
  s.bondHeight = glyph.height();
  s.bondLeft = glyph.left() + s.bondWidth / 2 + half.x();
  s.bondTop = glyph.top() + s.bondHeight / 2 + half.y();
  return name;
}

}  // namespace chains
