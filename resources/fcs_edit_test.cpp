/*
 * Drives the equation editor through its buttons, grid and text boxes, and checks the grid, the
 * stored table and the messages after each command. A test's database has to be prepared before
 * editor() is first called, because the form fills its grid and strip from it on loading. Stored
 * equations are read back through a newly opened set, apart from the one the form holds. Answers
 * to file dialogs are queued before the command that asks for them, and message boxes are recorded
 * for later checks.
 */
#include "resources/fcs_edit.h"

#include <QFile>
#include <QTest>

#include "platform/desktop/message_box.h"
#include "platform/desktop/sys_color.h"
#include "resources/resources_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

class FcsEditTest : public LibraryTest {
 protected:
  fcs_edit& editor() {
    fcs_edit* w = shell::touch<fcs_edit>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Emitting the signal exercises the connection made in the layout but bypasses the button's
  // enabled state, so tests that care about a disabled button check isEnabled themselves.
  void command(int k) { Q_EMIT editor().ucButtH1(k).MouseDown(1, 0, 1, 1); }
  // A click on grid row `row`.
  void clickRow(int row) {
    // DGRD_Click takes no arguments, so the grid's current cell has to be set before it runs.
    editor().DGRD.setRow(row);
    editor().DGRD.setCol(1);
    editor().DGRD_Click();
  }
  // Row 0 holds the headings. An empty list still has one blank row, so the result is then a
  // single empty string, not an empty list.
  QStringList gridColumn(int col) {
    QStringList texts;
    for (int r = 1; r < editor().DGRD.Rows(); ++r) texts << editor().DGRD.TextMatrix(r, col);
    return texts;
  }
  QStringList storedEquations() const {
    QStringList texts;
    db::RecordSet set = db::RecordSet::open(openVok(), u"SELECT * FROM Fc_W"_s);
    for (; !set.eof(); set.moveNext()) texts << set.text(u"w_fcs"_s);
    return texts;
  }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = inFolder(name);
    // The file closes when this object goes out of scope, so the bytes are on disk before the path
    // reaches an import.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  void importFile(const QString& path) {
    // The answer must be waiting when command 3 opens its dialog; an empty path stands for a
    // cancelled one.
    desktop.dialogs.fileAnswers.push_back(path);
    command(3);
  }
  QString lastPrompt() const { return prompts().isEmpty() ? QString() : prompts().last(); }
  // Needs at least one message box to have been shown, since back() on an empty list is undefined.
  int lastIcon() const { return desktop.messageBoxes.shown.back().buttons; }
};

TEST_F(FcsEditTest, F6AndTheMenuOpenTheEditor) {
  ASSERT_TRUE(forms.registry().isBuilt(u"fcs_edit"_s));
  shell::hlp* menu = shell::touch<shell::hlp>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->fcs->isEnabled());
  menu->fcs->trigger();
  // Looked up with find, because touch would build the form itself and the check would pass
  // without the menu.
  ASSERT_NE(shell::find<fcs_edit>(), nullptr);
  EXPECT_TRUE(shell::find<fcs_edit>()->isVisible());
}

// The shipped database: every saved equation in table order, and a tile per condition.
TEST_F(FcsEditTest, LoadListsTheEquationsAndTheConditions) {
  fcs_edit& w = editor();
  const QStringList equations = storedEquations();
  ASSERT_FALSE(equations.isEmpty());
  // The expected rows come from the table itself, so the shipped equations may change without
  // breaking this check; the tile count and first alias below are fixed values.
  EXPECT_EQ(gridColumn(1), equations);
  EXPECT_EQ(w.DGRD.TextMatrix(0, 1).trimmed(), u"方程式"_s);
  EXPECT_EQ(w.Combo1.Text(), u"等于"_s);
  EXPECT_EQ(w.Combo2.Text(), u"H2SO4"_s);
  EXPECT_EQ(w.conditionTileCount(), 14);
  EXPECT_EQ(w.conditionTag(1), u"{dr}"_s);
  EXPECT_FALSE(w.Frame1.isVisible());
  // Qt reports a child as invisible while its window is hidden, so the form must be shown before
  // the toggled strip can be checked.
  w.Show();
  command(0);
  EXPECT_TRUE(w.Frame1.isVisible());
  command(0);
  EXPECT_FALSE(w.Frame1.isVisible());
}

TEST_F(FcsEditTest, AddAndChangeRefuseEmptyAndStoredTexts) {
  makeDatabase({}, {}, {u"H2O"_s, u"CO2"_s});
  fcs_edit& w = editor();
  // The cases share one database and run in order, so the third one's equation stays for the
  // fourth. Texts compare without regard to case, and ordinary outer spaces are dropped: " co2 "
  // matches CO2, while the ideographic space after 2KCl is kept.
  const struct {
    int command;
    QString typed;
    QString message;
    QStringList stored;
  } cases[] = {
      {2, u"   "_s, u"请输入方程后再操作!"_s, {u"H2O"_s, u"CO2"_s}},
      {2, u"h2o"_s, u"此方程已在列表中!请不要重复添加!"_s, {u"H2O"_s, u"CO2"_s}},
      {2, u"  2KCl\u3000 "_s, u"OK!"_s, {u"H2O"_s, u"CO2"_s, u"2KCl\u3000"_s}},
      {1, u" co2 "_s, u"此方程已在列表中!请不要重复添加!"_s, {u"H2O"_s, u"CO2"_s, u"2KCl\u3000"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    w.Text1.setText(c.typed);
    command(c.command);
    EXPECT_EQ(lastPrompt(), c.message);
    EXPECT_EQ(storedEquations(), c.stored);
  }
  // Nothing selected yet: no equation changes, and no "OK!".
  w.Text1.setText(u"CO"_s);
  command(1);
  EXPECT_NE(lastPrompt(), u"OK!"_s);
  // The extra parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ(storedEquations(), (QStringList{u"H2O"_s, u"CO2"_s, u"2KCl\u3000"_s}));
  // The selected row's equation changes.
  Q_EMIT w.Command1.MouseDown(1, 0, 1, 1);
  clickRow(2);
  EXPECT_EQ(w.Text1.text(), u"CO2"_s);
  // Column 0 holds the stored equation's number, which the click copies into SelectedId for the
  // commands that change or delete.
  EXPECT_EQ(w.SelectedId, w.DGRD.TextMatrix(2, 0).toInt());
  w.Text1.setText(u"CO"_s);
  EXPECT_EQ(w.DGRD.TextMatrix(2, 1), u"CO"_s);  // the mirror
  command(1);
  EXPECT_EQ(lastPrompt(), u"OK!"_s);
  EXPECT_EQ(storedEquations(), (QStringList{u"H2O"_s, u"CO"_s, u"2KCl\u3000"_s}));
}

// Typing shows in the selected row (the first, before any click); the equation added takes a row
// of its own at the end, as a refresh lists it, and that first row shows its own equation again.
TEST_F(FcsEditTest, AnAddedEquationIsListedWhereItWasStored) {
  makeDatabase({}, {}, {u"2H2+O2[点燃==]2H2O"_s, u"CO2"_s});
  fcs_edit& w = editor();
  w.Text1.setText(u"NaCl"_s);
  EXPECT_EQ(w.DGRD.TextMatrix(1, 1), u"NaCl"_s);
  command(2);
  EXPECT_EQ(lastPrompt(), u"OK!"_s);
  const QStringList listed = {u"2H2+O2[点燃==]2H2O"_s, u"CO2"_s, u"NaCl"_s};
  EXPECT_EQ(gridColumn(1), listed);
  // The numbers are kept from before the refresh, so the added row must already carry the one the
  // database gave it.
  const QStringList numbers = gridColumn(0);
  Q_EMIT w.Command1.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(gridColumn(1), listed);
  EXPECT_EQ(gridColumn(0), numbers);
}

TEST_F(FcsEditTest, AnEquationAddedToAnEmptyListTakesItsBlankRow) {
  makeDatabase({}, {}, {});
  fcs_edit& w = editor();
  w.Text1.setText(u"H2O"_s);
  command(2);
  // A list of one shows that the blank row was filled and no second row was appended.
  EXPECT_EQ(gridColumn(1), QStringList{u"H2O"_s});
  EXPECT_FALSE(w.DGRD.TextMatrix(1, 0).isEmpty());
}

// The row deleted is the stored equation the row stands for, whatever its text now shows.
TEST_F(FcsEditTest, DeleteRemovesTheSelectedEquationByItsNumber) {
  makeDatabase({}, {}, {u"H2O"_s, u"CO2"_s, u"NaCl"_s});
  fcs_edit& w = editor();
  clickRow(2);
  // Row 2 now reads the same as row 1. Deleting by text could take the first equation; deleting by
  // number leaves H2O and NaCl.
  w.Text1.setText(u"H2O"_s);  // edited to another stored text
  command(5);
  EXPECT_EQ(storedEquations(), (QStringList{u"H2O"_s, u"NaCl"_s}));
  EXPECT_EQ(gridColumn(1), (QStringList{u"H2O"_s, u"NaCl"_s}));
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(FcsEditTest, QueriesInFourModes) {
  makeDatabase({}, {}, {u"2H2+O2[点燃＝＝]2H2O"_s, u"H2O"_s, u"2h2o2[MnO2＝＝]2H2O+O2↑"_s});
  fcs_edit& w = editor();
  // Case is ignored in these modes, so "2H" finds 2h2o2 at the start. An empty text with
  // "contains" finds all three, "h2o" as an ending leaves out the equation that ends in O2↑, and
  // the ? in M?O2 stands for the n of MnO2.
  const struct {
    int mode;
    QString text;
    QStringList found;
  } cases[] = {
      {0, u"h2o"_s, {u"H2O"_s}},
      {1, u""_s, {u"2H2+O2[点燃＝＝]2H2O"_s, u"H2O"_s, u"2h2o2[MnO2＝＝]2H2O+O2↑"_s}},
      {2, u"2H"_s, {u"2H2+O2[点燃＝＝]2H2O"_s, u"2h2o2[MnO2＝＝]2H2O+O2↑"_s}},
      {3, u"h2o"_s, {u"2H2+O2[点燃＝＝]2H2O"_s, u"H2O"_s}},
      {1, u"M?O2"_s, {u"2h2o2[MnO2＝＝]2H2O+O2↑"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.text.toStdString());
    w.Combo1.setListIndex(c.mode);
    w.Combo2.setText(c.text);
    command(6);
    EXPECT_EQ(gridColumn(1), c.found);
    EXPECT_EQ(lastPrompt(), u"共查询到满足条件的方程式[%1]个！"_s.arg(c.found.size()));
    EXPECT_TRUE(w.DGRD.isEnabled());
  }
  w.Combo1.setListIndex(0);
  w.Combo2.setText(u"CuO"_s);
  command(6);
  EXPECT_EQ(lastPrompt(), u"没有您要查询的方程式！"_s);
  EXPECT_EQ(lastIcon(), desktop::vbExclamation);
  // A query without results disables the grid, while the successful ones above leave it enabled.
  EXPECT_FALSE(w.DGRD.isEnabled());
}

// A batch file of any line ending and either encoding becomes numbered rows; storing it adds
// what is new and marks what was stored already.
TEST_F(FcsEditTest, ImportAndStoreBatches) {
  const QByteArray gbkSolution("\xcb\xae\xc8\xdc\xd2\xba", 6);  // 水溶液 in code page 936
  // Stored before each case is H2O alone. In the first, the blank line keeps its row but counts as
  // neither new nor duplicate: NaCl and KCl are added and H2O is the one duplicate. In the last, "
  // nacl " repeats a line stored earlier in the same batch and h2o an older equation, giving 1 and
  // 2.
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList rows;
    int added, duplicates;
  } cases[] = {
      {"crlf", "H2O\r\nNaCl\r\n\r\nKCl\r\n", {u"H2O"_s, u"NaCl"_s, u""_s, u"KCl"_s}, 2, 1},
      {"cr", "NaCl\rKCl\r", {u"NaCl"_s, u"KCl"_s}, 2, 0},
      {"gbk", gbkSolution + "\r\nH2O", {u"水溶液"_s, u"H2O"_s}, 1, 1},
      {"one line", "NaCl", {u"NaCl"_s}, 1, 0},
      {"duplicates", "NaCl\r\n nacl \r\nh2o\r\n", {u"NaCl"_s, u" nacl "_s, u"h2o"_s}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeDatabase({}, {}, {u"H2O"_s});
    fcs_edit& w = editor();
    importFile(writeFile(u"batch.txt"_s, c.bytes));
    EXPECT_EQ(desktop.dialogs.fileFilters.back(), u"(*.txt)|*.txt"_s);
    EXPECT_EQ(gridColumn(1), c.rows);
    EXPECT_EQ(gridColumn(0).first(), u"1"_s);
    EXPECT_TRUE(w.ShowingBatch);
    // While a batch is shown its rows stand for no stored equation, so changing and adding are
    // disabled.
    EXPECT_FALSE(w.ucButtH1(1).isEnabled());
    EXPECT_FALSE(w.ucButtH1(2).isEnabled());
    command(4);
    EXPECT_EQ(lastPrompt(),
              u"一共新[%1]个新方程式资源,有[%2]个重复方程未添加,未添加方程式已被标记为红色!"_s
                  .arg(c.added)
                  .arg(c.duplicates));
    EXPECT_EQ(storedEquations().size(), 1 + c.added);
    int red = 0;
    for (int r = 1; r < w.DGRD.Rows(); ++r) {
      // CellForeColor reads the current cell, so row and column are set first. The value 255 is
      // pure red because a colour keeps red in its lowest byte.
      w.DGRD.setRow(r);
      w.DGRD.setCol(0);
      red += w.DGRD.CellForeColor() == 255u;
    }
    EXPECT_EQ(red, c.duplicates);
    EXPECT_FALSE(w.ShowingBatch);
    // A second save finds every line stored and gives its own message instead of a count of zero.
    command(4);
    EXPECT_EQ(lastPrompt(), u"这些方程已全部存在了,无需重复保存!"_s);
    // The form is unloaded and pending work settled so that the next case builds a new editor on
    // its own database.
    w.Unload();
    settle();
  }
}

// A line the database refuses halfway through a batch: nothing of the batch is stored, the
// batch stays in the grid to be stored again, and the list reads as before.
TEST_F(FcsEditTest, ABatchThatFailsHalfwayStoresNothing) {
  makeDatabase({}, {}, {u"H2O"_s});
  // In SQLite, ABORT undoes only the failing INSERT and keeps earlier ones of the same
  // transaction. The table can therefore end up unchanged only if the editor rolls the whole batch
  // back.
  openVok().execute(
      u"CREATE TRIGGER refuse BEFORE INSERT ON fc_W WHEN NEW.w_fcs = 'BOOM' "
      u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
  fcs_edit& w = editor();
  // BOOM comes fourth, after two new lines and a duplicate, so there is work to undo, and HCl
  // after it must not be stored either.
  importFile(writeFile(u"batch.txt"_s, "NaCl\r\nKCl\r\nH2O\r\nBOOM\r\nHCl\r\n"));
  command(4);
  EXPECT_EQ(lastIcon(), desktop::vbExclamation);
  EXPECT_EQ(storedEquations(), QStringList{u"H2O"_s});
  EXPECT_TRUE(w.ShowingBatch);
  EXPECT_EQ(gridColumn(1), (QStringList{u"NaCl"_s, u"KCl"_s, u"H2O"_s, u"BOOM"_s, u"HCl"_s}));
  EXPECT_FALSE(w.Progress.isVisible());

  // Without the refusal the same batch goes in whole, and the list shows it.
  openVok().execute(u"DROP TRIGGER refuse"_s);
  command(4);
  EXPECT_EQ(lastPrompt(),
            u"一共新[4]个新方程式资源,有[1]个重复方程未添加,未添加方程式已被标记为红色!"_s);
  // The new equations follow H2O in batch order, and the duplicate line adds no second H2O.
  EXPECT_EQ(storedEquations(), (QStringList{u"H2O"_s, u"NaCl"_s, u"KCl"_s, u"BOOM"_s, u"HCl"_s}));
  w.Command1_Click();
  EXPECT_EQ(gridColumn(1), storedEquations());
}

TEST_F(FcsEditTest, BatchRowsAreDeletedFromTheGridOnlyAndLongFilesAreRefused) {
  makeDatabase({}, {}, {u"H2O"_s});
  fcs_edit& w = editor();
  importFile(writeFile(u"batch.txt"_s, "H2O\r\nNaCl\r\n"));
  clickRow(1);
  // A batch row shows a line number in column 0 but has no stored equation behind it, so the
  // selection is 0 and the delete leaves the database's H2O alone.
  EXPECT_EQ(w.SelectedId, 0);
  command(5);
  EXPECT_EQ(gridColumn(1), QStringList{u"NaCl"_s});
  EXPECT_EQ(storedEquations(), QStringList{u"H2O"_s});

  QByteArray many;
  // The inclusive bound writes 32768 lines, one more than a batch may hold.
  for (int i = 0; i <= fcs_edit::kMaxBatchLines; ++i) many += "NaCl\r\n";
  Q_EMIT w.Command1.MouseDown(1, 0, 1, 1);
  importFile(writeFile(u"many.txt"_s, many));
  EXPECT_TRUE(lastPrompt().contains(u"32767"_s));
  EXPECT_FALSE(w.ShowingBatch);
  // Two rows are the headings and one blank row, so nothing of the refused file reached the grid.
  EXPECT_EQ(w.DGRD.Rows(), 2);
  // A cancelled dialog leaves the grid reset and the batch state as it was.
  importFile(QString());
  EXPECT_EQ(w.DGRD.Rows(), 2);
  EXPECT_FALSE(w.ShowingBatch);
}

// The strip: 22 conditions scroll; a click puts the alias over the selection and the grid row
// shows it.
TEST_F(FcsEditTest, ConditionStripPutsTheAliasIntoTheEquation) {
  std::vector<TestResource> conditions;
  for (int i = 1; i <= 22; ++i) {
    conditions.push_back(
        {u"c%1"_s.arg(i), u"反应条件篇"_s, 7, true, picture(40, 20), {}, u"{c%1}"_s.arg(i)});
  }
  // This resource belongs to another category and must be left out, so the strip has 22 tiles, not
  // 23.
  conditions.push_back({u"other"_s, u"化学仪器篇"_s, 3, false, picture(40, 20), {}, u"{o}"_s});
  makeDatabase({{u"反应条件篇"_s, 22}, {u"化学仪器篇"_s, 1}}, conditions, {u"2H2+O2=2H2O"_s});
  fcs_edit& w = editor();
  ASSERT_EQ(w.conditionTileCount(), 22);
  EXPECT_TRUE(w.ScrollBar1.isEnabled());
  EXPECT_EQ(w.ScrollBar1.Max(), 365);
  EXPECT_EQ(w.ScrollBar1.SmallChange(), 302);
  // Tile 6 opens the second row. At 15 twips to a pixel, 30 gives 2 and 625 gives 41.67, rounded
  // to 42.
  EXPECT_EQ(w.picUserSmall1(6).pos(), QPoint(2, 42));  // 30, 625 twips
  EXPECT_EQ(w.picUserSmall1(3).toolTip(),
            u"名称:【c3】\u3000别名:【{c3}】 创建人:老师  创建时间:2026-12-01"_s);

  w.Show();
  clickRow(1);
  w.Text1.setSelection(6, 1);  // the "="
  command(0);
  w.conditionTile_Click(2);
  EXPECT_EQ(w.Text1.text(), u"2H2+O2{c2}2H2O"_s);
  EXPECT_EQ(w.DGRD.TextMatrix(1, 1), u"2H2+O2{c2}2H2O"_s);
  EXPECT_FALSE(w.Frame1.isVisible());

  w.conditionTile_MouseMove(4);
  EXPECT_EQ(w.picUserSmall1(4).BackColor(), 255u);
  EXPECT_EQ(w.picUserSmall1(5).BackColor(), desktop::kSysButtonFace);
  w.stripReset();
  EXPECT_EQ(w.picUserSmall1(4).BackColor(), desktop::kSysButtonFace);
}

TEST_F(FcsEditTest, NoConditionsLeaveTheStripEmpty) {
  makeDatabase({}, {}, {});
  fcs_edit& w = editor();
  EXPECT_EQ(w.conditionTileCount(), 0);
  EXPECT_FALSE(w.ScrollBar1.isEnabled());
  // The grid keeps its headings and one blank row, and unlike after a query without results it
  // stays enabled.
  EXPECT_EQ(w.DGRD.Rows(), 2);
  EXPECT_TRUE(w.DGRD.isEnabled());
}

TEST_F(FcsEditTest, MissingDatabaseLeavesAnEmptyEditorThatSaysSo) {
  // Removed before the form is first touched, because loading is when the database is opened.
  QFile::remove(inFolder(u"user.VOK"_s));
  fcs_edit& w = editor();
  EXPECT_FALSE(w.hasDatabase());
  // A text is typed so that the add gets past the check for an empty equation and reports the
  // database instead.
  w.Text1.setText(u"NaCl"_s);
  command(2);
  EXPECT_TRUE(lastPrompt().contains(u"没有打开"_s));
}

}  // namespace
}  // namespace resources
