#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "engine/fake_windows.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/api/dump.h"
#include "platform/word/files/docx_template.h"

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace engine {

// Fresh shared state, a program folder, a word processor in the given state,
// fake windows and message boxes.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(
      word::InProcessRegistry::State state = word::InProcessRegistry::State::Running)
      : registry(state) {
    shared() = SharedState{};
  }
  ~EngineTest() override { shared() = SharedState{}; }

  QString inFolder(const QString& name) const { return folder.filePath(name); }

  // Writes an empty template file into the program folder.
  void writeTemplateFile(const QString& name) const {
    word::model::Template t;
    t.fullName = inFolder(name);
    word::docx::writeTemplate(t, word::model::ListGalleries(), t.fullName);
  }

  // Attaches to the running word processor with tavo.dot already loaded.
  void attachWithSharedTemplate() {
    writeTemplateFile(QStringLiteral("tavo.dot"));
    shared().TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    shared().UserTemplatePath = inFolder(QStringLiteral("user.dot"));
    registry.current()->addIns.push_back(
        std::make_shared<word::model::Template>(word::model::Template{shared().TemplatePath, {}}));
    shared().WordApp = registry.getRunning();
  }

  // The prompts of the message boxes shown so far.
  std::vector<QString> prompts() const {
    std::vector<QString> all;
    for (const auto& box : desktop.messageBoxes.shown) all.push_back(box.prompt);
    return all;
  }

  QString dumped() const { return word::dump(shared().WordApp.activeDocument()); }

  QTemporaryDir folder;
  word::InProcessRegistry registry;
  FakeMsgB msgB;
  FakeStartD startD;
  FakeTAVO tavo;
  desktop::FakeDesktop desktop;
  ScopedWiring wired{{&registry, folder.path(), &msgB, &startD, &tavo, nullptr}};
};

}  // namespace engine
