#pragma once

#include <QRectF>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/word/text/char_format.h"
#include "platform/word/text/position_tab.h"
#include "platform/word/text/table_model.h"

namespace word::model {

// How much room something drawn in a line takes: its width, the height of
// the line it needs, and how much of that height stands above the baseline,
// in points.
struct Extent {
  double width = 0;
  double height = 0;
  double ascent = 0;
  // Set on a line of its own, as a displayed equation is, standing at its left (0), in its
  // middle (1) or at its right (2); in line with the text when empty.
  std::optional<int> ownLine{};
  // Set where the object is a position tab: it takes the room up to its place, as a tab does.
  std::optional<PositionTab> positionTab{};
};

// How wide text is and how tall its lines are, in points. The layout asks
// only this, so tests run on fixed metrics and the program on real fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Each character is measured in the font of its slot (font_slots.h).
  virtual double width(QStringView text, const CharFormat& format) const = 0;
  // The height of a line of `ch`'s font in `format`.
  virtual double lineHeight(const CharFormat& format, char16_t ch) const = 0;
  // How far the drawn glyphs of `ch`'s font in `format` reach above and
  // below the baseline they are set on; the rest of the line height is
  // leading.
  virtual double ascent(const CharFormat& format, char16_t ch) const = 0;
  virtual double descent(const CharFormat& format, char16_t ch) const = 0;
  // Where the glyphs of `text` in `format` put ink, from the left end of
  // their baseline (y grows downwards); nullopt for measurers that do not
  // know, whose callers take the em box.
  virtual std::optional<QRectF> inkBox(QStringView /*text*/, const CharFormat& /*format*/) const {
    return std::nullopt;
  }
  // The room a field showing its result takes, for measurers that know how
  // its code is drawn (EQ constructs); nullopt leaves the estimate to the
  // layout. `codeFormats` holds the format of each character of the code.
  virtual std::optional<Extent> fieldExtent(QStringView /*code*/, const CharFormat& /*format*/,
                                            const std::vector<CharFormat>& /*codeFormats*/) const {
    return std::nullopt;
  }
  // The room an equation (kept markup, math_text.h) set in `format` takes, for measurers that
  // know how it is drawn; nullopt leaves it none.
  virtual std::optional<Extent> equationExtent(const KeptXml& /*equation*/,
                                               const CharFormat& /*format*/) const {
    return std::nullopt;
  }
};

// How far below the line's baseline a format's text is set: sub- and
// superscripts, raised and lowered text.
double baselineShift(const CharFormat& format);

// Fixed metrics: a half-width character is half an em, a full-width one a
// whole em; sub- and superscripts are two thirds as large; a line is one and
// a half times the font size, of which the glyphs take an em above the
// baseline and a quarter below.
class FixedMeasurer : public TextMeasurer {
 public:
  double width(QStringView text, const CharFormat& format) const override;
  double lineHeight(const CharFormat& format, char16_t) const override { return format.size * 1.5; }
  double ascent(const CharFormat& format, char16_t) const override;
  double descent(const CharFormat& format, char16_t) const override;

  static bool isHalfWidth(char16_t ch);
};

// The room a character of `width` takes once its format's spacing follows
// it. Condensing pulls the next character back onto this one at most, never
// past it: an ion's count condensed to tuck under its charge then puts the
// charge over the count, not over the symbol before it.
inline double spacedWidth(double width, const CharFormat& format) {
  return std::max(0.0, width + format.spacing);
}

}  // namespace word::model
