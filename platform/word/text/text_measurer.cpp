#include "platform/word/text/text_measurer.h"

namespace word::model {
namespace {

double drawnEm(const CharFormat& format) {
  return format.subscript || format.superscript ? format.size * 2 / 3 : format.size;
}

}  // namespace

double baselineShift(const CharFormat& format) {
  const double shift = format.subscript     ? format.size * 0.14
                       : format.superscript ? -format.size * 0.35
                                            : 0;
  return shift - format.position;
}

bool FixedMeasurer::isHalfWidth(char16_t ch) {
  return ch < 0x1100 || (ch >= 0xF000 && ch <= 0xF0FF) || (ch >= 0xFF61 && ch <= 0xFFDC);
}

double FixedMeasurer::width(QStringView text, const CharFormat& format) const {
  const double em = drawnEm(format);
  double w = 0;
  for (const QChar c : text) w += isHalfWidth(c.unicode()) ? em / 2 : em;
  return w;
}

double FixedMeasurer::ascent(const CharFormat& format, char16_t) const { return drawnEm(format); }

double FixedMeasurer::descent(const CharFormat& format, char16_t) const {
  return drawnEm(format) / 4;
}

}  // namespace word::model
