#include "examtools/paper_formatters.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTimer>

#include "examtools/answer_commands.h"
#include "examtools/exam_fixture.h"
#include "examtools/question_numbering.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

using PaperFormattersTest = ExamTest;

const QString kNotAPaper = u"Lumo教学-试题工具7.0.0: 该文档不是一份试题！"_s;

// Questions "1." to "n." written as text, each with two lines of options.
QStringList plainPaper(int questions) {
  QStringList lines;
  for (int i = 1; i <= questions; ++i) {
    lines << QStringLiteral("%1.题").arg(i) << u"A.甲 B.乙"_s << u"C.丙 D.丁"_s;
  }
  return lines;
}

int numberColour(const word::Application& app) {
  return word::Font(questionNumberTemplate(app).listLevel(1).object(u"Font"_s)).color();
}

// Each question starts with a blue bold 12-point number field and hangs 1.5 characters, two
// from the tenth on; its options are indented 1.75 characters, 2.57 from the tenth question's.
TEST_F(PaperFormattersTest, FieldFormatterNumbersTwelveQuestions) {
  writePaper(plainPaper(12));
  formatToNumberFields(f.app);
  QStringList expected;
  for (int i = 1; i <= 12; ++i) {
    const bool twoDigits = i >= 10;
    expected << QStringLiteral(
                    "¶{align=3 cuFirst=%1} ⟨{size=12 b color=16711680}\"AUTONUM\"⟩=%2 "
                    "\"．题\"")
                    .arg(twoDigits ? u"-2"_s : u"-1.5"_s)
                    .arg(i);
    for (const QString& options : {u"A.甲 B.乙"_s, u"C.丙 D.丁"_s}) {
      expected
          << QStringLiteral("¶{cuLeft=%1} \"%2\"").arg(twoDigits ? u"2.57"_s : u"1.75"_s, options);
    }
  }
  EXPECT_EQ(f.dumped(), expected.join(u'\n'));
  EXPECT_EQ(statusText(), u"所有试题处理完毕！\r该试卷共有12道题；共有12处被修改"_s);
  EXPECT_TRUE(f.app.screenUpdating());
  EXPECT_TRUE(messages().isEmpty());
}

// The status window holds each line of the final report whole, three-digit counts too: a line
// wrapped by the window would break inside a word.
TEST_F(PaperFormattersTest, TheFinalReportFitsTheStatusWindow) {
  writePaper(plainPaper(12));
  formatToNumberFields(f.app);
  const auto* window = dynamic_cast<information*>(
      forms::registry().find(QString::fromLatin1(information::kFormName)));
  ASSERT_NE(window, nullptr);
  const QFontMetrics metrics(window->Label1.font());
  const QString report = window->Label1.Caption();
  for (const QString& text : {report, QString(report).replace(u"12"_s, u"123"_s)}) {
    for (const QString& line : text.split(u'\r'))
      EXPECT_LE(metrics.horizontalAdvance(line), window->Label1.width()) << line.toStdString();
  }
}

// The blue numbers the formatter writes are no answers: hiding a pupils' paper keeps them.
TEST_F(PaperFormattersTest, HidingAnswersKeepsTheFormattedNumbers) {
  writePaper({u"1.题（[答案]）"_s, u"2.题"_s});
  formatToNumberFields(f.app);
  hideAnswers(f.app);
  EXPECT_EQ(
      f.dumped(),
      uR"(¶{align=3 cuFirst=-1.5} ⟨{size=12 b color=16711680}"AUTONUM"⟩=1 "．题（" {color=32768 hidden}"答案" "）"
¶{align=3 cuFirst=-1.5} ⟨{size=12 b color=16711680}"AUTONUM"⟩=2 "．题")"_s);
  EXPECT_EQ(statusText(), u"所有试题处理完毕！\r本试卷共有1个答案被隐藏。"_s);
}

TEST_F(PaperFormattersTest, ListAndPlainTextFormatters) {
  const struct {
    const char* name;
    QStringList paper;
    void (*command)(const word::Application&);
    QString dump;
    QString report;  // "" when the status window is gone at the end
    int galleryColour;
  } cases[] = {
      {"plain numbers to list numbers",
       {u"1.题"_s, u"A.甲"_s, u"2、题"_s, u"12.题"_s, u"3．题"_s},
       formatToListNumbers,
       uR"(¶{left=18 first=-18 list="1."} "题"
¶{cuLeft=1.75} "A.甲"
¶{left=18 first=-18 list="2."} "题"
¶{left=18 first=-18 list="3."} "题"
¶{left=18 first=-18 list="4."} "题")"_s,
       u"所有试题处理完毕！\r该试卷共有4道题；共有4处被修改"_s,
       0xFF0000},
      {"three number fields to text",
       {u"#题"_s, u"A.甲"_s, u"#题"_s, u"#题"_s},
       formatToPlainNumbers,
       uR"(¶{left=18 first=-18} {size=12 b color=52479}"1.\t" "题"
"A.甲"
¶{left=18 first=-18} {size=12 b color=52479}"2.\t" "题"
¶{left=18 first=-18} {size=12 b color=52479}"3.\t" "题")"_s,
       u"该试卷共有3道题；共有3处被修改"_s,
       0xCCFF},
      // With two or fewer questions the status window does not stay.
      {"two number fields to text",
       {u"#题"_s, u"#题"_s},
       formatToPlainNumbers,
       uR"(¶{left=18 first=-18} {size=12 b color=52479}"1.\t" "题"
¶{left=18 first=-18} {size=12 b color=52479}"2.\t" "题")"_s,
       QString(),
       0xCCFF},
      // Without number fields only list numbers become text, and no paragraph is left over.
      {"no number fields",
       {u"题"_s, u"A.甲"_s},
       formatToPlainNumbers,
       uR"("题"
"A.甲")"_s,
       QString(),
       0xCCFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unloadStatusWindow();
    word::WordFixture paper;
    writePaper(paper.sel, c.paper);
    c.command(paper.app);
    EXPECT_EQ(paper.dumped(), c.dump);
    EXPECT_EQ(statusText(), c.report.isEmpty() ? u"(no status window)"_s : c.report);
    EXPECT_EQ(numberColour(paper.app), c.galleryColour);
    EXPECT_TRUE(paper.app.screenUpdating());
  }
  EXPECT_TRUE(messages().isEmpty());
}

// A question a bookmark marks, or one that starts where an empty bookmark stands, has its plain
// number found and turned into a list number, and its bookmarks stay over what they marked.
TEST_F(PaperFormattersTest, BookmarkedQuestionsAreNumberedAsOthers) {
  word::WordFixture paper;
  writePaper(paper.sel, {u"1.题甲"_s, u"2、题乙"_s});
  const word::Object bookmarks(paper.doc.object(u"Bookmarks"_s));
  const word::Range first = paper.doc.paragraphs().item(1).range();
  bookmarks.run(
      u"Add"_s,
      {u"q1"_s, word::Variant(paper.doc.range(first.start(), first.end() - 1).dispatch())});
  const int second = paper.doc.paragraphs().item(2).range().start();
  bookmarks.run(u"Add"_s, {u"q2"_s, word::Variant(paper.doc.range(second, second).dispatch())});
  formatToListNumbers(paper.app);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(paper.doc.paragraphs().item(i).range().listFormat().get(u"ListString"_s).toString(),
              u"%1."_s.arg(i));
  }
  EXPECT_EQ(
      word::Range(word::Object(bookmarks.object(u"Item"_s, {u"q1"_s})).object(u"Range"_s)).text(),
      u"题甲"_s);
  EXPECT_TRUE(bookmarks.call(u"Exists"_s, {u"q2"_s}).toBool());
}

// A question and its answer cell in a table are left as they are: the questions before and
// after the table are numbered one after the other.
TEST_F(PaperFormattersTest, FieldFormatterLeavesTableParagraphsAlone) {
  writePaper({u"1.题甲"_s, u"2.表格中的题"_s, u"答案格"_s, u"3.题丙"_s});
  word::model::Story& story = *f.model->activeDocument()->mainStory();
  word::model::TableStore& tables = story.context().tables;
  word::model::Table table;
  table.columns = {200, 200};
  word::model::TableRow& row = table.rows.emplace_back();
  for (int column = 0; column < 2; ++column) row.cells.emplace_back().gridColumn = column;
  const int index = tables.add(table);
  for (int cell = 0; cell < 2; ++cell) {
    const std::uint32_t id = tables.cellId(index, 0, cell);
    const int mark = story.markPosition(1 + cell);
    story.editParagraphs(mark, mark + 1,
                         [id](word::model::ParagraphFormat& pf) { pf.tableCell = id; });
  }
  const QStringList before = f.dumped().split(u'\n');
  formatToNumberFields(f.app);
  const QStringList after = f.dumped().split(u'\n');
  ASSERT_EQ(after.size(), 4);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[0],
            u"¶{align=3 cuFirst=-1.5} ⟨{size=12 b color=16711680}\"AUTONUM\"⟩=1 \"．题甲\""_s);
  EXPECT_EQ(after[3],
            u"¶{align=3 cuFirst=-1.5} ⟨{size=12 b color=16711680}\"AUTONUM\"⟩=2 \"．题丙\""_s);
}

// A paper numbered as a list, by formatter 19 or by hand, comes out of formatter 20 with the
// numbers it showed, from 1.
TEST_F(PaperFormattersTest, PlainTextFormatterKeepsListNumbersFromOne) {
  // The numbers keep the colour of the list they came from: blue from formatter 19, black from
  // button 14.
  const QString numbered =
      uR"(¶{left=18 first=-18} {size=12 b color=%1}"1.\t" "题"
%2"A.甲"
¶{left=18 first=-18} {size=12 b color=%1}"2.\t" "题"
¶{left=18 first=-18} {size=12 b color=%1}"3.\t" "题")"_s;
  const struct {
    const char* name;
    QStringList paper;
    bool byHand;  // the questions numbered by button 14 instead of formatter 19
    QString dump;
  } cases[] = {
      {"formatter 19 then 20",
       {u"1.题"_s, u"A.甲"_s, u"2.题"_s, u"3.题"_s},
       false,
       numbered.arg(0xFF0000).arg(u"¶{cuLeft=1.75} "_s)},
      {"numbered by hand",
       {u"题"_s, u"A.甲"_s, u"题"_s, u"题"_s},
       true,
       numbered.arg(0).arg(u""_s)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unloadStatusWindow();
    word::WordFixture paper;
    writePaper(paper.sel, c.paper);
    if (c.byHand) {
      for (const int i : {1, 3, 4}) {
        const word::Range range = paper.doc.paragraphs().item(i).range();
        paper.doc.range(range.start(), range.start()).select();
        insertQuestionNumber(paper.app);
      }
    } else {
      formatToListNumbers(paper.app);
    }
    formatToPlainNumbers(paper.app);
    EXPECT_EQ(paper.dumped(), c.dump);
    EXPECT_TRUE(paper.app.screenUpdating());
  }
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PaperFormattersTest, WithoutADocument) {
  f.doc.close(word::wdDoNotSaveChanges);
  const struct {
    const char* name;
    void (*command)(const word::Application&);
    QStringList said;
  } cases[] = {
      {"fields", formatToNumberFields, {kNotAPaper}},
      // The list formatter's first steps end it silently.
      {"list", formatToListNumbers, {}},
      {"plain", formatToPlainNumbers, {kNotAPaper}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.messageBoxes.shown.clear();
    c.command(f.app);
    EXPECT_EQ(messages(), c.said);
    EXPECT_TRUE(f.app.screenUpdating());
  }
}

// The paper closed while the field formatter lets the message loop run: it stops with a
// message and the screen is updated again.
TEST_F(PaperFormattersTest, FieldFormatterStopsWhenThePaperIsClosedMeanwhile) {
  writePaper(plainPaper(3));
  f.app.documents().add();
  f.doc.activate();
  QTimer::singleShot(0, [&] { f.doc.close(word::wdDoNotSaveChanges); });
  formatToNumberFields(f.app);
  EXPECT_EQ(messages(), QStringList{u"Lumo教学-试题工具7.0.0: 试卷文档已关闭，格式化未完成。"_s});
  EXPECT_TRUE(f.app.screenUpdating());
  EXPECT_EQ(word::dump(f.app.activeDocument()), QString());
}

// The user goes to another document's window while the field formatter lets the message loop
// run: the formatter numbers the paper to its end, not the other document, and says it is done.
TEST_F(PaperFormattersTest, FieldFormatterGoesOnInThePaperWhenAnotherWindowIsActivated) {
  writePaper(plainPaper(3));
  const word::Document other = f.app.documents().add();
  f.doc.activate();
  QTimer::singleShot(0, [&] { other.activate(); });
  formatToNumberFields(f.app);
  EXPECT_EQ(f.app.activeDocument().name(), f.doc.name());
  EXPECT_EQ(f.doc.fields().count(), 3);
  EXPECT_EQ(statusText(), u"所有试题处理完毕！\r该试卷共有3道题；共有3处被修改"_s);
  EXPECT_EQ(other.content().text(), u"\r"_s);
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

// The user closes the status window while the field formatter lets the message loop run: the
// formatter goes on to the end of the paper.
TEST_F(PaperFormattersTest, FieldFormatterGoesOnWhenItsStatusWindowIsClosed) {
  writePaper(plainPaper(3));
  QTimer::singleShot(0, [] { unloadStatusWindow(); });
  formatToNumberFields(f.app);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f.doc.fields().count(), 3);
  EXPECT_EQ(statusText(), u"(no status window)"_s);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PaperFormattersTest, SelectionNumberingButtons) {
  writePaper({u"题"_s, u"A.甲"_s});
  f.doc.range(0, 0).select();
  insertQuestionNumber(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18 list="1."} "题"
"A.甲")"_s);
  // A numbered paragraph keeps its number; the number format turns black again.
  SetQuestionNumbering(f.app, kNumberBlue, 1);
  insertQuestionNumber(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18 list="1."} "题"
"A.甲")"_s);
  EXPECT_EQ(numberColour(f.app), 0);
  insertBullet(f.app);  // in a list already
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18 list="1."} "题"
"A.甲")"_s);

  removeNumbering(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18} "题"
"A.甲")"_s);
  f.doc.paragraphs().item(2).range().select();
  alignChoicesWithStem(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18} "题"
¶{left=18} "A.甲")"_s);
  insertBullet(f.app);
  EXPECT_EQ(f.dumped(),
            uR"(¶{left=18 first=-18} "题"
¶{left=18 first=-18 list="○"} "A.甲")"_s);
  EXPECT_TRUE(messages().isEmpty());
}

}  // namespace
}  // namespace examtools
