// A paper made in Word 2003, its drawings in the older markup, laid out and drawn here and printed
// by another word processor: each drawing stands where that one prints it, the text wraps round the
// answer box as there, and the pages look alike.
#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/vml_paper_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

struct VmlPaper {
  static constexpr const char* kName = "vml_paper";
  static void write(const QString& path) { vml_paper::writePaper(path); }
};
using VmlPaperPeerTest = PeerPrintTest<VmlPaper>;

// The same pages; each drawing, in the body, the cell and the header, drawn within 2 points of
// where the other program prints it; question 2 beside the answer box where it prints it; and
// pictures of the page whose ink lies where the other's does, either way.
TEST_F(VmlPaperPeerTest, EachDrawingStandsWhereTheOtherProgramPrintsIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  ASSERT_EQ(renderer.pageCount(), print_->theirPages());
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  ASSERT_FALSE(theirs.isNull());
  for (const vml_paper::PaperDrawing& d : vml_paper::drawings()) {
    SCOPED_TRACE(d.what);
    const QRectF mine = vml_paper::hueBox(ours, d.hue, kDrawingDpi);
    const QRectF printed = vml_paper::hueBox(theirs, d.hue, kDrawingDpi);
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_FALSE(printed.isEmpty());
    if (d.place == vml_paper::PaperDrawing::Header) {
      // The watermark's text fills its frame here; the other program sizes it by its font's
      // height, its glyphs reaching a little past the frame: the same middle, and near the size.
      EXPECT_NEAR(mine.center().x(), printed.center().x(), 2);
      EXPECT_NEAR(mine.center().y(), printed.center().y(), 2);
      EXPECT_NEAR(mine.width(), printed.width(), 0.04 * printed.width());
      EXPECT_NEAR(mine.height(), printed.height(), 0.04 * printed.height());
      continue;
    }
    EXPECT_NEAR(mine.left(), printed.left(), 2);
    EXPECT_NEAR(mine.top(), printed.top(), 2);
    EXPECT_NEAR(mine.right(), printed.right(), 2);
    EXPECT_NEAR(mine.bottom(), printed.bottom(), 2);
  }

  // Question 2 starts beside the answer box, in both.
  const model::Story& story = *doc->mainStory();
  const int question = story.text(0, story.length()).indexOf(u"2．"_s);
  const double x = doc->layoutFor(doc->mainStory()).place(question).x;
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print_->pdf());
  const auto printed = std::find_if(words.begin(), words.end(), [](const peer::PdfWord& w) {
    return w.text.startsWith(u"2．"_s);
  });
  ASSERT_NE(printed, words.end());
  EXPECT_NEAR(x, printed->box.left(), 3);
  EXPECT_GT(x, doc->pageSetup.leftMargin + 130);

  const QImage ourInk = renderer.pagePicture(1, kInkDpi / 72.0, false);
  const QImage theirInk = print_->theirPage(1, kInkDpi);
  EXPECT_GE(model::inkCoveredBy(ourInk, theirInk), 0.85);
  EXPECT_GE(model::inkCoveredBy(theirInk, ourInk), 0.85);
}

}  // namespace
}  // namespace word
