// Moving a window by its frame on a real X server under a window manager, with the server's own
// presses and releases.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/desktop/window_services.h"

using namespace Qt::StringLiterals;

namespace desktop {
namespace {

// A frameless tool window, as the program's windows are, that a press on it moves.
class DraggedWindow : public QWidget {
 public:
  explicit DraggedWindow(WindowServices& services)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), services_(services) {}
  int finished = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    services_.dragWindow(this, [this] { ++finished; });
  }

 private:
  WindowServices& services_;
};

class WindowDragOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb"_s)
      GTEST_SKIP() << "No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.";
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
      GTEST_SKIP() << "xdotool is not installed.";
    if (const QString why = WindowManagerProcess::unavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(windowManager_.start());
  }

  // Runs xdotool while this process goes on handling its events.
  static void xdotool(const QStringList& args) {
    QProcess run;
    run.start(u"xdotool"_s, args);
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(pumpUntil([&] { return run.state() == QProcess::NotRunning; }));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  }
  static QString n(int value) { return QString::number(value); }

  WindowManagerProcess windowManager_;
};

// Quick clicks on the window, each press and release made by the server in one go, then the
// pointer moved away: the window stays where it was, every time; a move reports its end once.
// A real drag, the button held while the pointer moves, still moves the window, and the window
// stays where it was let go.
TEST_F(WindowDragOnScreenTest, AQuickClickOnAWindowLeavesItWhereItIs) {
  QtWindowServices services;
  DraggedWindow window(services);
  window.setGeometry(200, 200, 300, 200);
  window.show();
  ASSERT_TRUE(pumpUntil([&] { return window.isVisible(); }));
  pumpEvents(500);
  const QPoint start = window.frameGeometry().topLeft();
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const int finishedBefore = window.finished;
    xdotool({u"mousemove"_s, n(start.x() + 50), n(start.y() + 40), u"mousedown"_s, u"1"_s,
             u"mouseup"_s, u"1"_s});
    pumpEvents(150);
    xdotool({u"mousemove"_s, n(start.x() + 400), n(start.y() + 300)});
    xdotool({u"mousemove"_s, n(start.x() + 450), n(start.y() + 320)});
    pumpEvents(400);
    EXPECT_EQ(window.frameGeometry().topLeft(), start);
    EXPECT_EQ(window.finished, finishedBefore + 1);
  }

  xdotool({u"mousemove"_s, n(start.x() + 50), n(start.y() + 40), u"mousedown"_s, u"1"_s});
  pumpEvents(200);
  for (int step = 1; step <= 10; ++step) {
    xdotool({u"mousemove"_s, n(start.x() + 50 + 10 * step), n(start.y() + 40 + 5 * step)});
    pumpEvents(30);
  }
  xdotool({u"mouseup"_s, u"1"_s});
  pumpEvents(400);
  const QPoint moved = window.frameGeometry().topLeft();
  EXPECT_GT((moved - start).manhattanLength(), 50);
  xdotool({u"mousemove"_s, n(start.x() + 500), n(start.y() + 400)});
  pumpEvents(400);
  EXPECT_EQ(window.frameGeometry().topLeft(), moved);
}

}  // namespace
}  // namespace desktop
