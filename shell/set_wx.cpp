#include "shell/set_wx.h"

#include <QScopeGuard>
#include <cmath>

#include "engine/input_window_settings.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "platform/settings/settings_store.h"
#include "platform/settings/vb_convert.h"
#include "shell/index_samples.h"
#include "shell/windows.h"

namespace shell {
namespace {

const QString kSetWxTitle = QStringLiteral("Corvane");
constexpr desktop::ColorRef kInputLineBackColor = 0xFFFFFF;
constexpr desktop::ColorRef kInputLineForeColor = desktop::kSysButtonText;
constexpr int kLargestInputFontSize = 1638;  // the word processor's limit
// The preview's bar row: where it starts, its size, and where it comes back in.
constexpr int kBarRowLeft = 100;
constexpr int kBarRowTop = 40;
constexpr int kBarRowWidth = 1500;
constexpr int kBarRowHeight = 240;
constexpr int kBarRowRestart = 1600;
// The recent-file count is 9 minus the scroll bar's value.
constexpr int kRecentCountBase = 9;

// A stored value that its control cannot take: ends the filling at that point.
struct StoredValueMismatch {};

// Readers that give the program's default for a value never stored (or stored empty) and stop
// the load for one that does not convert.
QString storedOrDefault(const QString& key) {
  const QString text = engine::vokText(key);
  return text.isEmpty() ? engine::vokDefault(key) : text;
}

bool vokBoolOrStop(const QString& key) {
  if (const std::optional<bool> value = vb::CBool(storedOrDefault(key))) return *value;
  throw StoredValueMismatch{};
}

int vokIntOrStop(const QString& key) {
  if (const std::optional<int> value = vb::CInt(storedOrDefault(key))) return *value;
  throw StoredValueMismatch{};
}

desktop::ColorRef vokColorOrStop(const QString& key) {
  if (const std::optional<int> value = vb::CLng(storedOrDefault(key)))
    return desktop::ColorRef(*value);
  throw StoredValueMismatch{};
}

// Colours are stored as the decimal text of the signed 32-bit number, so system colours are
// negative: &H80000012 is "-2147483630".
QString vokColorText(desktop::ColorRef color) { return QString::number(qint32(color)); }

int tickedIf(bool value) { return value ? 1 : 0; }

int defaultFontSize() { return engine::vokDefault(QStringLiteral("Tefontsize")).toInt(); }

// The size typed in Combo2: its leading number rounded half to even ("12.6" is 13, "12.5" is
// 12). Text without a usable size keeps the size the dialog had, or the default when it had
// none: a size of 0 would make the input line unreadable.
int typedFontSize(const QString& text, int previous) {
  const double size = std::nearbyint(vb::Val(text));
  if (size >= 1 && size <= kLargestInputFontSize) return int(size);
  return previous >= 1 && previous <= kLargestInputFontSize ? previous : defaultFontSize();
}

engine::InputWindowStyle* inputLineStyle() { return engine::wiring().TAVOStyle; }

}  // namespace

SetWx::SetWx()
    : timer1_(desktop::timers().createTimer([this] { Timer1_Timer(); })), label1Left_(kBarRowLeft) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("功能设置"));
  layOut();
  connectHandlers();
  timer1_->start(100);
}

void SetWx::layOut() {
  // Two columns: the hint, rule and condition switches on the left; the input line's look, the
  // index choice, the program's switches and the add-in on the right, with OK and close beside
  // the add-in's buttons. Rows of check boxes 320 twips apart, frames 60 apart.
  Move(0, 0, 10720, 5580);
  Frame1.Move(120, 60, 3360, 640);
  Frame1.setCaption(QStringLiteral("提示窗口"));
  const struct {
    forms::CheckBox& box;
    const char* caption;
    const char* tip;
  } hints[] = {{Check1, "F1", "不显示F1帮助"},
               {Check2, "Shift", "不显示shift提示"},
               {Check3, "Ctrl", "不显示Ctrl提示"},
               {Check4, "Alt", "不显示Alt提示"}};
  int left = 120;
  for (const auto& h : hints) {
    h.box.Move(left, 290, 780, 270);
    h.box.setCaption(QString::fromUtf8(h.caption));
    h.box.setToolTipText(QString::fromUtf8(h.tip));
    left += 800;
  }

  Frame2.Move(120, 760, 3360, 680);
  Frame2.setCaption(QStringLiteral("滚动速度"));
  Option1.Move(120, 300, 480, 270);
  Option1.setCaption(QStringLiteral("1"));
  Option2.Move(600, 300, 480, 270);
  Option2.setCaption(QStringLiteral("2"));
  Option3.Move(1080, 300, 480, 270);
  Option3.setCaption(QStringLiteral("3"));
  Frame5.Move(1620, 260, 1620, 330);
  Frame5.setBorderStyle(forms::Frame::kNoBorder);
  Frame5.setBackColor(desktop::kWhite);
  Label1.Move(kBarRowLeft, kBarRowTop, kBarRowWidth, kBarRowHeight);
  Label1.setBackStyle(forms::Label::kTransparent);
  QFont bars = Label1.font();
  bars.setWordSpacing(3);  // the blanks between the bars wide enough to see them move
  Label1.setFont(bars);
  Label1.setCaption(QStringLiteral("| | | | | | | | |"));

  Frame3.Move(120, 1500, 3360, 640);
  Frame3.setCaption(QStringLiteral("输入规则"));
  Check8.Move(120, 290, 1560, 270);
  Check8.setCaption(QStringLiteral("选项引导线"));
  Check8.setToolTipText(
      QStringLiteral("选择后，在选择题题干后直接输入()或（）或[]即可自动添加引导线和括号"));
  Check9.Move(1740, 290, 1500, 270);
  Check9.setCaption(QStringLiteral("选项格式化"));
  Check9.setToolTipText(QStringLiteral("自动调整选项的格式"));

  Frame8.Move(120, 2200, 3360, 640);
  Frame8.setCaption(QStringLiteral("大小写规则"));
  Check19.Move(120, 290, 3120, 270);
  Check19.setCaption(QStringLiteral("按下CapsLock大写"));

  Frame10.Move(120, 2900, 3360, 1240);
  Frame10.setCaption(QStringLiteral("角标选项"));
  Check15.Move(120, 290, 3120, 270);
  Check15.setCaption(QStringLiteral("强化角标（加粗）"));
  Check16.Move(120, 600, 3120, 270);
  Check16.setCaption(QStringLiteral("全角\"＋\"或半角\"+\""));
  Check17.Move(120, 910, 3120, 270);
  Check17.setCaption(QStringLiteral("全角\"－\"或半角\"-\""));

  Frame11.Move(120, 4200, 3360, 1260);
  Frame11.setCaption(QStringLiteral("反应条件设置"));
  Check18.Move(120, 290, 3120, 270);
  Check18.setCaption(QStringLiteral("以嵌入式插入文档"));
  Check18.setToolTipText(
      QStringLiteral("以嵌入式图形插入,此功能也可在设置中进行设置并影响\"化学用语\"输入窗口"));
  moveTwips(Command3, 120, 700, 1440, 400);
  Command3.setText(QStringLiteral("重设环境"));

  Frame4.Move(3600, 60, 7000, 1900);
  Frame4.setCaption(QStringLiteral("输入窗口"));
  Frame6.Move(120, 240, 4000, 1540);
  Frame6.setCaption(QStringLiteral("输入框样式"));
  Text1.Move(120, 290, 3760, 375);
  Text1.setText(QStringLiteral("输入框样式:H2O"));
  Text1.setToolTipText(QStringLiteral("输入框示例"));
  Check11.Move(120, 790, 1200, 270);
  Check11.setCaption(QStringLiteral("平面"));
  Option4.Move(2920, 760, 960, 330);
  Option4.setStyle(1);
  Option4.setCaption(QStringLiteral("默认"));
  Label2.Move(120, 1190, 780, 270);
  Label2.setCaption(QStringLiteral("前景色"));
  Label4.Move(900, 1160, 900, 300);
  Label4.setBorderStyle(forms::Label::kFixedSingle);
  Label3.Move(2100, 1190, 780, 270);
  Label3.setCaption(QStringLiteral("背景色"));
  Label5.Move(2880, 1160, 900, 300);
  Label5.setBorderStyle(forms::Label::kFixedSingle);
  Frame7.Move(4240, 240, 2640, 1540);
  Frame7.setCaption(QStringLiteral("输入框文字"));
  Check12.Move(120, 290, 2400, 270);
  Check12.setCaption(QStringLiteral("粗体"));
  Combo1.Move(120, 680, 2400, 330);
  Combo1.setToolTipText(QStringLiteral("字体"));
  for (const char* font : {"Georgia", "Times New Roman", "黑体", "宋体"})
    Combo1.AddItem(QString::fromUtf8(font));
  Combo2.Move(120, 1110, 2400, 330);
  Combo2.setToolTipText(QStringLiteral("字号"));
  for (int size = 10; size <= 14; ++size) Combo2.AddItem(QString::number(size));

  Frame9.Move(3600, 2020, 7000, 1360);
  Frame9.setCaption(QStringLiteral("上下标共存时的处理选择"));
  Option9.Move(120, 280, 6760, 300);
  Option9.setCaption(QStringLiteral("默认处理（适合打印输出,显示效果一般）"));
  {
    // The choice marked at design: set as the window is made, not clicked.
    const QSignalBlocker designValue(Option9);
    Option9.setValue(true);
  }
  Option5.Move(120, 620, 1860, 300);
  Option5.setCaption(QStringLiteral("双行合一处理类似"));
  Image1.setPicture(twoLinesInOneSample());
  Image1.Move(1980, 620 + (300 - Image1.Height()) / 2);
  Label6.Move(2640, 635, 4240, 270);
  Label6.setCaption(QStringLiteral("的常见情况（显示效果与打印效果均一般）"));
  Option6.Move(120, 960, 1860, 300);
  Option6.setCaption(QStringLiteral("利用域处理类似"));
  Image2.setPicture(fieldSample());
  Image2.Move(1980, 960 + (300 - Image2.Height()) / 2);
  Label7.Move(2640, 975, 4240, 270);
  Label7.setCaption(QStringLiteral("的常见情况（会增大行间距,显示很好,打印一般）"));

  Frame12.Move(3600, 3440, 7000, 1240);
  Frame12.setCaption(QStringLiteral("杂项"));
  Check5.Move(120, 290, 2160, 270);
  Check5.setCaption(QStringLiteral("打开上次文档"));
  Check5.setToolTipText(QStringLiteral("自动打开上次编辑的文档"));
  Check6.Move(2400, 290, 2160, 270);
  Check6.setCaption(QStringLiteral("显示信息窗口"));
  Check6.setToolTipText(QStringLiteral("显示提示信息窗口"));
  Check7.Move(4680, 290, 2160, 270);
  Check7.setCaption(QStringLiteral("默认新建文档"));
  Check7.setToolTipText(QStringLiteral("每次启动Corvane自动新建档"));
  Check10.Move(120, 610, 2160, 270);
  Check10.setCaption(QStringLiteral("所有窗口透明"));
  Check13.Move(2400, 610, 1860, 270);
  Check13.setCaption(QStringLiteral("列出最近文件数"));
  zuTx10.Move(4260, 580, 480, 330);
  zuTx10.setAlignment(2);
  zuTx10.setLocked(true);
  VScroll1.Move(4740, 580, 255, 330);
  VScroll1.setMax(kRecentCountBase);
  VScroll1.setValue(kRecentCountBase);  // count 0
  VScroll1.setSmallChange(1);
  VScroll1.setLargeChange(1);
  Check14.Move(120, 930, 4560, 270);
  Check14.setCaption(QStringLiteral("启动Word时同时启动<Corvane>"));

  Frame13.Move(3600, 4740, 3360, 720);
  Frame13.setCaption(QStringLiteral("Lumo工具"));
  Frame13.setToolTipText(QStringLiteral("Word中的Lumo工具，包括Lumo公式、Lumo试题、专用工具。"));
  moveTwips(Command4, 120, 260, 1440, 360);
  Command4.setText(QStringLiteral("添加"));
  Command4.setToolTip(QStringLiteral("重启程序后生效"));
  moveTwips(Command5, 1740, 260, 1440, 360);
  Command5.setText(QStringLiteral("删除"));
  Command5.setToolTip(QStringLiteral("重启程序后生效"));

  moveTwips(Command1, 7840, 4970, 1320, 420);
  Command1.setCaption(QStringLiteral("确定"));
  moveTwips(Command2, 9280, 4970, 1320, 420);
  Command2.setCaption(QStringLiteral("关闭"));
  centreOnScreen(*this);
}

void SetWx::connectHandlers() {
  connect(&Option1, &forms::OptionButton::Click, this, [this] { SpeedOption_Click(80); });
  connect(&Option2, &forms::OptionButton::Click, this, [this] { SpeedOption_Click(50); });
  connect(&Option3, &forms::OptionButton::Click, this, [this] { SpeedOption_Click(20); });
  connect(&Check11, &forms::CheckBox::Click, this, &SetWx::Check11_Click);
  connect(&Label4, &forms::Label::MouseDown, this, &SetWx::Label4_MouseDown);
  connect(&Label5, &forms::Label::MouseDown, this, &SetWx::Label5_MouseDown);
  connect(&Option4, &forms::OptionButton::Click, this, &SetWx::Option4_Click);
  connect(&Option9, &forms::OptionButton::Click, this, [this] { IndexOption_Click(0); });
  connect(&Option5, &forms::OptionButton::Click, this, [this] { IndexOption_Click(1); });
  connect(&Option6, &forms::OptionButton::Click, this, [this] { IndexOption_Click(2); });
  connect(&VScroll1, &forms::ScrollBar::Change, this, &SetWx::VScroll1_Change);
  connect(&Command1, &controls::ucButtH::Click, this, &SetWx::Command1_Click);
  connect(&Command2, &controls::ucButtH::Click, this, &SetWx::Command2_Click);
  connect(&Command3, &QPushButton::clicked, this, &SetWx::Command3_Click);
  connect(&Command4, &QPushButton::clicked, this, [this] { changeAddIn(AddInAction::Register); });
  connect(&Command5, &QPushButton::clicked, this, [this] { changeAddIn(AddInAction::Unregister); });
}

void SetWx::Form_Load() {
  desktop::windows().setTopMost(this);
  // A value the user cannot have stored through the dialog means settings of another version:
  // what is filled so far stays, the rest keeps the form's values, and the user is sent to the
  // reset button.
  const auto sendToReset = [] {
    desktop::MsgBox(QStringLiteral("您曾安装过《Corvane》，请按下“重设环境”更新设置！"),
                    desktop::vbExclamation, kSetWxTitle);
  };
  filling_ = true;
  const auto filled = qScopeGuard([this] { filling_ = false; });
  try {
    fillControls();
  } catch (const StoredValueMismatch&) {
    sendToReset();
  } catch (const forms::ControlError&) {  // a number out of its control's range
    sendToReset();
  }
}

// The controls show the stored values (the program's defaults where none is stored) and the
// switches the program holds. Filling them changes nothing else: the shared state and the
// store keep what they had until the user changes a control or confirms.
void SetWx::fillControls() {
  const engine::SharedState& s = engine::shared();
  Check1.setValue(tickedIf(s.ShowF1Hint));
  Check2.setValue(tickedIf(s.ShowShiftHint));
  Check3.setValue(tickedIf(s.ShowCtrlHint));
  Check4.setValue(tickedIf(s.ShowAltHint));
  Check8.setValue(tickedIf(vokBoolOrStop(QStringLiteral("Yindaoxian"))));
  Check9.setValue(tickedIf(vokBoolOrStop(QStringLiteral("ABCDgeshiH"))));
  Check5.setValue(tickedIf(vokBoolOrStop(QStringLiteral("DocOpen"))));
  Check6.setValue(tickedIf(!vokBoolOrStop(QStringLiteral("WordMsgon"))));
  Check7.setValue(tickedIf(vokBoolOrStop(QStringLiteral("CreatDoc"))));
  Check10.setValue(tickedIf(s.TransparentWindows));

  const QString fontName = storedOrDefault(QStringLiteral("Tefont"));
  Combo1.setText(fontName);
  Combo2.setText(storedOrDefault(QStringLiteral("Tefontsize")));
  loadedFontSize_ = vokIntOrStop(QStringLiteral("Tefontsize"));

  const QString interval = engine::vokText(QStringLiteral("IntervalD"));
  if (interval == QStringLiteral("80")) Option1.setValue(true);
  if (interval == QStringLiteral("50")) Option2.setValue(true);
  if (interval == QStringLiteral("20")) Option3.setValue(true);
  // Kept unless the user picks a speed: OK writes it back.
  loadedInterval_ = engine::vokInt(QStringLiteral("IntervalD"));

  const int appearance = vokIntOrStop(QStringLiteral("TeAppearance"));
  Check11.setValue(tickedIf(appearance == 0));
  const bool bold = vokBoolOrStop(QStringLiteral("TefontCT"));
  Check12.setValue(tickedIf(bold));
  const desktop::ColorRef foreColor = vokColorOrStop(QStringLiteral("TeforColor"));
  Label4.setBackColor(foreColor);
  const desktop::ColorRef backColor = vokColorOrStop(QStringLiteral("TeforBacColor"));
  Label5.setBackColor(backColor);

  Text1.setFontName(fontName);
  Text1.setFontSize(loadedFontSize_);
  Text1.setForeColor(foreColor);
  Text1.setBackColor(backColor);
  Text1.setAppearance(appearance);
  Text1.setFontBold(bold);

  const int recentFiles = vokIntOrStop(QStringLiteral("WorkDocZj"));
  zuTx10.setText(QString::number(recentFiles));
  Check13.setValue(tickedIf(recentFiles != 0));

  const int stackedIndex = vokIntOrStop(QStringLiteral("SO42"));
  if (stackedIndex == 0) Option9.setValue(true);
  if (stackedIndex == 1) Option5.setValue(true);
  if (stackedIndex == 2) Option6.setValue(true);

  Check14.setValue(vokIntOrStop(QStringLiteral("Load_hx")));
  Check19.setValue(tickedIf(!vokBoolOrStop(QStringLiteral("CapsLocKn"))));
  Check18.setValue(tickedIf(vokBoolOrStop(QStringLiteral("fytj_IL"))));
}

void SetWx::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void SetWx::SpeedOption_Click(int intervalMs) { timer1_->start(intervalMs); }

// The bar row runs leftwards across its frame and comes back in from the right.
void SetWx::Timer1_Timer() {
  if (label1Left_ == -(kBarRowWidth + 100)) label1Left_ = kBarRowRestart;
  label1Left_ -= 100;
  Label1.Move(label1Left_, kBarRowTop, kBarRowWidth, kBarRowHeight);
}

// The sample shows the look at once; the user's click also stores it and applies it to the
// input line, the dialog's own filling does not.
void SetWx::Check11_Click() {
  const int appearance = Check11.Value() == 1 ? 0 : 1;
  Text1.setAppearance(appearance);
  if (filling_) return;
  engine::shared().SettingsAppearance = appearance;
  if (engine::InputWindowStyle* line = inputLineStyle()) line->setLineAppearance(appearance);
  engine::saveVok(QStringLiteral("TeAppearance"), appearance);
}

// A cancelled colour dialog changes nothing.
void SetWx::Label4_MouseDown() { pickLineColor(LineColor::Text); }

void SetWx::Label5_MouseDown() { pickLineColor(LineColor::Background); }

// A swatch's colour dialog; the colour picked shows at once in the swatch, the sample and the
// input line, and is stored. A cancelled dialog changes nothing.
void SetWx::pickLineColor(LineColor which) {
  const bool text = which == LineColor::Text;
  forms::Label& swatch = text ? Label4 : Label5;
  const std::optional<desktop::ColorRef> color = desktop::dialogs().chooseColor(swatch.BackColor());
  if (!color) return;
  swatch.setBackColor(*color);
  engine::InputWindowStyle* line = inputLineStyle();
  if (text) {
    Text1.setForeColor(*color);
    engine::shared().SettingsForeColor = *color;
    if (line) line->setLineForeColor(*color);
  } else {
    Text1.setBackColor(*color);
    engine::shared().SettingsBackColor = *color;
    if (line) line->setLineBackColor(*color);
  }
  engine::saveVok(text ? QStringLiteral("TeforColor") : QStringLiteral("TeforBacColor"),
                  vokColorText(*color));
}

// The input line's default look, stored and applied at once. The font name stays, and the
// dialog's own controls keep what they show: OK stores their bold and size again.
void SetWx::Option4_Click() {
  engine::SharedState& s = engine::shared();
  s.SettingsBackColor = kInputLineBackColor;
  s.SettingsForeColor = kInputLineForeColor;
  s.SettingsFontBold = false;
  s.SettingsAppearance = 1;
  s.SettingsFontSize = defaultFontSize();
  engine::saveVok(QStringLiteral("TeforBacColor"), vokColorText(kInputLineBackColor));
  engine::saveVok(QStringLiteral("TeforColor"), vokColorText(kInputLineForeColor));
  engine::saveVok(QStringLiteral("TefontCT"), false);
  engine::saveVok(QStringLiteral("TeAppearance"), 1);
  engine::saveVok(QStringLiteral("Tefontsize"), defaultFontSize());
  engine::ApplyInputWindowSettings();
  // A push button: up again once it has acted.
  Option4.setValue(false);
}

void SetWx::IndexOption_Click(int mode) {
  if (filling_) return;
  engine::shared().StackedIndexMode = mode;
  engine::saveVok(QStringLiteral("SO42"), mode);
}

void SetWx::VScroll1_Change() {
  if (filling_) return;
  const int count = kRecentCountBase - VScroll1.Value();
  zuTx10.setText(QString::number(count));
  Check13.setValue(tickedIf(count >= 1));
  engine::shared().RecentFileCount = count;
  engine::saveVok(QStringLiteral("WorkDocZj"), count);
}

void SetWx::Command1_Click() {
  engine::SharedState& s = engine::shared();
  engine::ApplyInputWindowSettings();
  s.ShowF1Hint = Check1.Value() == 1;
  s.ShowShiftHint = Check2.Value() == 1;
  s.ShowCtrlHint = Check3.Value() == 1;
  s.ShowAltHint = Check4.Value() == 1;
  s.OpenLastDocument = Check5.Value() == 1;
  s.RememberMinimizeAction = Check6.Value() == 0;
  s.TransparentWindows = Check10.Value() != 0;
  s.StartWithWord = Check14.Value();
  s.AutoUpperCase = Check19.Value() == 0;
  s.ConditionAsPicture = Check18.Value() == 1;
  s.ChoiceLeaderLine = Check8.Value() == 1;
  s.ChoiceOptionFormat = Check9.Value() == 1;

  s.SettingsFontBold = Check12.Value() == 1;
  Text1.setFontBold(s.SettingsFontBold);
  if (engine::InputWindowStyle* line = inputLineStyle()) line->setLineBold(s.SettingsFontBold);
  engine::saveVok(QStringLiteral("TefontCT"), s.SettingsFontBold);

  s.CreateNewDocument = Check7.Value() == 1;
  s.HintScrollInterval = loadedInterval_;
  if (Option1.Value()) s.HintScrollInterval = 80;
  if (Option2.Value()) s.HintScrollInterval = 50;
  if (Option3.Value()) s.HintScrollInterval = 20;
  s.SettingsFontName = Combo1.Text();
  s.SettingsFontSize = typedFontSize(Combo2.Text(), loadedFontSize_);

  engine::saveVok(QStringLiteral("fytj_IL"), s.ConditionAsPicture);
  engine::saveVok(QStringLiteral("CapsLocKn"), s.AutoUpperCase);
  engine::saveVok(QStringLiteral("F1A"), s.ShowF1Hint);
  engine::saveVok(QStringLiteral("Tefont"), s.SettingsFontName);
  engine::saveVok(QStringLiteral("Tefontsize"), s.SettingsFontSize);
  engine::saveVok(QStringLiteral("ShiftA"), s.ShowShiftHint);
  engine::saveVok(QStringLiteral("CtrlA"), s.ShowCtrlHint);
  engine::saveVok(QStringLiteral("AltA"), s.ShowAltHint);
  engine::saveVok(QStringLiteral("IntervalD"), s.HintScrollInterval);
  engine::saveVok(QStringLiteral("DocOpen"), s.OpenLastDocument);
  engine::saveVok(QStringLiteral("CreatDoc"), s.CreateNewDocument);
  engine::saveVok(QStringLiteral("WordMsgon"), s.RememberMinimizeAction);
  engine::saveVok(QStringLiteral("Yindaoxian"), s.ChoiceLeaderLine);
  engine::saveVok(QStringLiteral("ABCDgeshiH"), s.ChoiceOptionFormat);
  engine::saveVok(QStringLiteral("formTM"), s.TransparentWindows);
  engine::saveVok(QStringLiteral("Load_hx"), s.StartWithWord);

  engine::ApplyInputWindowSettings();
  Unload();
  if (engine::InputWindowStyle* line = inputLineStyle()) line->focusLine();
}

void SetWx::Command2_Click() { Unload(); }

void SetWx::Command3_Click() {
  if (desktop::MsgBox(QStringLiteral("您将重设置《Corvane》的环境,这样曾经设置的参数将会清除."),
                      desktop::vbYesNo, kSetWxTitle) != desktop::vbYes) {
    return;
  }
  desktop::MsgBox(userSetHJ() ? QStringLiteral("True") : QStringLiteral("False"), desktop::vbOKOnly,
                  kSetWxTitle);
}

// The tool's real answer is reported: success only once the registration is done.
void SetWx::changeAddIn(AddInAction action) {
  const AddInOutcome outcome =
      runAddInScript(engine::wiring().programFolder, action, engine::wiring().userFolder);
  desktop::MsgBox(outcome.message, outcome.succeeded ? desktop::vbOKOnly : desktop::vbExclamation,
                  kSetWxTitle);
  Unload();
}

bool userSetHJ() {
  settings::Store& store = settings::userStore();
  store.remove(QStringLiteral("Corvane"), QStringLiteral("VOK"));
  return store.removeApplication(QStringLiteral("Corvane"));
}

}  // namespace shell
