#include "platform/word/text/font_slots.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// Which font each kind of character is set in.
TEST(FontSlotsTest, EachCharacterTakesItsScriptsFont) {
  CharFormat f;
  f.name = u"Ascii"_s;
  f.nameOther = u"Other"_s;
  f.nameFarEast = u"FarEast"_s;
  f.nameBi = u"Bi"_s;
  const struct {
    char16_t ch;
    const char* what;
    QString plain;
    QString hinted;  // with the run's hint at East Asian
  } cases[] = {
      {u'A', "ASCII letter", u"Ascii"_s, u"Ascii"_s},
      {u'(', "ASCII bracket", u"Ascii"_s, u"Ascii"_s},
      {u'é', "Latin-1 letter", u"Other"_s, u"FarEast"_s},
      {0x201C, "curly quote", u"Other"_s, u"FarEast"_s},
      {0x2192, "arrow", u"Other"_s, u"FarEast"_s},
      {0xF02D, "Symbol font minus", u"Other"_s, u"FarEast"_s},
      {u'氧', "ideograph", u"FarEast"_s, u"FarEast"_s},
      {0x3001, "ideographic comma", u"FarEast"_s, u"FarEast"_s},
      {0xFF08, "full-width bracket", u"FarEast"_s, u"FarEast"_s},
      {0x3042, "kana", u"FarEast"_s, u"FarEast"_s},
      {0x0628, "Arabic letter", u"Bi"_s, u"Bi"_s},
  };
  CharFormat hinted = f;
  hinted.hint = u"eastAsia"_s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fontOf(f, c.ch), c.plain);
    EXPECT_EQ(fontOf(hinted, c.ch), c.hinted);
  }
}

// Text splits where the font changes; a supplementary ideograph's
// surrogates stay together, in the East Asian font.
TEST(FontSlotsTest, TextSplitsIntoPiecesOfOneFont) {
  CharFormat f;
  f.name = f.nameOther = u"Arial"_s;
  f.nameFarEast = u"黑体"_s;
  QStringList pieces;
  forEachFontPiece(u"Fe铁\U00020000𠀀ab"_s, f, [&](QStringView piece, const QString& font) {
    pieces << piece.toString() + u':' + font;
  });
  EXPECT_EQ(pieces, (QStringList{u"Fe:Arial"_s, u"铁\U00020000𠀀:黑体"_s, u"ab:Arial"_s}));
}

}  // namespace
}  // namespace word::model
