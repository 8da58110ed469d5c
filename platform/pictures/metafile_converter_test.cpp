#include "platform/pictures/metafile_converter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/pictures/picture.h"
#include "platform/pictures/svg_image.h"
#include "platform/pictures/test_metafiles.h"

namespace pictures {
namespace {

using namespace testing;

// Damaged files handed straight to the converters, past our own reading, beside sound ones in
// the same run: whatever a converter does with them (fail, crash, loop until killed), it costs
// only their own pictures, within the time limit, and what SVG they give draws safely.
TEST(MetafileConverter, DamagedFilesCostOnlyTheirOwnPicture) {
  const QByteArray wmf = twoColourWmf(200, 100).placeable(QRect(0, 0, 200, 100), 96);
  const QByteArray emf = twoColourEmf(100, 50).build(QRect(0, 0, 99, 49), QRect(0, 0, 2646, 1323));
  const std::vector<Metafile> metafiles = {
      {PictureKind::Wmf, wmf},
      {PictureKind::Wmf, wmf.left(wmf.size() - 20)},  // truncated
      {PictureKind::Wmf, WmfWriter()
                             .raw(QByteArray(6, '\0'))
                             .eof()
                             .placeable(QRect(0, 0, 100, 100), 96)},  // a record of size 0
      {PictureKind::Wmf, twoColourWmf(30000, 30000).placeable(QRect(0, 0, 30000, 30000), 1)},
      {PictureKind::Wmf, WmfWriter()
                             .record(0x0324, {1000, 0, 0, 0, 0})  // a polygon of 1000 points
                             .record(0x0B41, {-1, -1, 32767, 32767, -32768, -32768, 0, 0})
                             .eof()
                             .placeable(QRect(0, 0, 100, 100), 96)},
      {PictureKind::Emf, emf},
      {PictureKind::Emf, emf.left(emf.size() - 30)},  // truncated
      {PictureKind::Emf,
       EmfWriter()
           .raw(QByteArray("\x2B\0\0\0\0\0\0\0", 8))
           .eof()
           .build(QRect(0, 0, 9, 9), QRect(0, 0, 100, 100))},  // a record of size 0
      {PictureKind::Emf,
       EmfWriter().eof().build(QRect(0, 0, 99999, 99999), QRect(0, 0, 10000000, 10000000))},
      {PictureKind::Emf, EmfWriter()
                             .record(84, {0, 0, 100, 100, 1000000, 1000000})  // huge text
                             .record(86, {0, 0, 10, 10, 0x7FFFFFFF})          // too many points
                             .eof()
                             .build(QRect(0, 0, 99, 99), QRect(0, 0, 2646, 2646))},
  };
  QElapsedTimer timer;
  timer.start();
  const auto svgs = convertToSvg(metafiles);
  // Every run, the retries of a failed batch included, ends within its limit.
  EXPECT_LT(timer.elapsed(), 4 * kConverterTimeLimitMs);
  ASSERT_EQ(svgs.size(), metafiles.size());
  for (std::size_t i : {0u, 5u}) {
    ASSERT_TRUE(svgs[i]) << i;
    EXPECT_FALSE(renderSvg(*svgs[i], QSize(40, 20)).isNull()) << i;
  }
  for (std::size_t i = 0; i < svgs.size(); ++i) {
    if (svgs[i]) renderSvg(*svgs[i], QSize(40, 20));
  }
}

TEST(MetafileConverter, SvgBoundsAreTrustedOnlyWhenSane) {
  const struct {
    const char* svg;
    std::optional<QRectF> bounds;
  } cases[] = {
      {"<svg width=\"768\" height=\"384\"/>", QRectF(0, 0, 768, 384)},
      {"<?xml version=\"1.0\"?><svg width=\"10.5px\" height=\"2e1\"/>", QRectF(0, 0, 10.5, 20)},
      {"<svg viewBox=\"-5 -5 10,20\" width=\"1\" height=\"1\"/>", QRectF(-5, -5, 10, 20)},
      {"<svg width=\"0\" height=\"10\"/>", std::nullopt},
      {"<svg width=\"-3\" height=\"10\"/>", std::nullopt},
      {"<svg width=\"1e300\" height=\"10\"/>", std::nullopt},
      {"<svg width=\"nan\" height=\"10\"/>", std::nullopt},
      {"<svg viewBox=\"0 0 10\"/>", std::nullopt},
      {"<svg viewBox=\"0 0 inf 10\"/>", std::nullopt},
      {"<svg/>", std::nullopt},
      {"<html width=\"10\" height=\"10\"/>", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(svgBounds(c.svg), c.bounds);
  }
  EXPECT_TRUE(renderSvg("<svg width=\"0\" height=\"10\"/>", QSize(10, 10)).isNull());
}

// A second decoding of the same content is served from the cache: the image shares the first
// one's pixels instead of being converted again.
TEST(MetafileConverter, DecodedPicturesAreCachedByContent) {
  std::vector<Picture> tiles;
  for (int i = 0; i < 6; ++i) {
    const int width = 40 + 2 * i;
    tiles.push_back(
        Picture::fromBytes(twoColourWmf(width, 30).placeable(QRect(0, 0, width, 30), 96)));
  }
  decodeAll(tiles);
  for (const Picture& tile : tiles) {
    const QImage first = tile.image();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(tile.image().cacheKey(), first.cacheKey());
    const Picture copy = Picture::fromBytes(QByteArray(tile.bytes()));
    EXPECT_EQ(copy.image().cacheKey(), first.cacheKey());
  }
}

}  // namespace
}  // namespace pictures
