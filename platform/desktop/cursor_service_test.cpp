#include "platform/desktop/cursor_service.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>

#include "platform/desktop/fake_desktop.h"

namespace {

using namespace desktop;

TEST(CursorServiceTest, TheWidgetUnderAPointRespectsWindowRegions) {
  FakeDesktop fake;
  QWidget window;
  window.setGeometry(100, 100, 200, 100);
  QWidget round(&window);
  round.setGeometry(10, 10, 80, 40);
  round.setMask(QRegion(0, 0, 80, 40, QRegion::Ellipse));
  QWidget plain(&window);
  plain.setGeometry(100, 10, 80, 40);
  window.show();

  const struct {
    QPoint global;
    QWidget* expected;
  } cases[] = {
      {{150, 130}, &round},   // centre of the ellipse
      {{111, 111}, &window},  // the ellipse's corner lies outside its region
      {{201, 111}, &plain},   // a rectangle has no corners cut
      {{190, 180}, &window},  // the window itself
      {{99, 99}, nullptr},    // outside every window
  };
  for (const auto& c : cases) {
    fake.cursor.setPos(c.global);
    EXPECT_EQ(cursor().widgetAt(cursor().pos()), c.expected) << c.global.x() << "," << c.global.y();
  }

  window.setMask(QRegion(0, 0, 100, 100));  // a window region cuts the window's right half
  EXPECT_EQ(cursor().widgetAt({250, 130}), nullptr);
  EXPECT_EQ(widgetAtIn(&window, {250, 130}), nullptr);
  EXPECT_EQ(widgetAtIn(&window, {150, 130}), &round);
}

TEST(CursorServiceTest, TheFakeCanNameTheWidgetUnderTheCursor) {
  FakeDesktop fake;
  QWidget window;
  window.setGeometry(0, 0, 50, 50);
  window.show();
  QWidget other;
  fake.cursor.setWidgetUnder(&other);
  EXPECT_EQ(cursor().widgetAt({10, 10}), &other);
  fake.cursor.setWidgetUnder(nullptr);
  EXPECT_EQ(cursor().widgetAt({10, 10}), &window);
}

}  // namespace
