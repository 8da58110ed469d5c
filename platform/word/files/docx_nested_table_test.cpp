#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/table_test_files.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/table_cells.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using table_test::outline;

// A paper laid out in a table: its left cell holds an answer table (shaded, a cell merged
// down, a row at least 400 twips tall), one of whose cells holds a table of its own; a text
// box after it holds a table that ends the box's text.
const QByteArray kNestedXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><w:body>
<w:p><w:r><w:t>1.选择题</w:t></w:r></w:p>
<w:tbl>
<w:tblPr><w:tblW w:w="7000" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>
<w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="3000"/></w:tblGrid>
<w:tr>
<w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>左栏</w:t></w:r></w:p>
<w:tbl>
<w:tblPr><w:tblW w:w="3000" w:type="dxa"/><w:tblInd w:w="200" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="8" w:color="FF0000"/><w:left w:val="single" w:sz="8"/><w:bottom w:val="single" w:sz="8"/><w:right w:val="single" w:sz="8"/><w:insideH w:val="single" w:sz="8"/><w:insideV w:val="single" w:sz="8"/></w:tblBorders><w:tblCellMar><w:left w:w="60" w:type="dxa"/></w:tblCellMar></w:tblPr>
<w:tblGrid><w:gridCol w:w="1500"/><w:gridCol w:w="1500"/></w:tblGrid>
<w:tr><w:trPr><w:trHeight w:val="600" w:hRule="atLeast"/></w:trPr>
<w:tc><w:tcPr><w:tcW w:w="1500" w:type="dxa"/><w:vMerge w:val="restart"/><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/></w:tcPr><w:p><w:r><w:t>甲</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:tcW w:w="1500" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>乙</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="1000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="1000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>深</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p/></w:tc>
</w:tr>
<w:tr>
<w:tc><w:tcPr><w:tcW w:w="1500" w:type="dxa"/><w:vMerge/></w:tcPr><w:p/></w:tc>
<w:tc><w:tcPr><w:tcW w:w="1500" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>丁</w:t></w:r></w:p></w:tc>
</w:tr>
</w:tbl>
<w:p><w:r><w:t>左栏下</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>右栏</w:t></w:r></w:p></w:tc>
</w:tr>
</w:tbl>
<w:p><w:r><w:t>2.填空题</w:t></w:r><w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom="column"><wp:posOffset>127000</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>254000</wp:posOffset></wp:positionV><wp:extent cx="2540000" cy="1270000"/><wp:wrapNone/><wp:docPr id="1" name="框"/><a:graphic><a:graphicData><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2540000" cy="1270000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>框内</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblBorders><w:insideV w:val="single" w:sz="12" w:color="0000FF"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="1400"/><w:gridCol w:w="1400"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>框甲</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>框乙</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>
</w:body></w:document>)";

// A story's paragraphs, each with the cells it stands in, outermost first, as table:row.cell.
QString cellsOutline(const model::Story& story) {
  const model::TableStore& tables = story.context().tables;
  QString out;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    out += u"\n«"_s + story.text(story.paragraphStartByIndex(p), story.markPosition(p)) + u'»';
    const std::uint32_t cell = story.paragraphFormatAt(story.markPosition(p)).tableCell;
    for (int depth = 1; depth <= tables.depth(cell); ++depth) {
      const model::CellPlace& at = tables.place(tables.outerAt(cell, depth));
      out += u" %1:%2.%3"_s.arg(at.table).arg(at.row).arg(at.cell);
    }
  }
  return out;
}

// What the model holds of the tables `story`'s paragraphs stand in: the cell each stands in,
// its grid and indent, and each row's height and cells' columns, spans, merges, widths, fills
// and borders.
QString tablesRecord(const model::Story& story) {
  const model::TableStore& tables = story.context().tables;
  std::set<int> seen;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const std::uint32_t cell = story.paragraphFormatAt(story.markPosition(p)).tableCell;
    for (std::uint32_t c = cell; c; c = tables.table(tables.place(c).table).outerCell)
      seen.insert(tables.place(c).table);
  }
  const auto line = [](const model::BorderSide& l) {
    return u"%1 %2/%3"_s.arg(model::lineStyleName(l.style)).arg(l.width).arg(l.color);
  };
  QString out;
  for (const int t : seen) {
    const model::Table& table = tables.table(t);
    out += u"\ntable %1 in %2 indent %3 grid"_s.arg(t).arg(table.outerCell).arg(table.indent);
    for (const double w : table.columns) out += u' ' + QString::number(w);
    for (const model::TableRow& row : table.rows) {
      out += u"\n  row %1/%2:"_s.arg(row.height).arg(int(row.heightRule));
      for (const model::TableCell& c : row.cells) {
        out += u" [%1+%2 merge %3 width %4 fill %5 top %6]"_s.arg(c.gridColumn)
                   .arg(c.gridSpan)
                   .arg(c.verticalMerge)
                   .arg(c.width.value_or(-1))
                   .arg(c.fill ? c.fill->name() : u"none"_s)
                   .arg(c.borders.top ? line(*c.borders.top) : u"none"_s);
      }
    }
  }
  return out;
}

class DocxNestedTableTest : public table_test::TableDocumentTest {
 protected:
  QString writeNestedDocx() { return writeDocx(u"nested.docx"_s, kNestedXml); }
  const model::Story& story() { return *document().mainStory(); }
  const model::Story& boxStory() { return *document().shapes.all().front()->text; }
  // Everything the model holds of the document's tables and where its paragraphs stand.
  QString record() {
    return cellsOutline(story()) + tablesRecord(story()) + u"\n--- text box"_s +
           cellsOutline(boxStory()) + tablesRecord(boxStory());
  }
};

// Tables inside cells, three deep, and a table that ends a text box's text are kept: each
// paragraph stands in its cell of its table, which stands in its cell, and all comes back
// alike from a save, the inner tables inside their cells in the file with their properties as
// given. A text box's table gains the paragraph a table is always followed by.
TEST_F(DocxNestedTableTest, TablesInCellsAndTextBoxesSurviveARoundTrip) {
  f.app.documents().open(writeNestedDocx());
  EXPECT_EQ(cellsOutline(story()),
            uR"(
«1.选择题»
«左栏» 0:0.0
«甲» 0:0.0 1:0.0
«乙» 0:0.0 1:0.1
«深» 0:0.0 1:0.1 2:0.0
«» 0:0.0 1:0.1
«» 0:0.0 1:1.0
«丁» 0:0.0 1:1.1
«左栏下» 0:0.0
«右栏» 0:0.1
«2.填空题»)"_s);
  EXPECT_EQ(cellsOutline(boxStory()),
            uR"(
«框内»
«框甲» 3:0.0
«框乙» 3:0.1
«»)"_s);
  const QString before = record();
  ASSERT_TRUE(before.contains(u"table 1 in 1 indent 10 grid 75 75"_s)) << before.toStdString();

  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  const QByteArray saved = table_test::documentXml(path(u"saved.docx"_s));
  // The outline shows the paragraph holding the box with the text of the box's last one.
  EXPECT_EQ(outline(saved, true),
            outline(kNestedXml, true).replace(u"«框乙»\n]\n«框乙»"_s, u"«框乙»\n]\n«»\n«»"_s));
  f.app.activeDocument().close(wdDoNotSaveChanges);
  f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(record(), before);
}

// The caret knows it stands in a table in an inner cell; Tab goes from cell to cell of the
// table the caret's cell belongs to, a cell's text taking the tables inside it with it.
TEST_F(DocxNestedTableTest, InnerCellsAreTablesOfTheirOwnToTheCaret) {
  f.app.documents().open(writeNestedDocx());
  ASSERT_TRUE(f.selectFirst(u"深"_s));
  EXPECT_TRUE(f.app.selection().information(wdWithInTable).toBool());
  ASSERT_TRUE(f.selectFirst(u"左栏下"_s));
  EXPECT_TRUE(f.app.selection().information(wdWithInTable).toBool());

  const auto text = [&](const std::optional<model::CellText>& cell) {
    return cell ? story().text(cell->start, cell->end) : u"none"_s;
  };
  const struct {
    QString from;
    int step;
    QString reached;
  } steps[] = {
      {u"甲"_s, 1, u"乙\r深\r"_s},   // the cell holding the deepest table, with it
      {u"深"_s, 1, u"none"_s},       // the deepest table's only cell
      {u"乙"_s, 1, QString()},       // the merged cell below 甲
      {u"丁"_s, -2, u"乙\r深\r"_s},  // back over the merged cell
      {u"丁"_s, 1, u"none"_s},       // the answer table's last cell
      {u"左栏下"_s, 1, u"右栏"_s},   // past the answer table, in the paper's table
      {u"右栏"_s, -1, u"左栏\r甲\r乙\r深\r\r\r丁\r左栏下"_s},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.from.toStdString());
    EXPECT_EQ(text(model::neighbourCell(story(), position(s.from), s.step)).toStdString(),
              s.reached.toStdString());
  }
}

// An inner table stands in its cell's text, indented as it says, its cells side by side in
// their grid, and the cell round it grows to hold it; each cell's frame is drawn inside the
// frame of the cell it stands in, after it, and each text inside its own cell. A table in a
// text box is drawn in the box with its grid.
TEST_F(DocxNestedTableTest, InnerTablesAreLaidOutAndDrawnInTheirCells) {
  f.app.documents().open(writeNestedDocx());
  const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
  ASSERT_EQ(cells.size(), 7u);
  const QRectF left = cells[0].rect, first = cells[1].rect, second = cells[2].rect,
               deepest = cells[3].rect, merged = cells[4].rect, last = cells[5].rect,
               right = cells[6].rect;
  for (const QRectF& inner : {first, second, deepest, merged, last})
    EXPECT_TRUE(left.contains(inner)) << inner.x() << "," << inner.y();
  EXPECT_TRUE(second.contains(deepest));
  EXPECT_NEAR(first.left() - left.left(), 5.4 + 10, 0.01);  // the cell's margin and the indent
  EXPECT_NEAR(first.width(), 75, 0.01);
  EXPECT_EQ(second.top(), first.top());
  EXPECT_NEAR(second.left(), first.right(), 0.01);
  EXPECT_GE(first.height(), 30);  // at least 600 twips
  EXPECT_NEAR(merged.top(), first.bottom(), 0.01);
  EXPECT_EQ(cells[4].frame.top.width, 0);  // continues 甲's merge
  EXPECT_NEAR(last.top(), second.bottom(), 0.01);
  EXPECT_EQ(right.top(), left.top());
  EXPECT_NEAR(right.left(), left.right(), 0.01);

  const struct {
    QString text;
    QRectF cell;
  } texts[] = {{u"左栏"_s, left},  {u"甲"_s, first}, {u"乙"_s, second},
               {u"深"_s, deepest}, {u"丁"_s, last},  {u"右栏"_s, right}};
  for (const auto& t : texts) {
    const model::Place at = layout().place(position(t.text));
    EXPECT_TRUE(t.cell.contains(at.x + 1, at.y + 1)) << t.text.toStdString();
  }
  const model::Place below = layout().place(position(u"左栏下"_s));
  EXPECT_GE(below.y, last.bottom());
  EXPECT_LT(below.y, left.bottom());
  EXPECT_GE(layout().place(position(u"2.填空题"_s)).y, left.bottom());

  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, 100);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    page.save(QDir(look).filePath(u"nested_table_page.png"_s));
  const double scale = page.width() / renderer.pageSize(1).width();
  const auto pixel = [&](QPointF at) { return page.pixelColor((at * scale).toPoint()); };
  const auto dark = [&](QPointF at) {
    // A line drawn over a row or two of pixels, at one side or the other of its place.
    int found = 0;
    for (const QPointF d : {QPointF(0, 0), QPointF(-0.5, 0), QPointF(0, -0.5)})
      found += qGray(pixel(at + d).rgb()) < 200;
    return found > 0;
  };
  // The inner table's red top, its line between 甲 and 乙 where the cell round it draws none,
  // 甲's shading, and the deepest table's top inside 乙.
  const QColor top = pixel(QPointF(second.center().x(), second.top()));
  EXPECT_TRUE(top.red() > 200 && top.green() < 150) << top.name().toStdString();
  EXPECT_TRUE(dark(QPointF(second.left(), second.center().y())));
  EXPECT_FALSE(dark(QPointF(second.left() - 20, second.top() - 3)));  // inside 左栏, above it
  EXPECT_EQ(pixel(first.bottomLeft() + QPointF(3, -3)), QColor(u"#D9D9D9"_s));
  EXPECT_TRUE(dark(QPointF(deepest.center().x(), deepest.top())));

  // The text box's table: a blue line between its two cells, 1400 twips right of the table's
  // left edge, which stands its cell margin (108 twips) left of the box's text: a file that
  // names no compatibility mode places a table of no alignment as Word 2010 did.
  const model::Shape& box = *document().shapes.all().front();
  const QRectF frame = renderer.shapeBox(box, nullptr);
  const QPointF between(frame.left() + box.textFrame.marginLeft - 5.4 + 70, frame.top() + 25);
  int blue = 0;
  for (double x = between.x() - 1; x <= between.x() + 1; x += 0.5) {
    const QColor c = pixel(QPointF(x, between.y()));
    blue += c.blue() > 200 && c.red() < 100;
  }
  EXPECT_GE(blue, 1);
}

// A row of the paper's table that goes on over two pages takes the inner table it holds with
// it: the inner cell's frame stands on both pages, inside the outer cell's, the lines of its
// text inside it on each, none past the bottom margin.
TEST_F(DocxNestedTableTest, AnInnerTableGoesOnOverPagesWithItsRow) {
  QString lines;
  for (int n = 1; n <= 40; ++n) lines += u"<w:p><w:r><w:t>前文%1</w:t></w:r></w:p>"_s.arg(n);
  QString inner;
  for (int n = 1; n <= 20; ++n) inner += u"<w:p><w:r><w:t>内%1</w:t></w:r></w:p>"_s.arg(n);
  const QString border =
      u"<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"_s;
  const QString body =
      u"<w:tbl><w:tblPr>"_s + border +
      u"</w:tblPr><w:tblGrid><w:gridCol w:w=\"6000\"/></w:tblGrid><w:tr><w:tc>"_s + lines +
      u"<w:tbl><w:tblPr>"_s + border +
      u"</w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc>"_s + inner +
      u"</w:tc></w:tr></w:tbl><w:p><w:r><w:t>后文</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>"_s;
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      (uR"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
       body + u"</w:body></w:document>"_s)
          .toUtf8());
  package.write(path(u"long.docx"_s));
  f.app.documents().open(path(u"long.docx"_s));
  ASSERT_EQ(layout().pageCount(), 2);
  const model::PageSetup& setup = document().pageSetup;
  const double bottom = setup.pageHeight - setup.bottomMargin;
  const model::TableStore& tables = story().context().tables;
  std::set<int> innerPages;
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const std::vector<model::CellBox> cells = layout().cellsOfPage(page);
    ASSERT_EQ(cells.size(), 2u);  // the outer cell's part, then the inner one's
    EXPECT_TRUE(cells[0].rect.contains(cells[1].rect));
    if (page == 2) {
      EXPECT_NEAR(cells[1].rect.top(), setup.topMargin, 0.01);
    }
    for (const model::LineBox& l : layout().linesOfPage(page)) {
      EXPECT_LE(l.top + l.height, bottom + 0.01);
      const std::uint32_t cell = story().paragraphFormatAt(l.start).tableCell;
      if (tables.depth(cell) != 2) continue;
      innerPages.insert(page);
      EXPECT_GE(l.top, cells[1].rect.top() - 0.01);
      EXPECT_LE(l.top + l.height, cells[1].rect.bottom() + 0.01);
    }
  }
  EXPECT_EQ(innerPages, (std::set<int>{1, 2}));
  EXPECT_EQ(layout().place(position(u"后文"_s)).page, 2);
}

// A paper as another word processor lays it out in a table: the question's cell holds an
// answer table (a shaded cell, a cell spanning two columns) and the figure's cell stands
// beside it.
const char* const kLayoutPaperHtml = R"(<html><head><meta charset="utf-8"></head><body>
<p>一、选择题</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><td width="60%">1.下列物质中属于纯净物的是
<table border="1" cellspacing="0" cellpadding="2" width="90%">
<tr><td bgcolor="#DDDDDD">题号</td><td>1</td><td>2</td></tr>
<tr><td>答案</td><td colspan="2">甲乙</td></tr>
</table>
<p>请把答案填在表内</p></td><td>2.图</td></tr>
</table>
<p>二、填空题</p>
</body></html>)";

// The other word processor's paper opens with its answer table in the question's cell, comes
// back from a save with both tables as they were, and that word processor draws the saved
// file's answer table inside the question's cell, its cells in their grid, each where this
// word processor puts it across the page.
TEST_F(DocxNestedTableTest, AnotherProgramsInnerTableIsKeptAndDrawnInItsCellThere) {
  const QString made = table_test::makePaper(path(u"made"_s), path(u"profile"_s), kLayoutPaperHtml);
  const QByteArray original = table_test::documentXml(made);
  const QString before = outline(original, false);
  ASSERT_TRUE(before.contains(
      u"[table\n  row: | «题号» | «1» | «2»\n  row: | «答案» | span=2 «甲乙»\n] «请把答案填在表内»"_s))
      << before.toStdString();

  Document doc = f.app.documents().open(made);
  const model::TableStore& tables = story().context().tables;
  const auto depthOf = [&](const QString& text) {
    return tables.depth(story().paragraphFormatAt(position(text)).tableCell);
  };
  EXPECT_EQ(depthOf(u"题号"_s), 2);
  EXPECT_EQ(depthOf(u"请把答案"_s), 1);
  doc.saveAs(path(u"saved.docx"_s));
  EXPECT_EQ(outline(table_test::documentXml(path(u"saved.docx"_s)), true), outline(original, true));

  const QString pdf = peer::convertToPdf(path(u"saved.docx"_s), dir_.path());
  std::map<QString, QRectF> at;
  for (const peer::PdfWord& w : peer::wordsOfFirstPage(pdf)) at.try_emplace(w.text, w.box);
  for (const QString& word : {u"1.下列物质中属于纯净物的是"_s, u"请把答案填在表内"_s, u"2.图"_s,
                              u"题号"_s, u"1"_s, u"2"_s, u"答案"_s, u"甲乙"_s}) {
    ASSERT_TRUE(at.count(word)) << word.toStdString();
  }
  const QRectF question = at[u"1.下列物质中属于纯净物的是"_s];
  const QRectF after = at[u"请把答案填在表内"_s];
  const QRectF figure = at[u"2.图"_s];
  for (const QString& word : {u"题号"_s, u"1"_s, u"2"_s, u"答案"_s, u"甲乙"_s}) {
    SCOPED_TRACE(word.toStdString());
    const QRectF box = at[word];
    EXPECT_GE(box.left(), question.left());
    EXPECT_LT(box.right(), figure.left());
    EXPECT_GT(box.top(), question.bottom());
    EXPECT_LT(box.bottom(), after.top());
    // Across the page it stands where this word processor puts it.
    EXPECT_NEAR(box.left(),
                layout()
                    .place(position(word == u"1"_s   ? u"1\r"_s
                                    : word == u"2"_s ? u"2\r"_s
                                                     : word))
                    .x,
                3);
  }
  EXPECT_NEAR(at[u"1"_s].center().y(), at[u"题号"_s].center().y(), 1);
  EXPECT_NEAR(at[u"2"_s].center().y(), at[u"题号"_s].center().y(), 1);
  EXPECT_LT(at[u"题号"_s].right(), at[u"1"_s].left());
  EXPECT_LT(at[u"1"_s].right(), at[u"2"_s].left());
  EXPECT_GT(at[u"答案"_s].top(), at[u"题号"_s].bottom());
  EXPECT_NEAR(at[u"甲乙"_s].center().y(), at[u"答案"_s].center().y(), 1);
  EXPECT_NEAR(at[u"甲乙"_s].left(), at[u"1"_s].left(), 1);
}

}  // namespace
}  // namespace word
