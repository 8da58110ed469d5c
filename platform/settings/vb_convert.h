#pragma once

#include <QString>
#include <optional>

// Text-to-number conversions that behave like VB's conversion functions, so values stored
// as text by VB-era code read back the way that code expects.
//
// Accepted text: surrounding whitespace is ignored; a decimal number with optional sign,
// fraction and exponent (E or D: "1e3", "-.5", "2D-1"); "&H1F" hex or "&O17" octal, where up
// to 16 bits read as a signed Integer bit pattern ("&HFFFF" is -1) unless a trailing "&"
// marks a Long; "True" and "False" in any case, which are -1 and 0. Empty or other text is a
// type mismatch: nullopt.
namespace vb {

std::optional<double> CDbl(const QString& text);

// Rounds half to even ("2.5" -> 2, "3.5" -> 4); nullopt outside -32768..32767.
std::optional<int> CInt(const QString& text);

// Rounds half to even; nullopt outside the 32-bit range.
std::optional<int> CLng(const QString& text);

// "True"/"False" in any case, or any number: nonzero is true.
std::optional<bool> CBool(const QString& text);

// Reads the leading number and ignores the rest: blanks, tabs and line feeds are skipped
// anywhere (" 1 2 3" is 123), reading stops at the first character that cannot continue the
// number ("12abc" is 12, "1.2.3" is 1.2). Text without a leading number, or one too large for
// a double, gives 0. "True" is not a number here.
double Val(const QString& text);

}  // namespace vb
