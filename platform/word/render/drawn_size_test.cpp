// Text is drawn at the size it is laid out at, a size between two whole points included.
#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// The box, in points, of the dark pixels of a picture `scale` pixels a point.
QRectF inkOf(const QImage& picture, double scale) {
  QRectF box;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) < 140)
        box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

// Each character stands where the layout puts it; its glyph is as large as its size, not the
// whole size nearest to it, which would be up to half a point larger or smaller: a character
// alone, and characters drawn together as a run of one format (10.5 points is the size of most
// of a paper's text).
TEST(DrawnSizeTest, AGlyphIsDrawnAsLargeAsTheSizeItIsLaidOutAt) {
  constexpr double kScale = 4;
  for (const QString& text : {u"W"_s, u"WWWW"_s}) {
    for (const double size : {12.0, 7.5, 10.5, 14.5}) {
      SCOPED_TRACE(u"%1 at %2"_s.arg(text).arg(size).toStdString());
      HostFixture f;
      f.document().selection().typeText(text);
      Story& story = *f.document().mainStory();
      story.editFormat(0, story.length(), [&](CharFormat& c) {
        c.name = c.nameOther = u"Times New Roman"_s;
        c.size = size;
      });
      const std::optional<QRectF> measured = f.document().measurer->inkBox(text, story.formatAt(0));
      ASSERT_TRUE(measured);
      const QRectF drawn =
          inkOf(DocumentRenderer(f.model->activeDocument()).pagePicture(1, kScale, false), kScale);
      // Within a pixel: the edges of the ink fall between pixels.
      EXPECT_NEAR(drawn.width(), measured->width(), 1 / kScale);
      EXPECT_NEAR(drawn.height(), measured->height(), 1 / kScale);
    }
  }
}

}  // namespace
}  // namespace word::model
