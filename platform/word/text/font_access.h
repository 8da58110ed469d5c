#pragma once

#include <QString>

#include "platform/word/base/variant.h"
#include "platform/word/text/char_format.h"
#include "platform/word/text/story.h"

namespace word::model {

enum class FontProperty {
  Name,
  NameAscii,
  NameOther,
  NameFarEast,
  NameBi,
  Size,
  Bold,
  Italic,
  Underline,
  Color,
  Hidden,
  Subscript,
  Superscript,
  Spacing,
  Position,
  StrikeThrough,
  DoubleStrikeThrough,
  AllCaps,
  SmallCaps,
  EmphasisMark,
  Scaling,
  // A range's highlight (Range.HighlightColorIndex), and the border and shading of characters
  // as kept (ids, see kept_lists.h) for Font.Borders and Font.Shading: the Font object does not
  // answer these by name.
  Highlight,
  Border,
  Shading,
};

// Whether `p` names a font (Name, NameFarEast...): those read "" where
// others read wdUndefined.
inline bool isFontName(FontProperty p) {
  return p == FontProperty::Name || p == FontProperty::NameAscii || p == FontProperty::NameOther ||
         p == FontProperty::NameFarEast || p == FontProperty::NameBi;
}

// Looks a Font member name up (case-insensitive); false when it is none.
bool fontPropertyByName(const QString& member, FontProperty* out);

// The value as the automation interface reports it: on/off properties as
// True (-1) or False (0).
Variant readFont(const CharFormat& f, FontProperty p);

// Sets one property. On/off properties take True, False or wdToggle;
// switching superscript on switches subscript off and the other way round, and so do strike and
// double strike, and capitals and small capitals. Scaling (percent) takes 1 to 600, an emphasis
// mark one of wdEmphasisMark..., a highlight one of the colour indexes: others raise 4608.
// Name sets the Latin fonts, and the East Asian one too when it names an
// East Asian font; NameAscii, NameOther, NameFarEast and NameBi set their
// own font.
void writeFont(CharFormat& f, FontProperty p, const Variant& value);

// The property over [start, end): the common value, or wdUndefined ("" for
// the name) when the characters differ.
Variant readFontSpan(const Story& story, int start, int end, FontProperty p);

}  // namespace word::model
