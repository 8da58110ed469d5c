/*
 * Builds picture files in memory, reads them through Picture::fromBytes or Picture::fromImage, and
 * compares the kind, the natural size in twips and the decoded pixels with what the file was built
 * to hold. Qt writes the bitmaps, the GIF is put together by hand, and the metafiles come from the
 * record writers in test_metafiles.h. Tests with several files run them in one loop, and where the
 * cases have names SCOPED_TRACE adds the name to a failure.
 */
#include "platform/pictures/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <functional>

#include "platform/pictures/header_readers.h"
#include "platform/pictures/test_metafiles.h"

namespace pictures {
namespace {

using namespace testing;

// A bitmap of the two colours, saved by Qt in `format` at `dpi`.
QByteArray twoColourBitmap(const char* format, QSize size, int dpi) {
  QImage image(size, QImage::Format_RGB32);
  // The whole image starts in the right colour, so the loop only has to paint the columns below
  // half the width.
  image.fill(kRightColour);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width() / 2; ++x) image.setPixel(x, y, kLeftColour);
  }
  // Qt keeps resolution in dots per metre, so the dpi is divided by 0.0254 and rounded: 96 dpi
  // becomes 3780 and 192 dpi becomes 7559.
  image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes;
}

// Qt writes no GIF: one of 8 x 4 pixels, the left half red and the right half blue, written
// with a clear code before every second pixel so every code stays three bits wide.
QByteArray twoColourGif() {
  QByteArray out("GIF89a");
  putU16(out, 8);
  putU16(out, 4);
  out.append(char(0x81)).append('\0').append('\0');  // global table of 4 colours
  // The length is given because the table holds zero bytes, at which a plain C string would end.
  out.append("\xFF\x00\x00\x00\x00\xFF\x00\x00\x00\x00\x00\x00", 12);
  out.append(',');
  putU16(out, 0);
  putU16(out, 0);
  putU16(out, 8);
  putU16(out, 4);
  out.append('\0');
  out.append(char(2));  // smallest code size
  QByteArray data;
  quint32 bits = 0;
  int count = 0;
  // Codes are packed from the lowest bit up: each goes in above the `count` bits still waiting,
  // and full bytes leave from the bottom. The first three codes, 4, 0 and 0, make nine bits, so
  // the byte 0x04 goes out and one bit stays.
  const auto code = [&](int c) {
    bits |= quint32(c) << count;
    count += 3;
    while (count >= 8) {
      data.append(char(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  };
  // With a smallest code size of 2, code 4 clears the table and code 5 ends the data. The
  // remainder i % 8 is the pixel's column, so columns 0 to 3 take colour 0 and the others colour
  // 1.
  for (int i = 0; i < 32; ++i) {
    if (i % 2 == 0) code(4);
    code(i % 8 < 4 ? 0 : 1);
  }
  code(5);
  if (count > 0) data.append(char(bits & 0xFF));
  // The size byte can count up to 255. Here 16 clears, 32 pixels and the end code are 49 codes or
  // 147 bits, which fill 19 bytes, so one block is enough and the zero after it ends the list of
  // blocks.
  out.append(char(data.size())).append(data).append('\0').append(';');
  return out;
}

// A file and what reading it must give. The bytes come from a function so that each file is built
// inside the loop, where a failure to save it is reported under the case's name.
struct KindCase {
  const char* name;
  std::function<QByteArray()> bytes;
  PictureKind kind;
  QSize twips;
  QSize pixels;
};

// The expected twips are pixels or units over their number per inch, times 1440: 576 units at 576
// an inch give 1440. The plain WMF and the GIF, which carry no resolution, count as 96 pixels an
// inch, or 15 twips a pixel, so 8 pixels give 120.
TEST(Picture, EachKindHasItsKindSizeAndPixelsFromItsContent) {
  const KindCase cases[] = {
      {"placeable WMF",
       [] { return twoColourWmf(576, 288).placeable(QRect(0, 0, 576, 288), 576); },
       PictureKind::Wmf,
       {1440, 720},
       {96, 48}},
      {"plain WMF",
       [] { return twoColourWmf(200, 100).plain(); },
       PictureKind::Wmf,
       {3000, 1500},
       {200, 100}},
      {"EMF",
       [] { return twoColourEmf(192, 96).build(QRect(0, 0, 191, 95), QRect(0, 0, 5080, 2540)); },
       PictureKind::Emf,
       {2880, 1440},
       {192, 96}},
      {"BMP at 192 dpi",
       [] {
         // 64 pixels at 192 dpi are a third of an inch, 480 twips.
         return twoColourBitmap("BMP", {64, 32}, 192);
       },
       PictureKind::Bmp,
       {480, 240},
       {64, 32}},
      {"ICO",
       [] {
         return twoColourBitmap("ICO", {32, 32}, 96);
       },
       PictureKind::Ico,
       {480, 480},
       {32, 32}},
      {"JPEG at 72 dpi",
       [] {
         // 48 pixels at 72 dpi are two thirds of an inch, 960 twips.
         return twoColourBitmap("JPEG", {48, 24}, 72);
       },
       PictureKind::Jpeg,
       {960, 480},
       {48, 24}},
      {"GIF", [] { return twoColourGif(); }, PictureKind::Gif, {120, 60}, {8, 4}},
      {"PNG at 300 dpi",
       [] {
         return twoColourBitmap("PNG", {300, 150}, 300);
       },
       PictureKind::Png,
       {1440, 720},
       {300, 150}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture = Picture::fromBytes(c.bytes());
    EXPECT_EQ(picture.kind(), c.kind);
    EXPECT_EQ(picture.naturalSize(), c.twips);
    const QImage image = picture.image();
    // An assertion and not an expectation, because the pixel reads below need an image of the
    // known size.
    ASSERT_EQ(image.size(), c.pixels);
    // The image's resolution gives the natural size back.
    EXPECT_NEAR(image.width() / (image.dotsPerMeterX() * 0.0254) * 1440, c.twips.width(), 2);
    const int y = image.height() / 2;
    // The samples lie well to each side of the colour edge: in the GIF, 8 pixels wide, they are
    // columns 1 and 6. Red and blue may be off by 40 because JPEG is lossy, but every kind must
    // come out opaque.
    for (auto [fx, colour] : {std::pair{0.2, kLeftColour}, {0.8, kRightColour}}) {
      const QColor seen = image.pixelColor(int(image.width() * fx), y);
      const QColor want = QColor::fromRgb(colour);
      EXPECT_NEAR(seen.red(), want.red(), 40) << fx;
      EXPECT_NEAR(seen.blue(), want.blue(), 40) << fx;
      EXPECT_EQ(seen.alpha(), 255) << fx;
    }
  }
}

// A drawing that covers only part of its frame is drawn where it stands in the frame, not
// stretched over it.
TEST(Picture, ADrawingSmallerThanItsFrameKeepsItsPlace) {
  // The square takes 100 of 400 units across, and at 200 units an inch the frame is 2 x 1 inches.
  // In an image of 192 x 96 pixels it therefore covers 48 x 48, the same as the EMF's rectangle.
  WmfWriter wmf;
  wmf.createNullPen().selectObject(0).createBrush(kLeftColour).selectObject(1);
  wmf.setMapMode(8).setWindowOrg(0, 0).setWindowExt(400, 200);
  wmf.rectangle(QRect(0, 0, 100, 100)).eof();
  EmfWriter emf;
  emf.selectNullPen().createBrush(1, kLeftColour).selectObject(1);
  emf.rectangle(QRect(0, 0, 48, 48)).eof();
  // A frame of 2 x 1 inches: 192 x 96 pixels on the reference screen of 1024 pixels to 271 mm.
  const QByteArray cases[] = {wmf.placeable(QRect(0, 0, 400, 200), 200, 2),
                              emf.build(QRect(0, 0, 48, 48), QRect(0, 0, 5080, 2540))};
  for (const QByteArray& bytes : cases) {
    const QImage image = Picture::fromBytes(bytes).image();
    ASSERT_EQ(image.size(), QSize(192, 96));
    EXPECT_EQ(image.pixelColor(10, 10), QColor::fromRgb(kLeftColour));
    EXPECT_EQ(image.pixelColor(40, 40), QColor::fromRgb(kLeftColour));
    // These two points lie outside the 48 pixel square and must stay transparent. A drawing
    // stretched over the frame would cover them.
    EXPECT_EQ(image.pixelColor(100, 60).alpha(), 0);
    EXPECT_EQ(image.pixelColor(60, 80).alpha(), 0);
  }
}

// The copy a converter gets is the same picture to our reading, an end record with more than
// its three words included.
TEST(Picture, TheConvertersCopyIsTheSamePicture) {
  const QByteArray files[] = {
      twoColourWmf(200, 100).placeable(QRect(0, 0, 200, 100), 96),
      WmfWriter().setWindowOrg(0, 8).setWindowExt(208, 1000).record(0, {0}).plain(),
      twoColourEmf(100, 50).build(QRect(0, 0, 10, 10), QRect(0, 0, 2646, 1323)),
  };
  for (const QByteArray& bytes : files) {
    const Picture picture = Picture::fromBytes(bytes);
    ASSERT_FALSE(picture.isEmpty());
    const QByteArray framed =
        picture.kind() == PictureKind::Wmf ? detail::framedWmf(bytes) : detail::framedEmf(bytes);
    ASSERT_FALSE(framed.isEmpty());
    // A copy that no longer reads as a picture would have the size 0 x 0 and fail here too.
    EXPECT_EQ(Picture::fromBytes(framed).naturalSize(), picture.naturalSize());
  }
}

// The files hold nothing but units and an end record, so the size has to come from the header, the
// window or the frame and not from anything drawn.
TEST(Picture, MetafileUnitsGiveItsNaturalSize) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize twips;
  };
  // One inch is 100 units in mode 4 and 2540 in mode 3, so both cases give 1440 twips. The height
  // of -1270 must give 720, as its sign tells the direction of the axis and not the size.
  const auto plainIn = [](int mapMode, int w, int h) {
    WmfWriter wmf;
    wmf.setMapMode(mapMode).setWindowExt(w, h).eof();
    return wmf.plain();
  };
  // A frame side of 2540 hundredths of a millimetre is one inch. Without a frame, 1024 pixels are
  // 271 mm, and 271 / 25.4 * 1440 rounds to 15364 twips.
  const auto emf = [](QRect bounds, QRect frame) {
    EmfWriter e;
    e.eof();
    return e.build(bounds, frame);
  };
  const Case cases[] = {
      {"placeable at 1440 a inch",
       WmfWriter().eof().placeable(QRect(10, 20, 1000, 500), 1440),
       {1000, 500}},
      {"placeable at 2540 a inch",
       WmfWriter().eof().placeable(QRect(0, 0, 2540, 1270), 2540),
       {1440, 720}},
      {"plain in twips", plainIn(6, 700, 300), {700, 300}},
      {"plain in hundredths of an inch", plainIn(4, 100, 50), {1440, 720}},
      {"plain in hundredths of a mm", plainIn(3, 2540, -1270), {1440, 720}},
      {"plain in pixels", plainIn(1, 64, 32), {960, 480}},
      {"EMF by its frame", emf(QRect(0, 0, 9, 9), QRect(0, 0, 2540, 5080)), {1440, 2880}},
      // No frame: the bounds on the reference device, 1024 pixels over 271 mm.
      {"EMF by its bounds", emf(QRect(0, 0, 1024, 768), QRect(0, 0, 0, 0)), {15364, 11509}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture = Picture::fromBytes(c.bytes);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.naturalSize(), c.twips);
  }
}

// Damaged and hostile files are no picture: our own reading refuses them before any decoder
// or converter sees them.
TEST(Picture, DamagedFilesAreNoPicture) {
  // The cut cases are taken from whole files, so the missing bytes are their only damage.
  const QByteArray wmf = twoColourWmf(200, 100).placeable(QRect(0, 0, 200, 100), 96);
  const QByteArray emf = twoColourEmf(100, 50).build(QRect(0, 0, 99, 49), QRect(0, 0, 2646, 1323));
  const QByteArray png = twoColourBitmap("PNG", {10, 10}, 96);
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  QByteArray hugeBmp = twoColourBitmap("BMP", {4, 4}, 96);
  // A BMP keeps its width at offset 18, lowest byte first: A0 86 01 is 0x186A0, or 100000, beyond
  // kMaxBitmapSide. The pixel data stays that of a 4 x 4 image.
  hugeBmp[18] = char(0xA0), hugeBmp[19] = char(0x86), hugeBmp[20] = 1;  // 100000 wide
  const Case cases[] = {
      {"empty", {}},
      {"text", "not a picture at all"},
      {"WMF cut in its records", wmf.left(wmf.size() - 20)},
      {"WMF cut in its header", wmf.left(30)},
      {"EMF cut in its records", emf.left(emf.size() - 8)},
      {"EMF cut in its header", emf.left(60)},
      {"WMF record of size 0 (a loop)",
       WmfWriter().raw(QByteArray(6, '\0')).eof().placeable(QRect(0, 0, 100, 100), 96)},
      {"EMF record of size 0 (a loop)", EmfWriter()
                                            .raw(QByteArray("\x2B\0\0\0\0\0\0\0", 8))
                                            .eof()
                                            .build(QRect(0, 0, 9, 9), QRect(0, 0, 100, 100))},
      {"EMF of a 100000 x 100000 mm frame",
       EmfWriter().eof().build(QRect(0, 0, 99, 99), QRect(0, 0, 10000000, 10000000))},
      {"EMF of 100000 x 100000 pixels, no frame",
       EmfWriter().eof().build(QRect(0, 0, 99999, 99999), QRect(0, 0, 0, 0))},
      {"WMF of 30000 inches", WmfWriter().eof().placeable(QRect(0, 0, 30000, 30000), 1)},
      {"placeable WMF of no inch", WmfWriter().eof().placeable(QRect(0, 0, 100, 100), 0)},
      {"plain WMF without a window", WmfWriter().eof().plain()},
      {"BMP 100000 pixels wide", hugeBmp},
      {"PNG cut in its header", png.left(20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture picture = Picture::fromBytes(c.bytes);
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(picture.naturalSize(), QSize(0, 0));
  }
}

// 120 pixels at 144 dpi are 1200 twips. At 15 twips a pixel they would be 1800, so the size shows
// that the resolution went into the PNG.
TEST(Picture, AnImageBecomesAPngThatKeepsItsResolution) {
  QImage image(120, 60, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setDotsPerMeterX(int(144 / 0.0254 + 0.5));
  image.setDotsPerMeterY(int(144 / 0.0254 + 0.5));
  const Picture picture = Picture::fromImage(image);
  EXPECT_EQ(picture.kind(), PictureKind::Png);
  EXPECT_EQ(picture.naturalSize(), QSize(1200, 600));
  EXPECT_TRUE(Picture::fromImage(QImage()).isEmpty());
}

}  // namespace
}  // namespace pictures
