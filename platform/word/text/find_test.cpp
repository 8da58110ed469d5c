/*
 * Drives searching, replacing and selecting by colour through the automation objects, on a new
 * fixture document in each test. Text is typed through the selection first, then the result is
 * read back from a dump, the selection's position or the range's text. The order of calls matters
 * within a test, as later searches start from the selection or text the earlier ones left.
 */
#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The colour is set before typing so that the new text takes it; successive calls build
// neighbouring runs of different colours.
void typeIn(const Selection& sel, const QString& text, int color) {
  sel.font().setColor(color);
  sel.typeText(text);
}

TEST(FindTest, FormattingOnlyReplaceTurnsWhiteRunsBlue) {
  WordFixture f;
  typeIn(f.sel, u"1．答案是"_s, wdColorAutomatic);
  typeIn(f.sel, u"B"_s, kWhite);
  typeIn(f.sel, u"。\r2．"_s, wdColorAutomatic);
  typeIn(f.sel, u"氧\r化"_s, kWhite);
  const Find find = f.sel.find();
  find.clearFormatting();
  find.replacement().clearFormatting();
  find.setText(QString());
  find.font().setColor(kWhite);
  find.replacement().font().setColor(kBlue);
  find.setForward(true);
  find.setWrap(1);
  find.setFormat(true);
  // The argument 2 replaces all. The search text is empty, so only the colour changes, and 氧 and 化
  // are two matches because the paragraph mark between them is not matched.
  EXPECT_TRUE(find.execute(2));
  EXPECT_EQ(f.dumped(),
            u"\"1．答案是\" {color=16711680}\"B\" \"。\"\n"
            u"\"2．\" {color=16711680}\"氧\"\n"
            u"{color=16711680}\"化\""_s);
  EXPECT_FALSE(find.execute(2));  // nothing white is left
}

TEST(FindTest, FindSelectsTheNextMatchAndWraps) {
  WordFixture f;
  f.sel.typeText(u"H2O and h2o and H2O"_s);
  const Find find = f.sel.find();
  find.setText(u"H2O"_s);
  find.setMatchCase(true);
  find.setWrap(1);
  // Starting at 1 puts the first H2O behind the search, and matching case passes over the h2o at
  // 8, so the next match is at 16.
  f.doc.range(1, 1).select();
  EXPECT_TRUE(find.execute());
  EXPECT_EQ(f.sel.start(), 16);
  EXPECT_TRUE(find.execute());  // wraps to the first one
  EXPECT_EQ(f.sel.start(), 0);
  find.setText(u"CO2"_s);
  EXPECT_FALSE(find.execute());
  EXPECT_EQ(f.sel.start(), 0);  // not found: the selection stays
}

TEST(FindTest, RangeFindReplacesText) {
  WordFixture f;
  f.sel.typeText(u"a-b-c"_s);
  const Find find = f.doc.content().find();
  find.setText(u"-"_s);
  find.replacement().setText(u"－"_s);
  EXPECT_TRUE(find.execute(2));
  EXPECT_EQ(f.doc.content().text(), u"a－b－c\r"_s);
}

TEST(FindTest, SelectCurrentColorStepsThroughColourRuns) {
  WordFixture f;
  typeIn(f.sel, u"ab"_s, kRed);
  typeIn(f.sel, u"c\rd"_s, kBlue);
  f.doc.range(0, 0).select();
  f.sel.selectCurrentColor();
  EXPECT_EQ(f.sel.text(), u"ab"_s);
  f.sel.collapse(wdCollapseEnd);
  f.sel.selectCurrentColor();
  // Unlike a formatting search, which stops at each paragraph mark.
  EXPECT_EQ(f.sel.text(), u"c\rd"_s);  // runs go on across paragraph marks
  f.sel.collapse(wdCollapseEnd);
  f.sel.selectCurrentColor();
  EXPECT_EQ(f.sel.text(), QString());  // the end of the document
}

}  // namespace
}  // namespace word
