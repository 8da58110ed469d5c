// What stands at a page's foot, laid out here and printed by another word processor from the same
// papers made from the Word-saved template: a picture anchored near the foot kept on the page, the
// lines above it wrapped round it.
#include <gtest/gtest.h>

#include <QImage>

#include "engine/pdf_pages.h"
#include "platform/word/files/column_paper_files.h"
#include "platform/word/files/peer_print.h"
#include "platform/word/files/vml_paper_files.h"
#include "platform/word/render/document_renderer.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

constexpr int kPictureHue = 200;

// Questions of two lines down an A4 page, the one on its 41st and 42nd lines anchoring a picture
// 200 pt tall at its top, right in the column: it would reach 54 pt past the page's foot.
struct FootPicturePaper {
  static constexpr const char* kName = "foot_picture";
  static void write(const QString& path) {
    QString body;
    for (int q = 1; q <= 20; ++q) body += column_paper::paragraph(kStem);
    body += column_paper::paragraph(
        kStem, {}, column_paper::floatingPicture(u"rIdPicture"_s, 300, 0, 100, 200));
    for (int q = 1; q <= 8; ++q) body += column_paper::paragraph(kStem);
    body += u"<w:sectPr>"_s + column_paper::kA4 + u"</w:sectPr>"_s;
    column_paper::writePaper(path, body, vml_paper::framedPicture(kPictureHue));
  }
  static inline const QString kStem =
      u"下列关于物质的分类性质和用途的说法中正确的是哪一项请说明理由并写出有关的化学方程式"
      "以及反应的条件和现象并指出其中的氧化剂和还原剂各是什么物质"_s;
};

class FootPictureTest : public PeerPrintTest<FootPicturePaper> {
 protected:
  // The paper is printed in the faces this word processor sets its fonts in.
  static void SetUpTestSuite() {
    const column_paper::PeerFontSubstitutes fonts;
    PeerPrintTest<FootPicturePaper>::SetUpTestSuite();
  }
};

// The box of a picture drawn from framedPicture() whose hue fills `hue` on a page.
QRectF pictureBox(const QRectF& hue) {
  return hue.adjusted(-hue.width() / 8, -hue.height() / 8, hue.width() / 8, hue.height() / 8);
}

// The picture is pulled up to end at the page's foot, where the other program prints it, and
// each line on the page stands where it prints it, those beside the picture ending before it.
// (The other program keeps it inside the page, not the text area: a picture crossing only the
// bottom margin stays where its paragraph puts it, in both.)
TEST_F(FootPictureTest, APictureNearTheFootEndsAtThePagesFootWithTheLinesAboveRoundIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  ours.save(print_->picture(u"foot_picture_ours"_s));
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  const QRectF mine = pictureBox(vml_paper::hueBox(ours, kPictureHue, kDrawingDpi));
  const QRectF printed = pictureBox(vml_paper::hueBox(theirs, kPictureHue, kDrawingDpi));
  ASSERT_FALSE(printed.isEmpty());
  ASSERT_FALSE(mine.isEmpty());
  EXPECT_NEAR(printed.bottom(), 841.9, 2);
  EXPECT_NEAR(mine.left(), printed.left(), 2);
  EXPECT_NEAR(mine.top(), printed.top(), 2);
  EXPECT_NEAR(mine.right(), printed.right(), 2);
  EXPECT_NEAR(mine.bottom(), printed.bottom(), 2);

  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const std::vector<model::LineBox> lines = layout.linesOfPage(1);
  const std::vector<engine::PdfWord> words = engine::wordsOfFirstPage(print_->pdf());
  ASSERT_EQ(lines.size(), words.size());
  const column_paper::PrintedFaces faces = column_paper::printedFaces(print_->pdf());
  int beside = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].baseline, words[i].box.top() + faces.song, 2);
    if (lines[i].top + lines[i].height > printed.top() + 0.5) {
      ++beside;
      EXPECT_LT(lines[i].units.back().x, printed.left());
      EXPECT_LT(words[i].box.right(), printed.left());
    }
  }
  EXPECT_GE(beside, 8);
  EXPECT_EQ(layout.pageCount(), print_->theirPages());
}

}  // namespace
}  // namespace word
