#include <QFile>
#include <QTest>

#include "refdata/catalogue.h"
#include "refdata/dt_ny_fixture.h"
#include "refdata/edit_fields.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

const QString kSchool = u"中学常见物质"_s;
const QString kTitleText = u"Lumo资料"_s;

QStringList childTexts(forms::TreeView& tree, const QString& key) {
  QStringList texts;
  const forms::TreeNodes& nodes = tree.Nodes();
  for (int i = 1; i <= nodes.Count(); ++i) {
    forms::TreeNode& node = nodes.Item(i);
    if (node.Parent() && node.Parent()->Key() == key) texts << node.Text();
  }
  return texts;
}

QStringList listed(const forms::ListBox& list) {
  QStringList items;
  for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
  return items;
}

QStringList history(const forms::ComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.ListCount(); ++i) items << box.List(i);
  return items;
}

using DTnyWindowTest = DTnyTest;

TEST_F(DTnyWindowTest, OpensOnTheFixedTreeAndListsEachGroupOnce) {
  DTny& w = window();
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(w.Combo1.Text(), u"中文名称"_s);
  EXPECT_EQ(w.Combo1.ListCount(), 5);
  forms::TreeNodes& nodes = w.tvwTR.Nodes();
  EXPECT_TRUE(nodes.Item(u"ID"_s).Expanded());
  EXPECT_EQ(childTexts(w.tvwTR, u"ID"_s),
            (QStringList{u"物质篇"_s, u"史实篇"_s, u"实验篇"_s, u"教学篇"_s, u"高考篇"_s}));
  const QStringList groups = childTexts(w.tvwTR, u"WZp"_s);
  ASSERT_EQ(groups.size(), 27);
  EXPECT_EQ(groups.front(), kSchool);
  EXPECT_EQ(nodes.Item(u"A65"_s).Text(), u"A"_s);
  EXPECT_EQ(nodes.Item(u"Z90"_s).Text(), u"Z"_s);
  EXPECT_FALSE(w.Picture1Results.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame3.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame5.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame8.isVisibleTo(&w));
  EXPECT_FALSE(w.seePic.isVisibleTo(&w));

  // Each group lists its rows in the table's order, on its first click only.
  const struct {
    QString key;
    QStringList names;
  } cases[] = {{u"IDnum"_s, {u"硫酸铜晶体；胆矾"_s, u"氨"_s, u"硫酸"_s, u"硫化氢"_s}},
               {u"B66"_s, {u"苯"_s, u"丙酮"_s}},
               {u"T84"_s, {u"2'-脱氧腺苷"_s}},
               {u"A65"_s, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.toStdString());
    for (int twice = 0; twice < 2; ++twice) {
      w.TreeNodeClicked(&nodes.Item(c.key));
      EXPECT_EQ(childTexts(w.tvwTR, c.key), c.names);
    }
  }
  // Chapters and their sub-nodes do nothing.
  for (const QString& key : {u"ID"_s, u"SSp"_s, u"hxj"_s, u"jxkj"_s})
    w.TreeNodeClicked(&nodes.Item(key));
  EXPECT_TRUE(w.RTB.Text().isEmpty());
  EXPECT_TRUE(boxes().empty());
}

// A failing find is reported, and the window goes on.
TEST_F(DTnyWindowTest, TreeClickReportsAFailedFind) {
  DTny& w = window();
  w.BookDatabase->close();  // the record set's connection with it
  w.TreeNodeClicked(&w.tvwTR.Nodes().Item(u"IDnum"_s));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, kTitleText);
  EXPECT_EQ(w.tvwTR.Nodes().Item(u"IDnum"_s).Children(), 0);
  press(w.ucButtH7);
  settle();
  EXPECT_EQ(shell::find<DTny>(), nullptr);
}

TEST_F(DTnyWindowTest, RecordNodeShowsTheRecordAndRemembersItsName) {
  DTny& w = window();
  forms::TreeNodes& nodes = w.tvwTR.Nodes();
  w.TreeNodeClicked(&nodes.Item(u"T84"_s));
  forms::TreeNode* quoted = nodes.Item(u"T84"_s).Parent() ? nullptr : nullptr;
  for (int i = 1; i <= nodes.Count(); ++i)
    if (nodes.Item(i).Text() == u"2'-脱氧腺苷"_s) quoted = &nodes.Item(i);
  ASSERT_NE(quoted, nullptr);
  // A name holding a quote finds its own row.
  w.TreeNodeClicked(quoted);
  EXPECT_TRUE(w.RTB.Text().contains(u"【中文名称】2'-脱氧腺苷\r\n"_s));
  EXPECT_EQ(w.Combo2.Text(), u"2'-脱氧腺苷"_s);
  EXPECT_EQ(history(w.Combo2), QStringList{u"2'-脱氧腺苷"_s});
  w.TreeNodeClicked(quoted);
  EXPECT_EQ(history(w.Combo2), QStringList{u"2'-脱氧腺苷"_s});
  EXPECT_FALSE(w.seePic.isVisibleTo(&w));
  EXPECT_TRUE(boxes().empty());
}

// The display of CuSO4·5H2O: captions padded, the picture ready, ID and 目录 hidden, and the
// formula's runs as the staging box wrote them.
TEST_F(DTnyWindowTest, ShowsTheHydrateWithItsFormulaAndPicture) {
  DTny& w = window();
  w.Combo2.setText(u"胆矾"_s);
  w.SearchRecords();
  const QStringList lines = w.RTB.Text().split(u"\r\n"_s);
  ASSERT_GE(lines.size(), 21);
  EXPECT_EQ(lines[0], u"【CAS登录号】"_s);
  EXPECT_EQ(lines[1], u"【中文名称】硫酸铜晶体；胆矾"_s);
  EXPECT_EQ(lines[3], u"【 化学式 】CuSO4·5H2O"_s);
  EXPECT_EQ(lines[5], u"【  密度  】2.286"_s);
  EXPECT_EQ(lines[10], u"【 蒸气压 】0.98 kPa"_s);
  EXPECT_EQ(lines[19], u"【物质类别】盐"_s);
  EXPECT_EQ(lines[20], u"【毒性LD50(mg/kg)】"_s);
  EXPECT_FALSE(w.RTB.Text().contains(u"目录"_s));
  EXPECT_FALSE(w.RTB.Text().contains(u"结构简式"_s));
  EXPECT_TRUE(w.RTB_1.Text().isEmpty());

  const auto formatAt = [&w](int position) {
    w.RTB.setSelStart(position);
    w.RTB.setSelLength(1);
    return std::tuple(w.RTB.SelFontName().value_or(u"?"_s), w.RTB.SelCharOffset().value_or(99),
                      w.RTB.SelFontSize().value_or(0));
  };
  const int formula = int(w.RTB.Text().indexOf(u"CuSO4"_s));
  const QString times = u"Times New Roman"_s;
  EXPECT_EQ(formatAt(formula), std::tuple(times, 0, 10.0));
  // The display takes the staging box's text as RTF, which keeps offsets in half points.
  EXPECT_EQ(formatAt(formula + 4), std::tuple(times, -40, 7.0));
  EXPECT_EQ(formatAt(formula + 5), std::tuple(times, 0, 10.0));  // ·
  EXPECT_EQ(formatAt(formula + 6), std::tuple(times, 0, 10.0));  // 5
  EXPECT_EQ(formatAt(formula + 8), std::tuple(times, -40, 7.0));
  EXPECT_EQ(formatAt(int(w.RTB.Text().indexOf(u"盐"_s))), std::tuple(times, 0, 9.0));
  EXPECT_EQ(std::get<2>(formatAt(int(w.RTB.Text().indexOf(u"胆矾"_s)))), 9.0);

  EXPECT_TRUE(w.seePic.isVisibleTo(&w));
  EXPECT_EQ(w.imgBox.PictureData().bytes(), fixtureRows()[0].picture);
  EXPECT_FALSE(w.Shape1.isVisibleTo(&w));
  press(w.seePic, 2);
  EXPECT_TRUE(w.Frame3.isVisibleTo(&w));
}

TEST_F(DTnyWindowTest, SearchListsSortedAndShowsTheFirstInRecordOrder) {
  DTny& w = window();
  w.Combo2.setText(u"x"_s);
  QTest::keyClick(&w.Combo2, Qt::Key_Escape);
  EXPECT_TRUE(w.Combo2.Text().isEmpty());
  w.Combo2.setText(u"硫"_s);
  QTest::keyClick(&w.Combo2, Qt::Key_Return);
  // The list is sorted; the display shows the first match of the table.
  EXPECT_EQ(listed(w.List1), (QStringList{u"硫化氢"_s, u"硫酸"_s, u"硫酸铜晶体；胆矾"_s}));
  EXPECT_TRUE(w.RTB.Text().contains(u"【中文名称】硫酸铜晶体；胆矾"_s));
  EXPECT_EQ(w.Combo2.Text(), u"硫酸铜晶体；胆矾"_s);
  EXPECT_TRUE(w.Picture1Results.isVisibleTo(&w));
  EXPECT_FALSE(w.Picture1Catalogue.isVisibleTo(&w));
  EXPECT_EQ(w.Label1.Caption(), u"共检索到3种物质."_s);
  EXPECT_EQ(w.List1.ListIndex(), -1);
  // Below the last entry the tooltip names the nearest one.
  Q_EMIT w.List1.MouseMove(0, 0, 30, float(w.List1.Height() - 30));
  EXPECT_EQ(w.List1.ToolTipText(), u"硫酸铜晶体；胆矾"_s);

  // Results and repeated names go to the history once, newest last.
  w.List1.setListIndex(0);
  EXPECT_TRUE(w.RTB.Text().contains(u"【中文名称】硫化氢"_s));
  w.List1.setListIndex(2);
  EXPECT_EQ(history(w.Combo2), (QStringList{u"硫化氢"_s, u"硫酸铜晶体；胆矾"_s}));

  // The count label changes colour five times, then goes.
  for (int tick = 1; tick <= 5; ++tick) {
    desktop.timers.advance(1000);
    EXPECT_EQ(w.Label1.ForeColor(), 0x80000012u + tick);
    EXPECT_TRUE(w.Label1.isVisibleTo(&w));
  }
  desktop.timers.advance(1000);
  EXPECT_FALSE(w.Label1.isVisibleTo(&w));
  EXPECT_TRUE(w.Label1.Caption().isEmpty());

  // Nothing found: the message, the old results kept, the label hidden.
  w.Combo2.setText(u"金"_s);
  w.SearchRecords();
  EXPECT_EQ(w.RTB.Text(), u"报谦！数据库中没有您要检索的物质。"_s);
  EXPECT_EQ(w.List1.ListCount(), 3);
  EXPECT_FALSE(w.Label1.isVisibleTo(&w));
  w.Combo2.setText({});
  w.SearchRecords();
  EXPECT_EQ(w.RTB.Text(), u"请正确输入检索条件..."_s);
  // Blanks are searched as typed.
  w.Combo2.setText(u" "_s);
  w.SearchRecords();
  EXPECT_EQ(w.RTB.Text(), u"报谦！数据库中没有您要检索的物质。"_s);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(DTnyWindowTest, SearchTextsTheCriteriaWouldMisread) {
  DTny& w = window();
  const struct {
    QString field;
    QString text;
    QStringList found;
  } cases[] = {
      {u"中文名称"_s, u"2'-脱"_s, {u"2'-脱氧腺苷"_s}}, {u"中文名称"_s, u"'"_s, {u"2'-脱氧腺苷"_s}},
      {u"化学式"_s, u"Na[Al"_s, {u"Na[Al(OH)4]"_s}},   {u"化学式"_s, u"["_s, {u"Na[Al(OH)4]"_s}},
      {u"化学式"_s, u"h2so4"_s, {u"H2SO4"_s}},         {u"化学式"_s, u"C?H6"_s, {u"C6H6"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    w.Combo1.setListIndex(int(searchFields().indexOf(c.field)));
    w.List1.Clear();
    w.Combo2.setText(c.text);
    w.SearchRecords();
    EXPECT_EQ(listed(w.List1), c.found);
  }
  EXPECT_TRUE(boxes().empty());
}

TEST_F(DTnyWindowTest, NavigationStopsAtEitherEndWithItsMessage) {
  DTny& w = window();
  press(w.ucButtH5);
  ASSERT_TRUE(w.Frame5.isVisibleTo(&w));
  EXPECT_EQ(w.EditValues.value(1), u"硫酸铜晶体；胆矾"_s);
  press(w.ucButtH13);
  EXPECT_EQ(w.EditValues.value(1), u"氨"_s);
  EXPECT_EQ(w.Rtbc.Text(), u"氨"_s);
  press(w.ucButtH14, 2);
  press(w.ucButtH12);
  press(w.ucButtH12);
  press(w.ucButtH13);  // back on the first record, not the second
  EXPECT_EQ(w.EditValues.value(1), u"硫酸铜晶体；胆矾"_s);
  press(w.ucButtH3);
  EXPECT_EQ(w.EditValues.value(1), u"硫化氢"_s);
  press(w.ucButtH13);
  const std::vector<std::pair<QString, QString>> expected = {
      {kTitleText, u"已经到达第一条记录。"_s},
      {kTitleText, u"已经到达第一条记录。"_s},
      {kTitleText, u"已经到达最后一条记录。"_s}};
  EXPECT_EQ(boxes(), expected);
  // Moves change neither the display nor the result list.
  EXPECT_TRUE(w.RTB.Text().isEmpty());
  EXPECT_FALSE(w.Frame2.isEnabled());
  EXPECT_FALSE(w.Tab_1.isEnabled());
  press(w.ucButtH9);
  EXPECT_FALSE(w.Frame5.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame8.isVisibleTo(&w));
  EXPECT_TRUE(w.Frame2.isEnabled());
}

TEST_F(DTnyWindowTest, PanelOpensOnTheRecordShownAndTypesByTheFieldsRules) {
  DTny& w = window();
  w.Combo2.setText(u"氨"_s);
  w.SearchRecords();         // the second row; the box names it
  w.Combo1.setListIndex(1);  // the box's text is no English name
  press(w.ucButtH5);
  EXPECT_EQ(w.EditValues.value(1), u"氨"_s);
  press(w.ucButtH9);
  w.Combo1.setListIndex(0);
  w.Combo2.setText(u"硫酸"_s);
  w.SearchRecords();  // shows the hydrate
  press(w.ucButtH5);
  EXPECT_EQ(w.EditValues.value(1), u"硫酸铜晶体；胆矾"_s);
  EXPECT_EQ(w.List2.ListCount(), 23);
  EXPECT_EQ(w.List2.List(19), u"结构简式"_s);
  EXPECT_EQ(w.Frame7.Caption(), u"信息提示: 「编辑物质」硫酸铜晶..「编辑项目」中文名称"_s);
  EXPECT_EQ(w.Image1.PictureData().bytes(), fixtureRows()[0].picture);

  w.List2.setListIndex(22);
  EXPECT_EQ(w.Rtbc.Text(), kSchool);
  QTest::keyClicks(&w.Rtbc, u"q"_s);
  EXPECT_EQ(w.Rtbc.Text(), u"Q"_s);
  EXPECT_EQ(w.Rtbc.SelLength(), 1);
  QTest::keyClicks(&w.Rtbc, u"7"_s);
  EXPECT_EQ(w.Rtbc.Text(), u"Q"_s);
  QTest::keyClicks(&w.Rtbc, u"/"_s);
  EXPECT_EQ(w.EditValues.value(21), kSchool);

  w.List2.setListIndex(6);
  QTest::keyClicks(&w.Rtbc, u"-11.5x"_s);
  EXPECT_EQ(w.EditValues.value(6), u"-11.5"_s);
  w.List2.setListIndex(kPicturePosition);
  EXPECT_FALSE(w.Rtbc.isVisibleTo(&w));
  EXPECT_TRUE(w.Image1.isVisibleTo(&w));
  press(w.ucButtH16);
  EXPECT_TRUE(w.Image1.PictureData().isEmpty());
  EXPECT_EQ(w.EditValues.value(6), u"-11.5"_s);
}

// A group shows its arrow before it was ever clicked; opened by the arrow it lists its rows, once.
TEST_F(DTnyWindowTest, AGroupOpenedByItsArrowListsItsRows) {
  DTny& w = window();
  forms::TreeNodes& nodes = w.tvwTR.Nodes();
  nodes.Item(u"WZp"_s).setExpanded(true);
  nodes.Item(u"B66"_s).setExpanded(true);
  EXPECT_EQ(childTexts(w.tvwTR, u"B66"_s), (QStringList{u"苯"_s, u"丙酮"_s}));
  w.TreeNodeClicked(&nodes.Item(u"B66"_s));
  nodes.Item(u"B66"_s).setExpanded(false);
  nodes.Item(u"B66"_s).setExpanded(true);
  EXPECT_EQ(childTexts(w.tvwTR, u"B66"_s), (QStringList{u"苯"_s, u"丙酮"_s}));
  EXPECT_TRUE(boxes().empty());
}

// A record whose melting point is below zero, as ethanol's -114 °C: temperatures are typed,
// corrected and retyped below zero.
class DTnyTemperatureTest : public DTnyTest {
 protected:
  DTnyTemperatureTest() : DTnyTest(rowsWithEthanol()) {}
  static std::vector<FixtureRow> rowsWithEthanol() {
    std::vector<FixtureRow> rows = fixtureRows();
    rows.front().columns.insert(u"熔点"_s, u"-114"_s);
    rows.front().columns.insert(u"沸点"_s, u"78.3"_s);
    return rows;
  }
};

TEST_F(DTnyTemperatureTest, NumberFieldsTakeAMinusAndTheEditingKeys) {
  DTny& w = window();
  press(w.ucButtH5);
  for (const int position : {6, 7}) {
    SCOPED_TRACE(position);
    w.List2.setListIndex(position);
    const int slot = position;
    // The whole value selected and typed over.
    w.Rtbc.setSelStart(0);
    w.Rtbc.setSelLength(int(w.Rtbc.Text().size()));
    QTest::keyClicks(&w.Rtbc, u"-114.1"_s);
    EXPECT_EQ(w.EditValues.value(slot), u"-114.1"_s);
    // Backspace takes off the last digits; a letter and a second minus are refused.
    QTest::keyClick(&w.Rtbc, Qt::Key_Backspace);
    QTest::keyClick(&w.Rtbc, Qt::Key_Backspace);
    QTest::keyClicks(&w.Rtbc, u"x-5"_s);
    EXPECT_EQ(w.EditValues.value(slot), u"-1145"_s);
    // Delete and the arrows: the sign goes, and comes back only at the start.
    QTest::keyClick(&w.Rtbc, Qt::Key_Home);
    QTest::keyClick(&w.Rtbc, Qt::Key_Delete);
    EXPECT_EQ(w.EditValues.value(slot), u"1145"_s);
    QTest::keyClick(&w.Rtbc, Qt::Key_Right);
    QTest::keyClicks(&w.Rtbc, u"-"_s);
    QTest::keyClick(&w.Rtbc, Qt::Key_Left);
    QTest::keyClicks(&w.Rtbc, u"-"_s);
    EXPECT_EQ(w.EditValues.value(slot), u"-1145"_s);
  }
  press(w.ucButtH8);
  EXPECT_EQ(storedRows()[0].at(u"熔点"_s), u"-1145"_s);
  EXPECT_EQ(storedRows()[0].at(u"沸点"_s), u"-1145"_s);
}

// Two reference windows edit one record: the later save is told the record changed, shows it
// as it is now, and the earlier save stands.
TEST_F(DTnyWindowTest, ASaveDoesNotOverwriteAnotherWindowsSave) {
  DTny& first = window();
  // The other window, of a registry of its own.
  forms::FormRegistry others;
  defineRefdataWindows(others);
  DTny& second = *others.touch<DTny>(QString::fromLatin1(DTny::kFormName));
  second.Show();
  press(first.ucButtH5);
  press(second.ucButtH5);
  ASSERT_EQ(second.EditValues.value(1), u"硫酸铜晶体；胆矾"_s);

  first.List2.setListIndex(1);
  first.Rtbc.setText(u"五水硫酸铜"_s);
  press(first.ucButtH8);
  second.List2.setListIndex(2);
  second.Rtbc.setText(u"blue vitriol"_s);
  press(second.ucButtH8);

  const std::vector<std::pair<QString, QString>> said = {
      {kTitleText, u"资料已成功更新！"_s},
      {kTitleText,
       u"此记录已在其他窗口中被修改，您的更改没有保存。现在显示的是该记录的最新内容。"_s}};
  EXPECT_EQ(boxes(), said);
  std::map<QString, QString> row = storedRows()[0];
  EXPECT_EQ(row.at(u"中文名称"_s), u"五水硫酸铜"_s);
  EXPECT_EQ(row.at(u"英文名称"_s), u"copper(II) sulfate pentahydrate"_s);
  EXPECT_EQ(second.EditValues.value(1), u"五水硫酸铜"_s);
  EXPECT_EQ(second.Rtbc.Text(), u"copper(II) sulfate pentahydrate"_s);

  // Typed again over the record as it is now, the save goes through with both changes.
  second.Rtbc.setText(u"blue vitriol"_s);
  press(second.ucButtH8);
  EXPECT_EQ(boxes().back(), std::pair(kTitleText, u"资料已成功更新！"_s));
  row = storedRows()[0];
  EXPECT_EQ(row.at(u"中文名称"_s), u"五水硫酸铜"_s);
  EXPECT_EQ(row.at(u"英文名称"_s), u"blue vitriol"_s);
  // The first window's panel still shows what it read: its next save is stopped in turn.
  press(first.ucButtH8);
  EXPECT_EQ(boxes().back().second, said.back().second);
  EXPECT_EQ(storedRows()[0].at(u"英文名称"_s), u"blue vitriol"_s);
  others.End();
}

TEST_F(DTnyWindowTest, SaveAndAddCheckTheirFieldsAndWriteWholeRows) {
  DTny& w = window();
  press(w.ucButtH5);  // the first record
  press(w.ucButtH11);
  press(w.ucButtH8);
  press(w.ucButtH10);
  w.List2.setListIndex(1);
  w.Rtbc.setText(u"   "_s);
  w.List2.setListIndex(22);
  w.Rtbc.setText(u"B"_s);
  press(w.ucButtH8);
  // Pasted text is not filtered, but a 目录 outside the tree's groups is refused.
  w.List2.setListIndex(1);
  w.Rtbc.setText(u"硫酸铜"_s);
  w.List2.setListIndex(22);
  desktop.clipboard.setText(u"b"_s);
  press(w.ucButtH2);
  press(w.ucButtH10);
  const QString required = u"中文名称、目录是必须输入项，不能为空或空格！"_s;
  const QString catalogue = u"目录只能是一个大写字母A～Z，或“中学常见物质”！"_s;
  const std::vector<std::pair<QString, QString>> refused = {{kTitleText, required},
                                                            {u"Corvane"_s, required},
                                                            {kTitleText, required},
                                                            {u"Corvane"_s, catalogue}};
  EXPECT_EQ(boxes(), refused);
  ASSERT_EQ(storedRows().size(), 8u);
  EXPECT_EQ(storedRows()[0].at(u"中文名称"_s), u"硫酸铜晶体；胆矾"_s);

  // A save writes every slot, untrimmed, and drops the picture the panel no longer holds.
  desktop.messageBoxes.shown.clear();
  w.Rtbc.setText(u"B"_s);
  w.List2.setListIndex(1);
  w.Rtbc.setText(u" 硫酸铜 "_s);
  press(w.ucButtH8, 2);
  EXPECT_EQ(boxes(),
            (std::vector<std::pair<QString, QString>>{{kTitleText, u"资料已成功更新！"_s}}));
  std::map<QString, QString> row = storedRows()[0];
  EXPECT_EQ(row.at(u"中文名称"_s), u" 硫酸铜 "_s);
  EXPECT_EQ(row.at(u"目录"_s), u"B"_s);
  EXPECT_EQ(row.at(u"化学式"_s), u""_s);
  EXPECT_TRUE(storedPictures(0).empty());

  // An add stores a new row with its own ID; the panel stays on the record it showed.
  desktop.messageBoxes.shown.clear();
  press(w.ucButtH10);
  press(w.ucButtH10);
  EXPECT_EQ(boxes().back(), std::pair(kTitleText, u"新增资料已成功保存！"_s));
  const auto rows = storedRows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[8].at(u"中文名称"_s), u" 硫酸铜 "_s);
  EXPECT_NE(rows[8].at(u"ID"_s), rows[9].at(u"ID"_s));
  press(w.ucButtH13);
  EXPECT_EQ(w.EditValues.value(1), u"氨"_s);
}

TEST_F(DTnyWindowTest, SaveWithoutACurrentRecordWritesNothing) {
  DTny& w = window();
  press(w.ucButtH5);
  press(w.ucButtH12);  // before the first record
  desktop.messageBoxes.shown.clear();
  press(w.ucButtH8);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, kTitleText);
  EXPECT_NE(boxes()[0].second, u"资料已成功更新！"_s);
  EXPECT_EQ(storedRows()[0].at(u"中文名称"_s), u"硫酸铜晶体；胆矾"_s);
}

TEST_F(DTnyWindowTest, PicturesCopyPasteSaveAndLoad) {
  DTny& w = window();
  w.Combo2.setText(u"苯"_s);
  w.SearchRecords();
  const QByteArray benzene = fixtureRows()[3].picture;
  ASSERT_EQ(w.imgBox.PictureData().bytes(), benzene);

  // Copy puts the picture's own bytes on the clipboard; the picture frame sits round it.
  press(w.ucCopypic, 2);
  EXPECT_EQ(desktop.clipboard.held.bytes(), benzene);
  press(w.seePic);
  Q_EMIT w.imgBox.Click();
  Q_EMIT w.imgBox.Click();
  EXPECT_TRUE(w.Shape1.isVisibleTo(&w));
  const int pixel = forms::pixelsToTwipsX(1);
  EXPECT_NEAR(w.Shape1.Left(), w.imgBox.Left() - 5, pixel);
  EXPECT_NEAR(w.Shape1.Left() + w.Shape1.Width(), w.imgBox.Left() + w.imgBox.Width(), pixel);

  // Saving writes the same bytes; a cancelled dialog writes nothing.
  const QString saved = inFolder(u"benzene.wmf"_s);
  desktop.dialogs.fileAnswers.push_back(saved);
  press(w.ucSavepic);
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), benzene);
  EXPECT_EQ(desktop.dialogs.fileFilters.back(),
            u"png文件|*.png|wmf文件|*.wmf|emf文件|*.emf|bmp文件|*.bmp|所有文件|*.*"_s);
  press(w.ucSavepic);  // cancelled
  EXPECT_EQ(desktop.dialogs.saveStartNames, (std::vector<QString>{u""_s, saved}));

  // Paste shows another picture and stores nothing.
  const QByteArray red = squarePicture(0xFFC02020);
  desktop.clipboard.setPicture(pictures::Picture::fromBytes(red));
  press(w.ucPasepic);
  EXPECT_EQ(w.imgBox.PictureData().bytes(), red);
  EXPECT_EQ(storedPictures(3).front().data, benzene);

  // The editing panel: a cancelled load keeps the picture; a loaded one replaces the stored
  // picture in place.
  press(w.ucButtH5);
  ASSERT_EQ(w.Image1.PictureData().bytes(), benzene);
  press(w.ucButtH15);
  EXPECT_EQ(w.Image1.PictureData().bytes(), benzene);
  const QString redFile = inFolder(u"red.png"_s);
  QFile out(redFile);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(red);
  out.close();
  desktop.dialogs.fileAnswers.push_back(redFile);
  press(w.ucButtH15);
  EXPECT_EQ(w.Image1.PictureData().bytes(), red);
  press(w.ucButtH8);
  const std::vector<db::AttachedFile> stored = storedPictures(3);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front().data, red);
  // The save dialog now starts from the loaded file.
  desktop.dialogs.fileAnswers.push_back({});
  press(w.ucSavepic);
  EXPECT_EQ(desktop.dialogs.saveStartNames.back(), redFile);
}

TEST_F(DTnyWindowTest, CopiesTheShownRecordIntoTheDocumentAndEmptiesTheClipboard) {
  DTny& w = window();
  w.Combo2.setText(u"氨"_s);
  w.SearchRecords();
  desktop.clipboard.setText(u"before"_s);
  press(w.ucButtH6, 2);
  EXPECT_TRUE(desktop.clipboard.heldText.isEmpty());
  const QString text = wordProcessor->running().activeDocument().content().text();
  EXPECT_TRUE(text.startsWith(u"【CAS登录号】\r【中文名称】氨\r【英文名称】\r【 化学式 】NH3\r"_s))
      << text.toStdString();
}

TEST_F(DTnyWindowTest, HideKeepsEverythingAndCloseUnloads) {
  DTny& w = window();
  w.Combo2.setText(u"氨"_s);
  w.SearchRecords();
  press(w.ucButtH4, 2);
  EXPECT_FALSE(w.isVisible());
  DTny& again = window();
  EXPECT_EQ(&again, &w);
  EXPECT_TRUE(again.RTB.Text().contains(u"氨"_s));
  press(again.ucButtH7);
  settle();
  EXPECT_EQ(shell::find<DTny>(), nullptr);
}

// The tool bar's reference button is live and brings the window up.
TEST_F(DTnyWindowTest, ToolBarButtonShowsTheWindow) {
  shell::Tools* bar = shell::touch<shell::Tools>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ucButtH9.isEnabled());
  Q_EMIT bar->ucButtH9.MouseDown(2, 0, 1, 1);
  DTny* shown = shell::find<DTny>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
}

class DTnyEmptyTest : public DTnyTest {
 protected:
  DTnyEmptyTest() : DTnyTest({}) {}
};

TEST_F(DTnyEmptyTest, EmptyTableFindsNothingAndOpensNoPanel) {
  DTny& w = window();
  w.Combo2.setText(u"硫"_s);
  w.SearchRecords();
  EXPECT_EQ(w.RTB.Text(), u"报谦！数据库中没有您要检索的物质。"_s);
  w.TreeNodeClicked(&w.tvwTR.Nodes().Item(u"IDnum"_s));
  EXPECT_EQ(w.tvwTR.Nodes().Item(u"IDnum"_s).Children(), 0);
  press(w.ucButtH5);
  EXPECT_FALSE(w.Frame5.isVisibleTo(&w));
  w.MoveRecord(DTny::Step::Next);
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1], std::pair(kTitleText, u"已经到达最后一条记录。"_s));
}

class DTnyOpenTest : public DTnyTest {};

TEST_F(DTnyOpenTest, AMissingOrForeignFileDisablesTheWindow) {
  QFile::remove(bookPath());
  DTny& w = window();
  EXPECT_EQ(boxes(), (std::vector<std::pair<QString, QString>>{
                         {kTitleText, u"资料文件（book.VOK）不存在,请与作者联系取得此文件!"_s}}));
  EXPECT_FALSE(w.Frame1.isEnabled());
  EXPECT_TRUE(w.ucButtH7.isEnabled());
  EXPECT_EQ(w.tvwTR.Nodes().Count(), 0);
  press(w.ucButtH7);
  settle();

  db::Database::create(bookPath(), u"another password"_s).close();
  desktop.messageBoxes.shown.clear();
  window();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(boxes()[0].second.startsWith(u"未知的错误！"_s));
  EXPECT_TRUE(boxes()[0].second.endsWith(u"(3031)"_s)) << boxes()[0].second.toStdString();
}

}  // namespace
}  // namespace refdata
