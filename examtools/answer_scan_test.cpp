#include "examtools/answer_scan.h"

#include <gtest/gtest.h>

#include "examtools/exam_fixture.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

using AnswerScanTest = ExamTest;

TEST_F(AnswerScanTest, AnswerColoursAreTheSettingsFirstThreeAndTheFixedOnes) {
  engine::SharedState& s = engine::shared();
  s.AnswerColor = 255;  // marking in red
  s.AnswerColorH1 = 0x00FFFF;
  s.AnswerColorH2 = 0x123456;
  s.AnswerColorH3 = 0x00FF00;  // kept, but marks nothing
  const struct {
    int colour;
    bool answer;
  } cases[] = {
      {255, true},      {0x00FFFF, true},  {0x123456, true}, {0x8000, true},
      {0xFF0000, true}, {0x00FF00, false}, {0, false},       {word::wdColorAutomatic, false}};
  for (const auto& c : cases) EXPECT_EQ(IsAnswerColour(c.colour), c.answer) << c.colour;
}

TEST_F(AnswerScanTest, PlainNumberTestReadsTheFirstThreeCharacters) {
  const struct {
    QString text;
    bool a, b, c;
  } cases[] = {
      {u"1.题"_s, true, false, false},   {u"1、题"_s, true, false, false},
      {u"12.题"_s, false, true, false},  {u"12、题"_s, false, true, false},
      {u"1．题"_s, false, false, true},  {u"12．题"_s, false, false, true},
      {u"1.2.题"_s, true, false, false}, {u"1、2.题"_s, true, false, false},
      {u"第1题"_s, false, false, false}, {u"(1)题"_s, false, false, false},
      {u"0.5题"_s, false, false, false}, {u"A.题"_s, false, false, false},
      {u"1"_s, false, false, false},     {QString(), false, false, false},
  };
  for (const auto& c : cases) {
    const PlainNumberFlags flags = MatchPlainQuestionNumber(c.text);
    EXPECT_EQ(flags.a, c.a) << c.text.toStdString();
    EXPECT_EQ(flags.b, c.b) << c.text.toStdString();
    EXPECT_EQ(flags.c, c.c) << c.text.toStdString();
  }
}

// In a paper whose changes are tracked, an answer deleted is still in the text, struck through,
// but is no answer: the scan passes it as the text reads once the changes are accepted. An answer
// typed is reached where it was typed.
TEST_F(AnswerScanTest, ReachesTheAnswersTheTrackedChangesLeave) {
  writePaper({u"#A（[B]）C"_s, u"#D（[E]）"_s});
  f.doc.setTrackRevisions(true);
  ASSERT_TRUE(f.selectFirst(u"B"_s));
  f.sel.remove();
  ASSERT_TRUE(f.selectFirst(u"C"_s));
  f.sel.collapse(word::wdCollapseEnd);
  f.sel.font().setColor(0x8000);
  f.sel.typeText(u"F"_s);
  ASSERT_EQ(f.doc.revisions().count(), 2);
  QStringList answers;
  ScanAnswerRuns(f.doc, f.sel, [&](const word::Selection& answer) { answers << answer.text(); });
  EXPECT_EQ(answers, (QStringList{u"F"_s, u"E"_s}));
}

// Every answer of the paper is reached, however many colour runs its paragraphs hold, and a
// question-number field is never one, even in an answer colour.
TEST_F(AnswerScanTest, ReachesEveryAnswerButNoQuestionNumber) {
  writePaper({u"#A（[B]）C（[D]）"_s, u"#E"_s, u"[F][G]H{I}"_s});
  f.doc.fields().item(2).select();
  f.sel.font().setColor(0xFF0000);
  QStringList answers;
  const int count = ScanAnswerRuns(
      f.doc, f.sel, [&](const word::Selection& answer) { answers << answer.text(); });
  EXPECT_EQ(answers, (QStringList{u"B"_s, u"D"_s, u"FG"_s, u"I"_s}));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(f.sel.start(), 0);
  EXPECT_EQ(f.sel.end(), 0);
}

// A bookmark inside an answer or over it neither splits nor ends it, as Word's text has no
// characters for bookmarks: the answer is reached whole.
TEST_F(AnswerScanTest, BookmarksInAnswersLeaveThemWhole) {
  writePaper({u"#A（[BCD]）"_s, u"#E（[FGH]）"_s});
  const word::Object bookmarks(f.doc.object(u"Bookmarks"_s));
  ASSERT_TRUE(f.selectFirst(u"C"_s));
  bookmarks.run(u"Add"_s, {u"inside"_s, word::Variant(f.sel.range().dispatch())});
  ASSERT_TRUE(f.selectFirst(u"FGH"_s));
  bookmarks.run(u"Add"_s, {u"over"_s, word::Variant(f.sel.range().dispatch())});
  QStringList answers;
  ScanAnswerRuns(f.doc, f.sel, [&](const word::Selection& answer) { answers << answer.text(); });
  EXPECT_EQ(answers, (QStringList{u"BCD"_s, u"FGH"_s}));
}

}  // namespace
}  // namespace examtools
