#include "shell/start_d0.h"

#include <QDir>

#include "engine/attach_word.h"
#include "engine/entry_preview.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/user_files.h"
#include "engine/wiring.h"
#include "engine/word_caption.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/message_box.h"
#include "shell/pictures.h"
#include "shell/start_d.h"
#include "shell/tools.h"
#include "shell/windows.h"

namespace shell {
namespace {

constexpr int kSplashAlpha = 150;

}  // namespace

startD0::startD0(bool anotherCopyRuns) : anotherCopyRuns_(anotherCopyRuns) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Corvane"));
  Image1.setPicture(splashPicture());
  Image1.Move(0, 0);
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  Frame1.Move(0, 0, Image1.Width(), Image1.Height());
  Move(0, 0, Image1.Width(), Image1.Height());
  centreOnScreen(*this);
}

void startD0::Form_Load() {
  if (anotherCopyRuns_) {
    bringRunningWordToFront();
    return;
  }
  engine::SharedState& s = engine::shared();
  word::ApplicationRegistry& registry = *engine::wiring().registry;
  using engine::ignoreError;
  using engine::step;

  desktop::windows().setTranslucent(this, kSplashAlpha);
  desktop::windows().setTopMost(this);
  show();
  // Painted now: finding or starting the word processor blocks the event loop for a while.
  paintNow(*this);
  const QDir folder(engine::wiring().programFolder);
  // The palettes' previews come from the templates: the shared template's entries are found while
  // the word processor starts, and a palette opened after start does not wait for them.
  engine::ReadEntryPreviewsAhead(folder.filePath(QStringLiteral("tavo.dot")));
  s.WordHwnd = registry.findMainWindow();
  if (s.WordHwnd != 0) {
    step(ignoreError, [&] { s.WordApp = registry.getRunning(); });
    step(ignoreError, [&] { s.WordApp.setVisible(true); });
    step(ignoreError, [&] { s.WordApp.setWindowState(word::wdWindowStateMaximize); });
    step(ignoreError, [&] { engine::showProgramCaption(s.WordApp); });
    if (startD* dialog = touch<startD>()) dialog->Option2.setValue(true);
  } else {
    step(ignoreError, [&] { s.WordApp = registry.start(); });
    step(ignoreError, [&] { s.WordApp.setVisible(true); });
    step(ignoreError, [&] { engine::showProgramCaption(s.WordApp); });
  }
  s.TemplatePath = folder.filePath(QStringLiteral("tavo.dot"));
  s.UserTemplatePath = engine::userTemplateFile();
  engine::ReadEntryPreviewsAhead(s.UserTemplatePath);  // the models' and the user's own entries
  step(ignoreError, [&] {
    registry.getRunning().activeDocument().setAttachedTemplate(QStringLiteral("Normal"));
  });
  if (startD* dialog = touch<startD>()) {
    dialog->Show(vbModeless);
    paintNow(*dialog);
  }
  // The dialog needs none of the templates: the word processor reads them (the shared one is
  // large) while the dialog is already on the screen.
  engine::LoadTemplateAddIns();
  touch<Tools>();
  Unload();
}

// A second copy: the running word processor comes to the front and this copy ends. When that
// fails, the user learns why, and this copy ends all the same rather than leave its splash on
// screen with nothing behind it.
void startD0::bringRunningWordToFront() {
  try {
    const word::Application running = engine::wiring().registry->getRunning();
    running.setWindowState(word::wdWindowStateMaximize);
    running.activate();
  } catch (const word::AutomationError& e) {
    if (e.number() == 429 || e.number() == 3706) {
      engine::showMessage(QStringLiteral("请到") + engine::downloadAddress() +
                              QStringLiteral("下载程序驱动文件,这是一份单独的安装文件!"),
                          desktop::vbOKOnly);
    } else {
      engine::showMessage(QStringLiteral("未知的错误！") + e.description() + QStringLiteral("(") +
                              QString::number(e.number()) + QStringLiteral(")"),
                          desktop::vbOKOnly);
    }
  }
  forms::registry().End();
}

}  // namespace shell
