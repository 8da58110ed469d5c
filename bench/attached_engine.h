#pragma once

// The engine attached through the registry to a wordhost of its own, with the shipped templates
// copied into a folder of its own and loaded as add-ins, as the benchmarks that drive the
// program's writers across processes want it. Each such target defines TEMPLATE_DIR.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "bench/wordhost_process.h"
#include "engine/fake_windows.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/remote/process_registry.h"

namespace bench {

class AttachedEngine {
 public:
  // The user's template too, for the entries it holds (the models' and the user's own).
  enum class Templates { Shared, SharedAndUser };

  explicit AttachedEngine(WordhostProcess::Window window, Templates templates = Templates::Shared)
      : wordhost_(window) {
    engine::SharedState& s = engine::shared();
    s = engine::SharedState{};
    s.TemplatePath = folder_.filePath(QStringLiteral("tavo.dot"));
    copyTemplate(s.TemplatePath);
    s.WordApp = registry_.getRunning();
    if (templates == Templates::SharedAndUser) {
      s.UserTemplatePath = folder_.filePath(QStringLiteral("user.dot"));
      copyTemplate(s.UserTemplatePath);
      s.WordApp.addIns().add(s.UserTemplatePath);
    }
    s.WordApp.addIns().add(s.TemplatePath);
  }
  ~AttachedEngine() { engine::shared() = engine::SharedState{}; }
  AttachedEngine(const AttachedEngine&) = delete;
  AttachedEngine& operator=(const AttachedEngine&) = delete;

  // A new empty document in place of the active one; its selection.
  word::Selection newDocument() const {
    const word::Application& app = engine::shared().WordApp;
    if (app.documents().count() > 0) app.activeDocument().close(word::wdDoNotSaveChanges);
    app.documents().add();
    return app.selection();
  }

  // What the engine said went wrong since it was attached; empty when nothing did.
  QString firstComplaint() const {
    if (!msgB_.shown.empty()) return msgB_.shown.front();
    if (!desktop_.messageBoxes.shown.empty()) return desktop_.messageBoxes.shown.front().prompt;
    return {};
  }
  // Every message the message window showed, in order.
  const std::vector<QString>& messages() const { return msgB_.shown; }

  qint64 wordhostProcessId() const { return wordhost_.processId(); }

  engine::FakeTAVO tavo;

 private:
  static void copyTemplate(const QString& path) {
    QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + QFileInfo(path).fileName(), path);
  }

  WordhostProcess wordhost_;
  QTemporaryDir folder_;
  word::ProcessRegistry registry_;
  engine::FakeMsgB msgB_;
  engine::FakeStartD startD_;
  desktop::FakeDesktop desktop_;
  engine::ScopedWiring wiring_{{&registry_, folder_.path(), &msgB_, &startD_, &tavo, nullptr}};
};

}  // namespace bench
