#include "platform/desktop/window_services.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace desktop {
namespace {

// Sends the window a mouse event at the cursor, as the window system would while the user
// pulls the edge.
void sendAtCursor(QWidget& window, QEvent::Type type, Qt::MouseButtons held) {
  const QPointF global = QCursor::pos();
  QMouseEvent event(type, window.mapFromGlobal(global), global, Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &event);
}

// Where the window system does not size the window itself (as here, off screen), the pulled
// edge follows the cursor and the other one stays; the end is reported once, at the release.
TEST(QtWindowServicesTest, WithoutTheWindowSystemThePulledEdgeFollowsTheCursor) {
  const struct {
    WindowEdge edge;
    int grabX;  // the cursor's place on the pulled edge
    QRect after;
  } cases[] = {
      {WindowEdge::Right, 399, QRect(100, 50, 340, 40)},
      {WindowEdge::Left, 100, QRect(140, 50, 260, 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge == WindowEdge::Left ? "left" : "right");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 50, 300, 40);
    window.show();
    QCursor::setPos(c.grabX, 60);
    int finished = 0;
    QtWindowServices services;
    services.resizeWindow(&window, c.edge, [&] { ++finished; });
    QCursor::setPos(c.grabX + 40, 70);
    sendAtCursor(window, QEvent::MouseMove, Qt::LeftButton);
    EXPECT_EQ(window.geometry(), c.after);
    EXPECT_EQ(finished, 0);
    sendAtCursor(window, QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(finished, 1);
    sendAtCursor(window, QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(finished, 1);
  }
}

}  // namespace
}  // namespace desktop
