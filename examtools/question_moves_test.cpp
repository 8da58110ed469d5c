#include "examtools/question_moves.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "examtools/exam_fixture.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

using QuestionMovesTest = ExamTest;

const QStringList kFour = {u"#甲"_s, u"#乙"_s, u"#丙"_s, u"#丁"_s};
const QString kNoQuestion = u"Lumo教学-试题工具7.0.0: 当前位置没有试题或文档为非标准化试题！"_s;

// The caret in the text of paragraph `i`, after its number.
void caretIn(const word::WordFixture& f, int i) {
  const int end = f.doc.paragraphs().item(i).range().end();
  f.doc.range(end - 1, end - 1).select();
}

TEST_F(QuestionMovesTest, QuestionMoversCarryTheQuestionAtTheCaret) {
  const struct {
    const char* name;
    QStringList paper;
    int paragraph;
    void (*command)(const word::Application&);
    QString dump;
    QString selected;
  } cases[] = {
      {"second after third", kFour, 2, MoveQuestionAfterNext,
       u"⟨\"AUTONUM\"⟩=1 \"．甲\"\n⟨\"AUTONUM\"⟩=2 \"．丙\"\n⟨\"AUTONUM\"⟩=3 \"．乙\"\n"
       u"⟨\"AUTONUM\"⟩=4 \"．丁\""_s,
       u"\x15．乙\r"_s},
      {"second before first", kFour, 2, MoveQuestionBeforePrevious,
       u"⟨\"AUTONUM\"⟩=1 \"．乙\"\n⟨\"AUTONUM\"⟩=2 \"．甲\"\n⟨\"AUTONUM\"⟩=3 \"．丙\"\n"
       u"⟨\"AUTONUM\"⟩=4 \"．丁\""_s,
       u"\x15．乙\r"_s},
      // Without a question behind it, the last goes to a new paragraph at the end.
      {"the last one", kFour, 4, MoveQuestionAfterNext,
       u"⟨\"AUTONUM\"⟩=1 \"．甲\"\n⟨\"AUTONUM\"⟩=2 \"．乙\"\n⟨\"AUTONUM\"⟩=3 \"．丙\"\n"
       u"\n⟨\"AUTONUM\"⟩=4 \"．丁\""_s,
       QString()},
      {"the first before none", kFour, 1, MoveQuestionBeforePrevious,
       u"⟨\"AUTONUM\"⟩=1 \"．乙\"\n⟨\"AUTONUM\"⟩=2 \"．丙\"\n⟨\"AUTONUM\"⟩=3 \"．丁\"\n"
       u"⟨\"AUTONUM\"⟩=4 \"．甲\"\n"_s,
       QString()},
      // Short questions on one line keep their order: the next number is found on the same line.
      {"three on one line",
       {u"#甲 #乙 #丙"_s},
       1,
       MoveQuestionAfterNext,
       u"⟨\"AUTONUM\"⟩=1 \"．乙 \" ⟨\"AUTONUM\"⟩=2 \"．甲 \" ⟨\"AUTONUM\"⟩=3 \"．丙\""_s,
       u"\x15．甲 "_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word::WordFixture paper;
    writePaper(paper.sel, c.paper);
    if (QString(c.name) == u"three on one line"_s) {
      paper.doc.range(0, 0).select();  // the caret at the first number
    } else {
      caretIn(paper, c.paragraph);
    }
    QGuiApplication::clipboard()->setText(u"用户的剪贴板"_s);
    c.command(paper.app);
    EXPECT_EQ(paper.dumped(), c.dump);
    EXPECT_EQ(paper.sel.text(), c.selected);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(paper.app.screenUpdating());
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(QuestionMovesTest, PlainNumbersAreNoQuestions) {
  writePaper({u"1.甲"_s, u"2.乙"_s});
  caretIn(f, 1);
  MoveQuestionAfterNext(f.app);
  EXPECT_EQ(messages(), QStringList{kNoQuestion});
  EXPECT_EQ(f.dumped(), u"\"1.甲\"\n\"2.乙\""_s);
  EXPECT_TRUE(f.app.screenUpdating());

  // A selection on such a paper goes to the end of the document.
  f.doc.paragraphs().item(1).range().select();
  MoveQuestionAfterNext(f.app);
  EXPECT_EQ(f.dumped(), u"\"2.乙\"\n\"1.甲\"\n"_s);
}

// A failure after the cut puts the question back where it was before the message.
TEST_F(QuestionMovesTest, AFailedPasteLeavesTheQuestionInPlace) {
  writePaper(kFour);
  const QString before = f.dumped();
  caretIn(f, 2);
  const word::Application failing(
      std::make_shared<FailsOnce>(f.app.dispatch(), u"Paste"_s, std::make_shared<bool>(false)));
  MoveQuestionAfterNext(failing);
  EXPECT_EQ(f.dumped(), before);
  EXPECT_EQ(messages(), QStringList{kNoQuestion});
  EXPECT_TRUE(f.app.screenUpdating());
}

TEST_F(QuestionMovesTest, SelectCommandsSelectTheQuestionAround) {
  writePaper(kFour);
  caretIn(f, 2);
  SelectCurrentQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．乙\r"_s);
  SelectNextQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．丙\r"_s);
  SelectPreviousQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．乙\r"_s);
  // With a bare caret both take the question around it.
  caretIn(f, 3);
  SelectNextQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．丙\r"_s);
  caretIn(f, 3);
  SelectPreviousQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．丙\r"_s);
  // In the last question the selection runs from its number to the caret.
  caretIn(f, 4);
  SelectCurrentQuestion(f.app);
  EXPECT_EQ(f.sel.text(), u"\x15．丁"_s);
}

// Button 12 pressed again and again walks from the question around the caret to each next one
// and stays on the last, whether the questions take one line or several.
TEST_F(QuestionMovesTest, SelectNextQuestionWalksToTheLast) {
  const struct {
    const char* name;
    QStringList paper;
    QStringList selected;  // after button 11, then after each press of button 12
  } cases[] = {
      {"five one-line questions",
       {u"#甲"_s, u"#乙"_s, u"#丙"_s, u"#丁"_s, u"#戊"_s},
       {u"\x15．甲\r"_s, u"\x15．乙\r"_s, u"\x15．丙\r"_s, u"\x15．丁\r"_s, u"\x15．戊"_s,
        u"\x15．戊"_s}},
      {"three questions of several lines",
       {u"#甲"_s, u"A.一"_s, u"B.二"_s, u"#乙"_s, u"A.三"_s, u"#丙"_s, u"A.四"_s, u"B.五"_s},
       {u"\x15．甲\rA.一\rB.二\r"_s, u"\x15．乙\rA.三\r"_s, u"\x15．丙\rA.四\rB.五"_s,
        u"\x15．丙\rA.四\rB.五"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word::WordFixture paper;
    writePaper(paper.sel, c.paper);
    paper.doc.range(1, 1).select();
    SelectCurrentQuestion(paper.app);
    QStringList walked = {paper.sel.text()};
    for (qsizetype i = 1; i < c.selected.size(); ++i) {
      SelectNextQuestion(paper.app);
      walked << paper.sel.text();
    }
    EXPECT_EQ(walked, c.selected);
  }
  EXPECT_TRUE(messages().isEmpty());
}

// Passes every call on, except that reads of "Text" number `from` to `to` (counted from 1)
// answer one character more, as a selection whose text and characters disagree would.
class LongerText : public word::Dispatch {
 public:
  LongerText(word::DispatchPtr inner, int from, int to, std::shared_ptr<int> reads)
      : inner_(std::move(inner)), from_(from), to_(to), reads_(std::move(reads)) {}

  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    word::Variant result = inner_->invoke(member, kind, args);
    if (kind != word::CallKind::Put && member.compare(u"Text"_s, Qt::CaseInsensitive) == 0) {
      const int read = ++*reads_;
      if (read >= from_ && read <= to_) return word::Variant(result.toString() + u"※"_s);
    }
    if (result.type() != word::Variant::Type::Object) return result;
    return word::DispatchPtr(std::make_shared<LongerText>(result.toObject(), from_, to_, reads_));
  }

 private:
  word::DispatchPtr inner_;
  int from_;
  int to_;
  std::shared_ptr<int> reads_;
};

// A selection whose text is never found again by widening it leftwards: the search stops at
// the start of the document with the line movers' message, and nothing moves.
TEST_F(QuestionMovesTest, LineMoverGivesUpAtTheStartOfTheDocument) {
  writePaper({u"甲乙"_s, u"丙"_s});
  const QString before = f.dumped();
  f.doc.range(1, 2).select();
  // The second read tells the text's length, the third is the text to find again.
  const word::Application odd(
      std::make_shared<LongerText>(f.app.dispatch(), 2, 3, std::make_shared<int>(0)));
  LineMover mover;
  mover.MoveSelectionLineDown(odd);
  EXPECT_EQ(messages(), QStringList{u"Lumo教学-试题工具7.0.0: 请先选取要移动的内容！"_s});
  EXPECT_EQ(f.dumped(), before);
  EXPECT_TRUE(f.app.screenUpdating());
}

TEST_F(QuestionMovesTest, LineMoversTakeTheSelectionToTheNextLineStart) {
  writePaper({u"#甲"_s, u"#乙"_s, u"#丙"_s});
  LineMover mover;
  // Nothing selected: nothing moves and nothing is said.
  caretIn(f, 1);
  mover.MoveSelectionLineDown(f.app);
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．甲\"\n⟨\"AUTONUM\"⟩=2 \"．乙\"\n⟨\"AUTONUM\"⟩=3 \"．丙\""_s);

  // The second line's text, its number field included, goes to the start of the third line and
  // stays selected, so that the next click takes it further.
  const word::Range second = f.doc.paragraphs().item(2).range();
  f.doc.range(second.start(), second.end() - 1).select();
  mover.MoveSelectionLineDown(f.app);
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．甲\"\n\n⟨\"AUTONUM\"⟩=2 \"．乙\" ⟨\"AUTONUM\"⟩=3 \"．丙\""_s);
  EXPECT_EQ(f.sel.text(), u"\x15．乙"_s);
  mover.MoveSelectionLineUp(f.app);
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．甲\"\n⟨\"AUTONUM\"⟩=2 \"．乙\"\n⟨\"AUTONUM\"⟩=3 \"．丙\""_s);
  EXPECT_EQ(f.sel.text(), u"\x15．乙"_s);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(f.app.screenUpdating());
}

}  // namespace
}  // namespace examtools
