#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "engine/word_under_test.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/desktop/xdotool.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/app_registry.h"

class QWidget;
namespace shell {
class Tools;
}

// What the program's screen tests share: they run the program's windows on an X server of their
// own, under a window manager, with the word processor in a process of its own, and make the
// user's keys and clicks with xdotool.
namespace corvane {

class Program;

// Why they cannot run here (no X server, no xdotool or openbox), or empty.
QString onScreenUnavailable();

// The program on the screen, under a window manager started for the test, from a program folder
// of the test's own, with fresh settings and shared state; skipped where it cannot run.
class ProgramOnScreenTest : public ::testing::Test {
 protected:
  ProgramOnScreenTest();
  ~ProgramOnScreenTest() override;
  void SetUp() override;
  // Ends the program, its windows and then its word processor.
  void TearDown() override;
  // The program started from the test's folder with a word processor in a process of its own,
  // its start dialog answered with a new document, until the tool bar and the word processor
  // show. Fails the test when either does not come: wrap it in ASSERT_NO_FATAL_FAILURE.
  void startWithNewDocument();
  forms::FormRegistry& windows() { return scoped_->registry(); }
  // The program's window `name` once it shows, as a `W`; null when it does not show in time.
  template <class W>
  W* shownWindow(const QString& name) {
    W* shown = nullptr;
    const bool came = desktop::pumpUntil([&] {
      shown = dynamic_cast<W*>(windows().find(name));
      return shown && shown->isVisible();
    });
    return came ? shown : nullptr;
  }
  word::Application runningWord() { return wordProcessor_->running(); }

  QTemporaryDir folder_;
  desktop::WindowManagerProcess windowManager_;
  shell::Tools* tools_ = nullptr;

 private:
  word::InProcessRegistry unused_;
  std::unique_ptr<engine::WordUnderTest> wordProcessor_;
  std::optional<forms::ScopedFormRegistry> scoped_;
  std::unique_ptr<Program> program_;
};

using desktop::runXdotool;

// Types `text` at a teacher's pace, 35 ms a key.
void typeAtATeachersPace(const QString& text);
// Presses the keys (xdotool's names, "Return", "ctrl+Home") at the same pace.
void pressAtATeachersPace(const QStringList& keys);
// Moves the pointer to the screen pixel, and clicks there `clicks` times with the left button.
void clickAt(QPoint pixel, int clicks = 1);
// The screen pixel at the middle of a widget.
QPoint middleOf(const QWidget& widget);

// The texts of the body's paragraphs of a saved document, without what drawings and text boxes
// hold.
QStringList paragraphTexts(const QString& docx);

}  // namespace corvane
