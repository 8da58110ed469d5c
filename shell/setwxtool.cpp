/*
 * Builds the answer-marking dialog and links its controls to the stored settings and the word
 * processor. The constructor lays everything out with default choices and connects the handlers
 * last; `Form_Load` then puts the stored choice and colours over those defaults. From there each
 * swatch click asks the engine for a colour and repaints only if one comes back. The two
 * hidden-answer options share one routine that updates the settings, the shared state and the
 * active window's view.
 */
#include "shell/setwxtool.h"

#include "engine/marking_colors.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/word/base/constants.h"
#include "shell/windows.h"

namespace shell {
namespace {

// Places in twips.
constexpr int kSetwxtoolWidth = 4800;
constexpr int kSetwxtoolFrameLeft = 120;
constexpr int kSetwxtoolFrameWidth = kSetwxtoolWidth - 2 * kSetwxtoolFrameLeft;
constexpr int kSetwxtoolRowHeight = 255;
constexpr int kSetwxtoolSwatchHeight = 255;

// Places are relative to the frame holding the swatch. The label must be opaque, because its
// background colour is what shows the user the current choice.
void setUpColorSwatch(forms::Label& swatch, int left, int top, int width, const QString& tip) {
  swatch.Move(left, top, width, kSetwxtoolSwatchHeight);
  swatch.setBackStyle(forms::Label::kOpaque);
  swatch.setBorderStyle(forms::Label::kFixedSingle);
  swatch.setToolTipText(tip);
  swatch.setCursor(Qt::PointingHandCursor);
}

}  // namespace

Setwxtool::Setwxtool() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("设置窗口"));
  Move(0, 0, kSetwxtoolWidth, 3690);
  // Fixes the size that `Move` has just set, so it has to come after it.
  setFixedSize(size());
  centreOnScreen(*this);

  Frame1.Move(kSetwxtoolFrameLeft, 120, kSetwxtoolFrameWidth, 960);
  Frame1.setCaption(QStringLiteral("答案标记"));
  Option1.Move(150, 300, 2700, kSetwxtoolRowHeight);
  Option1.setCaption(QStringLiteral("使用颜色标记答案"));
  Option1.setValue(true);
  Option2.Move(150, 600, 2700, kSetwxtoolRowHeight);
  Option2.setCaption(QStringLiteral("使用字体字号标记"));
  setUpColorSwatch(Label1, 2940, 300, 1470, QStringLiteral("单击选择答案的标记颜色"));

  // This box sits on the form, not in a frame, so the frame's left edge is added: 120 + 150 = 270
  // lines it up with the options at 150 inside the frames.
  Check2.Move(kSetwxtoolFrameLeft + 150, 1140, kSetwxtoolFrameWidth - 150, kSetwxtoolRowHeight);
  Check2.setCaption(QStringLiteral("答案标记为字体字号"));

  Frame2.Move(kSetwxtoolFrameLeft, 1470, kSetwxtoolFrameWidth, 960);
  Frame2.setCaption(QStringLiteral("隐藏答案"));
  Option3.Move(150, 300, kSetwxtoolFrameWidth - 300, kSetwxtoolRowHeight);
  Option3.setCaption(QStringLiteral("使答案不可见"));
  // If `Option3_Click` were already connected, this would store False in `Hidshow` before
  // `Form_Load` could read a saved True.
  Option3.setValue(true);
  Option4.Move(150, 600, kSetwxtoolFrameWidth - 300, kSetwxtoolRowHeight);
  Option4.setCaption(QStringLiteral("答案可见但打印时不打印答案"));

  Check1.Move(kSetwxtoolFrameLeft + 150, 2490, kSetwxtoolFrameWidth - 150, kSetwxtoolRowHeight);
  Check1.setCaption(QStringLiteral("兼容其它试题答案标记颜色"));

  Frame3.Move(kSetwxtoolFrameLeft, 2820, kSetwxtoolFrameWidth, 720);
  Frame3.setCaption(QStringLiteral("提取其它试题标记颜色"));
  const QString takeTip = QStringLiteral("单击取用文档中选定文字的颜色");
  setUpColorSwatch(Label4, 150, 300, 1320, takeTip);
  setUpColorSwatch(Label5, 1620, 300, 1320, takeTip);
  setUpColorSwatch(Label6, 3090, 300, 1320, takeTip);

  // After the design values, so that setting them runs no handler.
  connect(&Label1, &forms::Label::Click, this, &Setwxtool::Label1_Click);
  connect(&Label4, &forms::Label::Click, this, &Setwxtool::Label4_Click);
  connect(&Label5, &forms::Label::Click, this, &Setwxtool::Label5_Click);
  connect(&Label6, &forms::Label::Click, this, &Setwxtool::Label6_Click);
  connect(&Option3, &forms::OptionButton::Click, this, &Setwxtool::Option3_Click);
  connect(&Option4, &forms::OptionButton::Click, this, &Setwxtool::Option4_Click);
}

// A stored False needs no branch: `Option3` is already selected, and the word processor's view
// stays as it was.
void Setwxtool::Form_Load() {
  desktop::windows().setTopMost(this);
  // Selecting the option runs its handler, which makes the word processor show hidden text.
  if (engine::vokBool(QStringLiteral("Hidshow"))) Option4.setValue(true);
  Label1.setBackColor(desktop::ColorRef(engine::vokLong(QStringLiteral("TkColor"))));
  Label4.setBackColor(desktop::ColorRef(engine::vokLong(QStringLiteral("TkColorH1"))));
  Label5.setBackColor(desktop::ColorRef(engine::vokLong(QStringLiteral("TkColorH2"))));
  Label6.setBackColor(desktop::ColorRef(engine::vokLong(QStringLiteral("TkColorH3"))));
}

void Setwxtool::Label1_Click() {
  const std::optional<engine::MarkingColor> chosen = engine::chooseMarkingColor(Label1.BackColor());
  if (!chosen) return;
  // A refusal still carries a colour to use, so there is no return here: picking black shows the
  // message, then the swatch turns to the substitute green, 0x8000.
  if (chosen->refused)
    desktop::MsgBox(QStringLiteral("该颜色不适合作为标记颜色！"),
                    desktop::vbOKOnly | desktop::vbExclamation,
                    QStringLiteral("Lumo教学-试题工具7.0.0"));
  Label1.setBackColor(chosen->color);
}

// `number` must belong to the swatch passed in, since the engine stores the colour under that
// number while only this swatch is repainted.
void Setwxtool::takeSelectionColor(forms::Label& swatch, int number) {
  std::optional<desktop::ColorRef> taken;
  engine::step(engine::ignoreError,
               [&] { taken = engine::takeCompatibleColor(engine::shared().WordApp, number); });
  // Tests whether a colour was taken, not its value, so black (0) would count. After an ignored
  // error or a selection of mixed colours it is empty and the swatch keeps its colour.
  if (taken) swatch.setBackColor(*taken);
}

void Setwxtool::Option3_Click() { showHiddenAnswers(false); }

void Setwxtool::Option4_Click() { showHiddenAnswers(true); }

void Setwxtool::showHiddenAnswers(bool shown) {
  engine::saveVok(QStringLiteral("Hidshow"), shown);
  engine::shared().ShowHiddenAnswers = shown;
  // Comes last because it fails when no document is open; the error is ignored and the choice is
  // already stored and shared.
  engine::step(engine::ignoreError, [shown] {
    engine::shared().WordApp.activeWindow().view().setShowHiddenText(shown);
  });
}

}  // namespace shell
