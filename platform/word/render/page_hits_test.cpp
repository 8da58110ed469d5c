#include "platform/word/render/page_hits.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

class PageHitsTest : public ::testing::Test {
 protected:
  PageHitsTest() {
    model::writeTablePaper(dir_.filePath(u"paper.docx"_s));
    f.app.documents().open(dir_.filePath(u"paper.docx"_s));
  }
  model::Document& document() { return *f.model->activeDocument(); }
  const model::Story& story() { return *document().mainStory(); }
  model::Layout& layout() { return document().layoutFor(document().mainStory()); }
  int position(const QString& text) {
    const int at = int(story().text(0, story().length()).indexOf(text));
    EXPECT_GE(at, 0) << text.toStdString();
    return at;
  }
  // The text of the cell `step` cells on from the one holding `text`.
  model::CellText cellOf(const QString& text, int step = 0) {
    return *model::neighbourCell(story(), position(text), step);
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// A click anywhere across a cell lands in that cell, whatever its text is aligned by or whether
// it has any; in a cell that continues a merge down, in the merged cell's text. The caret stands
// in the cell's column, on whatever page its text is.
TEST_F(PageHitsTest, AClickAcrossACellLandsInIt) {
  ASSERT_EQ(layout().pageCount(), 4);
  ASSERT_GT(layout().pageFrame(2).pageWidth, layout().pageFrame(2).pageHeight);
  model::DocumentRenderer renderer(f.model->activeDocument());
  for (const model::PaperCell& c : model::tablePaperCells()) {
    SCOPED_TRACE(c.what);
    const std::vector<model::CellBox> cells = layout().cellsOfPage(c.page);
    ASSERT_LT(c.box, cells.size());
    const QRectF box = cells[c.box].rect;
    const model::CellText expected = cellOf(QString::fromUtf16(c.in), c.step);
    for (const double across : {0.1, 0.5, 0.9}) {
      for (const double down : {0.1, 0.5, 0.9}) {
        const QPointF at(box.left() + across * box.width(), box.top() + down * box.height());
        const int pos = renderer.positionAt({c.page, at});
        const double x = layout().place(pos).x;
        EXPECT_TRUE(pos >= expected.start && pos <= expected.end && x >= box.left() &&
                    x <= box.right())
            << across << " across and " << down << " down: position " << pos << " at x " << x
            << ", the cell's text is [" << expected.start << ", " << expected.end
            << "], its box from x " << box.left() << " to " << box.right();
      }
    }
  }
}

// Above or below a cell's text a click goes to its first or last line, at the place across
// nearest the point; beside a row, left or right of its table, to the nearest cell of the row.
TEST_F(PageHitsTest, AroundACellsTextAClickFindsItsNearestLine) {
  const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
  ASSERT_GE(cells.size(), 8u);
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QRectF tall = cells[7].rect;
  const int below = renderer.positionAt({1, QPointF(tall.right() - 1, tall.bottom() - 1)});
  EXPECT_EQ(below, position(u"下"_s) + 1);
  const int onTop = renderer.positionAt({1, QPointF(tall.left() + 1, tall.top() + 0.5)});
  EXPECT_EQ(onTop, position(u"上"_s));
  const QRectF first = cells[0].rect;
  EXPECT_EQ(renderer.positionAt({1, QPointF(first.left() - 20, first.center().y())}),
            position(u"题号"_s));
  const QRectF last = cells[2].rect;
  EXPECT_EQ(renderer.positionAt({1, QPointF(last.right() + 20, last.center().y())}),
            position(u"合"_s) + 1);
}

// On a page of another size than the last section's, a centred table's cells are drawn round
// their text.
TEST_F(PageHitsTest, ACentredTableOnALandscapePageIsFramedRoundItsText) {
  ASSERT_EQ(layout().pageCount(), 4);  // laid out to the end, on the last section's pages
  const std::vector<model::CellBox> cells = layout().cellsOfPage(2);
  ASSERT_EQ(cells.size(), 2u);
  const model::Place text = layout().place(position(u"左格"_s));
  EXPECT_EQ(text.page, 2);
  EXPECT_TRUE(cells[0].rect.contains(QPointF(text.x + 1, text.y + 1)));
  const model::LayoutFrame frame = layout().pageFrame(2);
  EXPECT_NEAR(cells[0].rect.left() - frame.left, frame.left + frame.width - cells[1].rect.right(),
              0.01);
}

}  // namespace
}  // namespace word
