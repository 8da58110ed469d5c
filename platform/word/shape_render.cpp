/*
 * Draws model shapes and text through QPainter, onto a caller's painter or into a new image.
 * Layout is worked out in points, and the image functions scale the painter so that nothing
 * further down converts to pixels for placement. renderShapes unites the shapes' frames to size
 * its image, then has paintShape draw them in the order given; paintShape calls itself for group
 * members and hands a text box's story to paintText. renderText measures its lines first and then
 * draws them with the same paintText, so the line rules of the two must stay in step.
 */
#include "platform/word/shape_render.h"

#include <QFont>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace word::model {
namespace {

// Red sits in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is blue.
QColor bgr(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QPen penOf(const LineFormat& line) {
  if (!line.visible) return Qt::NoPen;
  // Qt draws a pen of width 0 one pixel wide at every scale, so the lower bound keeps thin lines
  // scaling with the picture.
  QPen pen(bgr(line.color), std::max(line.weight, 0.25));
  if (line.dashStyle != 1) pen.setStyle(Qt::DashLine);
  return pen;
}

QBrush brushOf(const FillFormat& fill) {
  if (!fill.visible) return Qt::NoBrush;
  QColor c = bgr(fill.color);
  // Transparency is the reverse of alpha: 0.25 gives an alpha of 0.75. The clamp keeps setAlphaF
  // within its range of 0 to 1.
  c.setAlphaF(1.0 - std::clamp(fill.transparency, 0.0, 1.0));
  return c;
}

// Draws a filled triangle whose two back corners lie 0.45 radians either side of the line's
// direction. A line of weight 1 gives sides of 3 + 2 = 5 points, so a tip at (30, 0) reached from
// the left has corners near (25.5, 2.2) and (25.5, -2.2). It changes the painter's brush and
// leaves it to the caller to restore.
void arrowhead(QPainter& p, QPointF tip, QPointF from, const LineFormat& line, int style) {
  if (style <= 1) return;
  const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
  const double size = 3 + 2 * line.weight;
  const QPointF a = tip - QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * size;
  const QPointF b = tip - QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * size;
  p.setBrush(bgr(line.color));
  p.drawPolygon(QPolygonF({tip, a, b}));
}

// Needs at least one node, because front() on an empty list is undefined; paintShape calls it only
// with two or more.
QPainterPath nodePath(const Shape& s) {
  QPainterPath path(QPointF(s.nodes.front().x, s.nodes.front().y));
  for (size_t i = 1; i < s.nodes.size(); ++i) {
    const QPointF to(s.nodes[i].x, s.nodes[i].y);
    if (s.nodes[i].segmentType == 1) {
      const QPointF from = path.currentPosition();
      // The control point lies halfway across and 4 points above the higher end, as y grows
      // downwards: from (10, 100) to (20, 100) it is (15, 96).
      path.quadTo(QPointF((from.x() + to.x()) / 2, std::min(from.y(), to.y()) - 4), to);
    } else {
      path.lineTo(to);
    }
  }
  return path;
}

QFont fontOf(const CharFormat& f) {
  QFont font(f.name);
  font.setPointSizeF(f.subscript || f.superscript ? f.size * 2 / 3 : f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

// Places characters one by one without wrapping, so a line ends only at a paragraph mark.
void paintText(QPainter& p, const Story& story, int start, int end, QPointF origin) {
  double y = origin.y();
  double x = origin.x();
  double lineHeight = 0;
  for (int i = start; i < end; ++i) {
    const CharFormat& f = story.formatAt(i);
    const char16_t ch = story.charAt(i);
    // Taken before the mark is tested, so the mark's own size counts and an empty paragraph still
    // has height: 12.6 points for a mark of 10.5.
    lineHeight = std::max(lineHeight, f.size * 1.2);
    if (ch == kParagraphMark) {
      y += lineHeight;
      x = origin.x();
      lineHeight = 0;
      continue;
    }
    // Hidden text and control characters take no width. The paragraph mark is itself below 0x20,
    // so it has to be handled before this test.
    if (f.hidden || ch < 0x20) continue;
    p.setFont(fontOf(f));
    p.setPen(f.color == kColorAutomatic ? QColor(Qt::black) : bgr(f.color));
    const QString text(QChar{ch});
    // Positive is down: at 10 points a subscript drops by 2 and a superscript rises by 3.5.
    const double shift = f.subscript ? f.size * 0.2 : f.superscript ? -f.size * 0.35 : 0;
    p.drawText(QPointF(x, y + f.size + shift), text);
    x += p.fontMetrics().horizontalAdvance(text) * 72.0 / p.device()->logicalDpiX();
  }
}

}  // namespace

void paintShape(QPainter& p, const Shape& s) {
  if (!s.visible) return;
  p.save();
  const QPointF centre(s.left + s.width / 2, s.top + s.height / 2);
  // The painter applies the latest transform first, so a point is moved to the centre's origin,
  // mirrored, rotated and moved back. The shape thus turns about its own centre.
  p.translate(centre);
  p.rotate(s.rotation);
  // Lines and freeforms are drawn from their nodes as these stand, without mirroring.
  if (s.type != kFreeform && s.type != kLine) p.scale(s.flipH ? -1 : 1, s.flipV ? -1 : 1);
  p.translate(-centre);
  const QRectF box(s.left, s.top, s.width, s.height);
  p.setPen(penOf(s.line));
  p.setBrush(brushOf(s.fill));
  switch (s.type) {
    case kGroup:
      // Members are drawn inside the group's rotation and mirroring, and the save and restore in
      // each call keep one member's pen and transform from reaching the next.
      for (const auto& item : s.items) paintShape(p, *item);
      break;
    case kLine:
    case kFreeform:
      // With fewer than two nodes nothing is drawn; nodePath and the neighbour lookups for the
      // arrowheads depend on this.
      if (s.nodes.size() >= 2) {
        p.drawPath(nodePath(s));
        const auto& n = s.nodes;
        arrowhead(p, {n.back().x, n.back().y}, {n[n.size() - 2].x, n[n.size() - 2].y}, s.line,
                  s.line.endArrowheadStyle);
        arrowhead(p, {n[0].x, n[0].y}, {n[1].x, n[1].y}, s.line, s.line.beginArrowheadStyle);
      }
      break;
    case kPicture:
      if (s.picture) p.drawImage(box, s.picture->image());
      break;
    case kTextEffect: {
      QFont font(s.textEffect.fontName);
      font.setPointSizeF(s.textEffect.fontSize);
      font.setBold(s.textEffect.bold);
      font.setItalic(s.textEffect.italic);
      p.setFont(font);
      p.setPen(Qt::NoPen);
      QPainterPath path;
      // addText expects the baseline, hence one font size below the top of the box. The letters
      // are filled with the shape's brush and, without a pen, get no outline.
      path.addText(box.topLeft() + QPointF(0, s.textEffect.fontSize), font, s.textEffect.text);
      p.drawPath(path);
      break;
    }
    default:
      if (s.autoShapeType == kOvalShape) {
        p.drawEllipse(box);
      } else if (s.autoShapeType == kEqualsShape) {
        // Two bars, as the sign of a chemical equation.
        p.drawLine(QPointF(box.left(), box.top() + box.height() / 3),
                   QPointF(box.right(), box.top() + box.height() / 3));
        p.drawLine(QPointF(box.left(), box.top() + box.height() * 2 / 3),
                   QPointF(box.right(), box.top() + box.height() * 2 / 3));
      } else if (s.autoShapeType == kReversibleShape) {
        // Two half arrows, one each way.
        const double y1 = box.top() + box.height() / 3;
        const double y2 = box.top() + box.height() * 2 / 3;
        // A third of the height, at most 4 points: a box 9 high gets a barb of 3, one 20 high a
        // barb of 4.
        const double barb = std::min(box.height() / 3, 4.0);
        p.drawPolyline(QPolygonF({QPointF(box.left(), y1), QPointF(box.right(), y1),
                                  QPointF(box.right() - barb * 1.5, y1 - barb)}));
        p.drawPolyline(QPolygonF({QPointF(box.right(), y2), QPointF(box.left(), y2),
                                  QPointF(box.left() + barb * 1.5, y2 + barb)}));
      } else {
        p.drawRect(box);
      }
      // Painted after the outline and fill, so the text lies on top of them.
      if (s.text) {
        paintText(p, *s.text, 0, s.text->length(),
                  box.topLeft() + QPointF(s.textFrame.marginLeft, s.textFrame.marginTop));
      }
      break;
  }
  p.restore();
}

QImage renderShapes(const std::vector<const Shape*>& shapes) {
  QRectF bounds;
  // Uniting with a null rectangle returns the other one, so the starting value does not drag the
  // origin into the bounds.
  for (const Shape* s : shapes) bounds |= QRectF(s->left, s->top, s->width, s->height);
  bounds.adjust(-2, -2, 2, 2);  // room for line widths and arrowheads
  // Frames spanning 80 by 20 points become 84 by 24 with the margin, or 112 by 32 pixels. An empty
  // list still gives a small transparent image.
  QImage image(std::max(1, int(std::ceil(bounds.width() * kPixelsPerPoint))),
               std::max(1, int(std::ceil(bounds.height() * kPixelsPerPoint))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kPixelsPerPoint, kPixelsPerPoint);
  // Applied before the scale above, so the bounds' corner, in points, lands on pixel (0, 0).
  p.translate(-bounds.topLeft());
  for (const Shape* s : shapes) paintShape(p, *s);
  return image;
}

QImage renderText(const Story& story, int start, int end, const TextMeasurer& measurer) {
  double width = 1;
  double height = 0;
  double line = 0;
  double lineHeight = 0;
  for (int i = start; i < end; ++i) {
    const CharFormat& f = story.formatAt(i);
    lineHeight = std::max(lineHeight, f.size * 1.2);
    if (story.charAt(i) == kParagraphMark) {
      height += lineHeight;
      width = std::max(width, line);
      line = lineHeight = 0;
    } else {
      // The view points into a temporary string that lives only until this statement ends, so the
      // measurer must not keep it.
      line += measurer.width(QStringView(story.text(i, i + 1)), f);
    }
  }
  // Adds a last line that has no paragraph mark; after a closing mark both values are 0 and
  // nothing changes.
  height += lineHeight;
  width = std::max(width, line);
  QImage image(int(std::ceil(width * kPixelsPerPoint)) + 2,
               std::max(1, int(std::ceil(height * kPixelsPerPoint))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(kPixelsPerPoint, kPixelsPerPoint);
  paintText(p, story, start, end, QPointF(0, 0));
  return image;
}

}  // namespace word::model
