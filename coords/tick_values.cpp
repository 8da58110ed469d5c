#include "coords/tick_values.h"

#include <cmath>
#include <limits>

namespace coords {

double NumericValue(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  const qsizetype digitsStart = i;
  while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
  bool digits = i > digitsStart;
  if (i < n && text[i] == u'.') {
    const qsizetype fraction = ++i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
    digits = digits || i > fraction;
  }
  if (!digits) return 0;
  bool ok = false;
  QString number = text.mid(start, i - start);
  if (number.endsWith(u'.')) number.chop(1);
  const double v = number.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return 0;
  return v;
}

namespace {

int decimalsOf(const QString& format) {
  const qsizetype point = format.indexOf(u'.');
  if (point < 0) return 0;
  return int(std::min<qsizetype>(format.size() - point - 1, 6));
}

}  // namespace

QString FormatTick(double value, const QString& format) {
  const int decimals = decimalsOf(format);
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  if (!std::isfinite(scaled)) return QString::number(value);
  double rounded = std::round(scaled);  // halves away from zero
  // A decimal half such as 0.15 is stored a hair below it; it still counts as a half. Beyond
  // a billion the doubles' own steps are too coarse for such a hair to matter.
  const double whole = std::trunc(scaled);
  if (std::fabs(scaled) < 1e9 && std::fabs(std::fabs(scaled - whole) - 0.5) < 1e-6)
    rounded = whole + (scaled >= 0 ? 1 : -1);
  if (rounded == 0) rounded = 0;  // no "-0"
  return QString::number(rounded / scale, 'f', decimals);
}

QString ReformatTick(const QString& text, const QString& format) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return text;
  // A sign, then a point, then a digit, each but the digit optional.
  qsizetype i = 0;
  if (trimmed[i] == u'-' || trimmed[i] == u'+') ++i;
  if (i < trimmed.size() && trimmed[i] == u'.') ++i;
  if (i >= trimmed.size() || !trimmed[i].isDigit()) return text;
  return FormatTick(NumericValue(text), format);
}

double CountValue(const QString& text) { return std::max(0.0, NumericValue(text)); }

int WholeTicks(double count) {
  if (!(count >= 1)) return 0;
  if (count >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(std::floor(count));
}

}  // namespace coords
