#pragma once

#include <QStringView>

#include "platform/word/char_format.h"

namespace word::model {

// How wide text is and how tall its lines are, in points. The layout asks
// only this, so tests run on fixed metrics and the program on real fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double width(QStringView text, const CharFormat& format) const = 0;
  virtual double lineHeight(const CharFormat& format) const = 0;
};

// Fixed metrics: a half-width character is half an em, a full-width one a
// whole em; sub- and superscripts are two thirds as wide; a line is one and
// a half times the font size.
class FixedMeasurer : public TextMeasurer {
 public:
  double width(QStringView text, const CharFormat& format) const override;
  double lineHeight(const CharFormat& format) const override { return format.size * 1.5; }

  static bool isHalfWidth(char16_t ch);
};

}  // namespace word::model
