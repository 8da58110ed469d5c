/*
 * Works out text widths and glyph heights from character codes and format values alone, and how
 * far sub- and superscripts and raised or lowered text stand from the baseline.
 */
#include "platform/word/text/text_measurer.h"

#include "platform/word/text/char_case.h"

namespace word::model {
namespace {

double drawnEm(const CharFormat& format) {
  return format.subscript || format.superscript ? format.size * 2 / 3 : format.size;
}

}  // namespace

// Positive is down: at size 10 a subscript gives 1.4 and a superscript -3.5, and a position of 3
// takes off 3 more, which raises the text.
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
  double w = 0;
  // Each piece comes with its own size, so the em is worked out per piece; at size 12 a plain 'a'
  // adds 6 and 氢 12.
  forEachCasePiece(text, format, format.size, [&](const QString& shown, double size) {
    CharFormat sized = format;
    sized.size = size;
    const double em = drawnEm(sized);
    for (const QChar c : shown) w += isHalfWidth(c.unicode()) ? em / 2 : em;
  });
  return w * widthScale(format);
}

double FixedMeasurer::ascent(const CharFormat& format, char16_t) const { return drawnEm(format); }

double FixedMeasurer::descent(const CharFormat& format, char16_t) const {
  return drawnEm(format) / 4;
}

}  // namespace word::model
