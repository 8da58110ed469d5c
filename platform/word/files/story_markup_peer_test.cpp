// The paper with the same markup in every story, drawn here and printed by another word
// processor from the same file: each story's equation is drawn where that one prints its story,
// and the pages' ink lies where the other's does, either way.
#include <gtest/gtest.h>

#include <optional>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/test_document.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 144;

struct StoryMarkupPeerTestPaper {
  static constexpr const char* kName = "story_markup";
  static void write(const QString& path) { story_markup::writePaper(path); }
};
using StoryMarkupPeerTest = PeerPrintTest<StoryMarkupPeerTestPaper>;

// The black ink of a page pictured `scale` pixels a point, the text area's (`left` to `right`,
// in points) only: the paper's equations'. Ink of one equation lies in rows of its own: the
// boxes (points) of the runs of rows with ink, from the top of the page.
struct Ink {
  QImage image;  // black on white
  std::vector<QRectF> bands;
};
Ink blackInk(const QImage& page, double scale, double left, double right) {
  Ink out;
  out.image = QImage(page.size(), QImage::Format_RGB32);
  out.image.fill(Qt::white);
  std::optional<QRect> band;
  for (int y = 0; y < page.height(); ++y) {
    QRect row;
    for (int x = int(left * scale); x < std::min(page.width(), int(right * scale)); ++x) {
      const QRgb c = page.pixel(x, y);
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) >= 110) continue;
      out.image.setPixel(x, y, qRgb(0, 0, 0));
      row |= QRect(x, y, 1, 1);
    }
    if (!row.isEmpty()) {
      band = band ? *band | row : row;
    } else if (band && y - band->bottom() > 2 * scale) {  // two points clear ends a band
      out.bands.push_back(QRectF(band->left() / scale, band->top() / scale, band->width() / scale,
                                 band->height() / scale));
      band.reset();
    }
  }
  if (band) {
    out.bands.push_back(QRectF(band->left() / scale, band->top() / scale, band->width() / scale,
                               band->height() / scale));
  }
  return out;
}

// Each story's equation on the first page, in the order the page shows them: in the header, the
// body, the cell, the cell three deep, the two text boxes, the endnote after the text's end under
// a short line, the footnote and the footer. Each is drawn at the other program's place and
// about as large (the endnote, which that program prints on a page of its own, as far from the
// margin and as large, numbered i as there): across within 4 points; down within
// what that program's taller lines of a fraction in line move it (they move the notes up the
// most, as notes stand above the foot); as wide within a sixth and as tall within a quarter, as
// that program sets a fraction in line further apart and relations without room round them.
// Seen at their corners the two inks agree about a third: the characters' places differ, so
// that is printed, not tested.
TEST_F(StoryMarkupPeerTest, EachStorysEquationIsDrawnAsThePeerPrintsIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const double scale = kDpi / 72.0;
  const QImage ours = renderer.pagePicture(1, scale, false).convertToFormat(QImage::Format_RGB32);
  ours.save(print_->picture(u"story_markup_ours1"_s));
  const QImage theirs = print_->theirPage(1, kDpi);
  ASSERT_FALSE(theirs.isNull());
  // The text area past each story's label's first character: the other program draws marks for
  // revisions at the text's left, and a note's number black.
  const double left = doc->pageSetup.leftMargin + 12;
  const double right = doc->pageSetup.pageWidth - doc->pageSetup.rightMargin + 2;
  const Ink mine = blackInk(ours, scale, left, right);
  const Ink printed = blackInk(theirs, scale, left, right);
  // The stories as this page shows them, top to bottom. The endnote follows the text's end, as
  // Word sets it; the other program prints it on a page of its own, the next, at its top.
  const struct {
    const char* what;
    bool peerFirstPage;
  } kOrder[] = {{"header", true},
                {"body", true},
                {"cell", true},
                {"cell three deep", true},
                {"DrawingML text box", true},
                {"VML text box", true},
                {"endnote separator", false},
                {"endnote", false},
                {"footnote separator", true},
                {"footnote", true},
                {"footer", true}};
  ASSERT_EQ(mine.bands.size(), std::size(kOrder));
  // The other program's bands of the first page in order, and of the endnote's page the one
  // that holds the endnote's number and label.
  std::vector<QRectF> peerBands;
  std::vector<QImage> peerImages;
  for (const QRectF& b : printed.bands) {
    peerBands.push_back(b);
    peerImages.push_back(printed.image);
  }
  ASSERT_EQ(peerBands.size(), std::size(kOrder) - 2);
  const std::vector<std::vector<peer::PdfWord>> words = peer::wordsOfPages(print_->pdf(), 2, 2);
  ASSERT_EQ(words.size(), 1u);
  const auto label = std::find_if(words[0].begin(), words[0].end(), [](const peer::PdfWord& w) {
    return w.text.startsWith(u"i尾注"_s);
  });
  ASSERT_NE(label, words[0].end());
  // Both number the note i, at its reference and before its text.
  const std::vector<std::shared_ptr<model::Story>> endnotes = doc->citedEndnotes();
  ASSERT_EQ(endnotes.size(), 1u);
  ASSERT_EQ(endnotes[0]->charAt(0), model::kInlineObject);
  EXPECT_EQ(doc->inlineObjects.at(int(endnotes[0]->auxAt(0))).shown, u"i"_s);
  const Ink endnotePage =
      blackInk(print_->theirPage(2, kDpi), scale, label->box.left() + 12, right);
  const auto endnote =
      std::find_if(endnotePage.bands.begin(), endnotePage.bands.end(),
                   [&](const QRectF& b) { return b.contains(b.left(), label->box.center().y()); });
  ASSERT_NE(endnote, endnotePage.bands.end());
  for (std::size_t k = 0, peer = 0; k < std::size(kOrder); ++k) {
    SCOPED_TRACE(kOrder[k].what);
    const QRectF a = mine.bands[k];
    if (!kOrder[k].peerFirstPage && std::string_view(kOrder[k].what) == "endnote separator") {
      // Below the text's end, the short line the footnotes' is.
      const QRectF footnotes = mine.bands[k + 2];
      EXPECT_GT(a.top(), mine.bands[k - 1].bottom());
      EXPECT_NEAR(a.left(), footnotes.left(), 1);
      EXPECT_NEAR(a.width(), footnotes.width(), 1);
      EXPECT_NEAR(a.height(), footnotes.height(), 1);
      continue;
    }
    const bool first = kOrder[k].peerFirstPage;
    const QRectF b = first ? peerBands[peer] : *endnote;
    const QImage& theirImage = first ? peerImages[peer] : endnotePage.image;
    if (first) ++peer;
    const auto crop = [&](const QImage& image, const QRectF& box) {
      return image.copy(QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect());
    };
    const double covered = model::inkCoveredBy(crop(mine.image, a), crop(theirImage, b));
    const double covering = model::inkCoveredBy(crop(theirImage, b), crop(mine.image, a));
    std::printf("%-20s ours %5.1f,%5.1f %5.1fx%4.1f peer %5.1f,%5.1f %5.1fx%4.1f ink %.2f %.2f\n",
                kOrder[k].what, a.left(), a.top(), a.width(), a.height(), b.left(), b.top(),
                b.width(), b.height(), covered, covering);
    // The other program's endnote page has margins of its own: the note's equation stands as
    // far from the left margin, where the note's number begins its line.
    const double shift = first ? 0 : label->box.left() - doc->pageSetup.leftMargin;
    EXPECT_NEAR(a.left(), b.left() - shift, 4);
    if (first) {
      EXPECT_NEAR(a.top(), b.top(), 15);
    }
    EXPECT_NEAR(a.width(), b.width(), 0.15 * b.width());
    // The other program sets a fraction in line further apart.
    EXPECT_NEAR(a.height(), b.height(), std::max(1.0, 0.25 * b.height()));
  }
}

}  // namespace
}  // namespace word
