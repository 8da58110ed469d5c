/*
 * Builds a fixed-size settings dialog and carries its choices to the settings store and the
 * process-wide AddinOptions. The constructor lays out the controls and connects the click handlers
 * last; Form_Load then fills in stored values over the design values. Two panels of equal size
 * share the window: showHint swaps the settings for a message, and Command2_Click swaps them back.
 * The start-up options and the header text are saved when Command3_Click runs, while the
 * hidden-text choice is saved as soon as showHiddenAnswers runs.
 */
#include "examtools/setwx.h"

#include "engine/marking_colors.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/text_fit.h"
#include "platform/word/base/automation_error.h"
#include "shell/windows.h"

namespace examtools {
namespace {

constexpr int kSetwxWidth = 4800;
// The header text's size, and the smallest it is made to show the text whole.
constexpr double kHeaderTextSize = 9;
constexpr double kSmallestHeaderTextSize = 7;
constexpr int kSetwxPanelHeight = 5340;
constexpr int kSetwxRow = 255;

// The back must be opaque for a colour set with setBackColor to show. An empty `tip` sets no
// tooltip, as for Label10, which only displays a colour.
void swatch(forms::Label& label, int left, int top, int width, const QString& tip) {
  label.Move(left, top, width, kSetwxRow);
  label.setBackStyle(forms::Label::kOpaque);
  label.setBorderStyle(forms::Label::kFixedSingle);
  if (!tip.isEmpty()) label.setToolTipText(tip);
  label.setCursor(Qt::PointingHandCursor);
}

void button(controls::ucButtH& b, const QString& caption, int left, int top, int width) {
  b.setCaption(caption);
  shell::moveTwips(b, left, top, width, 330);
}

// A colour number as the settings store and the swatches hold it.
desktop::ColorRef storedColor(const QString& key) {
  return desktop::ColorRef(engine::vokLong(key));
}

}  // namespace

// Built on the first call and shared by the whole process: what Command3_Click writes through the
// reference is what later callers read.
AddinOptions& addinOptions() {
  static AddinOptions options;
  return options;
}

QString defaultHeaderText() {
  return QStringLiteral("Lumo教学 Corvane 试题工具 www.lumojiaoxue.cn    创建日期：");
}

// Keeps the function rather than an application: handlers call it at each use, and building the
// dialog does not call it.
Setwx::Setwx(std::function<word::Application()> word) : word_(std::move(word)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("设置窗口"));
  // The extra 360 hold the header text below both panels: 30 above Text1, 300 for it and 30
  // beneath. It therefore stays in view when the panels are swapped.
  Move(0, 0, kSetwxWidth, kSetwxPanelHeight + 360);
  setFixedSize(size());

  Frame4.setBorderStyle(forms::Frame::kNoBorder);
  Frame4.Move(0, 0, kSetwxWidth, kSetwxPanelHeight);
  Frame5.setBorderStyle(forms::Frame::kNoBorder);
  Frame5.Move(0, 0, kSetwxWidth, kSetwxPanelHeight);
  Frame5.setVisible(false);
  Text1.Move(60, kSetwxPanelHeight + 30, kSetwxWidth - 120, 300);
  Text1.setToolTipText(QStringLiteral("设置页眉内容"));
  // The header text is longer than the dialog is wide: it is shown smaller to be read whole.
  connect(&Text1, &QLineEdit::textChanged, this,
          [this] { forms::fitTextSize(Text1, kHeaderTextSize, kSmallestHeaderTextSize); });
  // Set after the connection, so that the starting text is fitted as well.
  Text1.setText(defaultHeaderText());

  // The frames stack with gaps of 60: Frame1 runs from 60 to 1560, Frame2 from 1620 to 3960 and
  // Frame6 from 4020 to 5280, which leaves 60 of the panel's 5340. Making one taller means moving
  // those below it.
  Frame1.Move(120, 60, kSetwxWidth - 240, 1500);
  Frame1.setCaption(QStringLiteral("答案标记"));
  Option1.Move(150, 270, 2400, kSetwxRow);
  Option1.setCaption(QStringLiteral("使用颜色标记答案"));
  Option1.setValue(true);
  Option2.Move(150, 570, 2400, kSetwxRow);
  Option2.setCaption(QStringLiteral("使用字体字号标记"));
  Option2.setEnabled(false);
  Label9.Move(2600, 290, 800, kSetwxRow);
  Label9.setCaption(QStringLiteral("字体颜色:"));
  swatch(Label1, 3400, 270, 1000, QStringLiteral("单击选择答案的标记颜色"));
  button(Command1, QStringLiteral("А"), 150, 900, 330);
  Command1.setToolTip(QStringLiteral("选取答案或将光标置于答案内然后点击，可获得答案字体特征。"));
  Label2.Move(600, 900, 1500, kSetwxRow);
  Label2.setCaption(QStringLiteral("字体:宋体"));
  Label3.Move(2200, 900, 1000, kSetwxRow);
  Label3.setCaption(QStringLiteral("字号:10"));
  swatch(Label10, 3400, 900, 1000, {});
  Label10.setCursor(Qt::ArrowCursor);
  Label11.Move(600, 1180, 3800, kSetwxRow);
  Label11.setCaption(QStringLiteral("其它特征:"));

  Frame2.Move(120, 1620, kSetwxWidth - 240, 2340);
  Frame2.setCaption(QStringLiteral("隐藏答案"));
  Check2.Move(150, 270, 3000, kSetwxRow);
  Check2.setCaption(QStringLiteral("兼容其它试题答案标记颜色"));
  Check2.setValue(1);
  Check2.setEnabled(false);
  Check2.setToolTipText(QStringLiteral("最多可自定义3种答案颜色标记"));
  Option3.Move(150, 570, 4000, kSetwxRow);
  Option3.setCaption(QStringLiteral("使答案不可见"));
  Option3.setValue(true);
  Option4.Move(150, 870, 4000, kSetwxRow);
  Option4.setCaption(QStringLiteral("答案可见但打印时不打印答案"));
  Check3.Move(150, 1170, 3000, kSetwxRow);
  Check3.setCaption(QStringLiteral("答案标记为字体字号"));
  Check3.setEnabled(false);
  Frame3.Move(120, 1440, kSetwxWidth - 480, 840);
  Frame3.setCaption(QStringLiteral("提取其它试题标记颜色"));
  const QString takeTip =
      QStringLiteral("选取答案或将光标置于答案内然后点击下列颜色区可获取选区色");
  Label7.Move(150, 240, kSetwxWidth - 780, 240);
  Label7.setCaption(takeTip);
  Label7.setFontSize(7);
  swatch(Label4, 150, 510, 1280, takeTip);
  swatch(Label5, 1530, 510, 1280, takeTip);
  swatch(Label6, 2910, 510, 1280, takeTip);

  Frame6.Move(120, 4020, kSetwxWidth - 240, 1260);
  Frame6.setCaption(QStringLiteral("Corvane相关选项"));
  Check1.Move(150, 270, 2200, kSetwxRow);
  Check1.setCaption(QStringLiteral("同时启动Corvane"));
  Check4.Move(150, 570, 2200, kSetwxRow);
  Check4.setCaption(QStringLiteral("同时加载模板"));
  Check5.Move(150, 870, 2200, kSetwxRow);
  Check5.setCaption(QStringLiteral("自动插入页眉"));
  button(Command3, QStringLiteral("确定"), 2900, 300, 1200);
  button(Command4, QStringLiteral("取消"), 2900, 750, 1200);

  Tishi.Move(600, 1500, kSetwxWidth - 1200, 1200);
  Tishi.setAlignment(forms::Label::kCenter);
  button(Command2, QStringLiteral("×"), kSetwxWidth - 480, 120, 330);
  shell::centreOnScreen(*this);

  // After the design values, so that setting them runs no handler.
  connect(&Label1, &forms::Label::Click, this, &Setwx::Label1_Click);
  connect(&Label4, &forms::Label::Click, this, &Setwx::Label4_Click);
  connect(&Label5, &forms::Label::Click, this, &Setwx::Label5_Click);
  connect(&Label6, &forms::Label::Click, this, &Setwx::Label6_Click);
  connect(&Command1, &controls::ucButtH::Click, this, &Setwx::Command1_Click);
  connect(&Option3, &forms::OptionButton::Click, this, &Setwx::Option3_Click);
  connect(&Option4, &forms::OptionButton::Click, this, &Setwx::Option4_Click);
  connect(&Command2, &controls::ucButtH::Click, this, &Setwx::Command2_Click);
  connect(&Command3, &controls::ucButtH::Click, this, &Setwx::Command3_Click);
  connect(&Command4, &controls::ucButtH::Click, this, &Setwx::Command4_Click);
}

// An option counts as set for any nonzero number, so a 2 ticks its box as well. A false Hidshow
// leaves the constructor's choice of Option3 in place.
void Setwx::Form_Load() {
  desktop::windows().setTopMost(this);
  const AddinOptions& options = addinOptions();
  Check1.setValue(options.StartWithWord != 0 ? 1 : 0);
  Check4.setValue(options.LoadTemplatesWithWord != 0 ? 1 : 0);
  Check5.setValue(options.AddDatedHeader != 0 ? 1 : 0);
  // Selecting the option runs its handler, which makes the word processor show hidden text.
  if (engine::vokBool(QStringLiteral("Hidshow"))) Option4.setValue(true);
  Label1.setBackColor(storedColor(QStringLiteral("TkColor")));
  Label4.setBackColor(storedColor(QStringLiteral("TkColorH1")));
  Label5.setBackColor(storedColor(QStringLiteral("TkColorH2")));
  Label6.setBackColor(storedColor(QStringLiteral("TkColorH3")));
}

void Setwx::showHint(const QString& text) {
  setCaption(QStringLiteral("提示"));
  Tishi.setCaption(text);
  Frame5.setVisible(true);
  Frame4.setVisible(false);
}

// The switch to colour marking comes before the colour is chosen, so it stays even when no colour
// comes back; only the swatch is then left as it was.
void Setwx::Label1_Click() {
  Option1.setValue(true);
  Check3.setValue(0);
  const std::optional<engine::MarkingColor> chosen = engine::chooseMarkingColor(Label1.BackColor());
  if (!chosen) return;
  // A refused choice still brings a colour, which the swatch takes while the hint is shown.
  if (chosen->refused) showHint(QStringLiteral("该颜色不适合作为标记颜色！"));
  Label1.setBackColor(chosen->color);
}

// `number` must be 1 to 3, since it also picks the fallback: 2 gives fallback[1], 0xFF0000. An
// empty result and an AutomationError end the same way, with a hint and the fallback colour on the
// swatch; only the error puts its description before the fixed text.
void Setwx::takeCompatible(forms::Label& swatchLabel, int number) {
  static const desktop::ColorRef fallback[] = {0x8000, 0xFF0000, 0x0000FF};
  QString failure;
  try {
    if (const std::optional<desktop::ColorRef> taken =
            engine::takeCompatibleColor(word_(), number)) {
      swatchLabel.setBackColor(*taken);
      return;
    }
  } catch (const word::AutomationError& e) {
    failure = e.description();
  }
  showHint(failure + QStringLiteral("或该颜色不适合作为标记颜色！"));
  swatchLabel.setBackColor(fallback[number - 1]);
}

void Setwx::Command1_Click() {
  // Each feature on its own: one the word processor cannot tell leaves the others shown.
  const auto read = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const word::AutomationError&) {
    }
  };
  word::Font font;
  read([&] { font = word_().selection().font(); });
  read([&] { Label2.setCaption(QStringLiteral("字体:") + font.name()); });
  read([&] { Label3.setCaption(QStringLiteral("字号:") + QString::number(font.size())); });
  read([&] { Label10.setBackColor(desktop::ColorRef(font.color())); });
  QString features;
  read([&] {
    // Tested against 0 and not for one value: Word reports -1 for bold text and wdUndefined for a
    // selection that is only partly bold, and both count as bold here. Italic and underline are
    // tested the same way.
    if (font.bold() != 0) features += QStringLiteral("加粗 ");
  });
  read([&] {
    if (font.italic() != 0) features += QStringLiteral("倾斜 ");
  });
  read([&] {
    if (font.underline() != 0) features += QStringLiteral("下划线");
  });
  Label11.setCaption(QStringLiteral("其它特征:") + features);
  Label11.setToolTipText(Label11.Caption());
}

// Option4 alone decides: true shows hidden text, false hides it. The shared state and the store
// are written first, because the calls into the word processor may throw.
void Setwx::showHiddenAnswers() {
  const bool shown = Option4.Value();
  engine::shared().ShowHiddenAnswers = shown;
  engine::saveVok(QStringLiteral("Hidshow"), shown);
  try {
    word_().activeDocument().activeWindow().view().setShowHiddenText(shown);
  } catch (const word::AutomationError&) {
    // Without a document there is no view to change; the choice is kept.
  }
}

void Setwx::Command2_Click() {
  setCaption(QStringLiteral("设置窗口"));
  Frame5.setVisible(false);
  Frame4.setVisible(true);
}

// Only a Value of 1 counts as ticked; anything else is stored as 0. Each option goes to
// AddinOptions for the running process and to the store to outlast it, while the header text goes
// to the store alone.
void Setwx::Command3_Click() {
  AddinOptions& options = addinOptions();
  options.StartWithWord = Check1.Value() == 1 ? 1 : 0;
  engine::saveVok(QStringLiteral("Load_hx"), options.StartWithWord);
  options.LoadTemplatesWithWord = Check4.Value() == 1 ? 1 : 0;
  engine::saveVok(QStringLiteral("Load_mb"), options.LoadTemplatesWithWord);
  options.AddDatedHeader = Check5.Value() == 1 ? 1 : 0;
  engine::saveVok(QStringLiteral("Load_ym"), options.AddDatedHeader);
  engine::saveVok(QStringLiteral("ym_c"), Text1.Text());
  Unload();
}

}  // namespace examtools
