/*
 * Drives the text effects through the selections and ranges of a fixture document and compares the
 * resulting text, or a dump that also shows formats and fields, with what is expected. The last
 * test checks view settings, page setup and headers in the same way.
 */
#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(TextEffectsTest, TwoLinesInOneIsACharacterFormat) {
  WordFixture f;
  f.sel.typeText(u"SO"_s);
  // The space goes in through a separate range, and the expected dump shows it outside the size
  // and stacking set on the selection.
  f.sel.range().insertAfter(u" "_s);
  f.sel.insertBefore(u"2－ 4"_s);
  f.sel.font().setSize(11);
  f.sel.range().setTwoLinesInOne(1);
  EXPECT_EQ(f.sel.range().twoLinesInOne(), 1);
  EXPECT_EQ(f.sel.text(), u"2－ 4"_s);  // the selection still covers the stacked text
  EXPECT_EQ(f.dumped(), u"\"SO\" {size=11 twolines=1}\"2－ 4\" \" \""_s);
}

TEST(TextEffectsTest, PhoneticGuideBecomesAnEquationField) {
  WordFixture f;
  f.sel.insertBefore(u"氢"_s);
  f.sel.range().phoneticGuide(u"qing"_s, 0, 10, 8, u"宋体"_s);
  EXPECT_EQ(f.dumped(),
            uR"~(⟨"EQ \\* jc0 \\* \"Font:宋体\" \\* hps16 \\o\\ad(\\s\\up 10(qing),氢)"⟩)~"_s);
  // An empty range has no text to put a guide over, so the call raises.
  EXPECT_THROW(f.doc.range(0, 0).phoneticGuide(u"x"_s, 0, 10, 8, u"宋体"_s), AutomationError);
}

TEST(TextEffectsTest, HalfWidthCharactersForEquationArguments) {
  WordFixture f;
  f.sel.typeText(u"ａ＋ｂ，ｃ＋ｄ氢"_s);
  f.doc.content().setCharacterWidth(6);
  // 氢 is not a full-width form, so it stays while the letters and signs round it change.
  EXPECT_EQ(f.doc.content().text(), u"a+b,c+d氢\r"_s);
}

TEST(WindowTest, ViewsHeadersAndPageSetup) {
  WordFixture f;
  const View view = f.app.activeWindow().view();
  view.setShowFieldCodes(true);
  view.setShowHiddenText(true);
  // Read back by other routes than the one that set them, to show that all reach the same view
  // state.
  EXPECT_TRUE(f.doc.activeWindow().activePane().view().showFieldCodes());
  EXPECT_TRUE(f.model->activeDocument()->view().showHiddenText);
  view.setZoom(150);
  EXPECT_EQ(view.zoom(), 150);
  EXPECT_THROW(view.setZoom(5), AutomationError);

  f.doc.pageSetup().setDifferentFirstPageHeaderFooter(true);
  EXPECT_TRUE(f.doc.pageSetup().differentFirstPageHeaderFooter());
  const Range header = f.doc.headerRange(1, 2);
  EXPECT_EQ(header.text(), u"\r"_s);
  header.insertBefore(u"\r"_s);
  header.font().setBold(true);
  header.insertBefore(u"2026年12月12日"_s);
  EXPECT_EQ(f.doc.headerRange(1, 2).text(), u"2026年12月12日\r\r"_s);
  EXPECT_EQ(f.dumped(), QString());  // the main text is untouched
  EXPECT_EQ(f.app.windows(f.doc.name()).selection().start(), 0);
}

}  // namespace
}  // namespace word
