#include "coords/tick_preview.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "coords/tick_values.h"

namespace coords {
namespace {

// The ticks of one side: each value is the previous formatted value plus `delta`, so the
// format's rounding carries into the next tick.
struct Side {
  int count = 0;
  double delta = 0;
};

double stepTwips(const AxisInputs& in) {
  const double step = 150 * NumericValue(in.spacing);
  return std::isfinite(step) ? std::clamp(step, -1e6, 1e6) : 0;
}

// A pasted count can be any size; the legend never lists more ticks than an insert accepts.
constexpr int kMostTicks = 32767;
int ticksOf(const QString& count) { return std::min(WholeTicks(CountValue(count)), kMostTicks); }

// The legend copies are whole twips, as the controls keep them.
int pos(double v) { return int(std::lround(std::clamp(v, -1e9, 1e9))); }

// Shows `text` in place of tick `index`'s value: the ellipsis where the legend runs out of room.
void mark(AxisPreview& p, int index, const QString& text) {
  for (PreviewTick& t : p.ticks)
    if (t.index == index) t.caption = text;
}

// The legend's Y axis is shorter than its X axis: ticks that would run past its ends at the
// spacing asked for are set closer, by whole pixels of 15 twips so that they stand evenly,
// though never closer than a text is tall; so the usual ten show with their texts, and only
// beyond that the continuation mark stands for the rest. Each side is the count of its ticks and
// the room they have from the origin.
constexpr double kPixelTwips = 15;
constexpr double kYTextTwips = 180;
double fittedYStep(double step, std::initializer_list<std::pair<int, double>> sides) {
  if (step <= kYTextTwips) return step;
  double fitted = step;
  for (const auto& [count, room] : sides)
    if (count > 0 && room / count < fitted)
      fitted = std::floor(room / count / kPixelTwips) * kPixelTwips;
  return std::max(kYTextTwips, fitted);
}

AxisPreview startPreview(int ticks) {
  AxisPreview p;
  p.values.reserve(ticks + 1);
  p.values << QString();
  return p;
}

}  // namespace

AxisPreview LayOutXTicks(const AxisInputs& in, int originLeft, const QString& format) {
  const int a = ticksOf(in.negative);
  const int c = ticksOf(in.positive);
  const double b = NumericValue(in.step);
  const double step = stepTwips(in);
  AxisPreview p = startPreview(a + c);
  int m = 0;
  QString v = QStringLiteral("0");
  double at = originLeft + 30.0;
  for (int k = 1; k <= a; ++k) {
    v = FormatTick(NumericValue(v) - b, format);
    p.values << v;
    at -= step;
    PreviewTick t{k, pos(at), v, at > 360, at - 20 > 280};
    if (!t.textShown) m = k - 1;
    if (t.markShown || t.textShown) p.ticks << t;
    if (m > 2) mark(p, m, QStringLiteral(".."));
  }
  const int n = a;
  int q = 0;
  QString u = QStringLiteral("0");
  at = originLeft + 30.0;
  for (int k = 1; k <= c; ++k) {
    const int j = n + k;
    u = FormatTick(NumericValue(u) + b, format);
    p.values << u;
    at += step;
    const bool shown = at < 3000;
    if (!shown) {
      m = j - 1;
      q = k;
    } else {
      p.ticks << PreviewTick{j, pos(at), u, true, true};
    }
    if (q > 2) mark(p, m, QStringLiteral(".."));
  }
  return p;
}

AxisPreview LayOutYTicks(const AxisInputs& in, int originTop, const QString& format) {
  const int a = ticksOf(in.negative);
  const int c = ticksOf(in.positive);
  const double b = NumericValue(in.step);
  const double start = originTop + 25;
  // Texts show above 460 + 40 twips and below 3055.
  const double step = fittedYStep(stepTwips(in), {{c, start - 501}, {a, 3054 - start}});
  AxisPreview p = startPreview(a + c);
  int m = 0;
  QString v = QStringLiteral("0");
  double at = start;
  for (int k = 1; k <= a; ++k) {
    v = FormatTick(NumericValue(v) - b, format);
    p.values << v;
    at += step;
    if (at < 3055) {
      p.ticks << PreviewTick{k, pos(at), v, true, true};
    } else {
      m = k - 1;
    }
    if (m > 2) mark(p, m, QStringLiteral(":"));
  }
  const int n = a;
  int q = 0;
  QString u = QStringLiteral("0");
  at = start;
  for (int k = 1; k <= c; ++k) {
    const int j = n + k;
    u = FormatTick(NumericValue(u) + b, format);
    p.values << u;
    at -= step;
    PreviewTick t{j, pos(at), u, at > 460, at - 40 > 460};
    if (!t.textShown) {
      m = j - 1;
      q = k;
    }
    if (t.markShown || t.textShown) p.ticks << t;
    if (q > 2) mark(p, m, QStringLiteral(":"));
  }
  return p;
}

AxisPreview LayOutYTicksDown(const AxisInputs& in, int originTop, const QString& format) {
  const int c = ticksOf(in.positive);
  const double b = NumericValue(in.step);
  const double start = originTop + 25;
  // Texts show above 2475 + 40 twips.
  const double step = fittedYStep(stepTwips(in), {{c, 2514 - start}});
  AxisPreview p = startPreview(c);
  int m = 0;
  QString u = QStringLiteral("0");
  double at = start;
  for (int k = 1; k <= c; ++k) {
    u = FormatTick(NumericValue(u) + b, format);
    p.values << u;
    at += step;
    PreviewTick t{k, pos(at), u, at < 2475, at - 40 < 2475};
    if (!t.textShown) m = k - 1;
    if (t.markShown || t.textShown) p.ticks << t;
    if (m > 2) mark(p, m, QStringLiteral(":"));
  }
  return p;
}

int SingleXOriginLeft(const AxisInputs& in, int axisLeft, int axisWidth) {
  return CountValue(in.negative) > 0 ? axisWidth / 2 : axisLeft;
}

int SingleYOriginTop(const AxisInputs& in, int axisTop, int axisHeight) {
  return CountValue(in.negative) > 0 ? pos(axisHeight / 1.5) : axisHeight + axisTop - 200;
}

QString SpacingText(int value) {
  const double s = std::max(1.0, 10 - (value - 1) * 0.5);
  return QString::number(s);
}

}  // namespace coords
