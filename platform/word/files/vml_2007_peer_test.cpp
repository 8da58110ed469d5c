// The exam paper Word 2007 wrote, drawn here and printed by another word processor from the same
// file: each drawing stands where that one prints it, and the pages' ink agrees either way.
#include <gtest/gtest.h>

#include "platform/word/files/peer_print.h"
#include "platform/word/files/vml_2007_files.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/test_document.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDrawingDpi = 144;
constexpr int kInkDpi = 72;

struct Vml2007PeerTestPaper {
  static constexpr const char* kName = "vml_2007";
  static void write(const QString& path) { vml_2007::writePaper(path); }
};
using Vml2007PeerTest = PeerPrintTest<Vml2007PeerTestPaper>;

// Each drawing within 2 points of where the other program prints it (the binding line's box by
// its dashed frame and text together), and the page's ink where the other's is, either way.
TEST_F(Vml2007PeerTest, EachDrawingStandsWhereThePeerPrintsIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  ours.save(print_->picture(u"vml_2007_ours-%1"_s.arg(kDrawingDpi)));
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  ASSERT_FALSE(theirs.isNull());
  for (const vml_2007::PaperDrawing& d : vml_2007::drawings()) {
    SCOPED_TRACE(d.what);
    const QRectF mine = vml_paper::hueBox(ours, d.hue, kDrawingDpi);
    const QRectF printed = vml_paper::hueBox(theirs, d.hue, kDrawingDpi);
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(mine.left(), printed.left(), 2);
    EXPECT_NEAR(mine.top(), printed.top(), 2);
    EXPECT_NEAR(mine.right(), printed.right(), 2);
    EXPECT_NEAR(mine.bottom(), printed.bottom(), 2);
  }
  const QImage ourInk = renderer.pagePicture(1, kInkDpi / 72.0, false);
  ourInk.save(print_->picture(u"vml_2007_ours-%1"_s.arg(kInkDpi)));
  const QImage theirInk = print_->theirPage(1, kInkDpi);
  EXPECT_GE(model::inkCoveredBy(ourInk, theirInk), 0.85);
  EXPECT_GE(model::inkCoveredBy(theirInk, ourInk), 0.85);
}

}  // namespace
}  // namespace word
