#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygon>

#include "controls/test_support.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace controls;
using namespace controls::test_support;

// A 64 x 32 picture: a blue ellipse and a yellow bar on magenta, with a nearly magenta speck
// that belongs to the background.
QImage shapedPicture() {
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(kMagenta);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 90, 200));
  painter.drawEllipse(4, 2, 40, 28);
  painter.setBrush(QColor(250, 200, 40));
  painter.drawRect(40, 12, 22, 8);
  painter.end();
  image.setPixel(20, 15, qRgb(253, 3, 252));
  return image;
}

// The pixels of an image that are not within 3 of its top-left colour on every channel.
QRegion nonKeyPixels(const QImage& image) {
  const QRgb key = image.pixel(0, 0);
  auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  QRegion region;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (!(near(qRed(p), qRed(key)) && near(qGreen(p), qGreen(key)) &&
            near(qBlue(p), qBlue(key)))) {
        region += QRect(x, y, 1, 1);
      }
    }
  }
  return region;
}

// Regions compared by the pixels they hold, whatever their bands.
bool samePixels(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

class ButtonShapeWidgetTest : public ::testing::Test {
 protected:
  ButtonShapeWidgetTest() {
    host.resize(300, 200);
    button.setTextMeasurer(std::make_shared<StubMeasurer>());
  }

  ColorRef at(int x, int y) const { return desktop::fromQRgb(button.backBuffer().pixel(x, y)); }

  desktop::FakeDesktop fake;
  QWidget host;
  ucButtH button{&host};
};

TEST_F(ButtonShapeWidgetTest, LeftSlantedButtonTakesItsPolygon) {
  button.resize(75, 23);
  button.setButtonShape(1);
  EXPECT_EQ(button.mask(),
            QRegion(QPolygon({{0, 0}, {24, 24}, {76, 24}, {76, 0}}), Qt::WindingFill));
  EXPECT_EQ(button.BodyLeft(), 24);
  EXPECT_EQ(button.BodyRight(), 75);
  EXPECT_EQ(button.width(), 75);
}

TEST_F(ButtonShapeWidgetTest, NarrowSlantedButtonsAreWidened) {
  for (bool shown : {false, true}) {
    ucButtH b(&host);
    b.resize(20, 23);
    if (shown) {
      host.show();
    }
    b.setButtonShape(3);
    EXPECT_EQ(b.size(), QSize(30, 23)) << shown;
    EXPECT_EQ(b.BodyLeft(), 24) << shown;
    EXPECT_EQ(b.BodyRight(), 6) << shown;
    EXPECT_EQ(b.mask(), QRegion(QPolygon({{0, 0}, {24, 24}, {31, 24}, {7, 0}}), Qt::WindingFill))
        << shown;
    b.Refresh();
    EXPECT_EQ(b.backBuffer().size(), QSize(30, 23)) << shown;
  }
}

TEST_F(ButtonShapeWidgetTest, Style3CornerCutsFollowTheEnabledState) {
  button.resize(75, 23);
  button.setButtonStyle(3);
  const QRegion whole(0, 0, 76, 24);
  const QRegion cut = whole - QRegion(0, 22, 1, 1) - QRegion(74, 0, 1, 1);
  EXPECT_EQ(button.mask(), cut);
  button.setEnabled(false);
  EXPECT_EQ(button.mask(), whole);
  button.setEnabled(true);
  EXPECT_EQ(button.mask(), cut);
  button.setMode(1);  // a check button's outline does not follow
  button.setEnabled(false);
  EXPECT_EQ(button.mask(), cut);
}

TEST_F(ButtonShapeWidgetTest, EllipsesBevelTheirRimExceptInStyle5) {
  button.resize(60, 30);
  host.show();
  button.setButtonShape(5);
  EXPECT_EQ(button.mask(), QRegion(0, 0, 60, 30, QRegion::Ellipse));
  EXPECT_EQ(button.InnerRegion(), QRegion(1, 1, 58, 28, QRegion::Ellipse));
  EXPECT_EQ(button.InnerRegion2(), QRegion(2, 2, 56, 26, QRegion::Ellipse));
  // The top of the rim lies outside the inner region and keeps the white of the bevel.
  button.Refresh();
  EXPECT_EQ(at(30, 0), 0xFFFFFFu);
  EXPECT_EQ(at(30, 15), kFace);

  button.setButtonStyle(5);
  EXPECT_EQ(button.InnerRegion(), QRegion(1, 1, 58, 28, QRegion::Ellipse));
  EXPECT_EQ(button.InnerRegion2(), QRegion(2, 2, 56, 26, QRegion::Ellipse));
  button.Refresh();
  EXPECT_EQ(at(30, 0), kFace);  // no bevel: the face fills everything at rest

  button.setButtonShape(6);  // a black rim, shown on the window only while hovered
  button.setButtonStyle(0);
  EXPECT_EQ(at(30, 0), kFace);
  fake.cursor.setWidgetUnder(&button);
  move(&button);
  EXPECT_EQ(at(30, 0), 0u);
  EXPECT_EQ(desktop::fromQRgb(button.shownImage().pixel(30, 0)), 0u);
}

TEST_F(ButtonShapeWidgetTest, PictureShapeTakesThePicturesOutline) {
  button.resize(100, 100);
  host.show();
  button.setPicture({shapedPicture(), ButtonPicture::Bitmap});
  button.setButtonShape(7);
  ASSERT_EQ(button.size(), QSize(100, 50));
  const QImage scaled = shapedPicture().scaled(100, 50);
  const QRegion expected = nonKeyPixels(scaled);
  EXPECT_TRUE(samePixels(button.mask(), expected));
  EXPECT_FALSE(button.mask().contains(QPoint(31, 23)));  // the speck, scaled
  EXPECT_EQ(button.BodyRight(), 100);
  // The inner regions lie inside the outline, a pixel and two pixels in from its corner.
  EXPECT_TRUE((button.InnerRegion() - expected).isEmpty());
  EXPECT_TRUE((button.InnerRegion2() - button.InnerRegion()).isEmpty());
  EXPECT_EQ(button.InnerRegion().boundingRect().topLeft(),
            expected.boundingRect().topLeft() + QPoint(1, 1));
  EXPECT_EQ(button.InnerRegion2().boundingRect().topLeft(),
            expected.boundingRect().topLeft() + QPoint(2, 2));

  // A later size fits the picture again.
  button.resize(50, 50);
  EXPECT_EQ(button.size(), QSize(50, 25));
  EXPECT_TRUE(samePixels(button.mask(), nonKeyPixels(shapedPicture().scaled(50, 25))));
}

TEST_F(ButtonShapeWidgetTest, PictureShapeFramesItsOutlineAsTheDefault) {
  button.resize(100, 100);
  host.show();
  button.setPicture({shapedPicture(), ButtonPicture::Bitmap});
  button.setButtonShape(7);
  button.setDisplayAsDefault(true);
  const QRegion frame =
      button.InnerRegion() - (button.InnerRegion() & button.InnerRegion().translated(1, 0) &
                              button.InnerRegion().translated(-1, 0) &
                              button.InnerRegion().translated(0, 1) &
                              button.InnerRegion().translated(0, -1));
  ASSERT_FALSE(frame.isEmpty());
  const QImage shown = button.shownImage();
  for (const QRect& r : frame) {
    EXPECT_EQ(shown.pixel(r.topLeft()), qRgb(0, 0, 0)) << r.x() << "," << r.y();
  }
  button.setDisplayAsDefault(false);
  EXPECT_EQ(button.shownImage(), button.backBuffer());
}

}  // namespace
