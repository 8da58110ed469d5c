/*
 * Adds fixed widths per UTF-16 unit: at size 12, "A中" gives 6 + 12 = 18, and a surrogate pair
 * counts as two full-width characters.
 */
#include "platform/word/text_measurer.h"

namespace word::model {

bool FixedMeasurer::isHalfWidth(char16_t ch) {
  return ch < 0x1100 || (ch >= 0xF000 && ch <= 0xF0FF) || (ch >= 0xFF61 && ch <= 0xFFDC);
}

double FixedMeasurer::width(QStringView text, const CharFormat& format) const {
  const double em = format.subscript || format.superscript ? format.size * 2 / 3 : format.size;
  double w = 0;
  for (const QChar c : text) w += isHalfWidth(c.unicode()) ? em / 2 : em;
  return w;
}

}  // namespace word::model
