#include "platform/word/render/page_hits.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

const QString kPortrait = u"<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"_s;
const QString kLandscape = u"<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>"_s;

// A paragraph of `text`, aligned by `jc` when given; the last of a section when given its page.
QString para(const QString& text, const QString& jc = {}, const QString& section = {}) {
  QString props;
  if (!jc.isEmpty()) props += u"<w:jc w:val=\""_s + jc + u"\"/>"_s;
  if (!section.isEmpty()) props += u"<w:sectPr>"_s + section + u"</w:sectPr>"_s;
  if (!props.isEmpty()) props = u"<w:pPr>"_s + props + u"</w:pPr>"_s;
  const QString run = text.isEmpty() ? QString() : u"<w:r><w:t>"_s + text + u"</w:t></w:r>"_s;
  return u"<w:p>"_s + props + run + u"</w:p>"_s;
}

// A cell of `columns` grid columns, 1500 twips each; `merge` "restart" or "continue" for a
// vertical merge.
QString cell(const QString& paragraphs, int columns = 1, const QString& merge = {}) {
  QString props = u"<w:tcW w:w=\"%1\" w:type=\"dxa\"/>"_s.arg(1500 * columns);
  if (columns > 1) props += u"<w:gridSpan w:val=\"%1\"/>"_s.arg(columns);
  if (merge == u"restart") props += u"<w:vMerge w:val=\"restart\"/>"_s;
  if (merge == u"continue") props += u"<w:vMerge/>"_s;
  return u"<w:tc><w:tcPr>"_s + props + u"</w:tcPr>"_s + paragraphs + u"</w:tc>"_s;
}

QString row(const QString& cells, const QString& props = {}) {
  return u"<w:tr>"_s + (props.isEmpty() ? QString() : u"<w:trPr>"_s + props + u"</w:trPr>"_s) +
         cells + u"</w:tr>"_s;
}

// A framed table of `columns` columns 1500 twips wide, aligned by `jc` when given.
QString table(const QString& jc, int columns, const QString& rows) {
  QString out = u"<w:tbl><w:tblPr>"_s;
  if (!jc.isEmpty()) out += u"<w:jc w:val=\""_s + jc + u"\"/>"_s;
  out +=
      uR"(<w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr><w:tblGrid>)"_s;
  for (int c = 0; c < columns; ++c) out += u"<w:gridCol w:w=\"1500\"/>"_s;
  return out + u"</w:tblGrid>"_s + rows + u"</w:tbl>"_s;
}

// A paper's tables as a teacher fills them in. Page 1: a centred answer table (a centred cell, a
// cell merged across two columns, one merged down two rows, an empty centred cell, a right-aligned
// one, a tall row with two paragraphs in a cell) and one at the margin (centred and empty cells).
// Page 2, landscape: a centred table. Pages 3 and 4: a table whose row goes on over both pages,
// below its header row drawn again.
QString paperBody() {
  QString longCell;
  for (int n = 1; n <= 70; ++n) longCell += para(u"长%1"_s.arg(n));
  return para(u"前言"_s) +
         table(u"center"_s, 3,
               row(cell(para(u"题号"_s)) + cell(para(u"答案"_s, u"center"_s)) +
                   cell(para(u"合"_s, u"center"_s), 1, u"restart"_s)) +
                   row(cell(para(u"横跨"_s, u"center"_s), 2) +
                       cell(para(QString()), 1, u"continue"_s)) +
                   row(cell(para(QString(), u"center"_s)) + cell(para(u"右"_s, u"right"_s)) +
                           cell(para(u"上"_s) + para(u"下"_s)),
                       u"<w:trHeight w:val=\"1600\"/>"_s)) +
         para(u"间"_s) +
         table(QString(), 2,
               row(cell(para(u"甲"_s)) + cell(para(u"乙"_s, u"center"_s))) +
                   row(cell(para(QString(), u"center"_s)) + cell(para(QString())))) +
         para(u"竖页完"_s, {}, kPortrait) + para(u"横"_s) +
         table(u"center"_s, 2, row(cell(para(u"左格"_s)) + cell(para(u"右格"_s, u"center"_s)))) +
         para(u"横页完"_s, {}, u"<w:type w:val=\"nextPage\"/>"_s + kLandscape) +
         table(QString(), 2,
               row(cell(para(u"表头"_s)) + cell(para(u"表头二"_s, u"center"_s)),
                   u"<w:tblHeader/>"_s) +
                   row(cell(longCell) + cell(para(u"短"_s, u"center"_s)))) +
         para(u"完"_s);
}

class PageHitsTest : public ::testing::Test {
 protected:
  PageHitsTest() {
    ooxml::Package package;
    package.add(
        u"word/document.xml"_s,
        (uR"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
         paperBody() + u"<w:sectPr><w:type w:val=\"nextPage\"/>"_s + kPortrait +
         u"</w:sectPr></w:body></w:document>"_s)
            .toUtf8());
    package.write(dir_.filePath(u"paper.docx"_s));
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
  struct Case {
    const char* what;
    int page;
    size_t box;          // on the page, as cellsOfPage gives them
    const char16_t* in;  // the cell reached is `step` cells on from the one holding this
    int step;
  };
  const Case cases[] = {
      {"left-aligned", 1, 0, u"题号", 0},
      {"centred", 1, 1, u"答案", 0},
      {"merged down, its first row", 1, 2, u"合", 0},
      {"merged across", 1, 3, u"横跨", 0},
      {"merged down, the row it continues", 1, 4, u"合", 0},
      {"empty and centred", 1, 5, u"右", -1},
      {"right-aligned", 1, 6, u"右", 0},
      {"two paragraphs", 1, 7, u"上", 0},
      {"at the margin, left-aligned", 1, 8, u"甲", 0},
      {"at the margin, centred", 1, 9, u"乙", 0},
      {"at the margin, empty and centred", 1, 10, u"乙", 1},
      {"at the margin, empty", 1, 11, u"乙", 2},
      {"landscape, left-aligned", 2, 0, u"左格", 0},
      {"landscape, centred", 2, 1, u"右格", 0},
      {"header row", 3, 1, u"表头二", 0},
      {"a row going on over pages", 3, 3, u"短", 0},
      {"the header row drawn again", 4, 0, u"表头", 0},
      {"the header row drawn again, centred", 4, 1, u"表头二", 0},
      {"a row gone on, a cell with lines here", 4, 2, u"长70", 0},
      {"a row gone on, a cell whose text ended before", 4, 3, u"短", 0},
  };
  model::DocumentRenderer renderer(f.model->activeDocument());
  for (const Case& c : cases) {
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
