#include "platform/word/render/border_painter.h"

#include <QLineF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/word/base/format_constants.h"
#include "platform/word/render/crisp_line.h"
#include "platform/word/render/story_painter.h"

namespace word::model {
namespace {

Qt::PenStyle penStyle(int style) {
  switch (style) {
    case wdLineStyleDot:
      return Qt::DotLine;
    case wdLineStyleDashSmallGap:
    case wdLineStyleDashLargeGap:
      return Qt::DashLine;
    case wdLineStyleDashDot:
      return Qt::DashDotLine;
    case wdLineStyleDashDotDot:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

// A wavy stroke from `from` to `to`: a sine wave swinging `wave` to either side of the line
// (along `normal`, a unit vector), six of the pen's widths from crest to crest, leaving the line
// rising towards `normal`.
void drawWave(QPainter& p, const QPen& pen, QPointF from, QPointF to, QPointF normal, double wave) {
  const double length = QLineF(from, to).length();
  const double period = pen.widthF() * 6;
  if (length <= 0 || period <= 0) return;
  const QPointF along = (to - from) / length;
  // Sixteen points a period draw it smooth; a line longer than any page is cut to as many as
  // such a page takes.
  const int steps = int(std::min(std::ceil(length / period * 16), 65536.0));
  QPainterPath path(from);
  for (int i = 1; i <= steps; ++i) {
    const double t = length * i / steps;
    path.lineTo(from + along * t + normal * (wave * std::sin(2 * std::numbers::pi * t / period)));
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

// Where the paragraph's lines stand on the page being painted.
struct ParagraphBox {
  double top = 0;
  double bottom = 0;
  double areaLeft = 0;
  double areaRight = 0;
  bool first = false;  // its first line is here
  bool last = false;   // its last line is here
};

const ParagraphFormat* formatOf(const Story& story, int paragraph) {
  if (paragraph < 0 || paragraph >= story.paragraphCount()) return nullptr;
  return &story.paragraphFormatAt(story.markPosition(paragraph));
}

}  // namespace

void paintBorderLine(QPainter& p, const BorderSide& side, QPointF from, QPointF to,
                     QPointF inside) {
  if (!side.drawn()) return;
  const QLineF line(from, to);
  // The unit normal pointing inside the box.
  QPointF normal(-line.dy(), line.dx());
  const double length = std::hypot(normal.x(), normal.y());
  if (length <= 0) return;
  normal /= length;
  const QPointF toInside = inside - from;
  if (normal.x() * toInside.x() + normal.y() * toInside.y() < 0) normal = -normal;
  const double drawn = side.drawnWidth();
  // The strokes are laid from the line's top (or left) edge: one whose inside lies above or left
  // of it counts them from its other edge.
  const bool fromOtherEdge = normal.x() + normal.y() < 0;
  for (const BorderSide::Stroke& s : side.strokes()) {
    const QPointF shift = normal * (fromOtherEdge ? drawn - s.at : s.at);
    const QPen pen(wordColor(side.color), s.width, penStyle(side.style), Qt::FlatCap);
    if (s.wave > 0) {
      drawWave(p, pen, from + shift, to + shift, normal, s.wave);
    } else {
      drawCrispLine(p, pen, from + shift, to + shift);
    }
  }
}

void paintParagraphBoxes(QPainter& p, const Story& story, const std::vector<LineBox>& lines) {
  std::map<int, ParagraphBox> boxes;
  for (const LineBox& line : lines) {
    const int paragraph = story.paragraphIndexAt(line.start);
    const ParagraphFormat& f = story.paragraphFormatAt(story.markPosition(paragraph));
    if (!f.borders && !f.shading) continue;
    const auto [it, added] = boxes.try_emplace(paragraph);
    ParagraphBox& box = it->second;
    if (added) {
      box.top = line.top;
      box.areaLeft = line.areaLeft;
      box.areaRight = line.areaRight;
    }
    box.top = std::min(box.top, line.top);
    box.bottom = std::max(box.bottom, line.top + line.height);
    box.first = box.first || line.start == story.paragraphStartByIndex(paragraph);
    box.last = box.last || line.end > story.markPosition(paragraph);
  }
  for (const auto& [paragraph, box] : boxes) {
    const ParagraphFormat& f = *formatOf(story, paragraph);
    const ParagraphFormat* above = formatOf(story, paragraph - 1);
    const ParagraphFormat* below = formatOf(story, paragraph + 1);
    const bool joinsAbove = above && bordersJoin(*above, f);
    const bool joinsBelow = below && bordersJoin(f, *below);
    const ParagraphBorders b = paragraphBorders(f.borders);
    const double top = box.first ? box.top - borderRoomAbove(f, above) : box.top;
    double bottom = box.last ? box.bottom + borderRoomBelow(f, below) : box.bottom;
    // A box shared with the paragraph below reaches down to it, over the space between them.
    const auto next = boxes.find(paragraph + 1);
    if (joinsBelow && box.last && next != boxes.end() && next->second.first)
      bottom = next->second.top - borderRoomAbove(*below, &f);
    const double indent = f.leftIndent + std::min(0.0, f.firstLineIndent);
    const double left = box.areaLeft + indent - b.left.room();
    const double right = box.areaRight - f.rightIndent + b.right.room();
    if (right <= left || bottom <= top) continue;
    const QRectF rect(left, top, right - left, bottom - top);
    if (const std::optional<QColor> fill = shadingColor(f.shading)) p.fillRect(rect, *fill);
    const QPointF centre = rect.center();
    if (box.first && (!joinsAbove || !b.between.drawn()))
      paintBorderLine(p, joinsAbove ? BorderSide{} : b.top, rect.topLeft(), rect.topRight(),
                      centre);
    if (box.first && joinsAbove)
      paintBorderLine(p, b.between, rect.topLeft(), rect.topRight(), centre);
    if (box.last && !joinsBelow)
      paintBorderLine(p, b.bottom, rect.bottomLeft(), rect.bottomRight(), centre);
    paintBorderLine(p, b.left, rect.topLeft(), rect.bottomLeft(), centre);
    paintBorderLine(p, b.right, rect.topRight(), rect.bottomRight(), centre);
  }
}

void paintPageBorders(QPainter& p, const LayoutFrame& frame, bool first) {
  const PageBorders b = pageBorders(frame.pageBorders);
  if (!b.any()) return;
  if ((b.pages == PageBorders::Pages::First && !first) ||
      (b.pages == PageBorders::Pages::NotFirst && first))
    return;
  QRectF rect;
  if (b.fromText) {
    rect = QRectF(frame.left - b.left.room(), frame.top - b.top.room(),
                  frame.width + b.left.room() + b.right.room(),
                  frame.height + b.top.room() + b.bottom.room());
  } else {
    // Measured from the page's edges to the lines' outer edges.
    rect = QRectF(b.left.space, b.top.space, frame.pageWidth - b.left.space - b.right.space,
                  frame.pageHeight - b.top.space - b.bottom.space);
  }
  const QPointF centre = rect.center();
  paintBorderLine(p, b.top, rect.topLeft(), rect.topRight(), centre);
  paintBorderLine(p, b.bottom, rect.bottomLeft(), rect.bottomRight(), centre);
  paintBorderLine(p, b.left, rect.topLeft(), rect.bottomLeft(), centre);
  paintBorderLine(p, b.right, rect.topRight(), rect.bottomRight(), centre);
}

}  // namespace word::model
