#pragma once

#include <QString>

namespace coords {

// The number a box or a tick label stands for: its leading number (leading blanks skipped, an
// optional sign, digits, an optional decimal point and digits); the rest is ignored, and a text
// with no number gives 0.
double NumericValue(const QString& text);

// `value` written with the number picture `format` ("0", "0.0", "0.00" or "0.000"): that many
// decimals, halves rounded away from zero, and never a negative zero. Another picture counts
// its zeros after the point.
QString FormatTick(double value, const QString& format);

// `text` written again with `format` when it starts with a number; a text without one (the
// continuation marks, a user's own word) stays as it is.
QString ReformatTick(const QString& text, const QString& format);

// A count box's value as a count of ticks: a negative value (only a pasted text gets one) is
// no ticks at all.
double CountValue(const QString& text);

// The loop bound "while k <= count": the number of whole ticks a fractional count gives.
int WholeTicks(double count);

}  // namespace coords
