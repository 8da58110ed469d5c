/*
 * Sends made-up events to a MainWindow while the filter sits on the application, and compares the
 * change count before and after each act. The acts run in order on one window and one model, so
 * each starts from the state the one before it left.
 */
#include "apps/wordhost/user_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

#include "apps/wordhost/main_window.h"
#include "platform/word/base/constants.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

// What the user does in the window counts as a change before the window acts on it; the pointer
// passing over the window, and the window following the model, do not.
TEST(UserActionsTest, TheUsersActionsCountAsChanges) {
  word::model::HostFixture f;
  f.sel.typeText(u"abc"_s);
  f.model->visible = true;
  MainWindow window(f.model);
  window.resize(800, 600);
  window.syncFromModel();
  UserActions actions(f.model->changes);
  qApp->installEventFilter(&actions);
  QWidget* viewport = window.view()->viewport();
  const QPointF inside(100, 100);
  // Takes a temporary event, which is enough because sendEvent delivers it before returning.
  const auto send = [](QObject* to, QEvent&& event) { QApplication::sendEvent(to, &event); };
  const struct {
    const char* name;
    std::function<void()> act;
    bool counted;
  } acts[] = {
      {"a click",
       [&] {
         send(viewport, QMouseEvent(QEvent::MouseButtonPress, inside, viewport->mapToGlobal(inside),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
         send(viewport,
              QMouseEvent(QEvent::MouseButtonRelease, inside, viewport->mapToGlobal(inside),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
       },
       true},
      {"a drag",
       [&] {
         // A move has no button of its own: the held left button stands in the second argument,
         // buttons(), which the filter reads.
         send(viewport, QMouseEvent(QEvent::MouseMove, inside, viewport->mapToGlobal(inside),
                                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
       },
       true},
      {"a key",
       [&] { send(window.view(), QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)); },
       true},
      {"the pointer passing over",
       [&] {
         send(viewport, QMouseEvent(QEvent::MouseMove, inside, viewport->mapToGlobal(inside),
                                    Qt::NoButton, Qt::NoButton, Qt::NoModifier));
       },
       false},
      {"the user minimizing the window", [&] { window.setWindowState(Qt::WindowMinimized); }, true},
      {"the window following a caller's state",
       [&] {
         // The act before left the window minimized, so following the model here brings a real
         // change of state, and that must not count.
         f.model->windowState = word::wdWindowStateMaximize;
         window.syncFromModel();
       },
       false},
  };
  for (const auto& a : acts) {
    // Only whether the count moved matters, not by how much: the click sends two events, and each
    // bumps it.
    const quint64 before = f.model->changes.value();
    a.act();
    EXPECT_EQ(f.model->changes.value() != before, a.counted) << a.name;
  }
  // The application outlives this test, so the filter comes off while `actions` still exists.
  qApp->removeEventFilter(&actions);
}

}  // namespace
}  // namespace wordhost
