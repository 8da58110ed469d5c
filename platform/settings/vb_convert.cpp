/*
 * Parses text into numbers in two layers. readNumber() picks the radix or decimal reader and
 * returns a value with the length it used. CDbl() demands that this length cover the whole trimmed
 * text, while Val() accepts any leading number and turns failure into 0. CInt(), CLng() and
 * CBool() build on CDbl(), so they accept the same text.
 */
#include "platform/settings/vb_convert.h"

#include <QLocale>
#include <QStringView>
#include <cmath>

namespace vb {
namespace {

struct Number {
  double value;
  qsizetype length;  // characters the number occupies at the start of the text
};

// Only ASCII digits count: QChar::isDigit() would also accept other scripts' digits.
int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int digit = base;
  if (u >= u'0' && u <= u'9') {
    digit = u - u'0';
  } else if (u >= u'a' && u <= u'f') {
    digit = u - u'a' + 10;
  } else if (u >= u'A' && u <= u'F') {
    digit = u - u'A' + 10;
  }
  // A character that is no digit leaves digit equal to base, so it fails this test together with
  // digits too large for the base, such as 8 in octal.
  return digit < base ? digit : -1;
}

qsizetype endOfDigits(QStringView text, qsizetype from) {
  while (from < text.size() && digitValue(text[from], 10) >= 0) {
    ++from;
  }
  return from;
}

bool isSign(QStringView text, qsizetype at) {
  return at < text.size() && (text[at] == u'+' || text[at] == u'-');
}

std::optional<Number> readRadixNumber(QStringView text) {
  if (text.size() < 2) {
    return std::nullopt;
  }
  const char16_t prefix = text[1].toUpper().unicode();
  const int base = prefix == u'H' ? 16 : prefix == u'O' ? 8 : 0;
  if (base == 0) {
    return std::nullopt;
  }
  quint64 bits = 0;
  qsizetype end = 2;
  for (; end < text.size(); ++end) {
    const int digit = digitValue(text[end], base);
    if (digit < 0) {
      break;
    }
    // bits is at most 0xFFFFFFFF before each step, so the product fits in 64 bits and the overflow
    // test sees the true value. Leading zeros cost nothing.
    bits = bits * base + digit;
    if (bits > 0xFFFFFFFF) {
      return std::nullopt;  // overflows a Long
    }
  }
  if (end == 2) {
    return std::nullopt;
  }
  const bool isLong = end < text.size() && text[end] == u'&';
  if (isLong) {
    ++end;
  }
  // The same bits read differently by width: &HFFFF is -1, &HFFFF& is 65535, and &HFFFFFFFF is -1
  // again as a 32-bit pattern.
  const double value = !isLong && bits <= 0xFFFF ? double(qint16(bits)) : double(qint32(bits));
  return Number{value, end};
}

std::optional<Number> readDecimalNumber(QStringView text) {
  qsizetype end = isSign(text, 0) ? 1 : 0;
  const qsizetype integerStart = end;
  end = endOfDigits(text, end);
  qsizetype digits = end - integerStart;
  if (end < text.size() && text[end] == u'.') {
    const qsizetype fractionEnd = endOfDigits(text, end + 1);
    // The point itself is not counted, so "1." and ".5" each have one digit and pass, while a lone
    // "." has none.
    digits += fractionEnd - end - 1;
    end = fractionEnd;
  }
  if (digits == 0) {
    return std::nullopt;
  }
  QString literal = text.first(end).toString();
  // An exponent is taken only with at least one digit. For "1e", end stays at 1: Val() reads 1,
  // and CDbl() rejects the leftover "e".
  if (end < text.size() && QStringView(u"eEdD").contains(text[end])) {
    const qsizetype exponentDigits = end + 1 + (isSign(text, end + 1) ? 1 : 0);
    const qsizetype exponentEnd = endOfDigits(text, exponentDigits);
    if (exponentEnd > exponentDigits) {
      // D is written as e because QLocale does not know VB's D exponent.
      literal += u'e';
      literal += text.sliced(end + 1, exponentEnd - end - 1);
      end = exponentEnd;
    }
  }
  // The literal is well formed, so conversion only fails out of range: overflow gives an
  // infinity (not a number VB can hold), underflow gives 0 (which VB also reads).
  const double value = QLocale::c().toDouble(literal);
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return Number{value, end};
}

std::optional<Number> readNumber(QStringView text) {
  return text.startsWith(u'&') ? readRadixNumber(text) : readDecimalNumber(text);
}

double roundHalfEven(double value) {
  const double nearest = std::round(value);
  if (std::abs(value - nearest) == 0.5) {
    // Ties go to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75)
    // = 4.
    return 2 * std::round(value / 2);
  }
  return nearest;
}

std::optional<int> toInteger(const QString& text, double min, double max) {
  const std::optional<double> value = CDbl(text);
  if (!value) {
    return std::nullopt;
  }
  const double rounded = roundHalfEven(*value);
  // Checks the rounded value, so 32767.5 becomes 32768 and fails for CInt(). It must precede the
  // cast, which is undefined for a double outside int's range.
  if (rounded < min || rounded > max) {
    return std::nullopt;
  }
  return int(rounded);
}

}  // namespace

std::optional<double> CDbl(const QString& text) {
  const QStringView trimmed = QStringView(text).trimmed();
  if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0) {
    return -1.0;
  }
  if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0) {
    return 0.0;
  }
  const std::optional<Number> number = readNumber(trimmed);
  if (!number || number->length != trimmed.size()) {
    return std::nullopt;
  }
  return number->value;
}

std::optional<int> CInt(const QString& text) { return toInteger(text, -32768, 32767); }

std::optional<int> CLng(const QString& text) {
  return toInteger(text, -2147483648.0, 2147483647.0);
}

std::optional<bool> CBool(const QString& text) {
  const std::optional<double> value = CDbl(text);
  if (!value) {
    return std::nullopt;
  }
  return *value != 0;
}

double Val(const QString& text) {
  QString compact = text;
  // Carriage returns stay and end the number: "12\r3" gives 12.
  compact.remove(u' ').remove(u'\t').remove(u'\n');
  const std::optional<Number> number = readNumber(compact);
  return number ? number->value : 0.0;
}

}  // namespace vb
