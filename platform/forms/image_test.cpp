/*
 * Checks the image control through its public properties, its grabbed pixels and its mouse
 * signals. Each test sets up a fake desktop first; declared before the widgets, it outlives them,
 * and its 15 twips to the pixel underlie the expected numbers unless a test changes it. Plain
 * images mostly come from quarteredPicture, whose four colours show which part of a picture
 * reached a given pixel. The stretching and border tests grab the containing frame rather than the
 * image, so the background shows too.
 */
#include "platform/forms/image.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_array.h"
#include "platform/forms/control_error.h"
#include "platform/forms/frame.h"
#include "platform/pictures/test_metafiles.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// A picture of four quarters: red, green / blue, black.
QImage quarteredPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With integer halves, a 10 by 10 picture is red where x and y are 0 to 4, and black where
      // both are 5 to 9.
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      picture.setPixel(x, y,
                       bottom ? (right ? qRgb(0, 0, 0) : qRgb(0, 0, 255))
                              : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
    }
  }
  return picture;
}

TEST(ImageTest, AnUnstretchedImageTakesTheSizeOfEachPictureSetKeepingItsPlace) {
  desktop::FakeDesktop desk;
  QWidget field;
  Image image(&field);
  EXPECT_TRUE(image.Picture().isNull());
  EXPECT_FALSE(image.Stretch());
  // At 15 twips to the pixel, 195 and 90 put the image at pixel (13, 6), the corner that must hold
  // through the steps below.
  image.Move(195, 90, 600, 600);
  struct Step {
    const char* what;
    std::function<void()> act;
    QRect geometry;  // pixels
  };
  // The steps act on one image in turn, so their order matters: the 8 by 8 picture set while
  // stretched changes no size until stretching goes off, and clearing it then leaves 8 by 8.
  const Step steps[] = {
      {"picture", [&] { image.setPicture(quarteredPicture(16, 16)); }, QRect(13, 6, 16, 16)},
      {"bigger picture", [&] { image.setPicture(quarteredPicture(32, 20)); }, QRect(13, 6, 32, 20)},
      {"stretched and resized",
       [&] {
         image.setStretch(true);
         image.Move(195, 90, 1500, 900);
       },
       QRect(13, 6, 100, 60)},
      {"picture while stretched", [&] { image.setPicture(quarteredPicture(8, 8)); },
       QRect(13, 6, 100, 60)},
      {"unstretched", [&] { image.setStretch(false); }, QRect(13, 6, 8, 8)},
      {"cleared", [&] { image.setPicture(QImage()); }, QRect(13, 6, 8, 8)},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(image.geometry(), s.geometry) << s.what;
  }
  EXPECT_TRUE(image.Picture().isNull());
  image.setPicture(quarteredPicture(6, 4));
  EXPECT_EQ(image.Picture(), quarteredPicture(6, 4));
}

// A picture file's picture sizes the image by its natural size on the screen in force, and is
// kept as its own bytes for saving.
TEST(ImageTest, APictureFileTakesItsNaturalSizeAndKeepsItsBytes) {
  desktop::FakeDesktop desk;
  QWidget field;
  Image image(&field);
  const pictures::Picture wmf = pictures::Picture::fromBytes(
      pictures::testing::twoColourWmf(576, 288).placeable(QRect(0, 0, 576, 288), 576));
  // The width of 576 units at 576 to the inch is one inch, or 1440 twips; the height is half that.
  ASSERT_EQ(wmf.naturalSize(), QSize(1440, 720));
  image.setPicture(wmf);
  EXPECT_EQ(image.Width(), 1440);
  EXPECT_EQ(image.Height(), 720);
  EXPECT_EQ(image.PictureData().bytes(), wmf.bytes());
  // The image is 96 by 48 pixels here, so x = 20 falls in the left half.
  EXPECT_EQ(image.grab().toImage().pixelColor(20, 24), QColor(pictures::testing::kLeftColour));

  desk.screen.twipsX = desk.screen.twipsY = 12;  // 120 dpi
  // The fit runs when a picture is set, so it is set again after the change: 1440 / 12 = 120 and
  // 720 / 12 = 60.
  image.setPicture(wmf);
  EXPECT_EQ(image.size(), QSize(120, 60));

  // An image set afterwards is kept as a PNG of itself.
  image.setPicture(QImage(5, 5, QImage::Format_RGB32));
  EXPECT_EQ(image.PictureData().kind(), pictures::PictureKind::Png);
  image.setPicture(pictures::Picture());
  EXPECT_TRUE(image.PictureData().isEmpty());
}

TEST(ImageTest, APictureIsDrawnAtItsSizeOrStretchedAndTheContainerShowsElsewhere) {
  desktop::FakeDesktop desk;
  Frame field;
  field.setBorderStyle(Frame::kNoBorder);
  field.setBackColor(desktop::kWhite);
  field.resize(100, 100);
  Image image(&field);
  image.setPicture(quarteredPicture(10, 10));
  image.move(20, 20);
  struct Probe {
    QPoint at;  // in the field
    QRgb unstretched;
    QRgb stretched;  // the image 60 x 60
  };
  // Unstretched, the picture covers pixels 20 to 29; stretched, 20 to 79. So (28, 22) is 8 pixels
  // in: past the middle of 10, hence green, but left of the middle of 60, hence red.
  const Probe probes[] = {
      {{22, 22}, qRgb(255, 0, 0), qRgb(255, 0, 0)},
      {{28, 22}, qRgb(0, 255, 0), qRgb(255, 0, 0)},
      {{77, 22}, qRgb(255, 255, 255), qRgb(0, 255, 0)},
      {{22, 77}, qRgb(255, 255, 255), qRgb(0, 0, 255)},
      {{77, 77}, qRgb(255, 255, 255), qRgb(0, 0, 0)},
      {{90, 90}, qRgb(255, 255, 255), qRgb(255, 255, 255)},
  };
  const QImage unstretched = field.grab().toImage();
  image.setStretch(true);
  image.resize(60, 60);
  const QImage stretched = field.grab().toImage();
  for (const Probe& p : probes) {
    EXPECT_EQ(unstretched.pixel(p.at), p.unstretched) << p.at.x() << "," << p.at.y();
    EXPECT_EQ(stretched.pixel(p.at), p.stretched) << p.at.x() << "," << p.at.y();
  }
}

// A fixed single border is a thin dark frame round the image, over the picture's edge, and
// goes again with style 0; other styles are refused.
TEST(ImageTest, TheBorderFramesTheImage) {
  desktop::FakeDesktop desk;
  Frame field;
  field.setBorderStyle(Frame::kNoBorder);
  field.setBackColor(desktop::kWhite);
  field.resize(50, 50);
  Image image(&field);
  image.setStretch(true);
  image.setGeometry(10, 10, 20, 20);
  image.setBorderStyle(1);
  QImage shown = field.grab().toImage();
  // The image covers pixels 10 to 29 each way, so (29, 29) is its last corner; (15, 15) lies
  // inside the border, where the field's white shows as no picture is set yet.
  EXPECT_EQ(shown.pixel(10, 15), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(29, 29), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 255, 255));
  image.setPicture(quarteredPicture(10, 10));
  shown = field.grab().toImage();
  // Stretched to 20 by 20, the picture is red at (15, 10), so black there shows the border painted
  // over it.
  EXPECT_EQ(shown.pixel(15, 10), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 0, 0));
  image.setBorderStyle(0);
  EXPECT_EQ(field.grab().toImage().pixel(15, 10), qRgb(255, 0, 0));
  EXPECT_THROW(image.setBorderStyle(2), ControlError);
  // The bad style is rejected before it is stored, so 0 stays.
  EXPECT_EQ(image.BorderStyle(), 0);
}

TEST(ImageTest, MouseEventsComeInTwipsAndADisabledImageLeavesThemToItsContainer) {
  desktop::FakeDesktop desk;
  Frame field;
  field.setBorderStyle(Frame::kNoBorder);
  field.resize(200, 100);
  Image image(&field);
  image.setPicture(quarteredPicture(40, 40));
  image.move(100, 50);
  QStringList log;
  auto record = [&log](const char* what) {
    return [&log, what](int button, int shift, float x, float y) {
      log << u"%1 %2 %3 %4 %5"_s.arg(QLatin1String(what)).arg(button).arg(shift).arg(x).arg(y);
    };
  };
  QObject::connect(&image, &Image::MouseDown, record("image down"));
  QObject::connect(&image, &Image::MouseMove, record("image move"));
  QObject::connect(&image, &Image::MouseUp, record("image up"));
  QObject::connect(&image, &Image::Click, [&log] { log << u"image click"_s; });
  QObject::connect(&image, &Image::DblClick, [&log] { log << u"image dblclick"_s; });
  QObject::connect(&field, &Frame::MouseDown, record("field down"));
  QObject::connect(&field, &Frame::MouseMove, record("field move"));
  QObject::connect(&field, &Frame::MouseUp, record("field up"));
  QObject::connect(&field, &Frame::Click, [&log] { log << u"field click"_s; });
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  // Through the window, as the pointer reaches the widgets.
  QWindow* window = field.windowHandle();

  // Field pixel (102, 53) is (2, 3) in the image at (100, 50), which makes 30 and 45 twips.
  QTest::mouseMove(window, QPoint(102, 53));
  QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier, QPoint(104, 56));
  QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(101, 51));
  // Shift 2 stands for the Control key. The double click logs a full first click, then DblClick in
  // place of the second press, and a release without another Click.
  EXPECT_EQ(log, QStringList({
                     u"image move 0 0 30 45"_s,
                     u"image move 0 2 60 90"_s,
                     u"image down 1 2 60 90"_s,
                     u"image up 1 2 60 90"_s,
                     u"image click"_s,
                     u"image move 0 0 15 15"_s,
                     u"image down 1 0 15 15"_s,
                     u"image up 1 0 15 15"_s,
                     u"image click"_s,
                     u"image dblclick"_s,
                     u"image up 1 0 15 15"_s,
                 }));
  log.clear();
  image.setEnabled(false);
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(104, 56));
  // The field reports the position from its own corner: 104 and 56 pixels are 1560 and 840 twips.
  EXPECT_EQ(log, QStringList({u"field move 0 0 1560 840"_s, u"field down 1 0 1560 840"_s,
                              u"field up 1 0 1560 840"_s, u"field click"_s}));
}

TEST(ImageTest, ALoadedImageCopiesTheFirstPictureAndStretch) {
  desktop::FakeDesktop desk;
  QWidget window;
  ControlArray<Image> images(&window);
  Image& first = images.Load(0);
  first.setStretch(true);
  // Stretched to 40 by 30 pixels around a 16 by 16 picture, so a copy that fitted itself to the
  // picture would differ in geometry.
  first.Move(0, 0, 600, 450);
  first.setPicture(quarteredPicture(16, 16));
  Image& copy = images.Load(1);
  EXPECT_TRUE(copy.Stretch());
  EXPECT_EQ(copy.Picture(), first.Picture());
  EXPECT_EQ(copy.geometry(), first.geometry());
  EXPECT_FALSE(copy.Visible());
}

}  // namespace
