/*
 * Checks the members that all controls share, using a plain label as the widget, and the array
 * that loads such controls by index. Values go in through the twip, colour and font setters and
 * are compared both with the getters and with the Qt geometry and palette behind them. A fake
 * desktop stands in for the screen and must exist before the controls, since its scale decides how
 * twips become pixels.
 */
#include "platform/forms/control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_array.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

using TestControl = Control<QLabel>;

TEST(ControlTest, GeometryIsSetAndReadInTwipsOfTheScreenInForce) {
  struct Case {
    int twipsPerPixel;
    int left, top, width, height;  // set, in twips
    QRect pixels;                  // where the widget lands
    int readLeft, readWidth;       // read back, in twips
  };
  // In the second row 1507 / 15 = 100.47 gives pixel 100, 1193 / 15 = 79.53 gives 80 and 10 / 15 =
  // 0.67 gives 1. Reading back multiplies the pixels again, so Left is 1500, not 1507.
  const Case cases[] = {
      {15, 1500, 300, 1200, 375, QRect(100, 20, 80, 25), 1500, 1200},
      // Not a whole number of pixels: rounded to the nearest, read back as placed.
      {15, 1507, 0, 1193, 10, QRect(100, 0, 80, 1), 1500, 1200},
      {12, 1200, 120, 600, 240, QRect(100, 10, 50, 20), 1200, 600},
  };
  for (const Case& c : cases) {
    desktop::FakeDesktop desk;
    // The scale is set before Move, which converts at once; the widget itself stores only pixels.
    desk.screen.twipsX = desk.screen.twipsY = c.twipsPerPixel;
    TestControl control;
    control.Move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(control.geometry(), c.pixels) << c.twipsPerPixel;
    EXPECT_EQ(control.Left(), c.readLeft);
    EXPECT_EQ(control.Width(), c.readWidth);
    // setTop reads the other three values back and passes them to Move, so they go through twips
    // and must return to the same pixels.
    control.setTop(600);
    EXPECT_EQ(control.y(), 600 / c.twipsPerPixel);
    EXPECT_EQ(control.x(), c.pixels.x()) << "the other sides stay";
    control.setHeight(-30);
    EXPECT_EQ(control.height(), 0) << "a negative size is none";
  }
}

TEST(ControlTest, ColoursKeepTheNumberGivenAndDrawAsTheTableSays) {
  desktop::FakeDesktop desk;
  TestControl control;
  EXPECT_EQ(control.ForeColor(), kSysWindowText);
  EXPECT_EQ(control.BackColor(), kSysWindow);
  control.setBackColor(kSysButtonFace);
  control.setForeColor(0x0000FF);  // red, as BGR
  EXPECT_EQ(control.BackColor(), kSysButtonFace);
  // The getter returns the system colour number as given, while the palette holds the real colour
  // looked up for it.
  EXPECT_EQ(control.palette().color(QPalette::Window),
            desktop::toQColor(desktop::TranslateSysColor(kSysButtonFace)));
  EXPECT_EQ(control.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(control.ForeColor(), 0x0000FFu);
  // Disabled, the text is greyed as the style greys it; the background stays.
  const QColor styleGrey = QLabel().palette().color(QPalette::Disabled, QPalette::WindowText);
  // Text colours are written only for the active and inactive states, so a fresh label's disabled
  // grey must still be there. The background is written for every state, as the last check shows.
  EXPECT_EQ(control.palette().color(QPalette::Disabled, QPalette::WindowText), styleGrey);
  EXPECT_NE(styleGrey, QColor(255, 0, 0));
  EXPECT_EQ(control.palette().color(QPalette::Disabled, QPalette::Window),
            control.palette().color(QPalette::Active, QPalette::Window));
}

TEST(ControlTest, FontByNameSizeAndWeight) {
  desktop::FakeDesktop desk;
  TestControl control;
  control.setFontName(u"Times New Roman"_s);
  control.setFontSize(10.5);
  control.setFontBold(true);
  // setFontSize returns early for sizes of zero or less, so the 10.5 set above stays.
  control.setFontSize(0);  // no size: refused
  EXPECT_EQ(control.FontName(), u"Times New Roman"_s);
  EXPECT_DOUBLE_EQ(control.FontSize(), 10.5);
  EXPECT_TRUE(control.FontBold());
}

TEST(ControlTest, MouseEventsGiveTheButtonTheKeysAndTheTwips) {
  desktop::FakeDesktop desk;
  const QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 4), QPointF(10, 4), Qt::RightButton,
                          Qt::RightButton, Qt::ShiftModifier);
  const MouseArgs a = mouseArgsOf(press);
  EXPECT_EQ(a.button, 2);
  EXPECT_EQ(a.shift, 1);
  // Pixels become twips at 15 each: 10 gives 150 and 4 gives 60.
  EXPECT_FLOAT_EQ(a.x, 150);
  EXPECT_FLOAT_EQ(a.y, 60);
  const QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton,
                         Qt::LeftButton | Qt::MiddleButton, Qt::ControlModifier);
  // Qt reports no single button for a move, so the value comes from the buttons held: left 1 and
  // middle 4 make 5.
  EXPECT_EQ(mouseArgsOf(move).button, 1 | 4) << "a move carries the buttons held";
  EXPECT_EQ(mouseArgsOf(move).shift, 2);
}

TEST(ControlArrayTest, ElementsAreLoadedByIndexWiredOnceAndUnloaded) {
  desktop::FakeDesktop desk;
  QWidget window;
  QStringList wired;
  // Load sets the index before it calls this function, so Index() is already right here.
  ControlArray<TestControl> labels(&window,
                                   [&](TestControl& l) { wired << QString::number(l.Index()); });
  EXPECT_EQ(labels.Count(), 0);
  EXPECT_EQ(labels.UBound(), -1);
  labels.Load(0).setText(u"zero"_s);
  labels(0).Move(150, 150, 300, 300);
  labels(0).setBackColor(kSysButtonFace);
  labels.Load(3);
  EXPECT_EQ(labels(3).geometry(), labels(0).geometry()) << "a new element copies the first";
  EXPECT_EQ(labels(3).BackColor(), kSysButtonFace);
  EXPECT_TRUE(labels(3).isHidden());
  EXPECT_FALSE(labels(0).isHidden());
  labels.Load(0);  // already there: the same element, not wired again
  EXPECT_EQ(wired, QStringList({u"0"_s, u"3"_s}));
  EXPECT_EQ(labels(0).text(), u"zero"_s);
  EXPECT_EQ(labels(3).parentWidget(), &window);
  EXPECT_EQ(labels.LBound(), 0);
  EXPECT_EQ(labels.UBound(), 3);
  // Unload deletes the element, so references to it end here. Element 3 is now the lowest, and the
  // one later loads copy.
  labels.Unload(0);
  labels.Unload(7);  // not loaded: nothing
  EXPECT_FALSE(labels.contains(0));
  EXPECT_EQ(labels.Count(), 1);
  // The call operator looks the index up with map::at, which throws for a missing one and creates
  // nothing.
  EXPECT_THROW(labels(0), std::out_of_range);
  QStringList order;
  labels.Load(1);
  labels.forEach([&](TestControl& l) { order << QString::number(l.Index()); });
  // Element 1 was loaded after 3 but comes first, because the map walks by index and not by load
  // order.
  EXPECT_EQ(order, QStringList({u"1"_s, u"3"_s}));
}

}  // namespace
