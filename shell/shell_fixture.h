#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/qstring_printer.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_under_test.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "shell/engine_hooks.h"

namespace shell {

using engine::Provider;

// What the message window showed when it came up modally.
struct ShownMessage {
  QString text;
  QString button;
};

// Answers every message window the code shows modally: records its text and its button's
// caption, then clicks the button, as a user would read and close it.
class MsgBAnswerer {
 public:
  MsgBAnswerer();
  std::vector<ShownMessage> shown;

 private:
  QTimer poll_;
};

// A program folder holding the shipped templates, a word processor of the given provider in
// the given state, the desktop faked, the shell's windows in a registry of the test's own and
// the engine wired to them, fresh shared state and no stored settings.
class ShellTest : public ::testing::Test {
 protected:
  using State = word::InProcessRegistry::State;

  explicit ShellTest(State state = State::Running, Provider provider = Provider::InProcess,
                     bool anotherCopyRuns = false);
  ~ShellTest() override;

  QString inFolder(const QString& name) const { return folder.filePath(name); }
  // Copies a shipped template into the program folder.
  void installTemplate(const QString& name) const;
  // Lets queued events run (deferred deletes among them).
  static void settle();

  QTemporaryDir folder;
  word::InProcessRegistry registry;
  std::unique_ptr<engine::WordUnderTest> wordProcessor;
  desktop::FakeDesktop desktop;
  forms::ScopedFormRegistry forms;
  MsgBHook msgBHook;
  StartDHook startDHook;
  engine::ScopedWiring wired;
  MsgBAnswerer messages;
};

}  // namespace shell
