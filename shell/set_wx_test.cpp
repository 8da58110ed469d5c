/*
 * Drives the settings dialog as a user would and checks four places where an action can leave a
 * trace: the controls, the settings store, engine::shared() and the recorded calls to the input
 * line. A test seeds the store and the shared state before open(), because open() takes the
 * snapshot of the shared state and the dialog fills itself from both. Answers for message boxes
 * and the colour picker are queued before the click that asks for them. OK and close are raised
 * through their Click signals, and settle() runs before a check that the dialog is gone.
 */
#include "shell/set_wx.h"

#include <QAbstractSlider>
#include <QTest>
#include <functional>

#include "engine/shared_state.h"
#include "shell/hlp.h"
#include "shell/set_wx_fixture.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace shell::set_wx_test {

// Every control shows its caption and tooltip; the font lists offer their choices.
TEST_F(SetWxTest, ControlsCarryTheirCaptionsAndTooltips) {
  SetWx& w = open();
  EXPECT_EQ(w.Caption(), u"功能设置"_s);
  struct Row {
    QString caption;
    QString tip;
    QString expectedCaption;
    QString expectedTip;
  };
  // These helpers put what the control holds beside what it should hold, so one loop can compare
  // check boxes, options, frames and push buttons alike. The option helper expects an empty
  // tooltip.
  const auto box = [](const forms::CheckBox& c, const QString& caption, const QString& tip) {
    return Row{c.Caption(), c.ToolTipText(), caption, tip};
  };
  const auto option = [](const forms::OptionButton& o, const QString& caption) {
    return Row{o.Caption(), o.ToolTipText(), caption, {}};
  };
  const auto frame = [](const forms::Frame& f, const QString& caption, const QString& tip = {}) {
    return Row{f.Caption(), f.ToolTipText(), caption, tip};
  };
  const auto button = [](const QPushButton& b, const QString& caption, const QString& tip = {}) {
    return Row{b.text(), b.toolTip(), caption, tip};
  };
  // Option5 and Option6 have captions broken by a picture: the option holds the first part and
  // Label6 or Label7 the rest. The rows join the two parts around the marker [图], which exists
  // only in this table and in no control.
  const Row rows[] = {
      frame(w.Frame1, u"提示窗口"_s),
      box(w.Check1, u"F1"_s, u"不显示F1帮助"_s),
      box(w.Check2, u"Shift"_s, u"不显示shift提示"_s),
      box(w.Check3, u"Ctrl"_s, u"不显示Ctrl提示"_s),
      box(w.Check4, u"Alt"_s, u"不显示Alt提示"_s),
      frame(w.Frame2, u"滚动速度"_s),
      option(w.Option1, u"1"_s),
      option(w.Option2, u"2"_s),
      option(w.Option3, u"3"_s),
      {w.Label1.Caption(), w.Label1.ToolTipText(), u"| | | | | | | | |"_s, {}},
      frame(w.Frame3, u"输入规则"_s),
      box(w.Check8, u"选项引导线"_s,
          u"选择后，在选择题题干后直接输入()或（）或[]即可自动添加引导线和括号"_s),
      box(w.Check9, u"选项格式化"_s, u"自动调整选项的格式"_s),
      frame(w.Frame4, u"输入窗口"_s),
      frame(w.Frame6, u"输入框样式"_s),
      {w.Text1.Text(), w.Text1.ToolTipText(), u"输入框样式:H2O"_s, u"输入框示例"_s},
      box(w.Check11, u"平面"_s, {}),
      option(w.Option4, u"默认"_s),
      {w.Label2.Caption(), {}, u"前景色"_s, {}},
      {w.Label3.Caption(), {}, u"背景色"_s, {}},
      frame(w.Frame7, u"输入框文字"_s),
      box(w.Check12, u"粗体"_s, {}),
      {{}, w.Combo1.ToolTipText(), {}, u"字体"_s},
      {{}, w.Combo2.ToolTipText(), {}, u"字号"_s},
      frame(w.Frame8, u"大小写规则"_s),
      box(w.Check19, u"按下CapsLock大写"_s, {}),
      frame(w.Frame9, u"上下标共存时的处理选择"_s),
      option(w.Option9, u"默认处理（适合打印输出,显示效果一般）"_s),
      {w.Option5.Caption() + u"[图]"_s + w.Label6.Caption(),
       {},
       u"双行合一处理类似[图]的常见情况（显示效果与打印效果均一般）"_s,
       {}},
      {w.Option6.Caption() + u"[图]"_s + w.Label7.Caption(),
       {},
       u"利用域处理类似[图]的常见情况（会增大行间距,显示很好,打印一般）"_s,
       {}},
      frame(w.Frame10, u"角标选项"_s),
      box(w.Check15, u"强化角标（加粗）"_s, {}),
      box(w.Check16, u"全角\"＋\"或半角\"+\""_s, {}),
      box(w.Check17, u"全角\"－\"或半角\"-\""_s, {}),
      frame(w.Frame11, u"反应条件设置"_s),
      box(w.Check18, u"以嵌入式插入文档"_s,
          u"以嵌入式图形插入,此功能也可在设置中进行设置并影响\"化学用语\"输入窗口"_s),
      button(w.Command3, u"重设环境"_s),
      frame(w.Frame12, u"杂项"_s),
      box(w.Check5, u"打开上次文档"_s, u"自动打开上次编辑的文档"_s),
      box(w.Check6, u"显示信息窗口"_s, u"显示提示信息窗口"_s),
      box(w.Check7, u"默认新建文档"_s, u"每次启动Corvane自动新建档"_s),
      box(w.Check10, u"所有窗口透明"_s, {}),
      box(w.Check13, u"列出最近文件数"_s, {}),
      box(w.Check14, u"启动Word时同时启动<Corvane>"_s, {}),
      frame(w.Frame13, u"Lumo工具"_s, u"Word中的Lumo工具，包括Lumo公式、Lumo试题、专用工具。"_s),
      button(w.Command4, u"添加"_s, u"重启程序后生效"_s),
      button(w.Command5, u"删除"_s, u"重启程序后生效"_s),
      {w.Command1.Caption(), {}, u"确定"_s, {}},
      {w.Command2.Caption(), {}, u"关闭"_s, {}},
  };
  // The trace names the row by its expected text, since a failure inside the loop would otherwise
  // not tell which control differs.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expectedCaption.toStdString() + r.expectedTip.toStdString());
    EXPECT_EQ(r.caption, r.expectedCaption);
    EXPECT_EQ(r.tip, r.expectedTip);
  }
  const auto items = [](const forms::ComboBox& c) {
    QStringList list;
    for (int i = 0; i < c.ListCount(); ++i) list << c.List(i);
    return list;
  };
  EXPECT_EQ(items(w.Combo1),
            (QStringList{u"Georgia"_s, u"Times New Roman"_s, u"黑体"_s, u"宋体"_s}));
  EXPECT_EQ(items(w.Combo2), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s}));
  // The [图] marker above proves nothing about the pictures themselves, so they are checked here,
  // and only for being present.
  EXPECT_FALSE(w.Image1.Picture().isNull());
  EXPECT_FALSE(w.Image2.Picture().isNull());
}

// What a control shows, as a row of a table: its name and its state as text.
using Shows = std::pair<const char*, QString>;

// The three helpers reduce a control to short text so that one table can hold them all: a check
// box gives its number, an option "set" or "-", and a colour unpadded hex, so 255 reads "ff" and
// black reads "0".
QString state(const forms::CheckBox& c) { return QString::number(c.Value()); }
QString state(const forms::OptionButton& o) { return o.Value() ? u"set"_s : u"-"_s; }
QString hex(desktop::ColorRef c) { return QString::number(c, 16); }

// The order here is a contract with the tables passed to expectStates(), which pairs rows by
// position. A row added or moved here has to be added or moved in the same place in those tables.
// "Text1 look" joins two properties: "0 bold" is appearance 0 with bold on, and plain "1" is
// appearance 1 without bold.
std::vector<Shows> controlStates(const SetWx& w) {
  return {{"Check1", state(w.Check1)},
          {"Check2", state(w.Check2)},
          {"Check3", state(w.Check3)},
          {"Check4", state(w.Check4)},
          {"Check8", state(w.Check8)},
          {"Check9", state(w.Check9)},
          {"Check5", state(w.Check5)},
          {"Check6", state(w.Check6)},
          {"Check7", state(w.Check7)},
          {"Check10", state(w.Check10)},
          {"Combo1", w.Combo1.Text()},
          {"Combo2", w.Combo2.Text()},
          {"Option1", state(w.Option1)},
          {"Option2", state(w.Option2)},
          {"Option3", state(w.Option3)},
          {"Check11", state(w.Check11)},
          {"Check12", state(w.Check12)},
          {"Label4", hex(w.Label4.BackColor())},
          {"Label5", hex(w.Label5.BackColor())},
          {"Text1 font", w.Text1.FontName() + u' ' + QString::number(w.Text1.FontSize())},
          {"Text1 colours", hex(w.Text1.ForeColor()) + u" on "_s + hex(w.Text1.BackColor())},
          {"Text1 look",
           QString::number(w.Text1.Appearance()) + (w.Text1.FontBold() ? u" bold"_s : u""_s)},
          {"zuTx10", w.zuTx10.Text()},
          {"Check13", state(w.Check13)},
          {"Option9", state(w.Option9)},
          {"Option5", state(w.Option5)},
          {"Option6", state(w.Option6)},
          {"Check14", state(w.Check14)},
          {"Check19", state(w.Check19)},
          {"Check18", state(w.Check18)}};
}

// The size check has to be an ASSERT, as the loop indexes both vectors by the length of the first.
// In a helper it leaves only this function, so the calling test still runs its later checks.
void expectStates(const SetWx& w, const std::vector<Shows>& expected) {
  const std::vector<Shows> actual = controlStates(w);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(actual[i], expected[i]);
  }
}

// A fresh store: the dialog shows the program's defaults, changes no shared state, stores
// nothing and leaves the input line alone; the preview runs at its form speed.
TEST_F(SetWxTest, FreshStoreShowsTheDefaultsAndStoresNothing) {
  SetWx& w = open();
  // Nothing is stored, so these are the defaults. Check6 and Check19 are ticked because they show
  // the opposite of a setting that is off. Check13 is ticked because the count beside it is 4 and
  // not 0. No speed option is set, as the default of 100 ms is none of their 80, 50 and 20.
  expectStates(w, {{"Check1", u"0"_s},
                   {"Check2", u"0"_s},
                   {"Check3", u"0"_s},
                   {"Check4", u"0"_s},
                   {"Check8", u"1"_s},
                   {"Check9", u"1"_s},
                   {"Check5", u"0"_s},
                   {"Check6", u"1"_s},
                   {"Check7", u"0"_s},
                   {"Check10", u"0"_s},
                   {"Combo1", u"Times New Roman"_s},
                   {"Combo2", u"11"_s},
                   {"Option1", u"-"_s},
                   {"Option2", u"-"_s},
                   {"Option3", u"-"_s},
                   {"Check11", u"0"_s},
                   {"Check12", u"0"_s},
                   {"Label4", u"0"_s},
                   {"Label5", u"ffffff"_s},
                   {"Text1 font", u"Times New Roman 11"_s},
                   {"Text1 colours", u"0 on ffffff"_s},
                   {"Text1 look", u"1"_s},
                   {"zuTx10", u"4"_s},
                   {"Check13", u"1"_s},
                   {"Option9", u"set"_s},
                   {"Option5", u"-"_s},
                   {"Option6", u"-"_s},
                   {"Check14", u"0"_s},
                   {"Check19", u"1"_s},
                   {"Check18", u"1"_s}});
  expectSharedStateUntouched();
  EXPECT_TRUE(storedKeys().isEmpty());
  EXPECT_TRUE(line.log.isEmpty());
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_TRUE(w.Timer1().isActive());
  EXPECT_EQ(w.Timer1().interval(), 100);
  // The bar counts downwards: position 9 stands for a count of 0. It rests there although zuTx10
  // shows 4, since the load does not move it to the stored count.
  EXPECT_EQ(w.VScroll1.Value(), 9);
}

// Stored values and the shared state fill the controls and nothing else: no shared variable
// changes, nothing is stored again and the input line keeps its look.
TEST_F(SetWxTest, StoredValuesFillTheControlsAndNothingElse) {
  // The key hints and the transparency reach the dialog through the shared state, not through the
  // store, so they are set here. This has to happen before open(), which fills the controls.
  engine::SharedState& s = engine::shared();
  s.ShowF1Hint = true;
  s.ShowAltHint = true;
  s.TransparentWindows = true;
  // "00" and " 2" are unusual spellings on purpose. They read as 0 and 2, but a dialog that wrote
  // them back would leave "0" and "2", which the checks on the stored text below would notice.
  const std::pair<const char*, const char*> values[] = {
      {"Yindaoxian", "False"}, {"ABCDgeshiH", "False"}, {"DocOpen", "True"},
      {"WordMsgon", "True"},   {"CreatDoc", "True"},    {"Tefont", "宋体"},
      {"Tefontsize", "14"},    {"IntervalD", "50"},     {"TeAppearance", "00"},
      {"TefontCT", "True"},    {"TeforColor", "255"},   {"TeforBacColor", "65535"},
      {"WorkDocZj", "0"},      {"SO42", " 2"},          {"Load_hx", "1"},
      {"CapsLocKn", "False"},  {"fytj_IL", "False"}};
  for (const auto& [key, value] : values) store(QString::fromUtf8(key), QString::fromUtf8(value));

  SetWx& w = open();
  // Some rows turn the stored value round. WordMsgon "True" leaves Check6 at 0, CapsLocKn "False"
  // ticks Check19, and a TeAppearance of 0 ticks Check11, the flat look. The colours are stored in
  // decimal and shown in hex, so 65535 becomes "ffff".
  expectStates(w, {{"Check1", u"1"_s},
                   {"Check2", u"0"_s},
                   {"Check3", u"0"_s},
                   {"Check4", u"1"_s},
                   {"Check8", u"0"_s},
                   {"Check9", u"0"_s},
                   {"Check5", u"1"_s},
                   {"Check6", u"0"_s},
                   {"Check7", u"1"_s},
                   {"Check10", u"1"_s},
                   {"Combo1", u"宋体"_s},
                   {"Combo2", u"14"_s},
                   {"Option1", u"-"_s},
                   {"Option2", u"set"_s},
                   {"Option3", u"-"_s},
                   {"Check11", u"1"_s},
                   {"Check12", u"1"_s},
                   {"Label4", u"ff"_s},
                   {"Label5", u"ffff"_s},
                   {"Text1 font", u"宋体 14"_s},
                   {"Text1 colours", u"ff on ffff"_s},
                   {"Text1 look", u"0 bold"_s},
                   {"zuTx10", u"0"_s},
                   {"Check13", u"0"_s},
                   {"Option9", u"-"_s},
                   {"Option5", u"-"_s},
                   {"Option6", u"set"_s},
                   {"Check14", u"1"_s},
                   {"Check19", u"1"_s},
                   {"Check18", u"0"_s}});
  expectSharedStateUntouched();
  // The raw text is compared, not the number it stands for, so even a rewrite with an equal value
  // would fail here.
  EXPECT_EQ(stored(u"TeAppearance"_s), u"00"_s);
  EXPECT_EQ(stored(u"SO42"_s), u" 2"_s);
  EXPECT_TRUE(line.log.isEmpty());
  EXPECT_EQ(w.Timer1().interval(), 50);
}

// One value that its control cannot take stops the filling there, with one warning; the
// controls after it keep their form values and the dialog stays open.
TEST_F(SetWxTest, AStoredValueThatDoesNotFitStopsTheFillingThere) {
  struct Case {
    const char* key;
    const char* value;
    std::function<bool(const SetWx&)> filledBefore;  // a control filled before the failure
    std::function<bool(const SetWx&)> leftAfter;     // one after it, at its form value
  };
  // Each row pins one place in the filling order from both sides. With WorkDocZj "many", the bold
  // sample is already there, but zuTx10 stays empty and Option9 stays set although SO42 is stored
  // as 1. "5" for Load_hx and "2" for TeAppearance show that a valid number can still be refused.
  const Case cases[] = {
      {"Load_hx", "5", [](const SetWx& w) { return w.Option5.Value(); },
       [](const SetWx& w) { return w.Check19.Value() == 0 && w.Check18.Value() == 0; }},
      {"WorkDocZj", "many", [](const SetWx& w) { return w.Text1.FontBold(); },
       [](const SetWx& w) { return w.zuTx10.Text().isEmpty() && w.Option9.Value(); }},
      {"TeforColor", "red", [](const SetWx& w) { return w.Check12.Value() == 1; },
       [](const SetWx& w) { return w.Text1.FontSize() != 14; }},
      {"TeAppearance", "2", [](const SetWx& w) { return w.Label5.BackColor() == 0xFFFFFF; },
       [](const SetWx& w) { return w.zuTx10.Text().isEmpty(); }},
      {"Yindaoxian", "sometimes", [](const SetWx& w) { return w.Check1.Value() == 1; },
       [](const SetWx& w) { return w.Combo1.Text().isEmpty() && w.Check8.Value() == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The seeds differ from the controls' form values, so a control that was reached can be told
    // from one that was not. CapsLocKn "False", for example, would tick Check19, so a 0 there
    // means that the filling stopped earlier.
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    engine::shared().ShowF1Hint = true;
    store(u"Tefontsize"_s, u"14"_s);
    store(u"TefontCT"_s, u"True"_s);
    store(u"SO42"_s, u"1"_s);
    store(u"CapsLocKn"_s, u"False"_s);
    store(u"fytj_IL"_s, u"True"_s);
    store(QString::fromUtf8(c.key), QString::fromUtf8(c.value));
    // The recorded boxes pile up over the cases, and the warning appears while the dialog opens.
    // Clearing them just before open() makes the count of one belong to this case alone.
    desktop.messageBoxes.shown.clear();
    SetWx& w = open();
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes.shown[0].prompt,
              u"您曾安装过《Corvane》，请按下“重设环境”更新设置！"_s);
    EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbExclamation);
    EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
    EXPECT_TRUE(c.filledBefore(w));
    EXPECT_TRUE(c.leftAfter(w));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(find<SetWx>(), &w);
    // The next case needs a dialog filled from its own values, so this one has to be gone before
    // open() runs again.
    w.Unload();
    settle();
  }
}

// The look, the index choice and the count are stored as they change; the rest waits for OK,
// which restyles the input line from the store before and after writing, in this order.
TEST_F(SetWxTest, ImmediateWritesComeFirstAndOkWritesTheRestInOrder) {
  SetWx& w = open();
  w.Check11.click();
  EXPECT_EQ(storedKeys(), QStringList{u"TeAppearance"_s});
  // The answer is queued first because the press asks for the colour before it returns. The right
  // button is used here and the left one in the swatch test: both open the picker.
  desktop.dialogs.colorAnswers.push_back(0x0000FF);
  QTest::mousePress(&w.Label4, Qt::RightButton);
  EXPECT_EQ(storedKeys(), (QStringList{u"TeAppearance"_s, u"TeforColor"_s}));
  w.Option5.click();
  // One step takes the bar from 9 to 8, which is a count of 1. The clicks and texts that follow it
  // wait for OK, so the key list below still has four entries.
  w.VScroll1.triggerAction(QAbstractSlider::SliderSingleStepSub);
  w.Check1.click();
  w.Check12.click();
  w.Option3.click();
  w.Combo1.setText(u"黑体"_s);
  w.Combo2.setText(u"13"_s);
  EXPECT_EQ(storedKeys(),
            (QStringList{u"TeAppearance"_s, u"TeforColor"_s, u"SO42"_s, u"WorkDocZj"_s}));
  EXPECT_EQ(line.log, (QStringList{u"appearance=0"_s, u"fore=255"_s}));
  EXPECT_FALSE(engine::shared().ShowF1Hint);

  line.log.clear();
  // Command1 is a ucButtH and not a QPushButton, so the test raises its Click signal itself
  // instead of calling click().
  Q_EMIT w.Command1.Click();
  // A key keeps the place of its first write. The four keys stored before OK therefore stay in
  // front, and the order in which OK writes can be read from TefontCT onwards.
  EXPECT_EQ(storedKeys(),
            (QStringList{u"TeAppearance"_s, u"TeforColor"_s, u"SO42"_s,       u"WorkDocZj"_s,
                         u"TefontCT"_s,     u"fytj_IL"_s,    u"CapsLocKn"_s,  u"F1A"_s,
                         u"Tefont"_s,       u"Tefontsize"_s, u"ShiftA"_s,     u"CtrlA"_s,
                         u"AltA"_s,         u"IntervalD"_s,  u"DocOpen"_s,    u"CreatDoc"_s,
                         u"WordMsgon"_s,    u"Yindaoxian"_s, u"ABCDgeshiH"_s, u"formTM"_s,
                         u"Load_hx"_s}));
  // WordMsgon and CapsLocKn are "False" because their boxes, Check6 and Check19, are ticked.
  // IntervalD is the 20 ms of Option3, and WorkDocZj is still the 1 from the scroll bar.
  const std::pair<const char*, const char*> written[] = {
      {"TeAppearance", "0"},  {"TeforColor", "255"},  {"SO42", "1"},          {"WorkDocZj", "1"},
      {"TefontCT", "True"},   {"fytj_IL", "True"},    {"CapsLocKn", "False"}, {"F1A", "True"},
      {"Tefont", "黑体"},     {"Tefontsize", "13"},   {"ShiftA", "False"},    {"CtrlA", "False"},
      {"AltA", "False"},      {"IntervalD", "20"},    {"DocOpen", "False"},   {"CreatDoc", "False"},
      {"WordMsgon", "False"}, {"Yindaoxian", "True"}, {"ABCDgeshiH", "True"}, {"formTM", "False"},
      {"Load_hx", "0"}};
  for (const auto& [key, value] : written) {
    SCOPED_TRACE(key);
    EXPECT_EQ(stored(QString::fromUtf8(key)), QString::fromUtf8(value));
  }
  // First with the font as stored before OK, then with the new one; the focus last.
  EXPECT_EQ(line.log,
            (QStringList{u"apply Times New Roman 11 bold=0 appearance=0 fore=255 back=16777215"_s,
                         u"bold=1"_s, u"apply 黑体 13 bold=1 appearance=0 fore=255 back=16777215"_s,
                         u"focus"_s}));
  const engine::SharedState& s = engine::shared();
  EXPECT_TRUE(s.ShowF1Hint);
  EXPECT_EQ(s.HintScrollInterval, 20);
  EXPECT_EQ(s.StackedIndexMode, 1);
  EXPECT_EQ(s.RecentFileCount, 1);
  settle();
  EXPECT_EQ(find<SetWx>(), nullptr);
}

// Closing stores nothing more and takes back nothing already stored.
TEST_F(SetWxTest, CloseStoresNothingMore) {
  // Starting from true makes Check1 open ticked, so the click below clears it. Check10 starts
  // clear and gets ticked. Had closing taken either box over, one of the two shared flags checked
  // at the end would have flipped.
  engine::shared().ShowF1Hint = true;
  SetWx& w = open();
  w.Check11.click();
  w.Check1.click();
  w.Check10.click();
  Q_EMIT w.Command2.Click();
  settle();
  EXPECT_EQ(find<SetWx>(), nullptr);
  // The look was stored by the click on Check11 itself, so closing neither adds to it nor undoes
  // it.
  EXPECT_EQ(storedKeys(), QStringList{u"TeAppearance"_s});
  EXPECT_EQ(stored(u"TeAppearance"_s), u"0"_s);
  EXPECT_TRUE(engine::shared().ShowF1Hint);
  EXPECT_FALSE(engine::shared().TransparentWindows);
  EXPECT_EQ(line.log, QStringList{u"appearance=0"_s});
}

// "默认" stores the default look at once and applies it; the dialog's controls keep what they
// showed, so OK stores their bold and size again.
TEST_F(SetWxTest, DefaultLookThenOk) {
  // Every seeded value differs from the default look, so each of the five writes made by the click
  // can be seen as a change.
  store(u"Tefontsize"_s, u"14"_s);
  store(u"TefontCT"_s, u"True"_s);
  store(u"TeforColor"_s, u"255"_s);
  store(u"TeforBacColor"_s, u"0"_s);
  store(u"TeAppearance"_s, u"0"_s);
  SetWx& w = open();
  line.log.clear();

  w.Option4.click();
  EXPECT_EQ(stored(u"TeforBacColor"_s), u"16777215"_s);
  // This colour is negative because it is stored as a signed 32-bit decimal. The recorder casts
  // colours to qint32 too, so the log and the store show the same text.
  EXPECT_EQ(stored(u"TeforColor"_s), u"-2147483630"_s);
  EXPECT_EQ(stored(u"TefontCT"_s), u"False"_s);
  EXPECT_EQ(stored(u"TeAppearance"_s), u"1"_s);
  EXPECT_EQ(stored(u"Tefontsize"_s), u"11"_s);
  EXPECT_EQ(line.log, QStringList{u"apply Times New Roman 11 bold=0 appearance=1 fore=-2147483630 "
                                  u"back=16777215"_s});
  EXPECT_EQ(w.Check11.Value(), 1);
  EXPECT_EQ(w.Check12.Value(), 1);
  EXPECT_EQ(w.Combo2.Text(), u"14"_s);
  EXPECT_EQ(w.Label4.BackColor(), 255u);
  EXPECT_EQ(w.Text1.Appearance(), 0);
  EXPECT_FALSE(w.Option4.Value());  // up again, ready for another click

  // OK writes bold and size from the controls, which still show the look from before the click, so
  // "True" and 14 come back. It does not write the colours or the appearance, so those keep their
  // defaults.
  Q_EMIT w.Command1.Click();
  EXPECT_EQ(stored(u"TefontCT"_s), u"True"_s);
  EXPECT_EQ(stored(u"Tefontsize"_s), u"14"_s);
  EXPECT_EQ(stored(u"TeforBacColor"_s), u"16777215"_s);
  EXPECT_EQ(stored(u"TeforColor"_s), u"-2147483630"_s);
  EXPECT_EQ(stored(u"TeAppearance"_s), u"1"_s);
  // The last entry is the focus call. The one before it is the second restyling, made after OK has
  // written, and so it carries size 14 and bold.
  EXPECT_EQ(line.log.last(2).first(),
            u"apply Times New Roman 14 bold=1 appearance=1 fore=-2147483630 back=16777215"_s);
}

// The store has to be fresh here: in the test above the keys already exist, and their places would
// show the order of the seeding instead of the order of the click.
TEST_F(SetWxTest, DefaultLookStoresItsValuesInOrder) {
  open().Option4.click();
  EXPECT_EQ(storedKeys(), (QStringList{u"TeforBacColor"_s, u"TeforColor"_s, u"TefontCT"_s,
                                       u"TeAppearance"_s, u"Tefontsize"_s}));
}

// The size stored by OK is the leading number of Combo2's text, rounded half to even; text
// without a usable size keeps the size the dialog had, never 0.
TEST_F(SetWxTest, FontSizeIsTheLeadingNumberOrTheSizeBefore) {
  struct Case {
    QString stored;  // empty: none
    QString typed;
    QString written;
  };
  // 12.5 goes down to 12 and 13.5 up to 14, as a half goes to the even neighbour. "9 号" gives 9,
  // since text after the number is ignored. "1e9" is read whole and refused as too large, not cut
  // to 1. Zero, a negative number, plain words and empty text fall back to the loaded size: the
  // stored one, or 11 when none is stored.
  const Case cases[] = {{u""_s, u"12.6"_s, u"13"_s}, {u""_s, u"12.5"_s, u"12"_s},
                        {u""_s, u"13.5"_s, u"14"_s}, {u""_s, u"9 号"_s, u"9"_s},
                        {u""_s, u"大号"_s, u"11"_s}, {u"12"_s, u"大号"_s, u"12"_s},
                        {u""_s, u"0"_s, u"11"_s},    {u"16"_s, u"-3"_s, u"16"_s},
                        {u""_s, u"1e9"_s, u"11"_s},  {u"16"_s, u""_s, u"16"_s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // OK in the case before wrote a size to the store and may have changed the shared state. Both
    // are reset, or the fallback would be the last case's size instead of this one's.
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    engine::shared() = engine::SharedState{};
    if (!c.stored.isEmpty()) store(u"Tefontsize"_s, c.stored);
    SetWx& w = open();
    w.Combo2.setText(c.typed);
    Q_EMIT w.Command1.Click();
    settle();
    EXPECT_EQ(stored(u"Tefontsize"_s), c.written);
  }
}

// A stored speed other than the three is kept: no option is set, the preview runs at the form's
// 100 ms, and OK stores the speed again unless the user picks one.
TEST_F(SetWxTest, ScrollSpeedIsKeptUnlessOneIsPicked) {
  // The option is held as a pointer to member because the table is built before any dialog exists;
  // it is bound to the open dialog when it is clicked. A null pointer means that the user picks
  // nothing.
  struct Case {
    QString stored;  // empty: none
    forms::OptionButton SetWx::*picked;
    int previewMs;
    QString written;
  };
  // The written value follows the loaded one until an option is clicked: 100 stays 100 untouched,
  // but becomes 50 with Option2, and a stored 80 becomes 20 with Option3.
  const Case cases[] = {{u"100"_s, nullptr, 100, u"100"_s},
                        {u""_s, nullptr, 100, u"100"_s},
                        {u"20"_s, nullptr, 20, u"20"_s},
                        {u"100"_s, &SetWx::Option2, 50, u"50"_s},
                        {u"80"_s, &SetWx::Option3, 20, u"20"_s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    engine::shared() = engine::SharedState{};
    if (!c.stored.isEmpty()) store(u"IntervalD"_s, c.stored);
    SetWx& w = open();
    if (c.stored == u"100"_s || c.stored.isEmpty()) {
      EXPECT_FALSE(w.Option1.Value() || w.Option2.Value() || w.Option3.Value());
    }
    if (c.picked) (w.*c.picked).click();
    EXPECT_EQ(w.Timer1().interval(), c.previewMs);
    Q_EMIT w.Command1.Click();
    settle();
    EXPECT_EQ(stored(u"IntervalD"_s), c.written);
  }
}

// "显示信息窗口" and "按下CapsLock大写" show their settings inverted.
TEST_F(SetWxTest, InvertedSwitchesAreStoredInverted) {
  for (const bool tick : {true, false}) {
    SCOPED_TRACE(tick);
    SetWx& w = open();
    // setValue() fixes the state outright, where a click would only flip what was loaded. The
    // second pass opens with what the first one stored, so the result must not depend on it.
    w.Check6.setValue(tick ? 1 : 0);
    w.Check19.setValue(tick ? 1 : 0);
    Q_EMIT w.Command1.Click();
    settle();
    EXPECT_EQ(stored(u"WordMsgon"_s), tick ? u"False"_s : u"True"_s);
    EXPECT_EQ(stored(u"CapsLocKn"_s), tick ? u"False"_s : u"True"_s);
    EXPECT_EQ(engine::shared().RememberMinimizeAction, !tick);
    EXPECT_EQ(engine::shared().AutoUpperCase, !tick);
  }
}

// The reset deletes the section and then the program's store, and says whether the store went:
// another section keeps it, though the settings are gone all the same.
TEST_F(SetWxTest, ResetSaysWhetherTheWholeStoreWent) {
  const QString app = u"Corvane"_s;
  for (const bool otherSection : {false, true}) {
    SCOPED_TRACE(otherSection);
    store(u"Tefont"_s, u"宋体"_s);
    if (otherSection) settings::userStore().save(app, u"Other"_s, u"k"_s, u"v"_s);
    // With "Other" present the call returns false, yet the next check finds the settings gone: the
    // result tells about the whole store, not about the section "VOK".
    EXPECT_EQ(userSetHJ(), !otherSection);
    EXPECT_EQ(stored(u"Tefont"_s), u"(none)"_s);
    EXPECT_EQ(settings::userStore().sections(app),
              otherSection ? QStringList{u"Other"_s} : QStringList{});
    // Removing the last section this way empties the store without deleting it, which is why the
    // first call after the loop still has something to delete.
    settings::userStore().remove(app, u"Other"_s);
  }
  EXPECT_TRUE(userSetHJ());   // the emptied store goes now
  EXPECT_FALSE(userSetHJ());  // and then there is nothing to delete
}

// Answering No must leave the stored font alone and show nothing further; answering Yes deletes
// the settings and leaves the dialog open. Each answer is set before its click, because the click
// asks at once.
TEST_F(SetWxTest, ResetButtonAsksFirstAndShowsTheAnswer) {
  store(u"Tefont"_s, u"宋体"_s);
  SetWx& w = open();
  desktop.messageBoxes.answers = {desktop::vbNo};
  w.Command3.click();
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes.shown[0].prompt,
            u"您将重设置《Corvane》的环境,这样曾经设置的参数将会清除."_s);
  EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbYesNo);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  EXPECT_EQ(stored(u"Tefont"_s), u"宋体"_s);

  desktop.messageBoxes.answers = {desktop::vbYes};
  w.Command3.click();
  // The count runs over both clicks: one question answered No, one answered Yes, and then the box
  // with the result. That last box, at index 2, shows "True" because no other section kept the
  // store alive.
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 3u);
  EXPECT_EQ(desktop.messageBoxes.shown[2].prompt, u"True"_s);
  EXPECT_EQ(desktop.messageBoxes.shown[2].buttons, desktop::vbOKOnly);
  EXPECT_EQ(desktop.messageBoxes.shown[2].title, u"Corvane"_s);
  EXPECT_EQ(stored(u"Tefont"_s), u"(none)"_s);
  EXPECT_EQ(find<SetWx>(), &w);
}

// A chosen colour goes to the swatch, the sample, the input line and the store; a cancelled
// dialog changes none of them.
TEST_F(SetWxTest, SwatchesTakeAChosenColourAndIgnoreACancel) {
  SetWx& w = open();
  struct Case {
    forms::Label SetWx::*swatch;
    desktop::ColorRef before;
    QString key;
    QString lineCall;
  };
  // Both rows use the same dialog. When the second begins, the text colour is already changed, and
  // its own swatch must still show 0xFFFFFF, so a pick for one colour that spilled into the other
  // would fail.
  for (const Case& c : {Case{&SetWx::Label4, 0, u"TeforColor"_s, u"fore=65280"_s},
                        Case{&SetWx::Label5, 0xFFFFFF, u"TeforBacColor"_s, u"back=65280"_s}}) {
    SCOPED_TRACE(c.key.toStdString());
    forms::Label& swatch = w.*c.swatch;
    const bool fore = c.swatch == &SetWx::Label4;
    // A function and not a stored value, since the sample is read once after the cancel and again
    // after the choice.
    const auto sample = [&] { return fore ? w.Text1.ForeColor() : w.Text1.BackColor(); };
    line.log.clear();
    // An empty answer stands for a cancelled picker. The recorded request shows that the picker
    // opens on the swatch's present colour.
    desktop.dialogs.colorAnswers = {std::nullopt};
    desktop.dialogs.colorRequests.clear();
    QTest::mousePress(&swatch, Qt::LeftButton);
    EXPECT_EQ(desktop.dialogs.colorRequests, std::vector<desktop::ColorRef>{c.before});
    EXPECT_EQ(swatch.BackColor(), c.before);
    EXPECT_EQ(sample(), c.before);
    EXPECT_EQ(stored(c.key), u"(none)"_s);
    EXPECT_TRUE(line.log.isEmpty());

    desktop.dialogs.colorAnswers = {0x00FF00};
    QTest::mousePress(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.BackColor(), 0x00FF00u);
    EXPECT_EQ(sample(), 0x00FF00u);
    EXPECT_EQ(stored(c.key), u"65280"_s);
    EXPECT_EQ(line.log, QStringList{c.lineCall});
  }
  EXPECT_EQ(engine::shared().SettingsForeColor, 0x00FF00);
  EXPECT_EQ(engine::shared().SettingsBackColor, 0x00FF00);
}

// The bar row moves 100 twips a tick and comes back in from the right after leaving on the
// left; the options set the speed.
TEST_F(SetWxTest, SpeedPreviewScrollsTheBarRow) {
  SetWx& w = open();
  std::vector<int> lefts;
  for (int tick = 0; tick < 20; ++tick) {
    desktop.timers.advance(100);
    lefts.push_back(w.Label1.x());
  }
  // The first tick gives 0 and the seventeenth -1600; the next one jumps to 1500 instead of -1700.
  // Positions are listed in twips and converted one by one, as the dialog also keeps its position
  // in twips and rounding to pixels must not add up.
  std::vector<int> expected;
  for (int left : {0,     -100,  -200,  -300,  -400,  -500,  -600,  -700, -800, -900,
                   -1000, -1100, -1200, -1300, -1400, -1500, -1600, 1500, 1400, 1300})
    expected.push_back(forms::twipsToPixelsX(left));
  EXPECT_EQ(lefts, expected);

  // A new speed does not restart the row: it goes on from 1300, and a single tick, now after 20
  // ms, brings it to 1200. The step stays 100 twips, so only the interval makes it faster.
  w.Option3.click();
  desktop.timers.advance(20);
  EXPECT_EQ(w.Label1.x(), forms::twipsToPixelsX(1200));
  w.Option1.click();
  EXPECT_EQ(w.Timer1().interval(), 80);
}

// The scroll bar starts at count 0 whatever was stored: one step up gives 1.
TEST_F(SetWxTest, RecentFileCountFollowsTheScrollBar) {
  store(u"WorkDocZj"_s, u"5"_s);
  SetWx& w = open();
  EXPECT_EQ(w.zuTx10.Text(), u"5"_s);
  // The bar goes from 9 to 8 and the count becomes 9 - 8 = 1, not 6: the stored 5 was shown but
  // never given to the bar. The new count reaches the store and the shared state without OK.
  w.VScroll1.triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w.zuTx10.Text(), u"1"_s);
  EXPECT_EQ(w.Check13.Value(), 1);
  EXPECT_EQ(stored(u"WorkDocZj"_s), u"1"_s);
  EXPECT_EQ(engine::shared().RecentFileCount, 1);
  w.VScroll1.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.zuTx10.Text(), u"0"_s);
  EXPECT_EQ(w.Check13.Value(), 0);
  EXPECT_EQ(stored(u"WorkDocZj"_s), u"0"_s);
  // The top position gives the largest count in this test, 9 - 0 = 9.
  w.VScroll1.setValue(0);
  EXPECT_EQ(w.zuTx10.Text(), u"9"_s);
}

TEST_F(SetWxTest, TranslucentWhenWindowsAreTransparent) {
  for (const bool transparent : {false, true}) {
    engine::shared().TransparentWindows = transparent;
    SetWx& w = open();
    // The activation is sent by hand so that the check does not depend on the platform making the
    // window active. Opacity is then 200 out of 255 with the switch on, and the full 255 with it
    // off.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(desktop.windows.alphaOf(&w), transparent ? 200 : 255);
    w.Unload();
    settle();
  }
}

// The tool bar's button and the menu's item offer the dialog now that it is built.
TEST_F(SetWxTest, ToolBarAndMenuShowTheDialog) {
  Tools* bar = touch<Tools>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ucButtH16.isEnabled());
  // The tool bar button acts on MouseDown, so the test emits that signal and not a click.
  Q_EMIT bar->ucButtH16.MouseDown(1, 0, 1, 1);
  ASSERT_NE(find<SetWx>(), nullptr);
  EXPECT_TRUE(find<SetWx>()->isVisible());
  // The dialog is closed before the menu's turn; otherwise the one opened from the tool bar would
  // satisfy the last two checks.
  find<SetWx>()->Unload();
  settle();

  hlp* menu = touch<hlp>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->setWxi->isEnabled());
  menu->setWxi->trigger();
  ASSERT_NE(find<SetWx>(), nullptr);
  EXPECT_TRUE(find<SetWx>()->isVisible());
}

}  // namespace shell::set_wx_test
