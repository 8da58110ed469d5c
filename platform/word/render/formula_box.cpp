/*
 * Builds formula boxes out of smaller ones. Positions are relative to the box's left end and
 * baseline with y growing downwards, while ascent and descent are both measured outwards from the
 * baseline. Parts are taken by value, shifted into the receiving box's coordinates, and their
 * items moved to the end of its list, so drawing order follows the order of the calls.
 */
#include "platform/word/render/formula_box.h"

#include <algorithm>
#include <iterator>

namespace word::model {

void EqBox::moveBy(double dx, double dy) {
  for (EqItem& item : items) {
    item.at += QPointF(dx, dy);
    item.path.translate(dx, dy);
  }
}

void EqBox::append(EqBox other) {
  // Has to come before `width` grows, or the part would land past its own place.
  other.moveBy(width, 0);
  width += other.width;
  ascent = std::max(ascent, other.ascent);
  descent = std::max(descent, other.descent);
  items.insert(items.end(), std::make_move_iterator(other.items.begin()),
               std::make_move_iterator(other.items.end()));
}

void EqBox::place(EqBox part, double x, double y) {
  part.moveBy(x, y);
  width = std::max(width, x + part.width);
  // A negative y raises the part: 8 above the baseline at y = -8 needs an ascent of 16.
  ascent = std::max(ascent, part.ascent - y);
  descent = std::max(descent, part.descent + y);
  items.insert(items.end(), std::make_move_iterator(part.items.begin()),
               std::make_move_iterator(part.items.end()));
}

EqItem strokeItem(QPainterPath path, const CharFormat& format) {
  EqItem item;
  item.kind = EqItem::Stroke;
  item.path = std::move(path);
  item.format = format;
  return item;
}

// `drawn` is read as top, bottom, left, right. Each side starts with its own moveTo, so a side
// left out is not bridged.
QPainterPath frameSides(const QRectF& r, const std::array<bool, 4>& drawn) {
  const std::array<std::pair<QPointF, QPointF>, 4> sides = {{{r.topLeft(), r.topRight()},
                                                             {r.bottomLeft(), r.bottomRight()},
                                                             {r.topLeft(), r.bottomLeft()},
                                                             {r.topRight(), r.bottomRight()}}};
  QPainterPath path;
  for (size_t i = 0; i < sides.size(); ++i) {
    if (!drawn[i]) continue;
    path.moveTo(sides[i].first);
    path.lineTo(sides[i].second);
  }
  return path;
}

}  // namespace word::model
