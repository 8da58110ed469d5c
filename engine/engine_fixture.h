#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <vector>

#include "engine/both_providers.h"
#include "engine/chem_walk.h"
#include "engine/fake_windows.h"
#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_under_test.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/api/dump.h"
#include "platform/word/files/docx_template.h"

namespace engine {

// The two ways the writer writes: a whole line, or text into a text box.
constexpr WriteMode kLine = WriteMode::Line;
constexpr WriteMode kText = WriteMode::Text;

// Fresh shared state, a program folder, a word processor of the given
// provider in the given state, fake windows and message boxes. Only
// in-process tests look into `registry`.
class EngineTest : public ::testing::Test {
 protected:
  using State = word::InProcessRegistry::State;

  explicit EngineTest(State state = State::Running, Provider provider = Provider::InProcess)
      : registry(provider == Provider::InProcess ? state : State::NotRunning),
        wordProcessor(makeWordUnderTest(provider, registry, state)) {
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
    shared().WordApp = wordProcessor->running();
    shared().WordApp.addIns().add(shared().TemplatePath);
  }

  // The prompts of the message boxes shown so far.
  std::vector<QString> prompts() const {
    std::vector<QString> all;
    for (const auto& box : desktop.messageBoxes.shown) all.push_back(box.prompt);
    return all;
  }

  QString dumped() const { return wordProcessor->dump(shared().WordApp.activeDocument()); }

  QTemporaryDir folder;
  word::InProcessRegistry registry;
  std::unique_ptr<WordUnderTest> wordProcessor;
  FakeMsgB msgB;
  FakeStartD startD;
  FakeTAVO tavo;
  desktop::FakeDesktop desktop;
  ScopedWiring wired{{&wordProcessor->registry(), folder.path(), &msgB, &startD, &tavo, nullptr}};
};

}  // namespace engine
