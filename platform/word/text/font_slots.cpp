#include "platform/word/text/font_slots.h"

namespace word::model {
namespace {

bool isEastAsian(char16_t ch) {
  return (ch >= 0x1100 && ch <= 0x11FF) ||  // Hangul Jamo
         (ch >= 0x2E80 && ch <= 0x2FDF) ||  // CJK radicals, Kangxi radicals
         (ch >= 0x2FF0 && ch <= 0x9FFF) ||  // CJK punctuation, kana, Bopomofo, ideographs...
         (ch >= 0xA000 && ch <= 0xA4CF) ||  // Yi
         (ch >= 0xAC00 && ch <= 0xD7AF) ||  // Hangul syllables
         (ch >= 0xD840 && ch <= 0xD87F) ||  // high surrogates of the supplementary ideographs
         (ch >= 0xF900 && ch <= 0xFAFF) ||  // CJK compatibility ideographs
         (ch >= 0xFE30 && ch <= 0xFE4F) ||  // CJK compatibility forms
         (ch >= 0xFF00 && ch <= 0xFFEF);    // half- and full-width forms
}

bool isComplex(char16_t ch) {
  return (ch >= 0x0590 && ch <= 0x08FF) ||  // Hebrew, Arabic, Syriac, Thaana, N'Ko...
         (ch >= 0x0900 && ch <= 0x0DFF) ||  // Indic scripts
         (ch >= 0x0E00 && ch <= 0x0EFF) ||  // Thai, Lao
         (ch >= 0xFB1D && ch <= 0xFDFF) ||  // Hebrew and Arabic presentation forms
         (ch >= 0xFE70 && ch <= 0xFEFF);
}

}  // namespace

FontSlot fontSlot(const CharFormat& format, char16_t ch) {
  if (ch < 0x80) return FontSlot::Ascii;
  if (isEastAsian(ch)) return FontSlot::FarEast;
  if (isComplex(ch)) return FontSlot::Bi;
  // A low surrogate follows its high one, which decided.
  if (ch >= 0xDC00 && ch <= 0xDFFF) return FontSlot::Other;
  return format.hint == u"eastAsia" ? FontSlot::FarEast : FontSlot::Other;
}

const QString& slotFont(const CharFormat& format, FontSlot slot) {
  switch (slot) {
    case FontSlot::Ascii:
      return format.name;
    case FontSlot::Other:
      return format.nameOther;
    case FontSlot::FarEast:
      return format.nameFarEast;
    case FontSlot::Bi:
      return format.nameBi;
  }
  return format.name;
}

bool sameFonts(const CharFormat& a, const CharFormat& b) {
  return a.name == b.name && a.nameOther == b.nameOther && a.nameFarEast == b.nameFarEast &&
         a.nameBi == b.nameBi && a.themes == b.themes && a.hint == b.hint;
}

void copyFonts(CharFormat& to, const CharFormat& from) {
  to.name = from.name;
  to.nameOther = from.nameOther;
  to.nameFarEast = from.nameFarEast;
  to.nameBi = from.nameBi;
  to.themes = from.themes;
  to.hint = from.hint;
}

void forEachFontPiece(QStringView text, const CharFormat& format,
                      const std::function<void(QStringView, const QString&)>& piece) {
  qsizetype start = 0;
  const QString* font = nullptr;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (ch >= 0xDC00 && ch <= 0xDFFF && i > 0) continue;  // stays with its high surrogate
    const QString* here = &fontOf(format, ch);
    if (font && *here != *font) {
      piece(text.mid(start, i - start), *font);
      start = i;
    }
    font = here;
  }
  if (font) piece(text.mid(start), *font);
}

}  // namespace word::model
