// The comparison of page pictures that lets one program's lines drift down the page from the
// other's: it forgives lines spaced wider, and still sees a drawing left out or other text in a
// line. The pictures are of the drawing paper as this word processor draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/drawing_paper_files.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/vml_paper_files.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

constexpr int kPictureDpi = 96;
// A line of the paper's text at that resolution, in pixels.
constexpr int kLineHeight = 24;

// The spans of rows of `page` that hold ink, between blank rows.
std::vector<std::pair<int, int>> inkRows(const QImage& page) {
  std::vector<std::pair<int, int>> rows;
  for (int y = 0; y < page.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < page.width() && !ink; ++x) ink = qGray(page.pixel(x, y)) < 128;
    if (!ink) continue;
    if (!rows.empty() && rows.back().second == y - 1) {
      rows.back().second = y;
    } else {
      rows.emplace_back(y, y);
    }
  }
  return rows;
}

// `page` with the rows from `from` on `to` replaced by those from `source` on.
void copyRows(const QImage& page, int source, int from, int to, QImage& out) {
  for (int y = from; y <= to && y < out.height(); ++y) {
    const int s = source + y - from;
    for (int x = 0; x < out.width(); ++x)
      out.setPixel(x, y, s < page.height() ? page.pixel(x, s) : qRgb(255, 255, 255));
  }
}

// `page` with each span of ink rows moved down by `stretch` of how far down it stands: its lines
// spaced wider, as by a face of other metrics.
QImage spacedWider(const QImage& page, double stretch) {
  QImage out(page.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  for (const auto& [top, bottom] : inkRows(page)) {
    const int down = int(top * stretch + 0.5);
    copyRows(page, top, top + down, bottom + down, out);
  }
  return out;
}

// `page` with each of its lines of text showing the next one's.
QImage nextLines(const QImage& page) {
  QImage out = page.copy();
  const auto rows = inkRows(page);
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    copyRows(page, rows[i + 1].first, rows[i].first, rows[i].second, out);
  return out;
}

// `page` with `box` (points) blank.
QImage without(const QImage& page, const QRectF& box) {
  QImage out = page.copy();
  const double scale = kPictureDpi / 72.0;
  for (int y = int(box.top() * scale); y <= int(box.bottom() * scale); ++y) {
    for (int x = int(box.left() * scale); x <= int(box.right() * scale); ++x) {
      if (out.valid(x, y)) out.setPixel(x, y, qRgb(255, 255, 255));
    }
  }
  return out;
}

class InkDriftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = dir_.filePath(QStringLiteral("paper.docx"));
    drawing_paper::writePaper(path);
    installFontSubstitutes();
    auto doc = docx::openDocx(path, model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    page_ = model::DocumentRenderer(doc)
                .pagePicture(1, kPictureDpi / 72.0, false)
                .convertToFormat(QImage::Format_RGB32);
  }
  QTemporaryDir dir_;
  QImage page_;
};

// Lines spaced wider down the whole page are forgiven, where the plain comparison fails them; the
// bar chart (the drawing with the most ink, its bars) left out is not.
TEST_F(InkDriftTest, LinesSpacedWiderAreForgivenADrawingLeftOutIsNot) {
  const QImage wider = spacedWider(page_, 0.04);
  EXPECT_LT(model::inkCoveredBy(page_, wider), 0.85);
  EXPECT_GE(model::inkCoveredByDrifting(page_, wider, kLineHeight), 0.97);
  EXPECT_GE(model::inkCoveredByDrifting(wider, page_, kLineHeight), 0.97);

  const QRectF chart = vml_paper::hueBox(wider, drawing_paper::kBarChartHue, kPictureDpi);
  ASSERT_FALSE(chart.isEmpty());
  EXPECT_LT(model::inkCoveredByDrifting(page_, without(wider, chart), kLineHeight), 0.85);
}

// Within the text beside the floating chart, each line showing the next one's is other text: a
// line's drift is not a whole line.
TEST_F(InkDriftTest, EachLineShowingTheNextOnesIsOtherText) {
  const QRectF chart = vml_paper::hueBox(page_, drawing_paper::kBarChartHue, kPictureDpi);
  ASSERT_FALSE(chart.isEmpty());
  const double scale = kPictureDpi / 72.0;
  const QImage text = page_.copy(
      QRectF(0, chart.top() * scale, (chart.left() - 3) * scale, chart.height() * scale).toRect());
  ASSERT_GE(inkRows(text).size(), 6u);
  EXPECT_GE(model::inkCoveredByDrifting(text, spacedWider(text, 0.04), kLineHeight), 0.97);
  EXPECT_LT(model::inkCoveredByDrifting(text, nextLines(text), kLineHeight), 0.85);
  EXPECT_LT(model::inkCoveredByDrifting(nextLines(text), text, kLineHeight), 0.85);
}

}  // namespace
}  // namespace word
