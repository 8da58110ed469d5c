/*
 * Drives the picture button and the frame marker as real widgets: synthetic mouse events go in,
 * and signals, state and rendered pixels are compared. Both are painted onto a green ground, so a
 * pixel the widget leaves alone can be told from one it draws.
 */
#include "controls/pic_but.h"

#include <gtest/gtest.h>

#include "controls/frame_marker.h"
#include "controls/test_support.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;
using namespace controls::test_support;

// DrawChildren alone leaves out the window background, which would otherwise cover the green.
QImage rendered(QWidget& w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(Qt::green);
  w.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// Has the button's size and the format rendered() uses, since QImage comparison needs both to
// match.
QImage own() {
  QImage image(23, 22, QImage::Format_RGB32);
  image.fill(qRgb(10, 120, 10));
  return image;
}

TEST(PicButTest, HeldButtonsShowThePressedPictureAndALeftClickClicksOnce) {
  picBut button;
  button.setPicture(own());
  bool ownShownAtClick = false;
  int clicks = 0;
  // Records the state at the moment of the signal, which shows that the button has left its
  // pressed look before a handler runs.
  QObject::connect(&button, &picBut::Click, &button, [&] {
    ++clicks;
    ownShownAtClick = !button.showsPressed();
  });
  // All three buttons show the pressed picture, but only the left one may count as a click, hence
  // the total of 1 below.
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    press(&button, b);
    EXPECT_TRUE(button.showsPressed()) << b;
    EXPECT_EQ(rendered(button), picBut::pressedPicture()) << b;
    release(&button, b);
    EXPECT_FALSE(button.showsPressed()) << b;
    EXPECT_EQ(rendered(button), own()) << b;
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ownShownAtClick);

  press(&button);
  release(&button);
  // Stands for the second press of a double-click. It doesn't set the pressed state, so the
  // release after it adds no click and the total goes from 1 to 2, not 3.
  doubleClick(&button);
  EXPECT_FALSE(button.showsPressed());  // the second press is no press
  release(&button);
  EXPECT_EQ(clicks, 2);
}

TEST(PicButTest, PictureWrittenWhileHeldShowsOnRelease) {
  picBut button;
  button.setPicture(own());
  press(&button);
  QImage other(23, 22, QImage::Format_RGB32);
  other.fill(qRgb(0, 0, 200));
  // The new picture is stored at once, but painting prefers the pressed picture until the release.
  button.setPicture(other);
  EXPECT_EQ(rendered(button), picBut::pressedPicture());
  release(&button);
  EXPECT_EQ(rendered(button), other);
}

TEST(PicButTest, EnabledIsAFlagOnly) {
  picBut button;
  EXPECT_FALSE(button.Enabled());
  button.setEnabled(true);
  EXPECT_TRUE(button.Enabled());
  button.setEnabled(false);
  // isEnabled() is QWidget's own state, which picBut::setEnabled hides and never touches.
  EXPECT_TRUE(button.isEnabled());  // presses still work
  int clicks = 0;
  QObject::connect(&button, &picBut::Click, &button, [&] { ++clicks; });
  press(&button);
  release(&button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.toolTip(), u"功能设置");

  PropertyBag bag;
  button.WriteProperties(bag);
  // A null picture is not written, and no other property is saved, so the bag stays empty.
  EXPECT_TRUE(bag.names().isEmpty());
  button.setPicture(own());
  button.WriteProperties(bag);
  picBut copy;
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.Picture(), own());
  EXPECT_FALSE(copy.Enabled());
}

TEST(FrameMarkerTest, OutlineKeepsAFortyTwipMarginRightAndBelow) {
  EXPECT_EQ(UserControl2::outlineSize({1000, 800}), QSize(960, 760));
  EXPECT_EQ(UserControl2::outlineSize({855, 720}), QSize(815, 680));
  EXPECT_EQ(UserControl2::outlineSize({30, 100}), QSize(0, 60));  // never negative

  UserControl2 marker;
  marker.resize(60, 48);  // 900 x 720 twips: the outline 860 x 680, about 57 x 45 pixels
  EXPECT_EQ(marker.Shape1(), QRect(0, 0, 57, 45));
  const QImage image = rendered(marker);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(2, 20), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(3, 20), qRgb(0, 255, 0));  // the interior shows what lies beneath
  EXPECT_EQ(image.pixel(56, 44), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(58, 46), qRgb(0, 255, 0));  // the margin

  // 2 pixels are 30 twips, less than the 40-twip margin, so the size is held at 0.
  marker.resize(2, 2);  // smaller than the margin: nothing to draw
  EXPECT_TRUE(marker.Shape1().isEmpty());
  EXPECT_EQ(rendered(marker).pixel(0, 0), qRgb(0, 255, 0));
}

}  // namespace
