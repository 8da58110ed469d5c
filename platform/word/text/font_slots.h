#pragma once

#include <QString>
#include <QStringView>
#include <functional>

#include "platform/word/text/char_format.h"

namespace word::model {

// The font slot of a run a character is set in, as the word processors
// choose it: ASCII in the Latin font, East Asian characters (ideographs,
// kana, Hangul, full-width forms, CJK punctuation) in the East Asian one,
// right-to-left and Indic scripts in the complex-script one, and every
// other character in the other Latin one, unless the run's hint puts
// characters shared by several scripts in the East Asian font.
enum class FontSlot { Ascii, Other, FarEast, Bi };

FontSlot fontSlot(const CharFormat& format, char16_t ch);
const QString& slotFont(const CharFormat& format, FontSlot slot);
// The font `ch` is set in.
inline const QString& fontOf(const CharFormat& format, char16_t ch) {
  return slotFont(format, fontSlot(format, ch));
}

// Whether two formats set their characters in the same fonts, and the
// fonts of `from` (with their themes and hint) given to `to`.
bool sameFonts(const CharFormat& a, const CharFormat& b);
void copyFonts(CharFormat& to, const CharFormat& from);

// Calls `piece` for each stretch of `text` set in one font, in order; a
// surrogate pair stays whole.
void forEachFontPiece(QStringView text, const CharFormat& format,
                      const std::function<void(QStringView piece, const QString& font)>& piece);

}  // namespace word::model
