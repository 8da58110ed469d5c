/*
 * Surrounds a test with shared state and settings that are reset before it and after it, and with
 * a registry that knows the shell's windows. A modal window holds up the test's own code, so a
 * timer answers it from the nested event loop. At the end the windows go first, then the state
 * they use.
 */
#include "shell/shell_fixture.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/settings/settings_store.h"
#include "shell/msg_b.h"
#include "shell/shell_windows.h"
#include "shell/windows.h"

namespace shell {

MsgBAnswerer::MsgBAnswerer() {
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    MsgB* msgB = find<MsgB>();
    if (!msgB || !msgB->isVisible() || msgB->windowModality() != Qt::ApplicationModal) return;
    shown.push_back({msgB->Label1.Text(), msgB->Command1.Caption()});
    Q_EMIT msgB->Command1.Click();
  });
  poll_.start();
}

namespace {

void clearSettings() {
  settings::userStore().remove(QStringLiteral("Corvane"), QStringLiteral("VOK"));
}

}  // namespace

// For a provider other than InProcess the in-process registry stays NotRunning, while the
// requested state still reaches the word processor under test.
ShellTest::ShellTest(State state, Provider provider, bool anotherCopyRuns)
    : registry(provider == Provider::InProcess ? state : State::NotRunning),
      wordProcessor(engine::makeWordUnderTest(provider, registry, state)),
      wired({&wordProcessor->registry(), folder.path(), &msgBHook, &startDHook, nullptr, nullptr}) {
  engine::shared() = engine::SharedState{};
  clearSettings();
  defineShellWindows(forms.registry(), anotherCopyRuns);
}

ShellTest::~ShellTest() {
  // Members outlive this body, so the windows end while the hooks and the wiring still exist.
  forms.registry().End();
  settle();
  engine::shared() = engine::SharedState{};
  clearSettings();
}

void ShellTest::installTemplate(const QString& name) const {
  QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + name, inFolder(name));
}

void ShellTest::settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace shell
