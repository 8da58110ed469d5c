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
#include "shell/hlp.h"
#include "shell/tools.h"
#include "shell/windows.h"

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
  // The tool bar's button and the pop-up menu's item, both enabled, each show the window: the
  // button loads it, and once it has unloaded the item loads it again.
  template <class Window>
  static void expectShownByBarAndMenu(controls::ucButtH Tools::*button, QAction* hlp::*item) {
    Tools* bar = touch<Tools>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE((bar->*button).isEnabled());
    Q_EMIT(bar->*button).MouseDown(1, 0, 1, 1);
    Window* shown = find<Window>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    shown->Unload();
    settle();

    hlp* menu = touch<hlp>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE((menu->*item)->isEnabled());
    (menu->*item)->trigger();
    shown = find<Window>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
  }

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
