// Full-width punctuation in a footer of a paper that compresses punctuation, as Chinese papers
// do: a closing mark beside another mark gives up its blank half, and no glyph reaches into the
// next one's, "（共" above all.
#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

const QString kFooter = u"第2页）（共2页。”"_s;

class PunctuationCompressionTest : public ::testing::Test {
 protected:
  // The footer's line as laid out, punctuation compressed or not.
  LineBox footerLine(bool compress) {
    f_.document().context().compressPunctuation = compress;
    Story& footer = *f_.document().footer(1);
    CharFormat song = footer.formatAt(0);
    song.nameFarEast = u"宋体"_s;
    song.size = 9;
    footer.insert(0, kFooter, footer.context().chars.intern(song));
    return f_.document().layoutFor(f_.document().footer(1)).linesOfPage(1).front();
  }
  double em() const { return 9; }
  // The ink of the footer's character at `index`, on the page.
  QRectF inkAt(const LineBox& line, int index) {
    const Story& footer = *f_.document().footer(1);
    const std::optional<QRectF> ink =
        f_.document().measurer->inkBox(kFooter.mid(index, 1), footer.formatAt(index));
    return ink ? ink->translated(line.units[size_t(index)].x, line.baseline) : QRectF();
  }

  HostFixture f_;
};

TEST_F(PunctuationCompressionTest, ClosingMarksBesideMarksGiveUpTheirBlankHalf) {
  const LineBox line = footerLine(true);
  ASSERT_GE(line.units.size(), size_t(kFooter.size()));
  const auto room = [&](int index) {
    return line.units[size_t(index) + 1].x - line.units[size_t(index)].x;
  };
  const int closing = int(kFooter.indexOf(u'）'));
  const int stop = int(kFooter.indexOf(u'。'));
  EXPECT_LT(room(closing), em() * 0.8);
  EXPECT_LT(room(stop), em() * 0.8);
  // The opening bracket before 共 keeps its room, and so do marks before text.
  EXPECT_NEAR(room(closing + 1), em(), 0.01);
  EXPECT_NEAR(room(0), em(), 0.01);
}

TEST_F(PunctuationCompressionTest, NoGlyphReachesIntoTheNext) {
  const LineBox line = footerLine(true);
  for (int k = 0; k + 1 < int(kFooter.size()); ++k) {
    SCOPED_TRACE(kFooter.mid(k, 2).toStdString());
    const QRectF ink = inkAt(line, k);
    const QRectF next = inkAt(line, k + 1);
    ASSERT_FALSE(ink.isEmpty());
    ASSERT_FALSE(next.isEmpty());
    EXPECT_LT(ink.right(), next.left());
  }
  // Drawn, a blank column of pixels parts "（" from "共".
  DocumentRenderer renderer(f_.model->activeDocument());
  constexpr double kScale = 4;
  const QImage page = renderer.pagePicture(1, kScale, false);
  const int bracket = int(kFooter.indexOf(u'（'));
  // The footer's line stands its footer distance above the page's foot.
  const double top =
      renderer.pageSize(1).height() - f_.document().pageSetup.footerDistance - line.height;
  const bool parted = [&] {
    for (int x = int(inkAt(line, bracket).center().x() * kScale);
         x < int(inkAt(line, bracket + 1).center().x() * kScale); ++x) {
      bool blank = true;
      for (int y = int(top * kScale); y < int((top + line.height) * kScale); ++y)
        blank = blank && qGray(page.pixel(x, y)) >= 160;
      if (blank) return true;
    }
    return false;
  }();
  EXPECT_TRUE(parted);
}

TEST_F(PunctuationCompressionTest, APaperThatDoesNotCompressKeepsEveryMarksRoom) {
  const LineBox line = footerLine(false);
  for (size_t k = 0; k + 1 < size_t(kFooter.size()); ++k) {
    if (kFooter[qsizetype(k)] == u'2') continue;
    EXPECT_NEAR(line.units[k + 1].x - line.units[k].x, em(), 0.01) << k;
  }
}

}  // namespace
}  // namespace word::model
