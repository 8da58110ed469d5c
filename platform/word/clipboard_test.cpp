#include <gtest/gtest.h>

#include "platform/word/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A numbered line with a subscript: a field, two formats and a paragraph.
void typeNumberedLine(const WordFixture& f) {
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.sel.typeText(u"．H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  f.sel.font().setSubscript(false);
  f.sel.typeText(u"O"_s);
  f.sel.typeParagraph();
}

TEST(ClipboardTest, TextComesBackWithItsFieldsAndFormatsOrAsPlainText) {
  WordFixture f;
  typeNumberedLine(f);
  f.doc.paragraphs().item(1).range().select();
  f.sel.copy();
  f.sel.collapse(wdCollapseEnd);
  f.sel.paste();
  f.sel.pasteSpecial(wdPasteText);
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．H\" {sub}\"2\" \"O\"\n"
            u"⟨\"AUTONUM\"⟩=2 \"．H\" {sub}\"2\" \"O\"\n"
            u"\"1．H2O\"\n"_s);
}

// A copy never holds half a field: the part of a field that a span takes
// comes as its plain text, and the document keeps its fields whole.
TEST(ClipboardTest, PartOfAFieldIsCopiedAsPlainText) {
  WordFixture f;
  typeNumberedLine(f);
  f.doc.range(0, 6).select();  // the field's begin and part of its code
  f.sel.copy();
  f.sel.endKey(wdStory);
  f.sel.paste();
  EXPECT_EQ(f.dumped(), u"⟨\"AUTONUM\"⟩=1 \"．H\" {sub}\"2\" \"O\"\n\"AUTON\""_s);
}

TEST(ClipboardTest, NothingToCutOrPasteRaises) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  EXPECT_NE(errorOf([&] { f.sel.paste(); }), 0);  // nothing was copied yet
  EXPECT_NE(errorOf([&] { f.sel.cut(); }), 0);    // an insertion point holds nothing
  EXPECT_NE(errorOf([&] { f.sel.copy(); }), 0);
  EXPECT_EQ(f.dumped(), u"\"abc\""_s);

  // Cutting moves the text; the clipboard keeps it for more pastes.
  f.doc.range(0, 1).select();
  f.sel.cut();
  f.sel.endKey(wdStory);
  f.sel.paste();
  f.sel.paste();
  EXPECT_EQ(f.dumped(), u"\"bcaa\""_s);
}

}  // namespace
}  // namespace word
