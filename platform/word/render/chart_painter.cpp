#include "platform/word/render/chart_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/word/render/shape_render.h"

namespace word::model {

AxisScale axisScaleOf(double low, double high) {
  const bool flat = !(high > low);
  if (flat) high = low + 1;
  const double dataLow = low, dataHigh = high;
  // From zero unless the values lie close together far from it.
  if (low > 0) low = low >= high * 5 / 6 ? low - (high - low) / 2 : 0;
  if (high < 0) high = high <= low * 5 / 6 ? high + (high - low) / 2 : 0;
  // About ten steps from end to end, each a round number.
  const double rough = (high - low) / 10;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  double step = power;
  for (const double f : {1.0, 2.0, 5.0, 10.0}) {
    step = f * power;
    if (step >= rough) break;
  }
  // Past the outermost values a twentieth of what they span (from zero when the axis starts
  // there) is left, so that the tallest column never quite touches the top of the plot.
  const double span = flat ? 0 : (high == 0 ? 0 : dataHigh) - (low == 0 ? 0 : dataLow);
  if (high > 0) high = dataHigh + span / 20;
  if (low < 0) low = dataLow - span / 20;
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// Its own namespace: the painters are built together, and their helpers' names are alike.
namespace chart_look {
namespace {

// Word's default look of a chart: its series' colours in order, its texts' grey, its gridlines'.
const QColor kSeriesColors[] = {QColor(0x44, 0x72, 0xC4), QColor(0xED, 0x7D, 0x31),
                                QColor(0xA5, 0xA5, 0xA5), QColor(0xFF, 0xC0, 0x00),
                                QColor(0x5B, 0x9B, 0xD5), QColor(0x70, 0xAD, 0x47)};
const QColor kText(0x59, 0x59, 0x59);
const QColor kGrid(0xD9, 0xD9, 0xD9);
const QColor kAxis(0xBF, 0xBF, 0xBF);
constexpr double kTitleSize = 14;
constexpr double kLabelSize = 9;
constexpr double kPad = 7;  // between the chart's edge and what it holds, and between parts

QColor colorOf(const ChartSeries& s, std::size_t i) {
  return s.color.value_or(kSeriesColors[i % std::size(kSeriesColors)]);
}

// Word draws a chart's texts in its theme's sans face; 黑体 stands for it.
const QString kFace = QStringLiteral("黑体");

// The text's width at `size` in the chart's face, in points: pointFont sizes the font so that the
// device's metrics are the painter's units.
double widthOf(QPainter& p, const QString& text, double size) {
  p.setFont(pointFont(kFace, size, false, false, p));
  return QFontMetricsF(p.font(), p.device()).horizontalAdvance(text);
}

void drawText(QPainter& p, const QRectF& box, int flags, const QString& text, double size) {
  p.setFont(pointFont(kFace, size, false, false, p));
  p.setPen(kText);
  p.drawText(box, flags, text);
}

QString number(double v) { return QString::number(v, 'g', 6); }

// The range of the values drawn: each series' own, or, stacked, their sums by category.
std::pair<double, double> valueRange(const ChartData& c) {
  double low = 0, high = 0;
  bool any = false;
  std::vector<double> sums;
  for (const ChartSeries& s : c.series) {
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      const double v = s.values[i];
      if (!std::isfinite(v)) continue;
      if (c.stacked) {
        if (sums.size() <= i) sums.resize(i + 1, 0);
        sums[i] += v;
      }
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
  }
  for (const double v : sums) high = std::max(high, v);
  return {low, high};
}

std::size_t categoryCount(const ChartData& c) {
  std::size_t n = 0;
  for (const ChartSeries& s : c.series) n = std::max({n, s.values.size(), s.categories.size()});
  return n;
}

QString categoryName(const ChartData& c, std::size_t i) {
  for (const ChartSeries& s : c.series) {
    if (i < s.categories.size() && !s.categories[i].isEmpty()) return s.categories[i];
  }
  return QString::number(i + 1);
}

// A legend's entries: each series with its colour, or a pie's slices, named by their categories.
std::vector<std::pair<QString, QColor>> legendEntries(const ChartData& c) {
  std::vector<std::pair<QString, QColor>> out;
  if (c.kind == ChartKind::Pie) {
    if (c.series.empty()) return out;
    for (std::size_t i = 0; i < c.series.front().values.size(); ++i)
      out.emplace_back(categoryName(c, i), kSeriesColors[i % std::size(kSeriesColors)]);
    return out;
  }
  for (std::size_t i = 0; i < c.series.size(); ++i)
    out.emplace_back(c.series[i].name, colorOf(c.series[i], i));
  return out;
}

void paintLegend(QPainter& p, const ChartData& c, const QRectF& band) {
  const std::vector<std::pair<QString, QColor>> entries = legendEntries(c);
  // Each name measured once: the entries are centred as a row, then drawn along it.
  std::vector<double> widths;
  double width = 0;
  for (const auto& entry : entries) {
    widths.push_back(widthOf(p, entry.first, kLabelSize));
    width += 14 + widths.back() + kPad;
  }
  double x = band.center().x() - width / 2;
  const double y = band.center().y();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [name, color] = entries[i];
    if (c.kind == ChartKind::Line || c.kind == ChartKind::Scatter) {
      p.setPen(QPen(color, 2.25));
      p.drawLine(QPointF(x, y), QPointF(x + 12, y));
    } else {
      p.fillRect(QRectF(x + 3, y - 3, 6, 6), color);
    }
    x += 14;
    drawText(p, QRectF(x, band.top(), widths[i] + 1, band.height()),
             Qt::AlignVCenter | Qt::AlignLeft, name, kLabelSize);
    x += widths[i] + kPad;
  }
}

void paintPie(QPainter& p, const ChartData& c, const QRectF& area) {
  if (c.series.empty()) return;
  const ChartSeries& s = c.series.front();
  double total = 0;
  for (const double v : s.values) total += std::isfinite(v) && v > 0 ? v : 0;
  if (total <= 0) return;
  const double d = std::min(area.width(), area.height());
  const QRectF circle(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
  double angle = 90;  // from twelve o'clock, clockwise
  p.setPen(QPen(Qt::white, 1));
  for (std::size_t i = 0; i < s.values.size(); ++i) {
    const double v = s.values[i];
    if (!(std::isfinite(v) && v > 0)) continue;
    const double span = -360 * v / total;
    p.setBrush(kSeriesColors[i % std::size(kSeriesColors)]);
    p.drawPie(circle, int(std::lround(angle * 16)), int(std::lround(span * 16)));
    angle += span;
  }
}

// Lines, scatters, columns, bars and areas over a value axis.
void paintPlot(QPainter& p, const ChartData& c, QRectF area) {
  const auto [low, high] = valueRange(c);
  const AxisScale scale = axisScaleOf(low, high);
  const bool across = c.kind == ChartKind::Bar;  // values run across
  const std::size_t n = std::max<std::size_t>(1, categoryCount(c));
  // Room for the axes' labels.
  double valueLabels = 0;
  for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step)
    valueLabels = std::max(valueLabels, widthOf(p, number(v), kLabelSize));
  if (across) {
    double names = 0;
    for (std::size_t i = 0; i < n; ++i)
      names = std::max(names, widthOf(p, categoryName(c, i), kLabelSize));
    area.adjust(names + 4, 0, 0, -(kLabelSize + 4));
  } else {
    area.adjust(valueLabels + 4, 0, 0, -(kLabelSize + 4));
  }
  if (area.width() <= 0 || area.height() <= 0) return;
  const auto valueAt = [&](double v) {
    const double f = (v - scale.low) / (scale.high - scale.low);
    return across ? area.left() + f * area.width() : area.bottom() - f * area.height();
  };
  // Gridlines and the value axis's labels.
  for (double v = scale.low; v <= scale.high + scale.step / 2; v += scale.step) {
    const double at = valueAt(v);
    if (c.gridlines) {
      p.setPen(QPen(kGrid, 0.75));
      if (across) {
        p.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
      } else {
        p.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
      }
    }
    if (across) {
      drawText(p, QRectF(at - 30, area.bottom() + 2, 60, kLabelSize + 2), Qt::AlignHCenter,
               number(v), kLabelSize);
    } else {
      drawText(p,
               QRectF(area.left() - valueLabels - 4, at - kLabelSize / 2 - 1, valueLabels,
                      kLabelSize + 2),
               Qt::AlignRight | Qt::AlignVCenter, number(v), kLabelSize);
    }
  }
  // The category axis and its labels.
  p.setPen(QPen(kAxis, 0.75));
  // Columns, bars and areas stand on zero, or on the axis's end nearer it.
  const double base = std::clamp(0.0, scale.low, scale.high);
  const double zero = valueAt(base);
  if (across) {
    p.drawLine(QPointF(zero, area.top()), QPointF(zero, area.bottom()));
  } else {
    p.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
  }
  const double band = (across ? area.height() : area.width()) / double(n);
  const bool onTicks = c.kind == ChartKind::Area;  // an area's points stand on the ticks
  const auto categoryAt = [&](std::size_t i) {
    const double offset = onTicks && n > 1
                              ? double(i) * (across ? area.height() : area.width()) / double(n - 1)
                              : (double(i) + 0.5) * band;
    // A bar chart's first category is at the foot of its axis.
    return across ? area.bottom() - offset : area.left() + offset;
  };
  if (c.kind != ChartKind::Scatter) {
    for (std::size_t i = 0; i < n; ++i) {
      const QString name = categoryName(c, i);
      if (across) {
        drawText(p, QRectF(area.left() - 200 - 4, categoryAt(i) - kLabelSize, 200, 2 * kLabelSize),
                 Qt::AlignRight | Qt::AlignVCenter, name, kLabelSize);
      } else {
        drawText(p, QRectF(categoryAt(i) - band / 2, area.bottom() + 2, band, kLabelSize + 2),
                 Qt::AlignHCenter, name, kLabelSize);
      }
    }
  }
  // A scatter's x values have a scale of their own, as wide as the plot, labelled beneath it.
  AxisScale xs;
  if (c.kind == ChartKind::Scatter) {
    double xLow = INFINITY, xHigh = -INFINITY;
    for (const ChartSeries& s : c.series) {
      for (const double sx : s.x) {
        if (std::isfinite(sx)) xLow = std::min(xLow, sx), xHigh = std::max(xHigh, sx);
      }
    }
    if (std::isfinite(xLow)) xs = axisScaleOf(xLow, xHigh);
  }
  const auto xAt = [&](double x) {
    return area.left() + (x - xs.low) / (xs.high - xs.low) * area.width();
  };
  if (c.kind == ChartKind::Scatter) {
    for (double x = xs.low; x <= xs.high + xs.step / 2; x += xs.step) {
      drawText(p, QRectF(xAt(x) - 30, area.bottom() + 2, 60, kLabelSize + 2), Qt::AlignHCenter,
               number(x), kLabelSize);
    }
  }
  std::vector<double> stackedSoFar(n, 0);
  const std::size_t count = c.series.size();
  for (std::size_t k = 0; k < count; ++k) {
    const ChartSeries& s = c.series[k];
    const QColor color = colorOf(s, k);
    if (c.kind == ChartKind::Column || c.kind == ChartKind::Bar) {
      // Word's columns: a gap of twice a column's width between categories.
      const double groups = c.stacked ? 1 : double(count);
      const double width = band / (groups + 2);
      for (std::size_t i = 0; i < s.values.size() && i < n; ++i) {
        const double v = s.values[i];
        if (!std::isfinite(v)) continue;
        const double from = c.stacked ? stackedSoFar[i] : base;
        const double to = c.stacked ? from + v : v;
        if (c.stacked) stackedSoFar[i] = to;
        // The first series nearest the axis's start: leftmost, or lowest across.
        const double slot = width + (c.stacked ? 0 : double(k) * width);
        const double start =
            across ? categoryAt(i) + band / 2 - slot - width : categoryAt(i) - band / 2 + slot;
        const double a = valueAt(from), b = valueAt(to);
        const QRectF bar = across ? QRectF(std::min(a, b), start, std::abs(b - a), width)
                                  : QRectF(start, std::min(a, b), width, std::abs(b - a));
        p.fillRect(bar, color);
        if (c.dataLabels) {
          drawText(
              p,
              across
                  ? QRectF(bar.right() + 2, bar.top(), 60, bar.height())
                  : QRectF(bar.center().x() - 30, bar.top() - kLabelSize - 3, 60, kLabelSize + 2),
              across ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter, number(v), kLabelSize);
        }
      }
      continue;
    }
    QPolygonF points, floor;    // a stacked area stands on the series before it
    std::vector<double> shown;  // each point's own value, for its label
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      double v = s.values[i];
      if (!std::isfinite(v)) continue;
      double under = base;
      if (c.stacked && i < n) {
        under = stackedSoFar[i];
        v = stackedSoFar[i] += v;
      }
      double x = 0;
      if (c.kind == ChartKind::Scatter) {
        if (i >= s.x.size() || !std::isfinite(s.x[i])) continue;
        x = xAt(s.x[i]);
      } else if (i < n) {
        x = categoryAt(i);
      }
      shown.push_back(s.values[i]);
      points << QPointF(x, valueAt(v));
      floor.prepend(QPointF(x, valueAt(under)));
    }
    if (points.isEmpty()) continue;
    if (c.kind == ChartKind::Area) {
      QPolygonF shape = points;
      shape << floor;
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawPolygon(shape);
      continue;
    }
    p.setPen(QPen(color, 2.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (s.line) p.drawPolyline(points);
    if (s.markers) {
      p.setBrush(color);
      p.setPen(QPen(color, 0.75));
      for (const QPointF& at : points) p.drawEllipse(at, 2.5, 2.5);
    }
    if (c.dataLabels) {
      for (std::size_t i = 0; i < std::size_t(points.size()); ++i) {
        drawText(p, QRectF(points[i].x() - 30, points[i].y() - kLabelSize - 5, 60, kLabelSize + 2),
                 Qt::AlignHCenter, number(shown[i]), kLabelSize);
      }
    }
  }
}

void paintWhole(QPainter& p, const ChartData& c, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (c.fill) p.fillRect(box, *c.fill);
  if (c.border) {
    p.setPen(QPen(*c.border, 0.75));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  }
  QRectF area = box.adjusted(kPad, kPad, -kPad, -kPad);
  if (!c.title.isEmpty()) {
    drawText(p, QRectF(area.left(), area.top(), area.width(), kTitleSize * 1.4), Qt::AlignCenter,
             c.title, kTitleSize);
    area.setTop(area.top() + kTitleSize * 1.4 + kPad);
  }
  if (c.legend && !c.series.empty()) {
    const QRectF band(area.left(), area.bottom() - kLabelSize * 1.6, area.width(),
                      kLabelSize * 1.6);
    paintLegend(p, c, band);
    area.setBottom(band.top() - kPad);
  }
  if (c.kind == ChartKind::Pie) {
    paintPie(p, c, area);
  } else {
    paintPlot(p, c, area);
  }
  p.restore();
}

}  // namespace
}  // namespace chart_look

void paintChart(QPainter& p, const ChartData& chart, const QRectF& box) {
  chart_look::paintWhole(p, chart, box);
}

}  // namespace word::model
