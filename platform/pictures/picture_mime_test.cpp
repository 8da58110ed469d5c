#include "platform/pictures/picture_mime.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include "platform/pictures/test_metafiles.h"

namespace pictures {
namespace {

using namespace testing;

TEST(PictureMime, OursComesBackWithItsBytesAndOthersGetAPngOfItsSize) {
  const Picture wmf =
      Picture::fromBytes(twoColourWmf(576, 288).placeable(QRect(0, 0, 576, 288), 576));
  QMimeData data;
  putPicture(data, wmf);
  EXPECT_EQ(pictureFrom(data).bytes(), wmf.bytes());
  // What another program sees: a PNG of the same natural size.
  const Picture png = Picture::fromBytes(data.data(kPngMimeType));
  EXPECT_EQ(png.kind(), PictureKind::Png);
  EXPECT_EQ(png.naturalSize(), QSize(1440, 720));
}

TEST(PictureMime, AnotherProgramsImageIsReadWhenThereIsNoneOfOurs) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  QMimeData theirs;
  theirs.setImageData(image);
  const Picture read = pictureFrom(theirs);
  EXPECT_EQ(read.kind(), PictureKind::Png);
  EXPECT_EQ(read.image().size(), QSize(30, 20));

  QMimeData damaged;  // our type with bytes that are no picture, beside a real PNG
  damaged.setData(kPictureMimeType, "garbage");
  damaged.setData(kPngMimeType, Picture::fromImage(image).bytes());
  EXPECT_EQ(pictureFrom(damaged).kind(), PictureKind::Png);

  QMimeData text;
  text.setText(QStringLiteral("no picture"));
  EXPECT_TRUE(pictureFrom(text).isEmpty());
}

}  // namespace
}  // namespace pictures
