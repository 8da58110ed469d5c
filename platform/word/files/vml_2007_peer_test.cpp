// The exam paper Word 2007 wrote, drawn here and printed by another word processor from the same
// file: each drawing stands where that one prints it, and the pages' ink agrees either way.
#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/vml_2007_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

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

// The table in the score box is framed on all four sides where the other program prints its
// frame, the side along the box's left edge too: each side of the frame that program prints is
// drawn here, in the table's hue, within a point of it over nearly all its length.
TEST_F(Vml2007PeerTest, TheScoreTableIsFramedOnEverySide) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  const int hue = vml_2007::drawings().front().hue;  // the score box's
  const QRectF frame = vml_paper::hueBox(theirs, hue, kDrawingDpi);
  ASSERT_FALSE(frame.isEmpty());
  const double scale = kDrawingDpi / 72.0;
  // The share of the side from `from` to `to` (points, across or down) that `page` draws in the
  // hue within a point of it.
  const auto drawn = [&](QPointF from, QPointF to) {
    const bool across = from.y() == to.y();
    const int begin = int((across ? from.x() : from.y()) * scale);
    const int end = int((across ? to.x() : to.y()) * scale);
    const int at = int((across ? from.y() : from.x()) * scale);
    int hit = 0;
    for (int k = begin; k < end; ++k) {
      for (int off = -int(scale); off <= int(scale); ++off) {
        const QPoint pixel = across ? QPoint(k, at + off) : QPoint(at + off, k);
        if (ours.rect().contains(pixel) && vml_paper::ofHue(ours.pixelColor(pixel), hue)) {
          ++hit;
          break;
        }
      }
    }
    return end > begin ? double(hit) / (end - begin) : 0.0;
  };
  // Within the frame's corners, which the text's hue may not reach.
  const QRectF r = frame.adjusted(2, 2, -2, -2);
  const double edge = 1 / scale;  // the frame's last pixel row or column
  const struct {
    const char* side;
    QPointF from, to;
  } sides[] = {
      {"top", QPointF(r.left(), frame.top()), QPointF(r.right(), frame.top())},
      {"bottom", QPointF(r.left(), frame.bottom() - edge),
       QPointF(r.right(), frame.bottom() - edge)},
      {"left", QPointF(frame.left(), r.top()), QPointF(frame.left(), r.bottom())},
      {"right", QPointF(frame.right() - edge, r.top()), QPointF(frame.right() - edge, r.bottom())},
  };
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    EXPECT_GE(drawn(s.from, s.to), 0.95);
  }
}

}  // namespace
}  // namespace word
