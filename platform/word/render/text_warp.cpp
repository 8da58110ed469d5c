#include "platform/word/render/text_warp.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/word/render/shape_render.h"
#include "platform/word/render/story_painter.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/story.h"

namespace word::model {
namespace {

using WarpKind = TextWarp::Preset;

// A warp's first adjust value when the file gives none: an angle in degrees for the arcs, else a
// fraction of the box.
double defaultAdjust(WarpKind kind) {
  switch (kind) {
    case WarpKind::ArchUp:
    case WarpKind::Circle:
      return 180;
    case WarpKind::Wave1:
    case WarpKind::Wave2:
      return 0.125;
    case WarpKind::DoubleWave1:
      return 0.0625;
    case WarpKind::Inflate:
    case WarpKind::Deflate:
      return 0.1875;
    case WarpKind::SlantUp:
      return 0.55556;
    case WarpKind::SlantDown:
      return 0.44445;
    case WarpKind::Triangle:
    case WarpKind::TriangleInverted:
      return 0.5;
    case WarpKind::Chevron:
      return 0.25;
    case WarpKind::ChevronInverted:
      return 0.75;
    case WarpKind::CanUp:
      return 0.85;
    case WarpKind::CanDown:
      return 0.14286;
    case WarpKind::FadeUp:
    case WarpKind::FadeDown:
    case WarpKind::FadeLeft:
    case WarpKind::FadeRight:
      return 0.33333;
    default:
      return 0;
  }
}

struct Warp {
  WarpKind kind = WarpKind::Plain;
  double adj = 0;    // as a fraction of the box, or in degrees for the arcs
  double shift = 0;  // a wave's, sideways, as a fraction of the box's width
};

Warp warpOf(const TextWarp& warp) {
  const double adj = warp.adjust[0].value_or(defaultAdjust(warp.preset));
  return {warp.preset, warp.arcs() ? adj : std::clamp(adj, 0.0, 1.0),
          std::clamp(warp.adjust[1].value_or(0), -0.1, 0.1)};
}

// Where the band the text fills runs across the box at `u` (0 at its left, 1 at its right): its
// top and bottom edges as fractions of the box's height.
std::pair<double, double> bandAt(const Warp& w, double u) {
  const double a = w.adj;
  const double side = std::abs(2 * u - 1);  // 0 in the middle, 1 at either end
  const double bulge = std::sin(std::numbers::pi * u);
  switch (w.kind) {
    case WarpKind::Wave1:
    case WarpKind::Wave2:
    case WarpKind::DoubleWave1: {
      // The first wave rises first, the second falls first; the amplitude is the adjust value.
      const double turns = w.kind == WarpKind::DoubleWave1 ? 2 : 1;
      const double lift = std::sin(2 * std::numbers::pi * turns * u);
      const double top = a - (w.kind == WarpKind::Wave2 ? -a : a) * lift;
      return {top, top + 1 - 2 * a};
    }
    case WarpKind::Inflate:
      return {a * side * side, 1 - a * side * side};
    case WarpKind::Deflate:
      return {a * (1 - side * side), 1 - a * (1 - side * side)};
    case WarpKind::SlantUp:
      return {a * (1 - u), a * (1 - u) + 1 - a};
    case WarpKind::SlantDown:
      return {(1 - a) * u, (1 - a) * u + a};
    case WarpKind::Triangle:
      return {a * side, 1};
    case WarpKind::TriangleInverted:
      return {0, 1 - a * side};
    case WarpKind::Chevron:
      return {a * side, 1 - a * (1 - side)};
    case WarpKind::ChevronInverted:
      return {(1 - a) * (1 - side), 1 - (1 - a) * side};
    case WarpKind::CanUp:
      // The text round a can seen from above: its middle comes nearest, lowest.
      return {(1 - a) * bulge, (1 - a) * bulge + a};
    case WarpKind::CanDown:
      return {a * (1 - bulge), a * (1 - bulge) + 1 - a};
    case WarpKind::FadeLeft:
      return {a * (1 - u) / 2, 1 - a * (1 - u) / 2};
    case WarpKind::FadeRight:
      return {a * u / 2, 1 - a * u / 2};
    default:
      return {0, 1};
  }
}

// Where an arc runs over the box's ellipse: from `from` degrees (clockwise from the right) through
// `sweep` (negative anticlockwise), spaced so that equal steps of the text cover equal lengths of
// the arc, as letters set along it do. On a wide ellipse equal angles would squeeze the letters at
// the ends, where the arc climbs steeply.
class ArcRun {
 public:
  ArcRun(double from, double sweep, const QRectF& box) : from_(from), sweep_(sweep) {
    length_[0] = 0;
    QPointF last = at(0, box);
    for (int i = 1; i <= kSteps; ++i) {
      const QPointF next = at(double(i) / kSteps, box);
      length_[i] = length_[i - 1] + QLineF(last, next).length();
      last = next;
    }
  }
  // The angle at which the share `u` (0 to 1) of the arc's length is reached.
  double angle(double u) const {
    const double target = std::clamp(u, 0.0, 1.0) * length_[kSteps];
    const auto after = std::upper_bound(length_.begin() + 1, length_.end() - 1, target);
    const int i = int(after - length_.begin());
    const double span = length_[i] - length_[i - 1];
    const double t = span > 0 ? (target - length_[i - 1]) / span : 0;
    return from_ + sweep_ * (i - 1 + t) / kSteps;
  }

 private:
  static constexpr int kSteps = 256;
  QPointF at(double share, const QRectF& box) const {
    const double rad = (from_ + sweep_ * share) * std::numbers::pi / 180;
    return {box.width() / 2 * std::cos(rad), box.height() / 2 * std::sin(rad)};
  }
  double from_;
  double sweep_;
  std::array<double, kSteps + 1> length_{};
};

// The arc an arching warp sets its text along in `box`; none for the other warps.
std::optional<ArcRun> arcRunOf(const Warp& w, const QRectF& box) {
  switch (w.kind) {
    case WarpKind::ArchUp:
    case WarpKind::Circle: {
      // An arch runs from its start angle (clockwise from the right) over the top to as far past
      // it; a circle's adjust value is half its sweep.
      const double sweep = w.kind == WarpKind::Circle
                               ? std::clamp(2 * w.adj, 10.0, 360.0)
                               : std::clamp(540 - 2 * std::fmod(w.adj + 360, 360), 10.0, 360.0);
      return ArcRun(270 - sweep / 2, sweep, box);
    }
    case WarpKind::ArchDown: {
      const double start = std::fmod(w.adj + 360, 360);
      const double sweep = std::clamp(180 - 2 * (start > 180 ? start - 360 : start), 10.0, 360.0);
      return ArcRun(90 + sweep / 2, -sweep, box);
    }
    default:
      return std::nullopt;
  }
}

// Where the point (u, v) of the text (0 to 1 across and down its ink) lands in `box`. The arcs set
// the text's top along the box's ellipse (arching up, or round a circle) or its foot (arching
// down), `thickness` high.
QPointF warpPoint(const Warp& w, const std::optional<ArcRun>& arc, double u, double v,
                  const QRectF& box, double thickness) {
  // `in`: how far inside the ellipse.
  const auto onEllipse = [&](double degrees, double in) {
    const double rad = degrees * std::numbers::pi / 180;
    return QPointF(box.center().x() + (box.width() / 2 - in) * std::cos(rad),
                   box.center().y() + (box.height() / 2 - in) * std::sin(rad));
  };
  switch (w.kind) {
    case WarpKind::ArchUp:
    case WarpKind::Circle:
      return onEllipse(arc->angle(u), v * thickness);
    case WarpKind::ArchDown:
      return onEllipse(arc->angle(u), (1 - v) * thickness);
    case WarpKind::FadeUp:
    case WarpKind::FadeDown: {
      const double inset = w.adj / 2 * (w.kind == WarpKind::FadeUp ? 1 - v : v);
      return {box.left() + box.width() * (inset + u * (1 - 2 * inset)),
              box.top() + box.height() * v};
    }
    case WarpKind::Wave1:
    case WarpKind::Wave2:
    case WarpKind::DoubleWave1: {
      // The shift sets the wave's top line and its bottom line apart along the box, each as long
      // as the box less twice the shift: shifted right, the bottom starts further right and the
      // top ends further left, so the letters lean and the crests move with them.
      const double apart = 2 * std::abs(w.shift);
      const double topFrom = w.shift < 0 ? apart : 0, bottomFrom = w.shift > 0 ? apart : 0;
      const double across = topFrom + v * (bottomFrom - topFrom) + u * (1 - apart);
      const auto [top, bottom] = bandAt(w, u);
      return {box.left() + box.width() * across,
              box.top() + box.height() * (top + v * (bottom - top))};
    }
    default: {
      const auto [top, bottom] = bandAt(w, u);
      return {box.left() + box.width() * u, box.top() + box.height() * (top + v * (bottom - top))};
    }
  }
}

}  // namespace

QPainterPath warpText(const QPainterPath& text, const QRectF& box, const TextWarp& warp,
                      double height) {
  const QRectF natural = text.boundingRect();
  if (natural.isEmpty() || box.isEmpty()) return {};
  const Warp w = warpOf(warp);
  if (w.kind == WarpKind::Plain) {
    QTransform stretch;
    stretch.translate(box.left(), box.top());
    stretch.scale(box.width() / natural.width(), box.height() / natural.height());
    stretch.translate(-natural.left(), -natural.top());
    return stretch.map(text);
  }
  // Along an arc the letters keep their own height, as far as the ellipse has room for it.
  const double thickness = std::clamp(height, 0.0, 0.9 * std::min(box.width(), box.height()) / 2);
  // The outlines are cut into pieces short enough to bend with the warp: a long stroke stays
  // straight no more than a curve's flattened pieces do.
  const double step = natural.height() / 24;
  QPainterPath warped;
  warped.setFillRule(Qt::WindingFill);
  const std::optional<ArcRun> arc = arcRunOf(w, box);
  const auto map = [&](QPointF at) {
    return warpPoint(w, arc, (at.x() - natural.left()) / natural.width(),
                     (at.y() - natural.top()) / natural.height(), box, thickness);
  };
  for (const QPolygonF& outline : text.toSubpathPolygons()) {
    QPolygonF bent;
    for (int i = 0; i < outline.size(); ++i) {
      if (i > 0) {
        const QPointF from = outline[i - 1], to = outline[i];
        const int pieces = std::min(1000, int(std::ceil(QLineF(from, to).length() / step)));
        for (int k = 1; k < pieces; ++k) bent << map(from + (to - from) * k / pieces);
      }
      bent << map(outline[i]);
    }
    warped.addPolygon(bent);
    warped.closeSubpath();
  }
  return warped;
}

void paintWarpedText(QPainter& p, const Shape& s) {
  const Story& story = *s.text;
  // Outlined large, so that the glyphs keep their shapes however far they are stretched: this many
  // pixels of the outline to a point.
  constexpr double kOutlined = 10;
  QPainterPath text;
  std::vector<std::pair<QPainterPath, double>> lines;  // with their widths
  double width = 0, baseline = 0;
  int colour = kColorAutomatic;
  const CharFormat* letters = nullptr;  // the first run's, whose text effects the letters take
  for (int i = 0; i < story.paragraphCount(); ++i) {
    QPainterPath line;
    double x = 0, height = 0;
    const int end = story.markPosition(i);
    for (int at = story.paragraphStartByIndex(i); at < end;) {
      const CharFormat& format = story.formatAt(at);
      int until = at;
      while (until < end && story.formatIdAt(until) == story.formatIdAt(at)) ++until;
      QString run = story.text(at, until);
      run.removeIf([](QChar c) { return c.unicode() < 0x20; });
      if (colour == kColorAutomatic && !run.isEmpty()) colour = format.color;
      if (!letters && !run.isEmpty()) letters = &format;
      forEachFontPiece(run, format, [&](QStringView piece, const QString& face) {
        QFont font(face);
        font.setPixelSize(std::max(1, qRound(format.size * kOutlined)));
        font.setBold(format.bold);
        font.setItalic(format.italic);
        const QFontMetricsF metrics(font);
        line.addText(QPointF(x, baseline + metrics.ascent()), font, piece.toString());
        x += metrics.horizontalAdvance(piece.toString());
        height = std::max(height, metrics.height());
      });
      at = until;
    }
    width = std::max(width, x);
    baseline += height > 0 ? height : story.formatAt(end).size * kOutlined * 1.2;
    lines.emplace_back(line, x);
  }
  // Paragraphs stand centred over one another.
  for (const auto& [line, lineWidth] : lines)
    text.addPath(line.translated((width - lineWidth) / 2, 0));
  const TextFrameFormat& f = s.textFrame;
  const QRectF box =
      textArea(s).adjusted(f.marginLeft, f.marginTop, -f.marginRight, -f.marginBottom);
  const QPainterPath warped =
      warpText(text, box, s.warp.value_or(TextWarp{}), text.boundingRect().height() / kOutlined);
  if (warped.isEmpty()) return;
  p.save();
  const QPointF centre(s.left + s.width / 2, s.top + s.height / 2);
  p.translate(centre);
  p.rotate(s.rotation);
  // Word never mirrors a shape's letters: flipped top to bottom they are turned half round,
  // flipped sideways they stay as they were.
  if (s.flipV) p.rotate(180);
  p.translate(-centre);
  p.setRenderHint(QPainter::Antialiasing);
  // The shape's own fill and line are its box's, painted with the box; the letters take their
  // first run's own fill and outline, else its colour, black where that is automatic.
  const QBrush runs(colour != kColorAutomatic ? wordColor(colour) : QColor(Qt::black));
  // A gradient of the letters' own runs across the warped letters, not across the box.
  p.setPen(letters ? letterPen(*letters, Qt::NoPen) : QPen(Qt::NoPen));
  p.setBrush(letters ? letterBrush(*letters, warped.boundingRect(), runs) : runs);
  p.drawPath(warped);
  p.restore();
}

}  // namespace word::model
