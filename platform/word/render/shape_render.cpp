#include "platform/word/render/shape_render.h"

#include <QFont>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/word/render/chart_painter.h"
#include "platform/word/render/sign_strokes.h"
#include "platform/word/render/story_painter.h"
#include "platform/word/render/text_warp.h"
#include "platform/word/text/font_metrics_measurer.h"

namespace word::model {
namespace {

QColor bgr(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The dashes and gaps of a dash style, in line widths, as DrawingML's presets space them.
QList<qreal> dashPattern(int dashStyle) {
  switch (dashStyle) {
    case 2:  // sysDot
      return {1, 1};
    case 3:  // sysDash
      return {3, 1};
    case 5:  // dashDot
      return {4, 3, 1, 3};
    case 6:  // lgDashDotDot
      return {8, 3, 1, 3, 1, 3};
    case 7:  // lgDash
      return {8, 3};
    case 8:  // lgDashDot
      return {8, 3, 1, 3};
    case 9:  // sysDashDot
      return {3, 1, 1, 1};
    case 10:  // sysDashDotDot
      return {3, 1, 1, 1, 1, 1};
    default:  // dash
      return {4, 3};
  }
}

}  // namespace

QPen penOf(const LineFormat& line) {
  if (!line.visible) return Qt::NoPen;
  QPen pen(bgr(line.color), std::max(line.weight, 0.25));
  if (line.dashStyle != 1) {
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(dashPattern(line.dashStyle));
  }
  return pen;
}

namespace {

QColor stopColour(const GradientStop& stop) {
  QColor c = bgr(stop.color);
  if (stop.lumMod != 1 || stop.lumOff != 0) {
    const double l = std::clamp(c.lightnessF() * stop.lumMod + stop.lumOff, 0.0, 1.0);
    c = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), l);
  }
  c.setAlphaF(1.0 - std::clamp(stop.transparency, 0.0, 1.0));
  return c;
}

// A linear gradient runs across the box at its angle, its ends where the box's corners meet it; a
// scaled one is drawn in a square stretched to the box. A path gradient spreads from its focus to
// the box's farthest corner.
QBrush gradientBrush(const Gradient& g, const QRectF& box) {
  QGradientStops stops;
  for (const GradientStop& stop : g.stops) stops.append({stop.position, stopColour(stop)});
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (g.path == Gradient::Path::Linear) {
    const bool scaled = g.scaled.value_or(false);
    const QRectF frame = scaled ? QRectF(0, 0, 1, 1) : box;
    const double rad = g.angle.value_or(0) * std::numbers::pi / 180;
    const QPointF d(std::cos(rad), std::sin(rad));
    const double half = (std::abs(d.x()) * frame.width() + std::abs(d.y()) * frame.height()) / 2;
    QLinearGradient gradient(frame.center() - d * half, frame.center() + d * half);
    gradient.setStops(stops);
    QBrush brush(gradient);
    if (scaled) brush.setTransform(QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()));
    return brush;
  }
  const auto [l, t, r, b] = g.focus.value_or(std::array<double, 4>{0.5, 0.5, 0.5, 0.5});
  const QPointF at(box.left() + box.width() * (l + 1 - r) / 2,
                   box.top() + box.height() * (t + 1 - b) / 2);
  const double rx = std::max(at.x() - box.left(), box.right() - at.x());
  const double ry = std::max(at.y() - box.top(), box.bottom() - at.y());
  QRadialGradient gradient(at, std::max(std::hypot(rx, ry), 0.01));
  gradient.setStops(stops);
  return gradient;
}

}  // namespace

// A radial fill spreads from its spot to the box's farthest corner, as a path gradient to the
// box's edges does in other readers.
QBrush brushOf(const FillFormat& fill, const QRectF& box) {
  if (!fill.visible) return Qt::NoBrush;
  if (const Gradient* g = fill.shownGradient()) return gradientBrush(*g, box);
  const double alpha = 1.0 - std::clamp(fill.transparency, 0.0, 1.0);
  QColor c = bgr(fill.color);
  c.setAlphaF(alpha);
  if (!fill.radial()) return c;
  QColor spot = bgr(fill.shade);
  spot.setAlphaF(alpha);
  const QPointF at(box.left() + box.width() * kShadeSpotX, box.top() + box.height() * kShadeSpotY);
  const double rx = box.width() * (1 - kShadeSpotX);
  const double ry = box.height() * (1 - kShadeSpotY);
  QRadialGradient gradient(at, std::max(std::hypot(rx, ry), 0.01));
  gradient.setColorAt(0, spot);
  gradient.setColorAt(1, c);
  return gradient;
}

QBrush letterBrush(const CharFormat& format, const QRectF& box, const QBrush& otherwise) {
  return format.textFill ? brushOf(*format.textFill, box) : otherwise;
}

QPen letterPen(const CharFormat& format, const QPen& otherwise) {
  return format.textOutline ? penOf(*format.textOutline) : otherwise;
}

namespace {

// The size of an arrowhead of a line: its length along the line and its
// half width across it. Length and width 1 are short and narrow, 2 medium,
// 3 long and wide.
struct ArrowSize {
  double along;
  double across;
};

ArrowSize arrowSize(const LineFormat& line, int length, int width) {
  const auto factor = [](int size) { return size <= 1 ? 0.7 : size >= 3 ? 1.5 : 1.0; };
  const double base = 3 + 2 * line.weight;
  return {base * 0.9 * factor(length), base * 0.435 * factor(width)};
}

// An arrowhead at `tip` of a line arriving from `from`. Style 2 triangle,
// 3 open, 4 stealth, 5 diamond, 6 oval.
void arrowhead(QPainter& p, QPointF tip, QPointF from, const LineFormat& line, int style,
               int length, int width) {
  const QPointF d = tip - from;
  const double span = std::hypot(d.x(), d.y());
  if (style <= 1 || span == 0) return;
  const ArrowSize size = arrowSize(line, length, width);
  const QPointF along = d / span * size.along;
  const QPointF across = QPointF(-d.y(), d.x()) / span * size.across;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(bgr(line.color));
  switch (style) {
    case 3:
      p.setPen(QPen(bgr(line.color), std::max(line.weight, 0.25)));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({tip - along + across, tip, tip - along - across}));
      break;
    case 4:
      p.drawPolygon(
          QPolygonF({tip, tip - along + across, tip - along * 0.6, tip - along - across}));
      break;
    case 5:
      p.drawPolygon(QPolygonF({tip + along / 2, tip + across, tip - along / 2, tip - across}));
      break;
    case 6:
      p.translate(tip);
      p.rotate(std::atan2(d.y(), d.x()) * 180 / std::numbers::pi);
      p.drawEllipse(QPointF(0, 0), size.along / 2, size.across);
      break;
    default:
      p.drawPolygon(QPolygonF({tip, tip - along + across, tip - along - across}));
      break;
  }
  p.restore();
}

// How far an arrowhead reaches out of the line's box.
double arrowReach(const LineFormat& line, int style, int length, int width) {
  if (style <= 1) return 0;
  const ArrowSize size = arrowSize(line, length, width);
  double reach = size.across + (style == 3 ? line.weight / 2 : 0);
  if (style == 5 || style == 6) reach = std::max(reach, size.along / 2);
  return reach;
}

// How far the arrowheads at either end of a line reach out of its box.
double arrowsReach(const LineFormat& l) {
  return std::max(
      arrowReach(l, l.beginArrowheadStyle, l.beginArrowheadLength, l.beginArrowheadWidth),
      arrowReach(l, l.endArrowheadStyle, l.endArrowheadLength, l.endArrowheadWidth));
}

// Text-effect lines one under another, or vertical text in columns from the
// right, its characters upright one under another; stretched to fill the
// shape's box.
void paintTextEffect(QPainter& p, const Shape& s, const QRectF& box) {
  const TextEffectFormat& te = s.textEffect;
  // Stretched to the box, the text is outlined at a size where its glyphs keep their shapes,
  // whatever the size it is given (a watermark's is often a point).
  constexpr double kOutlined = 100;
  const QFont font = pointFont(te.fontName, kOutlined, te.bold, te.italic, p);
  const QStringList lines =
      QString(te.text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(u'\r');
  QPainterPath path;
  const double pitch = kOutlined * 1.2;
  for (int i = 0; i < lines.size(); ++i) {
    if (!te.vertical) {
      path.addText(QPointF(0, kOutlined + pitch * i), font, lines[i]);
      continue;
    }
    const double x = pitch * (lines.size() - 1 - i);
    int row = 0;
    for (const uint code : lines[i].toUcs4()) {
      const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
      path.addText(QPointF(x, kOutlined + pitch * row++), font, ch);
    }
  }
  p.save();
  p.setPen(Qt::NoPen);
  p.drawPath(warpText(path, box, {}));
  p.restore();
}

// A block arrow's outline in `b`, as Word draws one with its usual proportions: a shaft half the
// arrow's breadth, a head as long as half its shorter side. Nothing for another kind of shape.
std::optional<QPolygonF> blockArrow(int type, const QRectF& b) {
  const double head = std::min(b.width(), b.height()) / 2;
  const QPointF c = b.center();
  switch (type) {
    case kRightArrowShape:
    case kLeftArrowShape: {
      const bool right = type == kRightArrowShape;
      const double tail = right ? b.left() : b.right();
      const double tip = right ? b.right() : b.left();
      const double neck = right ? tip - head : tip + head;
      const double y1 = b.top() + b.height() / 4, y2 = b.bottom() - b.height() / 4;
      return QPolygonF({{tail, y1},
                        {neck, y1},
                        {neck, b.top()},
                        {tip, c.y()},
                        {neck, b.bottom()},
                        {neck, y2},
                        {tail, y2}});
    }
    case kUpArrowShape:
    case kDownArrowShape: {
      const bool up = type == kUpArrowShape;
      const double tail = up ? b.bottom() : b.top();
      const double tip = up ? b.top() : b.bottom();
      const double neck = up ? tip + head : tip - head;
      const double x1 = b.left() + b.width() / 4, x2 = b.right() - b.width() / 4;
      return QPolygonF({{x1, tail},
                        {x1, neck},
                        {b.left(), neck},
                        {c.x(), tip},
                        {b.right(), neck},
                        {x2, neck},
                        {x2, tail}});
    }
    default:
      return std::nullopt;
  }
}

// A drawing the model keeps as the file gave it: the picture that stands for it, else a framed box
// of its size naming what it is, so that nothing in the paper goes unseen.
void paintKeptDrawing(QPainter& p, const Shape& s, const QRectF& box) {
  if (!s.items.empty()) {
    // Drawn by the shapes it holds (a canvas's, those Word caches of SmartArt): here only its
    // own background and outline, under them.
    p.setPen(penOf(s.line));
    p.setBrush(brushOf(s.fill, box));
    p.drawRect(box);
    return;
  }
  if (s.chart) {
    paintChart(p, *s.chart, box);
    return;
  }
  if (s.picture) {
    paintPicture(p, box, *s.picture);
    return;
  }
  const QColor grey(0x80, 0x80, 0x80);
  p.setPen(QPen(grey, 0.75));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
  const QString name = keptDrawingName(s.graphic->kind);
  if (name.isEmpty() || box.height() < 4) return;
  p.setFont(pointFont(QStringLiteral("宋体"), std::min(10.5, box.height() / 2), false, false, p));
  p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, name);
}

}  // namespace

QFont pointFont(const QString& name, double size, bool bold, bool italic, const QPainter& p) {
  QFont font(name);
  font.setPointSizeF(std::max(size, 1.0) * 72.0 / p.device()->logicalDpiY());
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QPainterPath nodePath(const Shape& s) {
  const auto& n = s.nodes;
  if (n.empty()) return {};
  const auto at = [&](int i) {
    const int k = std::clamp(i, 0, int(n.size()) - 1);
    return QPointF(n[k].x, n[k].y);
  };
  QPainterPath path(at(0));
  for (int i = 0; i + 1 < int(n.size()); ++i) {
    if (n[i].segmentType == 1) {
      path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6,
                   at(i + 1));
    } else {
      path.lineTo(at(i + 1));
    }
  }
  return path;
}

void paintOutline(QPainter& p, const Shape& s) {
  if (!s.visible) return;
  p.save();
  const QPointF centre(s.left + s.width / 2, s.top + s.height / 2);
  p.translate(centre);
  p.rotate(s.rotation);
  if (s.type != kFreeform && s.type != kLine) p.scale(s.flipH ? -1 : 1, s.flipV ? -1 : 1);
  p.translate(-centre);
  const QRectF box(s.left, s.top, s.width, s.height);
  if (s.graphic) {
    paintKeptDrawing(p, s, box);
    p.restore();
    return;
  }
  p.setPen(penOf(s.line));
  p.setBrush(brushOf(s.fill, box));
  switch (s.type) {
    case kGroup:
      break;
    case kLine:
    case kFreeform:
      if (s.nodes.size() >= 2) {
        p.drawPath(nodePath(s));
        const auto& n = s.nodes;
        arrowhead(p, {n.back().x, n.back().y}, {n[n.size() - 2].x, n[n.size() - 2].y}, s.line,
                  s.line.endArrowheadStyle, s.line.endArrowheadLength, s.line.endArrowheadWidth);
        arrowhead(p, {n[0].x, n[0].y}, {n[1].x, n[1].y}, s.line, s.line.beginArrowheadStyle,
                  s.line.beginArrowheadLength, s.line.beginArrowheadWidth);
      }
      break;
    case kPicture:
      if (s.picture) paintPicture(p, box, *s.picture);
      break;
    case kTextEffect:
      paintTextEffect(p, s, box);
      break;
    default:
      if (s.autoShapeType == kOvalShape) {
        p.drawEllipse(box);
      } else if (s.autoShapeType == kRoundedRectangleShape) {
        const double radius = std::min(box.width(), box.height()) * kRoundedCorner;
        p.drawRoundedRect(box, radius, radius);
      } else if (const std::optional<QPolygonF> arrow = blockArrow(s.autoShapeType, box)) {
        p.drawPolygon(*arrow);
      } else if (const std::vector<QPolygonF> strokes = signStrokes(s); !strokes.empty()) {
        for (const QPolygonF& stroke : strokes) p.drawPolyline(stroke);
      } else {
        p.drawRect(box);
      }
      break;
  }
  p.restore();
}

QRectF textArea(const Shape& s) {
  const QRectF box(s.left, s.top, s.width, s.height);
  // A block arrow's shaft, reaching into the head by half the head's length at the shaft's
  // edges; the proportions are those blockArrow draws.
  const double head = std::min(box.width(), box.height()) / 2;
  switch (s.autoShapeType) {
    case kOvalShape: {
      // The rectangle whose corners touch the ellipse.
      const double inset = (1 - M_SQRT1_2) / 2;
      return box.adjusted(box.width() * inset, box.height() * inset, -box.width() * inset,
                          -box.height() * inset);
    }
    case kRightArrowShape:
      return box.adjusted(0, box.height() / 4, -head / 2, -box.height() / 4);
    case kLeftArrowShape:
      return box.adjusted(head / 2, box.height() / 4, 0, -box.height() / 4);
    case kUpArrowShape:
      return box.adjusted(box.width() / 4, head / 2, -box.width() / 4, 0);
    case kDownArrowShape:
      return box.adjusted(box.width() / 4, 0, -box.width() / 4, -head / 2);
    default:
      return box;
  }
}

double textBoxWidth(const Shape& s, const TextMeasurer& measurer) {
  const TextFrameFormat& f = s.textFrame;
  const QRectF area = textArea(s);
  double width = f.turned() ? area.height() - f.marginTop - f.marginBottom
                            : area.width() - f.marginLeft - f.marginRight;
  // A box that fits its text never wraps it, even when it was sized with
  // other metrics than the ones it is drawn with.
  if (s.textFrame.autoSize) {
    for (int p = 0; p < s.text->paragraphCount(); ++p) {
      width = std::max(width, unbrokenWidth(*s.text, p, measurer));
    }
  }
  return std::max(1.0, width);
}

namespace {

// How far a shape's ink can reach out of its box: half its line, or an
// arrowhead.
double overhang(const Shape& s) {
  double reach = 0;
  if (s.line.visible) {
    reach = std::max(s.line.weight / 2, arrowsReach(s.line));
  }
  for (const auto& item : s.items) reach = std::max(reach, overhang(*item));
  return reach;
}

// The room a shape's picture takes: its box, turned as it is, with room
// round it where its ink reaches out. Lines get a little more than their
// reach, so their smoothed edges are not cut, and a box without area gets
// room all the same; an unlined box (a text box holding a condition text,
// a filled panel) covers no more than itself.
QRectF inkBox(const Shape& s) {
  if (!s.items.empty() && s.rotation == 0) {
    QRectF box;
    for (const auto& item : s.items) box |= inkBox(*item);
    return box;
  }
  const QRectF box(s.left, s.top, s.width, s.height);
  QTransform turn;
  turn.translate(box.center().x(), box.center().y());
  turn.rotate(s.rotation);
  turn.translate(-box.center().x(), -box.center().y());
  const double reach = overhang(s);
  const bool flat = s.width <= 0 || s.height <= 0;
  const double margin = reach > 0 || flat ? std::max(2.0, reach) : 0;
  return turn.mapRect(box).adjusted(-margin, -margin, margin, margin);
}

}  // namespace

QRectF drawingFrame(const std::vector<const Shape*>& shapes) {
  QRectF bounds;
  for (const Shape* s : shapes) bounds |= inkBox(*s);
  return bounds;
}

namespace {

// The painter for pictures made outside a document window: text measured
// with the installed fonts, as the window measures it.
StoryPainter picturePainter(const InlineObjects* objects) {
  static const double tabStop = kDefaultTabStop;
  return StoryPainter(std::make_shared<FontMetricsMeasurer>(), objects, &tabStop);
}

// A copy of [start, end) of `story` to lay out as a picture: its lines start at its left edge.
std::shared_ptr<Story> pictureText(const Story& story, int start, int end) {
  auto copy = std::make_shared<Story>(story.contextPtr());
  const auto flush = [](const ParagraphFormat& f) {
    ParagraphFormat left = f;
    left.alignment = 0;
    left.leftIndent = left.rightIndent = left.firstLineIndent = 0;
    left.characterUnitLeftIndent = left.characterUnitFirstLineIndent = 0;
    return left;
  };
  for (int i = start; i < end; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == kParagraphMark && i == end - 1) break;  // the copy has its own
    const int at = copy->length() - 1;
    copy->insert(at, QStringView(&ch, 1), copy->formats().intern(story.formatAt(i)));
    copy->setAux(at, ch == kParagraphMark
                         ? copy->paragraphFormats().intern(flush(story.paragraphFormatAt(i)))
                         : story.auxAt(i));
  }
  // The copy's closing mark ends the last paragraph, in its format.
  const int mark = copy->length() - 1;
  copy->setAux(mark, copy->paragraphFormats().intern(
                         flush(story.paragraphFormatAt(std::max(start, end - 1)))));
  return copy;
}

}  // namespace

void paintShape(QPainter& p, const Shape& shape, const InlineObjects* objects) {
  picturePainter(objects).paintShapeTree(p, shape);
}

namespace {

// The whole pixels a picture `points` wide takes: at least one, and no more than the widest
// drawing shapes within the word processor's limits can make (three times the largest length),
// however far a shape read from elsewhere reaches.
int pixelsOf(double points) {
  constexpr double kMostPixels = 3 * 1584 * kPixelsPerPoint;
  const double pixels = std::ceil(points * kPixelsPerPoint);
  return pixels >= 1 ? int(std::min(pixels, kMostPixels)) : 1;  // NaN too gives 1
}

// The whole pixels a picture of `bounds` takes, `detail` times finer than the screen's.
QSize pixelsOf(const QRectF& bounds, int detail = 1) {
  return {pixelsOf(bounds.width()) * detail, pixelsOf(bounds.height()) * detail};
}

}  // namespace

QSizeF pictureSize(const std::vector<const Shape*>& shapes) {
  return QSizeF(pixelsOf(drawingFrame(shapes))) / kPixelsPerPoint;
}

double printResolution(const QSizeF& points) {
  const double area = points.width() * points.height();
  const double dotsPerInch =
      area > 0 ? std::floor(std::sqrt(kMostPicturePixels / area) * 72) : kPrintDetail * 96.0;
  return std::clamp(dotsPerInch, 1.0, kPrintDetail * 96.0) / 72;
}

void setResolution(QImage& image, double pixelsPerPoint) {
  const int dotsPerMeter = qRound(pixelsPerPoint * 72 / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

void paintPicture(QPainter& painter, const QRectF& box, const Picture& picture) {
  QImage image = picture.image();
  if (image.isNull()) return;
  QRectF target = box;
  if (picture.cropped()) {
    // What the crop leaves stretches over the box; where it reaches past the image (a crop
    // below 0), the box is left empty.
    const QSizeF size = image.size();
    const QRectF kept(picture.cropLeft * size.width(), picture.cropTop * size.height(),
                      (1 - picture.cropLeft - picture.cropRight) * size.width(),
                      (1 - picture.cropTop - picture.cropBottom) * size.height());
    const QRectF shown = kept & QRectF(QPointF(0, 0), size);
    if (kept.width() <= 0 || kept.height() <= 0 || shown.isEmpty()) return;
    const double fx = box.width() / kept.width();
    const double fy = box.height() / kept.height();
    target = QRectF(box.left() + (shown.left() - kept.left()) * fx,
                    box.top() + (shown.top() - kept.top()) * fy, shown.width() * fx,
                    shown.height() * fy);
    image = image.copy(shown.toAlignedRect());
  }
  // A picture made finer than it is shown is first reduced by averaging its
  // pixels, which keeps its thin strokes whole.
  const QSize shown = painter.transform().mapRect(target).size().toSize();
  if (!shown.isEmpty() && shown.width() * 2 < image.width())
    image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

QSizeF pointsOf(const QImage& picture) {
  // A file holds its resolution in whole dots a metre: the whole dots an inch it was made at.
  const int dotsPerInch = qRound(picture.dotsPerMeterX() * 0.0254);
  return QSizeF(picture.size()) / (dotsPerInch > 0 ? dotsPerInch / 72.0 : kPixelsPerPoint);
}

QImage renderShapes(const std::vector<const Shape*>& shapes, const InlineObjects* objects,
                    int detail) {
  const double pixelsPerPoint = kPixelsPerPoint * detail;
  const QRectF bounds = drawingFrame(shapes);
  QImage image(pixelsOf(bounds, detail), QImage::Format_ARGB32_Premultiplied);
  setResolution(image, pixelsPerPoint);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixelsPerPoint, pixelsPerPoint);
  p.translate(-bounds.topLeft());
  StoryPainter painter = picturePainter(objects);
  for (const Shape* s : shapes) painter.paintShapeTree(p, *s);
  return image;
}

QImage renderText(const Story& story, int start, int end, const TextMeasurer& measurer,
                  const InlineObjects* objects, int detail) {
  const double pixelsPerPoint = kPixelsPerPoint * detail;
  const std::shared_ptr<const TextMeasurer> measure(std::shared_ptr<void>(), &measurer);
  const double tabStop = kDefaultTabStop;
  const std::shared_ptr<Story> text = pictureText(story, start, end);
  Layout layout(
      text,
      [] {
        return LayoutFrame{1e9, 1e9, 0, 0};
      },
      measure, &tabStop, extentsOf(objects, measure));
  const std::vector<LineBox> lines = layout.linesOfPage(1);
  double width = 1;
  // Each line ends at its paragraph mark or line break, where it stops.
  for (const LineBox& line : lines) {
    if (!line.units.empty()) width = std::max(width, line.units.back().x);
  }
  const double height = lines.empty() ? 1 : lines.back().top + lines.back().height;
  QImage image((pixelsOf(width) + 2) * detail, pixelsOf(height) * detail,
               QImage::Format_ARGB32_Premultiplied);
  setResolution(image, pixelsPerPoint);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixelsPerPoint, pixelsPerPoint);
  StoryPainter(measure, objects, &tabStop).paintLines(p, *text, lines);
  return image;
}

namespace {

// What a shape without members draws of itself, text aside: the geometry (its box, or the curve
// through its vertices with the points that pull it) with its line and arrowheads round it.
QRectF outlineInk(const Shape& s) {
  QRectF drawn(s.left, s.top, s.width, s.height);
  if (s.type == kLine || s.type == kFreeform) {
    drawn |= nodePath(s).controlPointRect();
  } else {
    for (const QPolygonF& stroke : signStrokes(s)) drawn |= stroke.boundingRect();
  }
  // A line's square ends and corners reach out as far as its width along a slant; a point more
  // keeps smoothed edges.
  double out = 1;
  if (s.line.visible) out += std::max(std::max(s.line.weight, 0.25), arrowsReach(s.line));
  return drawn.adjusted(-out, -out, out, out);
}

// What painting a shape without members covers: its outline's ink, and text, in a box or as an
// effect, anywhere within `reach` of the box.
QRectF leafInk(const Shape& s, double reach) {
  if (s.text || s.type == kTextEffect)
    return QRectF(s.left, s.top, s.width, s.height).adjusted(-reach, -reach, reach, reach);
  return outlineInk(s);
}

// `ink` of the shape as it is turned and mirrored: anywhere as far from the box's centre.
QRectF turnedInk(const Shape& s, const QRectF& ink) {
  const bool mirrored = !s.items.empty() && (s.flipH || s.flipV);
  if (s.rotation == 0 && !mirrored) return ink;
  const QPointF centre = QRectF(s.left, s.top, s.width, s.height).center();
  double half = 0;
  for (const QPointF corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
    half = std::max(half, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
  return QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

}  // namespace

QRectF inkOf(const Shape& s, double reach) {
  QRectF ink;
  if (s.items.empty()) {
    ink = leafInk(s, reach);
  } else {
    // A kept drawing drawn by its members draws its own background and outline too.
    if (s.graphic && (s.fill.visible || s.line.visible)) ink = outlineInk(s);
    for (const auto& item : s.items) ink |= inkOf(*item, reach);
  }
  return turnedInk(s, ink);
}

QRectF textClip(const Shape& s, double textWidth) {
  const TextFrameFormat& f = s.textFrame;
  if (f.turned()) {
    const double length = textWidth + f.marginTop + f.marginBottom;
    return QRectF(s.left, s.top, s.width, std::max(s.height, length));
  }
  const double width = textWidth + f.marginLeft + f.marginRight;
  return QRectF(s.left, s.top, std::max(s.width, width), s.height);
}

QRectF textBoxInk(const Shape& s, const QRectF& clip) { return turnedInk(s, outlineInk(s) | clip); }

}  // namespace word::model
