// Moving a window by its frame on a real X server under a window manager, with the server's own
// presses and releases.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/desktop/window_services.h"
#include "platform/desktop/x11_window_place.h"
#include "platform/desktop/xdotool.h"

using namespace Qt::StringLiterals;

namespace desktop {
namespace {

// A frameless tool window, as the program's windows are, that a press on it moves. Like them it
// has Qt take its place from the server once shown, so the points the test clicks are the
// window's.
class DraggedWindow : public QWidget {
 public:
  explicit DraggedWindow(WindowServices& services)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), services_(services) {}
  int entered = 0;
  int pressed = 0;
  int finished = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Show) confirmPlaceWhenShown(*this);
    return QWidget::event(event);
  }
  void enterEvent(QEnterEvent*) override { ++entered; }
  void mousePressEvent(QMouseEvent*) override {
    ++pressed;
    services_.dragWindow(this, [this] { ++finished; });
  }

 private:
  WindowServices& services_;
};

class WindowDragOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = xdotoolUnavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (const QString why = WindowManagerProcess::unavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(windowManager_.start());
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
  ASSERT_TRUE(pumpUntil([&] { return window.windowHandle()->isExposed(); }));
  // Each wait is for what the window hears, not for a time: a loaded machine answers late.
  // Once the pointer put inside reaches the window, the server, the manager and Qt agree on
  // where it stands.
  const QPoint start = window.frameGeometry().topLeft();
  runXdotool({u"mousemove"_s, n(start.x() + 50), n(start.y() + 40)});
  ASSERT_TRUE(pumpUntil([&] { return window.entered > 0; }));
  ASSERT_EQ(window.frameGeometry().topLeft(), start);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const int finishedBefore = window.finished;
    runXdotool({u"mousemove"_s, n(start.x() + 50), n(start.y() + 40), u"mousedown"_s, u"1"_s,
                u"mouseup"_s, u"1"_s});
    ASSERT_TRUE(pumpUntil([&] { return window.finished > finishedBefore; }));
    runXdotool({u"mousemove"_s, n(start.x() + 400), n(start.y() + 300)});
    runXdotool({u"mousemove"_s, n(start.x() + 450), n(start.y() + 320)});
    // A move wrongly still running would follow the pointer by now.
    pumpEvents(400);
    EXPECT_EQ(window.frameGeometry().topLeft(), start);
    EXPECT_EQ(window.finished, finishedBefore + 1);
  }

  const int pressedBefore = window.pressed;
  const int finishedBefore = window.finished;
  runXdotool({u"mousemove"_s, n(start.x() + 50), n(start.y() + 40), u"mousedown"_s, u"1"_s});
  ASSERT_TRUE(pumpUntil([&] { return window.pressed > pressedBefore; }));
  for (int step = 1; step <= 10; ++step) {
    runXdotool({u"mousemove"_s, n(start.x() + 50 + 10 * step), n(start.y() + 40 + 5 * step)});
    pumpEvents(30);
  }
  runXdotool({u"mouseup"_s, u"1"_s});
  ASSERT_TRUE(pumpUntil([&] { return window.finished > finishedBefore; }));
  ASSERT_TRUE(pumpUntil([&] {
    return (window.frameGeometry().topLeft() - start).manhattanLength() > 50;
  })) << "the window did not follow the drag";
  pumpEvents(200);
  const QPoint moved = window.frameGeometry().topLeft();
  runXdotool({u"mousemove"_s, n(start.x() + 500), n(start.y() + 400)});
  pumpEvents(400);
  EXPECT_EQ(window.frameGeometry().topLeft(), moved);
}

}  // namespace
}  // namespace desktop
