// A paper on a document grid of lines and characters, made from the Word-saved template as a
// teacher's Word makes one: its East Asian characters stand on the grid's character pitch, as
// many a line as Word's page set-up counts, and its lines on the grid's line pitch; a paragraph
// or a run that leaves the grid keeps its own widths.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// The grid: lines 15.6 pt apart (312 twips), and 1638/4096 pt added to each character's room.
constexpr int kCharSpace = 1638;
constexpr double kLinePitch = 15.6;
// The template's Normal style sets its text in 11 pt.
constexpr double kNormalSize = 11;
// Word's rule for a grid of lines and characters: each East Asian character takes the room of
// the Normal style's font size and the grid's spacing, and a line holds as many of those as fit
// in the text area: on an A4 page with margins of 90 pt, 415.3 pt across.
constexpr double kCharPitch = kNormalSize + kCharSpace / 4096.0;   // 11.4 pt
const int kPerLine = int(std::floor((595.3 - 180) / kCharPitch));  // 36

const QString kText = u"化学是研究物质的组成结构性质以及变化规律的科学"_s.repeated(5);
// A run that leaves the grid, inside a paragraph on it.
const QString kOffGrid = u"离开网格的文字"_s;

class DocumentGridPaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString body =
        column_paper::singleParagraph(column_paper::run(kText)) +
        column_paper::singleParagraph(
            column_paper::run(u"网格"_s) +
            column_paper::run(kOffGrid, u"<w:snapToGrid w:val=\"0\"/>"_s) +
            column_paper::run(u"回到网格"_s)) +
        column_paper::singleParagraph(column_paper::run(kText), u"<w:snapToGrid w:val=\"0\"/>"_s) +
        u"<w:sectPr>"_s + column_paper::kA4 +
        u"<w:docGrid w:type=\"linesAndChars\" w:linePitch=\"312\" w:charSpace=\"%1\"/></w:sectPr>"_s
            .arg(kCharSpace);
    column_paper::writePaper(dir_.filePath(u"grid.docx"_s), body);
    installFontSubstitutes();
    doc_ = docx::openDocx(dir_.filePath(u"grid.docx"_s), model::ListGalleries());
    doc_->measurer = std::make_shared<model::QtMeasurer>();
  }

  // The lines of paragraph `p` on page 1, and the x of each of their characters.
  std::vector<model::LineBox> linesOf(int p) const {
    const model::Story& story = *doc_->mainStory();
    std::vector<model::LineBox> out;
    for (const model::LineBox& l : doc_->layoutFor(doc_->mainStory()).linesOfPage(1)) {
      if (story.paragraphIndexAt(l.start) == p) out.push_back(l);
    }
    return out;
  }
  static int characters(const model::LineBox& l, const model::Story& story) {
    int n = 0;
    for (const model::LineBox::Unit& u : l.units) n += story.charAt(u.pos) != model::kParagraphMark;
    return n;
  }

  QTemporaryDir dir_;
  std::shared_ptr<model::Document> doc_;
};

TEST_F(DocumentGridPaperTest, EachLineHoldsTheCharactersWordsRuleCountsOnTheirPitch) {
  ASSERT_EQ(kPerLine, 36);
  const model::Story& story = *doc_->mainStory();
  const std::vector<model::LineBox> lines = linesOf(0);
  ASSERT_EQ(lines.size(), size_t((kText.size() + kPerLine - 1) / kPerLine));
  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(k);
    const model::LineBox& l = lines[k];
    EXPECT_EQ(characters(l, story),
              k + 1 < lines.size() ? kPerLine : int(kText.size()) - kPerLine * int(k));
    for (size_t i = 0; i < l.units.size(); ++i)
      EXPECT_NEAR(l.units[i].x, 90 + double(i) * kCharPitch, 0.01);
  }
}

// A line of 10.5 pt text is shorter than the pitch: each takes one pitch, from the margin down,
// in the paragraphs on the grid; the paragraph that leaves it is as tall as its text.
TEST_F(DocumentGridPaperTest, LinesOnTheGridStandOnItsPitch) {
  std::vector<model::LineBox> onGrid = linesOf(0);
  const std::vector<model::LineBox> mixed = linesOf(1);
  onGrid.insert(onGrid.end(), mixed.begin(), mixed.end());
  for (size_t k = 0; k < onGrid.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(onGrid[k].top, 72 + double(k) * kLinePitch, 0.01);
    EXPECT_NEAR(onGrid[k].height, kLinePitch, 0.01);
  }
  const std::vector<model::LineBox> off = linesOf(2);
  ASSERT_FALSE(off.empty());
  EXPECT_GT(std::abs(off.front().height - kLinePitch), 0.1);
}

// Text that leaves the grid, a paragraph or a run of one, keeps its characters' own widths: the
// paragraph holds as many a line as its font's size lets.
TEST_F(DocumentGridPaperTest, TextThatLeavesTheGridKeepsItsOwnWidths) {
  const model::Story& story = *doc_->mainStory();
  const std::vector<model::LineBox> off = linesOf(2);
  ASSERT_GE(off.size(), 2u);
  EXPECT_EQ(characters(off.front(), story), int((595.3 - 180) / 10.5));
  EXPECT_NEAR(off.front().units[1].x - off.front().units[0].x, 10.5, 0.01);

  const std::vector<model::LineBox> mixed = linesOf(1);
  ASSERT_EQ(mixed.size(), 1u);
  const std::vector<model::LineBox::Unit>& u = mixed.front().units;
  const struct {
    int index;  // of the character whose room is measured
    double room;
  } cases[] = {{0, kCharPitch},
               {2, 10.5},
               {2 + int(kOffGrid.size()) - 1, 10.5},
               {2 + int(kOffGrid.size()), kCharPitch}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NEAR(u[c.index + 1].x - u[c.index].x, c.room, 0.01);
  }
}

}  // namespace
}  // namespace word
