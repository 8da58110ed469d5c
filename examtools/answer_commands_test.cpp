/*
 * Runs the answer commands on small typed papers and compares the resulting document dump, status
 * text and messages with exact expectations. In the paper notation `#` starts a question with an
 * AUTONUM field, `[ ]` gives green text (32768) and `{ }` blue text (16711680), the two fixed
 * colours the scan accepts as answers. Settings go into engine::shared() before a command runs,
 * because the commands read them from there.
 */
#include "examtools/answer_commands.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "examtools/exam_fixture.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

using AnswerCommandsTest = ExamTest;

// Hiding and collecting both open their final report with this text; the \r matches the QChar(13)
// before the count.
const QString kDone = u"所有试题处理完毕！\r"_s;

// Two questions with answers in green and blue, the second number blue as the field
// formatter leaves it.
const QStringList kPaper = {u"#A（[B]）C（[D]）"_s, u"#E{F}"_s};

// Blue is also an answer colour, so only the AUTONUM code of the field keeps this number from
// being hidden and counted.
void colourSecondNumberBlue(const word::WordFixture& f) {
  f.doc.fields().item(2).select();
  f.sel.font().setColor(0xFF0000);
  f.doc.range(0, 0).select();
}

TEST_F(AnswerCommandsTest, HideTogglesEveryAnswerButNotTheNumbers) {
  const struct {
    const char* name;
    int times;
    bool showHidden;
    QString dump;
    QString report;
  } cases[] = {
      {"once", 1, false,
       uR"(⟨"AUTONUM"⟩=1 "．A（" {color=32768 hidden}"B" "）C（" {color=32768 hidden}"D" "）"
⟨{color=16711680}"AUTONUM"⟩=2 "．E" {color=16711680 hidden}"F")"_s,
       kDone + u"本试卷共有3个答案被隐藏。"_s},
      {"twice shows them again", 2, true,
       uR"(⟨"AUTONUM"⟩=1 "．A（" {color=32768}"B" "）C（" {color=32768}"D" "）"
⟨{color=16711680}"AUTONUM"⟩=2 "．E" {color=16711680}"F")"_s,
       kDone + u"本试卷共有3个答案被隐藏。"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word::WordFixture paper;
    writePaper(paper.sel, kPaper);
    colourSecondNumberBlue(paper);
    engine::shared().ShowHiddenAnswers = c.showHidden;
    // Each call counts from zero, so two passes still report 3 (B, D, F), not 6, while wdToggle
    // flips the same runs back.
    for (int i = 0; i < c.times; ++i) hideAnswers(paper.app);
    EXPECT_EQ(paper.dumped(), c.dump);
    EXPECT_EQ(statusText(), c.report);
    EXPECT_EQ(paper.doc.activeWindow().view().showHiddenText(), c.showHidden);
    EXPECT_TRUE(paper.app.screenUpdating());
    EXPECT_EQ(paper.sel.start(), 0);
  }
}

TEST_F(AnswerCommandsTest, HideOnAPaperWithoutDocumentEndsSilently) {
  f.doc.close(word::wdDoNotSaveChanges);
  hideAnswers(f.app);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(f.app.screenUpdating());
}

TEST_F(AnswerCommandsTest, MarkColoursTheSelectionInTheMarkingColour) {
  engine::shared().AnswerColor = 255;
  writePaper({u"#A答案"_s});
  const int end = f.doc.content().end();  // after the closing paragraph mark
  // The two characters before the closing mark: end - 1 leaves the mark out, end - 3 starts at the
  // first of them.
  f.doc.range(end - 3, end - 1).select();
  markAnswer(f.app);
  EXPECT_EQ(f.dumped(), uR"(⟨"AUTONUM"⟩=1 "．A" {color=255}"答案")"_s);
}

// Show unhides all text and turns every white run blue, answer or not.
TEST_F(AnswerCommandsTest, ShowUnhidesAllTextAndTurnsWhiteBlue) {
  writePaper({u"#A（[B]）C"_s, u"#白字"_s});
  // Hides numbers and plain text too, which a scan for answer colours would not reach.
  f.doc.content().font().setHidden(true);
  const int end = f.doc.content().end();
  f.doc.range(end - 3, end - 1).font().setColor(0xFFFFFF);
  showAnswers(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(⟨"AUTONUM"⟩=1 "．A（" {color=32768}"B" "）C"
⟨"AUTONUM"⟩=2 "．" {color=16711680}"白字")"_s);
  EXPECT_TRUE(f.app.screenUpdating());
}

TEST_F(AnswerCommandsTest, CollectWritesOneNumberedParagraphPerAnswerRun) {
  const struct {
    const char* name;
    QStringList paper;
    QString answers;
    QString report;
  } cases[] = {
      {"answers of two questions", kPaper,
       uR"(¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=1 "．" {color=32768}"B"
¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=2 "．" {color=32768}"D"
¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=3 "．" {color=16711680}"F"
¶{cuFirst=-1.5})"_s,
       kDone + u"本试卷共导出3道题的答案"_s},
      // A run that ends with its paragraph's mark is copied without it.
      {"an answer ending its paragraph",
       {u"#[甲乙]"_s, u"#[丙]"_s},
       uR"(¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=1 "．" {color=32768}"甲乙"
¶{cuFirst=-1.5} ⟨"AUTONUM"⟩=2 "．" {color=32768}"丙"
¶{cuFirst=-1.5})"_s,
       kDone + u"本试卷共导出2道题的答案"_s},
      {"no answers", {u"#题"_s}, QString(), kDone + u"本试卷共导出0道题的答案"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word::WordFixture paper;
    writePaper(paper.sel, c.paper);
    // Collecting selects and copies in the paper, so its text and formatting must come out
    // unchanged.
    const QString before = paper.dumped();
    collectAnswers(paper.app);
    EXPECT_EQ(paper.dumped(), before);
    EXPECT_NE(paper.app.activeDocument().name(), paper.doc.name());
    // Numbers 2 and 3 carry no colour although a coloured answer was pasted before them: the
    // pending font is reset for each number.
    EXPECT_EQ(word::dump(paper.app.activeDocument()), c.answers);
    EXPECT_EQ(statusText(), c.report);
    EXPECT_TRUE(paper.app.screenUpdating());
  }
}

// The paper closed while the collection lets the message loop run: the collection stops with
// a message, the screen is updated again, and what was written stays.
TEST_F(AnswerCommandsTest, CollectStopsWhenThePaperIsClosedMeanwhile) {
  writePaper(kPaper);
  // Fires once the collection lets messages run; looking the paper up by name then fails with the
  // count still 0, so the message has no clause about exported answers.
  QTimer::singleShot(0, [&] { f.doc.close(word::wdDoNotSaveChanges); });
  collectAnswers(f.app);
  EXPECT_EQ(messages(),
            QStringList{u"Lumo教学-试题工具7.0.0: 答案汇总未完成：试卷或答案文档已关闭。"_s});
  EXPECT_TRUE(f.app.screenUpdating());
  // The one left is the answers document, which is added before the scan starts.
  EXPECT_EQ(f.app.documents().count(), 1);
}

TEST_F(AnswerCommandsTest, ScatterIsNotAvailable) {
  scatterAnswers();
  EXPECT_EQ(messages(),
            QStringList{u"Lumo教学-试题工具7.0.0: 未完成，。。。。。。。。。。。。。。。。。"_s});
}

}  // namespace
}  // namespace examtools
