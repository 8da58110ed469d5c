/*
 * Runs the formula commands against a word processor fixture and compares the document, as a text
 * dump, with the field each command should leave. A typical case types text between "x " and " y",
 * selects it, runs a command by number, then looks at the dump, the caret, the clipboard and the
 * hint window. Failures are provoked by wrapping the application so that one named call fails,
 * which shows what is put back and who is told. The matrix command is covered both by its field
 * code alone and through its dialog, which stays open until it is clicked.
 */
#include "examtools/formula_commands.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/messages.h"
#include "examtools/exam_fixture.h"
#include "examtools/matrix_form.h"
#include "examtools/tooltip_form.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

class FormulaTest : public ExamTest {
 protected:
  // Starts again on a new word processor with an empty document.
  void fresh() { f = word::WordFixture(); }

  // Types "x " + `text` + " y" and selects `text`.
  void select(const QString& text) {
    // The leading "x " takes positions 0 and 1, so the text starts at 2 and the end is exclusive:
    // "AB" is selected as 2 to 4. The positions hold for an empty document, hence fresh() between
    // cases that type.
    f.sel.typeText(u"x "_s + text + u" y"_s);
    f.sel.setStart(2);
    f.sel.setEnd(2 + int(text.size()));
  }

  // Null when no hint window is registered, since the cast passes a null pointer through; tests
  // use that to assert that no hint was shown.
  ToolTipForm* hint() const {
    return dynamic_cast<ToolTipForm*>(
        forms::registry().find(QString::fromLatin1(ToolTipForm::kFormName)));
  }
  MatrixForm* matrixDialog() const {
    return dynamic_cast<MatrixForm*>(
        forms::registry().find(QString::fromLatin1(MatrixForm::kFormName)));
  }

  // What follows the caret, up to two characters.
  QString afterCaret() const {
    const int at = f.sel.start();
    // The end is clamped to the document's end, so a caret near it yields fewer characters and not
    // a range past the content.
    return f.doc.range(at, std::min(at + 2, f.doc.content().end())).text();
  }

  static bool clipboardEmpty() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->text().isEmpty() && clipboard->image().isNull();
  }

  // The word processor as the commands see it, its first `member` call failing.
  word::Application failingOnce(const QString& member) const {
    // A new flag goes into every wrapper, so two wrappers made for the same member each fail once.
    return word::Application(
        std::make_shared<FailsOnce>(f.app.dispatch(), member, std::make_shared<bool>(false)));
  }
};

TEST_F(FormulaTest, EachTemplateWrapsTheSelectionInItsField) {
  // The dump writes a field between ⟨ and ⟩ and doubles its backslashes. For command 2 the typed
  // code is EQ \f(,): the caret goes two left, the comma is selected, and pasting "a+b,c+d"
  // replaces it, so the commas in the result are the user's own. Commands 9 and 10 instead keep
  // the template's comma and paste before it, eleven characters from the end.
  const struct {
    int command;
    QString selected;
    QString field;  // the field as the dump shows it
  } cases[] = {
      {1, u"3,A+M"_s, uR"~(⟨"EQ \\r(3,A+M)"⟩)~"_s},
      {2, u"a+b,c+d"_s, uR"~(⟨"EQ \\f(a+b,c+d)"⟩)~"_s},
      {3, u"a+b=1,a-b=2"_s, uR"~(⟨"EQ \\b\\lc\\{(\\a\\al(a+b=1,a-b=2))"⟩)~"_s},
      {4, u"a+b=1,a-b=2"_s, uR"~(⟨"EQ \\b\\rc\\}(\\a\\al(a+b=1,a-b=2))"⟩)~"_s},
      {5, u"ABCD"_s, uR"~(⟨"EQ \\b(ABCD)"⟩)~"_s},
      {6, u"ABCD"_s, uR"~(⟨"EQ \\b\\bc\\[(\\a\\al(ABCD))"⟩)~"_s},
      {7, u"ABCD"_s, uR"~(⟨"EQ \\b\\bc\\{(\\a\\al(ABCD))"⟩)~"_s},
      {8, u"AB"_s, uR"~(⟨"EQ \\b\\bc\\|(\\a\\al(AB))"⟩)~"_s},
      {9, u"AB"_s, uR"~(⟨"EQ \\o\\ac(AB,\\s\\up7(─))"⟩)~"_s},
      {10, u"AB"_s, uR"~(⟨"EQ \\o\\ac(AB,\\s\\up6(⌒))"⟩)~"_s},
      {11, u"AB"_s,
       uR"~(⟨"EQ \\o\\ac(AB,\\s\\up6(" {font=Wingdings 3 size=14}"\u{F08A}" "))"⟩)~"_s},
      {12, u"i=1,n,Xi"_s, uR"~(⟨"EQ \\i\\su(i=1,n,Xi)"⟩)~"_s},
      {13, u"\\l(m,n=1),\\l(i,j),Xij"_s, uR"~(⟨"EQ \\i\\su(\\l(m,n=1),\\l(i,j),Xij)"⟩)~"_s},
      {14, u"i=1,n,Xi"_s, uR"~(⟨"EQ \\i\\pr(i=1,n,Xi)"⟩)~"_s},
      {15, u"a,b,x+y"_s, uR"~(⟨"EQ \\i(a,b,x+y)"⟩)~"_s},
      {16, u"a,b,x+y"_s, uR"~(⟨"EQ \\i\\in(a,b,x+y)"⟩)~"_s},
      // A selection with too few commas is wrapped as it stands.
      {12, u"n"_s, uR"~(⟨"EQ \\i\\su(n)"⟩)~"_s},
      {2, u"ab"_s, uR"~(⟨"EQ \\f(ab)"⟩)~"_s},
      {18, u"2,4"_s, uR"~(⟨"EQ \\s(2,4)"⟩)~"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    fresh();
    select(c.selected);
    runFormulaCommand(f.app, c.command, FormulaHost::AddIn);
    EXPECT_EQ(f.dumped(), uR"~("x " )~"_s + c.field + uR"~( " y")~"_s);
    // The command toggles the codes after the paste; false here means the field is left showing
    // its result.
    EXPECT_EQ(f.doc.fields().item(1).showCodes(), false);
    EXPECT_EQ(afterCaret(), u" y"_s);
    EXPECT_TRUE(clipboardEmpty());
    EXPECT_EQ(hint(), nullptr);
  }
}

// With a bare caret the cut fails before anything is inserted, and the handler for commands up to
// 16 turns that failure into the hint. Command 17 gets there differently: it finds the selected
// text empty and shows the matrix hint instead of its dialog.
TEST_F(FormulaTest, NothingSelectedShowsTheCommandsHintAndChangesNothing) {
  const struct {
    int command;
    QString title;
    int picture;
  } cases[] = {
      {1, u"根式转化提示"_s, 0},
      {2, u"分式转化提示"_s, 1},
      {4, u"方程组转化提示"_s, 3},
      {8, u"选定内容表示为绝对值提示"_s, 7},
      {11, u"选定内容表示为向量提示"_s, 10},
      {13, u"上下标为复杂表达式的求和提示"_s, 12},
      {15, u"选定内容表示为积分提示"_s, 14},
      {16, u"选定内容表示为积分提示"_s, 15},
      {17, u"矩阵输入示例"_s, 16},
  };
  f.sel.typeText(u"x y"_s);
  f.sel.setStart(1);
  f.sel.setEnd(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    runFormulaCommand(f.app, c.command, FormulaHost::AddIn);
    ASSERT_NE(hint(), nullptr);
    EXPECT_EQ(hint()->Label1.Caption(), c.title);
    EXPECT_EQ(hint()->Image1.Picture(), hintPicture(c.picture));
    EXPECT_EQ(f.dumped(), u"\"x y\""_s);
  }
  EXPECT_EQ(matrixDialog(), nullptr);
}

TEST_F(FormulaTest, HintPicturesAreDistinctAndOfTheirSize) {
  for (int i = 0; i < kHintPictureCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hintPicture(i).size(), QSize(326, 114));
    // Comparing with the earlier pictures only is enough to cover each pair once.
    for (int j = 0; j < i; ++j) EXPECT_NE(hintPicture(i), hintPicture(j));
  }
  EXPECT_TRUE(hintPicture(kHintPictureCount).isNull());
}

TEST_F(FormulaTest, AParagraphMarkAtTheEndStaysOutOfTheField) {
  f.sel.typeText(u"a+b,c\rnext"_s);
  f.sel.setStart(0);
  // The paragraph mark is at position 5, so ending at 6 selects it too; the command pulls the end
  // back to 5 before cutting.
  f.sel.setEnd(6);
  runFormulaCommand(f.app, 2, FormulaHost::AddIn);
  EXPECT_EQ(f.dumped(), uR"~(⟨"EQ \\f(a+b,c)"⟩)~"_s + u"\n\"next\""_s);
}

// The three members fail at successive stages: field inserted but empty, code typed, and text
// already pasted. Recovery removes as many characters as the document grew since the cut, then
// pastes. In the "Paste" case that second paste must work, which is why the wrapper fails a single
// time.
TEST_F(FormulaTest, AFailureAfterTheCutPutsTheSelectedTextBack) {
  for (const QString& member : {u"TypeText"_s, u"Paste"_s, u"ToggleShowCodes"_s}) {
    SCOPED_TRACE(member.toStdString());
    word::WordFixture g;
    // select() types through f, so its document and selection are pointed at g, the word processor
    // the command is run on.
    f.doc = g.doc;
    f.sel = g.sel;
    select(u"3,A+M"_s);
    runFormulaCommand(word::Application(std::make_shared<FailsOnce>(g.app.dispatch(), member,
                                                                    std::make_shared<bool>(false))),
                      1, FormulaHost::AddIn);
    EXPECT_EQ(dump(g.doc), u"\"x 3,A+M y\""_s);
    ASSERT_NE(hint(), nullptr);
    EXPECT_EQ(hint()->Label1.Caption(), u"根式转化提示"_s);
  }
}

// The comma typed here is full width. The conversion happens before the cut and depends on the
// Program host, so the field receives the text already converted.
TEST_F(FormulaTest, TheProgramMakesTheCommasOfRadicalAndFractionHalfWidth) {
  select(u"a+b，c+d"_s);
  runFormulaCommand(f.app, 2, FormulaHost::Program);
  EXPECT_EQ(f.dumped(), uR"~("x " ⟨"EQ \\f(a+b,c+d)"⟩ " y")~"_s);
}

TEST_F(FormulaTest, ScriptTogglesSwitchTheSelectionOrTheTyping) {
  select(u"2"_s);
  runFormulaCommand(f.app, 19, FormulaHost::AddIn);
  // The command toggles superscript on "2", moves past it and toggles again, so the "n" typed next
  // is plain. With nothing selected, as in the second half, it toggles once, and a second run is
  // needed to switch subscript off.
  f.sel.typeText(u"n"_s);
  EXPECT_EQ(f.dumped(), uR"~("x " {sup}"2" "n y")~"_s);

  word::WordFixture g;
  g.sel.typeText(u"H"_s);
  runFormulaCommand(g.app, 20, FormulaHost::AddIn);
  g.sel.typeText(u"2"_s);
  runFormulaCommand(g.app, 20, FormulaHost::AddIn);
  g.sel.typeText(u"O"_s);
  EXPECT_EQ(dump(g.doc), uR"~("H" {sub}"2" "O")~"_s);
}

TEST_F(FormulaTest, ScriptCommandsShrinkAWholeParagraph) {
  f.sel.typeText(u"2,4\rnext"_s);
  f.sel.setStart(0);
  f.sel.setEnd(4);
  runFormulaCommand(f.app, 18, FormulaHost::AddIn);
  // The size is set before the cut and travels with the pasted text: "2,4" becomes 6.5 while the
  // code around it keeps its size.
  EXPECT_EQ(f.dumped(), uR"~(⟨"EQ \\s(" {size=6.5}"2,4" ")"⟩)~"_s + u"\n\"next\""_s);
}

TEST_F(FormulaTest, FailuresOfTheScriptCommandsAreSilentInTheAddInAndToldByTheProgram) {
  select(u"2"_s);
  runFormulaCommand(failingOnce(u"Superscript"_s), 19, FormulaHost::AddIn);
  EXPECT_TRUE(messages().isEmpty());
  // A second wrapper is needed because the first has used up its failure. The expected message is
  // the description as title, then the description with the error number appended without a space.
  runFormulaCommand(failingOnce(u"Superscript"_s), 19, FormulaHost::Program);
  EXPECT_EQ(messages(), QStringList{u"Command failed: Command failed4198"_s});
  EXPECT_EQ(hint(), nullptr);
}

TEST_F(FormulaTest, CommandTwentyOneOnlySaysItIsNotDone) {
  runFormulaCommand(f.app, 21, FormulaHost::AddIn);
  EXPECT_EQ(messages(), QStringList{u"Lumo教学-数学公式: 未完成,。。。。。。。。。。。。。。"_s});
  EXPECT_EQ(f.dumped(), u""_s);
}

TEST_F(FormulaTest, ASecondHintRewritesTheOneWindow) {
  runFormulaCommand(f.app, 1, FormulaHost::AddIn);
  ToolTipForm* first = hint();
  runFormulaCommand(f.app, 9, FormulaHost::AddIn);
  EXPECT_EQ(hint(), first);
  EXPECT_EQ(first->Label1.Caption(), u"选定内容加上划线提示"_s);
  // Pictures count from 0 and commands from 1, so command 9 shows picture 8.
  EXPECT_EQ(first->Image1.Picture(), hintPicture(8));
}

TEST_F(FormulaTest, ThePalettesCommandsRunTheProgramsFormulaCommands) {
  ExamCommands commands({.word = [this] { return f.app; },
                         .openAnswerSettings = {},
                         .protectPaper = {},
                         .formulaHost = FormulaHost::Program});
  // The full-width comma shows that the palette passes its Program host on; as the add-in the
  // command would leave it as typed.
  select(u"a+b，c"_s);
  commands.runFormulaCommand(2);
  EXPECT_EQ(f.dumped(), uR"~("x " ⟨"EQ \\f(a+b,c)"⟩ " y")~"_s);
  // The formula code returns at once for 22, so the browsing seen here is done by the palette's
  // own commands.
  commands.runFormulaCommand(22);
  EXPECT_EQ(desktop.system.browsed, std::vector<QString>{engine::downloadAddress()});
}

// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and "
// 7x" gives 7. A box with no leading number, empty or "abc", counts as 0, and "2.50" is written
// back as 2.5.
TEST(MatrixFieldCode, ReadsEachBoxByItsLeadingNumber) {
  const struct {
    QString columns, rows, spacing, code;
  } cases[] = {
      {u"3"_s, u"2"_s, u"2"_s, uR"~(EQ \a\co3\vs2\hs2())~"_s},
      {u"3"_s, u"12"_s, u"5"_s, uR"~(EQ \a\co3\vs12\hs5())~"_s},
      {u""_s, u"abc"_s, u"1.2.3"_s, uR"~(EQ \a\co0\vs0\hs1.2())~"_s},
      {u"04"_s, u"2.50"_s, u" 7x"_s, uR"~(EQ \a\co4\vs2.5\hs7())~"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(matrixFieldCode(c.columns, c.rows, c.spacing), c.code);
}

TEST(MatrixFieldCode, WritesAFullStopWhateverTheLocale) {
  // The default locale belongs to the whole process, so it is saved here and restored below. The
  // check between is an EXPECT, which carries on after a failure and lets the restore run.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(matrixFieldCode(u"3"_s, u"2,5"_s, u"1.5"_s), uR"~(EQ \a\co3\vs2\hs1.5())~"_s);
  QLocale::setDefault(previous);
}

TEST_F(FormulaTest, MatrixDialogConvertsTheSelectionAtTheClick) {
  select(u"8,4,7,10,x,3,y,6,2"_s);
  runFormulaCommand(f.app, 17, FormulaHost::AddIn);
  MatrixForm* dialog = matrixDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Text1.Text(), u"3"_s);
  // The boxes are not in the order of the code: Text1 gives \co, Text3 gives \vs and Text2 gives
  // \hs.
  dialog->Text3.setText(u"12"_s);
  dialog->Text2.setText(u"5"_s);
  dialog->Image1_Click();
  EXPECT_EQ(f.dumped(), uR"~("x " ⟨"EQ \\a\\co3\\vs12\\hs5(8,4,7,10,x,3,y,6,2)"⟩ " y")~"_s);
  EXPECT_EQ(afterCaret(), u" y"_s);
  EXPECT_TRUE(clipboardEmpty());
  EXPECT_EQ(matrixDialog(), nullptr);

  // Nothing selected any more when the user converts: the hint, and the dialog goes.
  fresh();
  select(u"1,2"_s);
  runFormulaCommand(f.app, 17, FormulaHost::AddIn);
  // Collapses the selection while the dialog is open; the conversion works on what is selected at
  // the click, not on what was selected when the dialog opened.
  f.sel.setStart(f.sel.end());
  matrixDialog()->Image1_Click();
  EXPECT_EQ(matrixDialog(), nullptr);
  ASSERT_NE(hint(), nullptr);
  EXPECT_EQ(hint()->Label1.Caption(), u"矩阵输入示例"_s);
}

TEST_F(FormulaTest, MatrixBoxesTakeOnlyDigitsFullStopAndBackspace) {
  select(u"1,2"_s);
  runFormulaCommand(f.app, 17, FormulaHost::AddIn);
  MatrixForm* dialog = matrixDialog();
  ASSERT_NE(dialog, nullptr);
  for (const auto& [key, passes] :
       {std::pair{int('7'), true}, std::pair{int('.'), true}, std::pair{8, true},
        std::pair{int('a'), false}, std::pair{13, false}, std::pair{27, false}}) {
    // The handler takes the key by reference and sets it to 0 to swallow it, so a modifiable copy
    // is passed and inspected afterwards.
    int code = key;
    Q_EMIT dialog->Text2.KeyPress(code);
    EXPECT_EQ(code != 0, passes) << key;
  }
}

// A formula aimed at a header no page shows (a first page's where the first page has none of its
// own, an even page's where even and odd pages are alike) would be written where nobody sees it:
// the command says so and leaves the header as it was. The header the pages show takes it.
TEST_F(FormulaTest, AHeaderNoPageShowsIsSaidSoAndLeftAsItWas) {
  const QString said =
      u"Lumo教学-数学公式: 光标所在的页眉或页脚不在试卷的任何一页上显示，公式写在这里将看不到。"
      u"请把光标移到正文或显示出来的页眉、页脚中再试。"_s;
  const struct {
    int kind;
    bool shown;
  } cases[] = {{2, false}, {3, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    // Messages pile up across the cases, as fresh() replaces just the word processor; counting
    // them first lets each case look at its own.
    const int before = int(messages().size());
    f.sel.typeText(u"正文"_s);
    f.doc.headerRange(1, c.kind).select();
    f.sel.typeText(u"ab"_s);
    // Typing leaves the caret after "ab", so going back two selects it wherever the header's text
    // starts.
    f.sel.setStart(f.sel.start() - 2);
    runFormulaCommand(f.app, 1, FormulaHost::AddIn);
    const word::Range header = f.doc.headerRange(1, c.kind);
    EXPECT_EQ(header.fields().count(), c.shown ? 1 : 0);
    EXPECT_EQ(messages().mid(before), c.shown ? QStringList() : QStringList{said});
    if (!c.shown) {
      // The header is asked about before the cut, so the refused text is still there, followed by
      // the header's paragraph mark.
      EXPECT_EQ(header.text(), u"ab\r"_s);
    }
  }
}

}  // namespace
}  // namespace examtools
