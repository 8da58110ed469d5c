// The exam commands on papers as teachers receive them, in this process and in a wordhost
// process as the program drives one: a reviewed paper is numbered, hidden and collected as it
// reads once its changes are accepted, whatever story the caret is in; a paper open for reading
// only refuses what would change its locked text, says so and stays as it was, and what its open
// range allows is taken back by one undo.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "engine/word_under_test.h"
#include "examtools/answer_commands.h"
#include "examtools/exam_fixture.h"
#include "examtools/exam_paper_files.h"
#include "examtools/formula_commands.h"
#include "examtools/live_text.h"
#include "examtools/paper_formatters.h"
#include "examtools/question_moves.h"
#include "platform/word/api/revision_api.h"
#include "platform/word/base/user_command.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

constexpr int kPrimaryHeader = 1;  // the header most pages show

class ExamPapersTest : public ExamTest, public testing::WithParamInterface<engine::Provider> {
 protected:
  ExamPapersTest()
      : word(engine::makeWordUnderTest(GetParam(), registry,
                                       engine::WordUnderTest::State::Running)) {
    word->setState(engine::WordUnderTest::State::Running);
    app = word->running();
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  // The range over the first `text` of the document's main text.
  word::Range rangeOver(const word::Document& doc, const QString& text) const {
    doc.range(0, 0).select();
    const word::Selection sel = app.selection();
    sel.find().setText(text);
    EXPECT_TRUE(sel.find().execute()) << text.toStdString();
    return sel.range();
  }

  // Each paragraph of the main text as it reads with its changes accepted, fields as they show.
  QStringList liveParagraphs(const word::Document& doc) const {
    QStringList out;
    const word::Paragraphs paragraphs = doc.paragraphs();
    const int count = paragraphs.count();
    for (int i = 1; i <= count; ++i) {
      QString live = liveText(doc, paragraphs.item(i).range());
      if (live.isEmpty()) continue;
      out << live.remove(QRegularExpression(u"[\\x0e\\x13\\x14\\x15\\r]"_s));
    }
    return out;
  }

  word::InProcessRegistry registry;
  std::unique_ptr<engine::WordUnderTest> word;
  word::Application app;
  QTemporaryDir dir;
};

// With changes tracked, each question the reviewers left gets one number field and one "．" in
// place of its typed number and mark, numbered from 1 as they stand; the deleted question gets
// none and is not counted.
TEST_P(ExamPapersTest, NumberFieldsGoToTheLiveQuestionsOnceEach) {
  exam_paper::writeReviewedPaper(path(u"reviewed.docx"_s));
  const word::Document doc = app.documents().open(path(u"reviewed.docx"_s));
  ASSERT_TRUE(doc.trackRevisions());
  formatToNumberFields(app);

  // Each number is a field, whose text its place gives: the live text begins at its "．".
  QStringList expected{u"高一化学期中试题"_s};
  for (qsizetype i = 0; i < exam_paper::kLiveQuestions.size(); ++i) {
    if (i == 3) expected << u"右栏"_s;
    expected << u"．"_s + exam_paper::kLiveQuestions[i].text;
  }
  expected << u"完"_s;
  const QStringList live = liveParagraphs(doc);
  EXPECT_EQ(live.size(), expected.size()) << live.join(u'\n').toStdString();
  for (qsizetype i = 0; i < std::min(live.size(), expected.size()); ++i) {
    // The equation's text aside: what matters is the number before it.
    EXPECT_EQ(QString(live[i]).remove(QRegularExpression(u"x＝.*）"_s)),
              QString(expected[i]).remove(QRegularExpression(u"x＝.*）"_s)));
  }
  EXPECT_TRUE(statusText().endsWith(u"该试卷共有5道题；共有5处被修改"_s))
      << statusText().toStdString();
  EXPECT_EQ(doc.fields().count(), 5);
  // The deleted question is still there as the reviewer's deletion, unnumbered.
  EXPECT_EQ(rangeOver(doc, u"下列气体有毒的是"_s).paragraphs(1).range().fields().count(), 0);
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

// A paper numbered by lists is numbered as its numbers read: each list counts on its own, so
// the steps 一、 and the options ① between the questions are no questions, and the questions
// and their parts keep the numbers Word shows; only the three questions get number fields, the
// tab after their numbers staying as a word of its own.
TEST_P(ExamPapersTest, ListNumberedQuestionsAreCountedAsWordShowsThem) {
  exam_paper::writeListedPaper(path(u"listed.docx"_s));
  const word::Document doc = app.documents().open(path(u"listed.docx"_s));
  const word::Paragraphs paragraphs = doc.paragraphs();
  ASSERT_EQ(paragraphs.count(), exam_paper::kListed.size());
  for (int i = 1; i <= paragraphs.count(); ++i) {
    EXPECT_EQ(paragraphs.item(i).range().listFormat().get(u"ListString"_s).toString(),
              exam_paper::kListed[i - 1].shown);
  }
  formatToNumberFields(app);
  QStringList expected;
  for (const exam_paper::ListedParagraph& p : exam_paper::kListed) {
    const bool question = p.list == exam_paper::kQuestions && p.ilvl == 0;
    expected << (question ? u"．"_s : p.shown) + u"\t"_s + p.text;
  }
  EXPECT_EQ(liveParagraphs(doc).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  EXPECT_EQ(doc.fields().count(), 3);
  EXPECT_TRUE(statusText().endsWith(u"该试卷共有3道题；共有3处被修改"_s))
      << statusText().toStdString();
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

// Each answer the reviewers left is collected once, with the equation in it; the answer they
// deleted and the place an answer was moved away from are not.
TEST_P(ExamPapersTest, CollectedAnswersAreTheLiveOnesWithTheirEquations) {
  exam_paper::writeReviewedPaper(path(u"reviewed.docx"_s));
  const word::Document paper = app.documents().open(path(u"reviewed.docx"_s));
  collectAnswers(app);
  const word::Document answers = app.activeDocument();
  ASSERT_NE(answers.name(), paper.name());
  EXPECT_EQ(answers.fields().count(), 5);
  QStringList expected;
  for (qsizetype i = 0; i < exam_paper::kLiveQuestions.size(); ++i) {
    for (const QString& a : exam_paper::kLiveQuestions[i].answers) expected << u"．"_s + a;
  }
  QStringList collected = liveParagraphs(answers);
  collected.removeAll(QString());
  ASSERT_EQ(collected.size(), expected.size()) << collected.join(u'\n').toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (expected[i].contains(u'½')) {
      EXPECT_TRUE(collected[i].startsWith(u"．x＝"_s)) << collected[i].toStdString();
    } else {
      EXPECT_EQ(collected[i], expected[i]);
    }
  }
  EXPECT_EQ(answers.oMaths().count(), 1);
  // What was copied reads as it reads in the paper: not as a reviewer's insertion.
  EXPECT_EQ(answers.revisions().count(), 0);
  EXPECT_TRUE(statusText().endsWith(u"本试卷共导出5道题的答案"_s)) << statusText().toStdString();
}

// With the caret in the header, hiding the answers hides those of the paper's text: the live
// ones, not the header's green line nor what the reviewers took away. What a command changed in
// the header and undo took back leaves the header's part as the file gave it.
TEST_P(ExamPapersTest, HidingFromTheHeaderHidesTheAnswersOfTheText) {
  exam_paper::writeReviewedPaper(path(u"reviewed.docx"_s));
  const word::Document doc = app.documents().open(path(u"reviewed.docx"_s));
  const word::Range header = doc.header(1, kPrimaryHeader).range();
  header.collapse(word::wdCollapseStart);
  header.select();
  hideAnswers(app);
  EXPECT_TRUE(statusText().endsWith(u"本试卷共有5个答案被隐藏。"_s)) << statusText().toStdString();
  for (const QString& answer : {u"无色"_s, u"四氧化三铁"_s, u"氧化镁"_s})
    EXPECT_EQ(rangeOver(doc, answer).font().hidden(), -1) << answer.toStdString();
  EXPECT_EQ(rangeOver(doc, u"下列物质"_s).font().hidden(), 0);
  const word::Range headerText = doc.header(1, kPrimaryHeader).range();
  EXPECT_EQ(headerText.font().hidden(), 0);
  EXPECT_TRUE(headerText.text().contains(exam_paper::kHeaderGreen));

  // A command that does change the header (its school's name marked as an answer), taken back
  // by one undo: saved, the header is written back as it was read.
  const word::Range school = doc.header(1, kPrimaryHeader).range();
  school.setEnd(school.start() + 3);
  school.select();
  {
    const word::UserCommand command;
    markAnswer(app);
  }
  EXPECT_EQ(doc.header(1, kPrimaryHeader).range().characters().item(1).font().color(), 0x8000);
  EXPECT_TRUE(doc.undo());
  doc.saveAs(path(u"hidden.docx"_s));
  const auto read = word::ooxml::Package::read(path(u"reviewed.docx"_s));
  const auto saved = word::ooxml::Package::read(path(u"hidden.docx"_s));
  ASSERT_TRUE(saved.part(u"word/header1.xml"_s));
  EXPECT_EQ(*saved.part(u"word/header1.xml"_s), *read.part(u"word/header1.xml"_s));
}

// The parts of a saved package but its properties, which record when it was saved.
std::map<QString, QByteArray> partsOf(const QString& path) {
  std::map<QString, QByteArray> parts;
  const auto package = word::ooxml::Package::read(path);
  for (const QString& name : package.names()) {
    if (name == u"docProps/core.xml"_s) continue;
    parts[name] = *package.part(name);
  }
  return parts;
}

// On the paper open for reading only, each command that would change the locked question says
// the protected-area error once, in the word processor's words, and the paper saved is the
// paper saved untouched; inside its open answer line, each is taken back whole by one undo,
// lists it made included.
TEST_P(ExamPapersTest, AReadOnlyPaperRefusesWhatItLocksAndUndoesWhatItAllows) {
  const QString paperPath = path(u"readonly.docx"_s);
  exam_paper::writeReadOnlyPaper(paperPath);
  {
    const word::Document doc = app.documents().open(paperPath);
    ASSERT_EQ(doc.protectionType(), word::wdAllowOnlyReading);
    doc.saveAs(path(u"untouched.docx"_s));
    doc.close(word::wdDoNotSaveChanges);
  }
  const std::map<QString, QByteArray> untouched = partsOf(path(u"untouched.docx"_s));
  const QString refusal = examTitle() + u": "_s + word::errorDescription(word::err::kProtectedArea);

  const struct Command {
    const char* name;
    std::function<void(const word::Application&)> run;
  } commands[] = {
      {"mark answer", markAnswer},
      {"hide answers", hideAnswers},
      {"show answers", showAnswers},
      {"question after the next", MoveQuestionAfterNext},
      {"question before the previous", MoveQuestionBeforePrevious},
      {"line down", [](const word::Application& a) { LineMover().MoveSelectionLineDown(a); }},
      {"question number", insertQuestionNumber},
      {"bullet", insertBullet},
      {"remove numbering", removeNumbering},
      {"align with the stem", alignChoicesWithStem},
      {"number fields", formatToNumberFields},
      {"list numbers", formatToListNumbers},
      {"plain numbers", formatToPlainNumbers},
      {"fraction",
       [](const word::Application& a) { runFormulaCommand(a, 2, FormulaHost::Program); }},
      {"superscript",
       [](const word::Application& a) { runFormulaCommand(a, 19, FormulaHost::Program); }},
      {"protection", [](const word::Application& a) { ProtectPaper(a, kMark); }},
  };
  int saves = 0;
  const int open = app.documents().count() + 1;  // with the paper
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    desktop.messageBoxes.shown.clear();
    const word::Document doc = app.documents().open(paperPath);
    rangeOver(doc, exam_paper::kLockedAnswer).select();
    {
      const word::UserCommand command;
      c.run(app);
    }
    EXPECT_EQ(messages(), QStringList{refusal});
    EXPECT_EQ(app.documents().count(), open) << "nothing new was left open";
    const QString saved = path(u"refused%1.docx"_s.arg(++saves));
    doc.saveAs(saved);
    EXPECT_TRUE(partsOf(saved) == untouched) << "the paper changed";
    doc.close(word::wdDoNotSaveChanges);
  }

  const Command allowed[] = {
      {"mark answer", markAnswer},
      {"question number", insertQuestionNumber},
      {"bullet", insertBullet},
      {"fraction",
       [](const word::Application& a) { runFormulaCommand(a, 2, FormulaHost::Program); }},
      {"superscript",
       [](const word::Application& a) { runFormulaCommand(a, 19, FormulaHost::Program); }},
  };
  for (const Command& c : allowed) {
    SCOPED_TRACE(c.name);
    desktop.messageBoxes.shown.clear();
    const word::Document doc = app.documents().open(paperPath);
    // Inside the blank, so that what goes in where it was cut stands inside it too.
    rangeOver(doc, exam_paper::kOpenBlank.mid(1, 2)).select();
    const QString before = word->dump(doc);
    {
      const word::UserCommand command;
      c.run(app);
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_NE(word->dump(doc), before) << "the command changed nothing";
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(word->dump(doc), before);
    const QString saved = path(u"undone%1.docx"_s.arg(++saves));
    doc.saveAs(saved);
    EXPECT_TRUE(partsOf(saved) == untouched) << "the paper kept something of the command";
    doc.close(word::wdDoNotSaveChanges);
  }
}

INSTANTIATE_TEST_SUITE_P(Provider, ExamPapersTest,
                         testing::Values(engine::Provider::InProcess, engine::Provider::Wordhost));

}  // namespace
}  // namespace examtools
