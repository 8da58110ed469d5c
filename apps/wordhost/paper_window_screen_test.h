#pragma once

// What the screen tests of the document window share: a paper opened in the window on an X
// server of its own, under a window manager, clicked and typed into with xdotool at a teacher's
// pace (without them the tests skip).
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "apps/wordhost/main_window.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/desktop/xdotool.h"
#include "platform/word/testing/test_document.h"

namespace wordhost {

class PaperWindowOnScreenTest : public testing::Test {
 protected:
  // Why the tests cannot run here, or empty.
  static QString unavailable() {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty()) return why;
    return desktop::WindowManagerProcess::unavailable();
  }
  // One window manager for the suite: one started as the last one stops may leave the next
  // window unshown.
  static void SetUpTestSuite() {
    if (!unavailable().isEmpty()) return;
    windowManager_.emplace();
    managed_ = windowManager_->start();
  }
  static void TearDownTestSuite() { windowManager_.reset(); }

  // Opens `paper` in the window, shown on the screen with the keyboard's focus.
  void showPaper(const QString& paper) {
    ASSERT_TRUE(managed_) << "the window manager did not start";
    f.app.documents().open(paper);
    f.model->visible = true;
    window_.emplace(f.model);
    window_->resize(1400, 900);
    window_->syncFromModel();
    window_->show();
    // A loaded machine may take far longer than a quick one to map the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window_, 60000));
    window_->activateWindow();
    window_->view()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->view()->hasFocus(); }, 30000));
  }

  // Saves a paper of the one line `text` and opens it as showPaper does.
  void showPaperOf(const QString& text) {
    const QString paper = dir_.filePath(QStringLiteral("paper.docx"));
    {
      const word::Document doc = f.app.documents().add();
      f.app.selection().typeText(text);
      doc.saveAs(paper);
      doc.close(word::wdDoNotSaveChanges);
    }
    showPaper(paper);
  }

  word::model::Document& document() { return *f.model->activeDocument(); }
  const word::model::Story& story() { return *document().mainStory(); }
  word::model::Layout& layout() { return document().layoutFor(document().mainStory()); }
  int position(const QString& text) { return int(story().text(0, story().length()).indexOf(text)); }
  // Scrolls the window so that `at` stands in its middle; the screen pixel it stands at.
  QPoint showOnScreen(const word::model::PagePoint& at) {
    DocumentView& view = *window_->view();
    const QPoint off =
        view.viewport()->mapFromGlobal(view.globalPixelOf(at)) - view.viewport()->rect().center();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + off.y());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + off.x());
    desktop::pumpEvents(20);
    return view.globalPixelOf(at);
  }

  QTemporaryDir dir_;
  word::model::HostFixture f;
  static inline std::optional<desktop::WindowManagerProcess> windowManager_;
  static inline bool managed_ = false;
  std::optional<MainWindow> window_;
};

}  // namespace wordhost
