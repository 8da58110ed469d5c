/*
 * Connects the engine to Word and loads its two templates. AttachWord sets the template paths,
 * then attachOrStart either takes over a running Word or starts one, and only with a Word in hand
 * does LoadTemplateAddIns load the add-ins through `WordApp`. The results live in the shared
 * state: `WordHwnd` is nonzero for a Word that was found running and 0 for one started here.
 */
#include "engine/attach_word.h"

#include <QDir>

#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/user_files.h"
#include "engine/wiring.h"
#include "engine/word_caption.h"
#include "engine/word_step.h"
#include "platform/desktop/message_box.h"

namespace engine {
namespace {

// Takes the running Word, or starts one; false when neither works.
bool attachOrStart(AttachVariant variant) {
  SharedState& s = shared();
  word::ApplicationRegistry& registry = *wiring().registry;
  s.WordHwnd = registry.findMainWindow();
  if (s.WordHwnd != 0) {
    try {
      s.WordApp = registry.getRunning();
    } catch (const word::AutomationError&) {
      s.WordHwnd = 0;  // it ended between the look and the attach: start one
    }
  }
  // Tested again rather than as an else, because a failed attach above has reset the handle and
  // must go on to the start.
  if (s.WordHwnd != 0) {
    // Each call is its own step, so one that fails does not keep the rest from running.
    step(ignoreError, [&] { s.WordApp.setVisible(true); });
    step(ignoreError, [&] { s.WordApp.setWindowState(word::wdWindowStateMaximize); });
    step(ignoreError, [&] { showProgramCaption(s.WordApp); });
    if (StartDialogHook* startD = wiring().startD) startD->setOption2(true);
    return true;
  }
  // Drops any earlier reference first, so a failed start leaves `WordApp` empty instead of
  // pointing at the former Word.
  s.WordApp = word::Application();
  try {
    s.WordApp = registry.start();
  } catch (const word::AutomationError& e) {
    showMessage(e.description() + QStringLiteral("(%1)").arg(e.number()) + u'\r' +
                    QStringLiteral("无法连接或启动 Word，请先手动启动 Word！"),
                desktop::vbOKOnly | desktop::vbExclamation);
    return false;
  }
  step(ignoreError, [&] { s.WordApp.setVisible(true); });
  step(ignoreError, [&] { showProgramCaption(s.WordApp); });
  if (variant == AttachVariant::LineWriter) {
    step(ignoreError, [&] { s.WordApp.documents().add(); });
  }
  return true;
}

}  // namespace

void LoadTemplateAddIns() {
  SharedState& s = shared();
  bool userFailed = false;
  bool sharedFailed = false;
  step([&](const word::AutomationError&) { userFailed = true; },
       [&] { s.WordApp.addIns().add(s.UserTemplatePath); });
  step([&](const word::AutomationError&) { sharedFailed = true; },
       [&] { s.WordApp.addIns().add(s.TemplatePath); });
  if (!userFailed && !sharedFailed) return;

  const QString crlf = QStringLiteral("\r\n");
  QString files;
  // Listed with tavo.dot first, although user.dot is loaded first.
  if (sharedFailed) files = QStringLiteral("*tavo.dot");
  if (sharedFailed && userFailed) files += crlf;
  if (userFailed) files += QStringLiteral("*user.dot");
  wiring().MsgB->showLabel1(crlf + crlf + QStringLiteral("与之关联的模板:") + crlf + crlf + files +
                            crlf + crlf + QStringLiteral("不存在。请到下列地址下载:") + crlf +
                            QStringLiteral("相应网址") + downloadAddress());
}

void AttachWord(AttachVariant variant) {
  SharedState& s = shared();
  const QDir folder(wiring().programFolder);
  s.TemplatePath = folder.filePath(QStringLiteral("tavo.dot"));
  s.UserTemplatePath = userTemplateFile();
  if (attachOrStart(variant)) LoadTemplateAddIns();
}

}  // namespace engine
