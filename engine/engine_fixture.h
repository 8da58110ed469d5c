#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <vector>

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

// The providers a test runs against to show that the engine does the same
// with either.
inline const auto kBothProviders = ::testing::Values(Provider::InProcess, Provider::Wordhost);

// The provider of such a test: its parameter, or the first part of it.
inline Provider providerOf(Provider provider) { return provider; }
template <class Case>
Provider providerOf(const std::tuple<Provider, Case>& param) {
  return std::get<0>(param);
}

// `Fixture`, made with the provider of the parameter `Param`: the provider
// alone, or the provider and a case of the test's own.
template <class Fixture, class Param = Provider>
class BothWays : public Fixture, public ::testing::WithParamInterface<Param> {
 protected:
  BothWays() : Fixture(providerOf(BothWays::GetParam())) {}
  // The test's own case.
  static const auto& testCase() { return std::get<1>(BothWays::GetParam()); }
};

// Names a test after its provider, and after its case when it has one.
struct ProviderName {
  std::string operator()(const ::testing::TestParamInfo<Provider>& info) const {
    return ::testing::PrintToString(info.param);
  }
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<Provider, Case>>& info) const {
    return ::testing::PrintToString(std::get<0>(info.param)) + '_' + std::get<1>(info.param).name;
  }
};

}  // namespace engine
