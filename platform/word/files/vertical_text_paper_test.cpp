// A classical passage set in a section whose text runs down the page, made from the Word-saved
// template as a teacher's Word makes one: its lines stand as columns from the right margin
// leftwards, its characters down from the top margin; a year set across (纵横混排) reads across,
// pressed into the line's width where it says so, and Latin letters lie turned; the markup of
// the year set across comes back from a save as it was read.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/xpath_queries.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

const QString kPassage =
    u"子曰学而时习之不亦说乎有朋自远方来不亦乐乎人不知而不愠不亦君子乎"_s.repeated(3);
const QString kAcross = u"<w:eastAsianLayout w:id=\"1\" w:vert=\"1\"/>"_s;
const QString kPressed = u"<w:eastAsianLayout w:id=\"2\" w:vert=\"1\" w:vertCompress=\"1\"/>"_s;

// The page's text area: A4 with margins of 72 pt above and 90 pt beside, lines 15.6 pt apart.
constexpr double kTop = 72;
constexpr double kRight = 595.3 - 90;
constexpr double kPitch = 15.6;
constexpr double kSize = 10.5;

class VerticalTextPaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using column_paper::run;
    using column_paper::singleParagraph;
    // The year paragraph first, an empty one beside it, then the passage.
    const QString body =
        singleParagraph(run(u"公元"_s) + run(u"2024"_s, kAcross) + run(u"年"_s) +
                        run(u"2024"_s, kPressed) + run(u"年ABC"_s)) +
        singleParagraph({}) + singleParagraph(run(kPassage)) + u"<w:sectPr>"_s + column_paper::kA4 +
        u"<w:textDirection w:val=\"tbRl\"/><w:docGrid w:type=\"lines\" w:linePitch=\"312\"/>"
        u"</w:sectPr>"_s;
    column_paper::writePaper(path(u"vertical.docx"_s), body);
    installFontSubstitutes();
    doc_ = docx::openDocx(path(u"vertical.docx"_s), model::ListGalleries());
    doc_->measurer = std::make_shared<model::QtMeasurer>();
  }
  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  std::shared_ptr<model::Document> doc_;
};

// Word's rule for a section whose text runs down: the first line stands at the text area's right
// edge, each next one a line's pitch left of it; the characters of a line go down from the top
// margin, each its own height below the one before. (The other word processor prints this Song
// face's characters running down packed over one another, so its print is no measure here.)
TEST_F(VerticalTextPaperTest, LinesStandAsColumnsFromTheRightMargin) {
  const model::Story& story = *doc_->mainStory();
  model::Layout& layout = doc_->layoutFor(doc_->mainStory());
  EXPECT_EQ(layout.pageCount(), 1);
  const std::vector<model::LineBox> lines = layout.linesOfPage(1);
  // The year's line, the empty one and the passage's two.
  ASSERT_EQ(lines.size(), 4u);
  const int perColumn = int((841.9 - 144) / kSize);
  EXPECT_EQ(lines[2].end - lines[2].start, perColumn);
  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(k);
    const model::LineBox& l = lines[k];
    ASSERT_TRUE(l.turn);
    EXPECT_TRUE(l.upright);
    const double right = kRight - double(k) * kPitch;
    for (size_t i = 0; i < l.units.size() && k >= 2; ++i) {
      const QPointF at = l.turn->map(QPointF(l.units[i].x, l.top));
      EXPECT_NEAR(at.x(), right, 0.01);
      EXPECT_NEAR(at.y(), kTop + double(i) * kSize, 0.01);
    }
    // The line's height lies leftwards: its foot one pitch left of its top.
    EXPECT_NEAR(l.turn->map(QPointF(l.units[0].x, l.top + l.height)).x(), right - kPitch, 0.01);
  }
  // The caret's place is turned with its line.
  const model::Place at = layout.place(int(story.text(0, story.length()).indexOf(u"子"_s)) + 3);
  EXPECT_NEAR(at.x, kRight - 2 * kPitch, 0.01);
  EXPECT_NEAR(at.y, kTop + 3 * kSize, 0.01);
}

// Where the page shows ink in `area` (points), as a box in points.
QRectF inkIn(const QImage& page, double scale, const QRectF& area) {
  QRectF box;
  for (int y = int(area.top() * scale); y < int(area.bottom() * scale); ++y) {
    for (int x = int(area.left() * scale); x < int(area.right() * scale); ++x) {
      if (qGray(page.pixel(x, y)) < 128) box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

// Along its line the year set across takes one character's room; drawn, it reads across, wider
// than tall, and the pressed one no wider than the line; Latin letters lie turned, taller than
// wide, as they run down.
TEST_F(VerticalTextPaperTest, AYearSetAcrossReadsAcrossAndLatinLettersLieTurned) {
  model::DocumentRenderer renderer(doc_);
  constexpr double kScale = 4;
  const QImage page = renderer.pagePicture(1, kScale, false);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    page.save(QDir(look).filePath(u"vertical_section.png"_s));
  // The first line: 公 元 2024 年 2024 年 A B C, each character and each year one em down, the
  // Latin letters as long as they are wide.
  const auto room = [&](double from, double to) {
    return QRectF(kRight - kPitch - 8, kTop + from, kPitch + 16, to - from);
  };
  const QRectF across = inkIn(page, kScale, room(2 * kSize, 3 * kSize));
  EXPECT_GT(across.width(), 1.5 * kSize);
  EXPECT_LT(across.height(), kSize);
  const QRectF pressed = inkIn(page, kScale, room(4 * kSize, 5 * kSize));
  EXPECT_GT(pressed.width(), pressed.height());
  EXPECT_LE(pressed.width(), kSize + 0.5);
  const QRectF latin = inkIn(page, kScale, room(6 * kSize, 6 * kSize + 20));
  EXPECT_GT(latin.height(), latin.width());
}

// A window repaints the part of the page it shows: the columns reaching down into a band low on
// the page are drawn there as on the whole page.
TEST_F(VerticalTextPaperTest, APartOfThePagePaintedAloneShowsTheColumnsThere) {
  model::DocumentRenderer renderer(doc_);
  const QRectF part(0, 500, 595.3, 60);
  const auto paint = [&](const std::optional<QRectF>& exposed) {
    QImage image(600, 850, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setClipRect(part);
    renderer.paintPage(p, 1, false, exposed);
    return image;
  };
  const QImage whole = paint(std::nullopt);
  EXPECT_FALSE(inkIn(whole, 1, part).isEmpty());
  EXPECT_EQ(paint(part), whole);
}

TEST_F(VerticalTextPaperTest, TheYearSetAcrossIsWrittenBackAsRead) {
  docx::saveDocx(*doc_, model::ListGalleries(), path(u"saved.docx"_s));
  const std::vector<xpath::Query> queries = {
      {u"document"_s, u"//w:r[w:t='2024']/w:rPr/w:eastAsianLayout"_s},
      {u"document"_s, u"//w:sectPr/w:textDirection"_s}};
  xpath::expectAsRead(path(u"vertical.docx"_s), path(u"saved.docx"_s), queries);
}

}  // namespace
}  // namespace word
