/*
 * Checks paragraph numbering through the automation objects: each test types a few paragraphs,
 * applies list templates to character ranges and compares a dump of the whole document. The dump
 * shows indents, number text and run formatting together, so a change to one that disturbs another
 * fails too. Both tests share one numbering set-up.
 */
#include <gtest/gtest.h>

#include "platform/word/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The question-number set-up: "1." in bold 12-point blue, text at 18 pt.
ListTemplate questionNumbering(const Application& app) {
  const ListTemplate t = app.listTemplate(2, 1);
  const Object level = t.listLevel(1);
  level.put(u"NumberFormat"_s, u"%1."_s);
  level.put(u"TrailingCharacter"_s, 0);
  level.put(u"TextPosition"_s, 18);
  level.put(u"StartAt"_s, 1);
  const Font font(level.object(u"Font"_s));
  font.setBold(true);
  // Undefined italic sets nothing: the converted numbers in the dump carry size, bold and colour
  // but no italic.
  font.setItalic(wdUndefined);
  font.setColor(16711680);
  font.setSize(12);
  font.setName(QString());
  return t;
}

TEST(ListTest, NumbersContinueAndConvertToText) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"氢\r氧\r注释\r碳"_s);
  // Each paragraph mark takes one position, so 0 to 4 covers exactly the first two paragraphs.
  f.doc.range(0, 4).listFormat().applyListTemplate(numbering, true);
  // Continuing passes over the unnumbered third paragraph, so this one gets 3.
  f.doc.paragraphs().item(4).range().listFormat().applyListTemplate(numbering, true);
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18 list=\"1.\"} \"氢\"\n"
            u"¶{left=18 first=-18 list=\"2.\"} \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18 list=\"3.\"} \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(2).range().listFormat().listType(), 3);
  EXPECT_EQ(f.doc.paragraphs().item(3).range().listFormat().listType(), 0);

  // Each number becomes typed text in the level's font with a tab after it; the indents stay,
  // though the paragraphs leave the list.
  f.doc.content().listFormat().convertNumbersToText();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"1.\\t\" \"氢\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"2.\\t\" \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"3.\\t\" \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(1).range().listFormat().listType(), 0);
}

TEST(ListTest, NewListWithoutContinuingAndRemovingNumbers) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"a\rb\rc"_s);
  f.doc.range(0, 2).listFormat().applyListTemplate(numbering, true);
  // Not continuing starts a list of its own, so "c" is 1 again and stays so when "a" loses its
  // number.
  f.doc.range(4, 5).listFormat().applyListTemplate(numbering, false);
  f.doc.range(2, 3).listFormat().applyListTemplate(f.app.listTemplate(1, 1), false);
  EXPECT_EQ(f.doc.range(2, 3).listFormat().listType(), 2);  // bullets
  // Ends inside "b", so numbers and bullets go in one call.
  f.doc.range(0, 3).listFormat().removeNumbers();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} \"a\"\n"
            u"¶{left=18 first=-18} \"b\"\n"
            u"¶{left=18 first=-18 list=\"1.\"} \"c\""_s);
}

}  // namespace
}  // namespace word
