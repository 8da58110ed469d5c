#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_table_props.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/table_test_files.h"
#include "platform/word/text/border_lines.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using table_test::outline;

// A table as another program may write it: properties this word processor
// does not know (another namespace's among them), a row height, a cell the
// file gives no paragraph, a merge across columns and one across rows, and
// a table inside a cell.
const QByteArray kTableXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w:body>
<w:p><w:r><w:t>1.题甲</w:t></w:r></w:p>
<w:tbl>
<w:tblPr><w:tblStyle w:val="TableGrid"/><w:tblW w:w="6000" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="8" w:color="FF0000"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders><w:tblLook w:val="04A0" w:firstRow="1" w:noHBand="0"/><w:tblCellMar><w:top w:w="100" w:type="dxa"/></w:tblCellMar></w:tblPr>
<w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>
<w:tr w14:paraId="1A2B3C4D"><w:tblPrEx><w:tblCellMar><w:left w:w="0" w:type="dxa"/></w:tblCellMar></w:tblPrEx><w:trPr><w:trHeight w:val="600" w:hRule="atLeast"/><w:cantSplit/></w:trPr>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/><w14:cellExtra w14:val="7"/></w:tcPr><w:p><w:r><w:t>2.表格中的题</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>答案格</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:vMerge w:val="restart"/></w:tcPr><w:p><w:r><w:t>合并</w:t></w:r></w:p></w:tc>
</w:tr>
<w:tr>
<w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>横跨</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>内表</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:tc>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:vMerge/></w:tcPr></w:tc>
</w:tr>
</w:tbl>
<w:p><w:r><w:t>3.题丙</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>
</w:body></w:document>)";

class DocxTableTest : public table_test::TableDocumentTest {
 protected:
  QString writeTableDocx() { return writeDocx(u"table.docx"_s, kTableXml); }
  // Selects the first `text` in the active document.
  Selection find(const QString& text) {
    EXPECT_TRUE(f.selectFirst(text)) << text.toStdString();
    return f.app.selection();
  }
};

// A paper made by another word processor is edited in a cell and outside
// the table and saved. The table comes back whole with its properties as
// given, and the other program reads the saved file with the same table,
// the typed text in its cell and nothing else changed.
TEST_F(DocxTableTest, AnotherProgramsTableSurvivesEditingAndSaving) {
  const QString made = table_test::makePaper(path(u"made"_s), path(u"profile"_s));
  const QByteArray original = table_test::documentXml(made);
  const QString before = outline(original, false);
  ASSERT_TRUE(before.contains(u"span=2 «横跨两格»"_s) && before.contains(u"merge=restart «合并»"_s))
      << before.toStdString();

  Document doc = f.app.documents().open(made);
  EXPECT_EQ(doc.paragraphs().count(), 7);
  Selection sel = find(u"答案格"_s);
  EXPECT_TRUE(sel.information(wdWithInTable).toBool());
  sel.collapse(wdCollapseEnd);
  sel.typeText(u"乙"_s);
  sel = find(u"合并"_s);
  sel.collapse(wdCollapseEnd);
  sel.typeParagraph();
  sel.typeText(u"丁"_s);
  EXPECT_TRUE(sel.information(wdWithInTable).toBool());
  sel = find(u"题甲"_s);
  EXPECT_FALSE(sel.information(wdWithInTable).toBool());
  sel.collapse(wdCollapseEnd);
  sel.typeText(u"（10分）"_s);
  doc.saveAs(path(u"saved.docx"_s));

  const auto edited = [](QString text) {
    return text.replace(u"«答案格»"_s, u"«答案格乙»"_s)
        .replace(u"«合并»"_s, u"«合并» «丁»"_s)
        .replace(u"«1.题甲»"_s, u"«1.题甲（10分）»"_s);
  };
  const QByteArray saved = table_test::documentXml(path(u"saved.docx"_s));
  EXPECT_EQ(outline(saved, true), edited(outline(original, true)));

  const QString reread = table_test::convertToDocx(path(u"saved.docx"_s), path(u"reread"_s),
                                                   path(u"profile"_s), false);
  EXPECT_EQ(outline(table_test::documentXml(reread), false), edited(before));
}

// What the word processor does not read of a table, row or cell is written
// back as it was; a cell without a paragraph gets an empty one, and a table
// in a cell stays there, given the grid its cell's width makes when it has
// none.
TEST_F(DocxTableTest, PropertiesAreWrittenBackAsGiven) {
  f.app.documents().open(writeTableDocx());
  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  QString expected = outline(kTableXml, true);
  expected
      .replace(u"[table\n  row: | «内表»"_s,
               u"[table tblPr{} tblGrid{}(gridCol{w=1440 })\n  row: | «内表»"_s)
      .replace(u"(vMerge{})\n]"_s, u"(vMerge{}) «»\n]"_s);
  EXPECT_EQ(outline(table_test::documentXml(path(u"saved.docx"_s)), true), expected);
}

// The caret, ranges, Find and typing reach the text of cells, which stands
// in its cell beside the others; a paragraph typed in a cell stays in it,
// and the row grows to hold it.
TEST_F(DocxTableTest, CellTextIsReachedAndLaidOutInItsCell) {
  f.app.documents().open(writeTableDocx());
  const model::Place question = layout().place(position(u"2.表格"_s));
  const model::Place answer = layout().place(position(u"答案格"_s));
  const model::Place merged = layout().place(position(u"合并"_s));
  const model::Place spanning = layout().place(position(u"横跨"_s));
  EXPECT_EQ(answer.y, question.y);
  EXPECT_NEAR(answer.x - question.x, 100, 1);  // a column is 2000 twips wide
  EXPECT_NEAR(merged.x - question.x, 200, 1);
  // The first row is at least 600 twips tall, its text below its 1-point top line.
  EXPECT_GE(spanning.y - (question.y - 1), 30);
  EXPECT_GT(layout().place(position(u"3.题丙"_s)).y, layout().place(position(u"内表"_s)).y);

  // The spanning cell holds the inner table's one cell, after it in drawing order.
  const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_NEAR(cells[1].rect.left(), cells[0].rect.right(), 0.01);
  EXPECT_NEAR(cells[3].rect.width(), 200, 0.01);
  EXPECT_TRUE(cells[3].rect.contains(cells[4].rect));
  EXPECT_EQ(cells[0].frame.fill, QColor(u"#D9D9D9"_s));
  EXPECT_EQ(model::fileColorText(cells[0].frame.top.color), u"FF0000"_s);
  EXPECT_EQ(cells[5].frame.top.width, 0);  // continues the merged cell above
  EXPECT_GT(cells[0].frame.rightSide.width, 0);
  // The table's top line and its top cell margin.
  EXPECT_NEAR(question.y - cells[0].rect.top(), 1 + 5, 0.01);

  Document doc = f.app.activeDocument();
  const int start = position(u"答案格"_s);
  EXPECT_EQ(doc.range(start, start + 3).text(), u"答案格"_s);
  Selection sel = find(u"答案格"_s);
  sel.collapse(wdCollapseEnd);
  const double rowBelow = layout().place(position(u"横跨"_s)).y;
  for (int i = 0; i < 4; ++i) sel.typeParagraph();
  sel.typeText(u"新行"_s);
  EXPECT_TRUE(sel.information(wdWithInTable).toBool());
  EXPECT_EQ(layout().place(position(u"新行"_s)).x, answer.x);
  EXPECT_GT(layout().place(position(u"横跨"_s)).y, rowBelow);
  sel.homeKey(wdStory);
  EXPECT_FALSE(sel.information(wdWithInTable).toBool());

  // Deleting at a cell's edges, or at the table's, leaves the cells as they are.
  const QString text = doc.range().text();
  const struct {
    QString at;
    bool end;
    int count;
  } edges[] = {{u"答案格"_s, false, -1},
               {u"2.表格"_s, false, -1},
               {u"新行"_s, true, 1},
               {u"3.题丙"_s, false, -1},
               {u"题甲"_s, true, 1}};
  for (const auto& edge : edges) {
    sel = find(edge.at);
    sel.collapse(edge.end ? wdCollapseEnd : wdCollapseStart);
    EXPECT_EQ(sel.remove(wdCharacter, edge.count), 0) << edge.at.toStdString();
  }
  EXPECT_EQ(doc.range().text(), text);

  // The page a user sees: the grid under the text.
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, 100);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    page.save(QDir(look).filePath(u"table_page.png"_s));
  // The red line along the table's top edge, drawn over one or two rows of pixels, and the
  // shaded cell.
  const double scale = page.width() / renderer.pageSize(1).width();
  const QRectF top(cells[1].rect.topLeft() * scale, cells[1].rect.size() * scale);
  int red = 0;
  for (int y = int(top.top()) - 1; y <= int(top.top()) + 1; ++y) {
    const QColor c = page.pixelColor(int(top.center().x()), y);
    red += c.red() > 200 && c.green() < 150;
  }
  EXPECT_GE(red, 1);
  const QPointF shaded = cells[0].rect.bottomLeft() * scale + QPointF(3, -3);
  EXPECT_EQ(page.pixelColor(shaded.toPoint()), QColor(u"#D9D9D9"_s));
}

// A property element as the reader keeps it.
model::KeptXml kept(const QString& xml) {
  QXmlStreamReader reader(
      u"<w:x xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"_s + xml +
      u"</w:x>"_s);
  reader.readNextStartElement();
  reader.readNextStartElement();
  docx::ReadBudget budget;
  return docx::readKept(reader, budget);
}

// Widths count in twips where their type says so (or says nothing) and as nothing for "nil";
// widths in other units are not taken for points. Row heights follow their rule; on/off
// properties are on unless turned off.
TEST_F(DocxTableTest, PropertiesAreReadInTheirUnits) {
  model::TableCell cell;
  docx::readCellProperties(
      kept(
          uR"(<w:tcPr><w:tcW w:w="5000" w:type="pct"/><w:tcMar><w:top w:w="100" w:type="dxa"/><w:start w:w="40"/><w:bottom w:w="50" w:type="pct"/><w:right w:w="0" w:type="nil"/></w:tcMar></w:tcPr>)"_s),
      cell);
  EXPECT_EQ(cell.width, std::nullopt);
  EXPECT_EQ(cell.margins.top, 5.0);
  EXPECT_EQ(cell.margins.left, 2.0);
  EXPECT_EQ(cell.margins.bottom, std::nullopt);
  EXPECT_EQ(cell.margins.right, 0.0);

  const struct {
    QString trPr;
    model::RowHeightRule rule;
    double height;
    bool cantSplit;
    bool header;
  } rows[] = {
      {uR"(<w:trPr><w:trHeight w:val="400"/><w:tblHeader/></w:trPr>)"_s,
       model::RowHeightRule::AtLeast, 20, false, true},
      {uR"(<w:trPr><w:trHeight w:val="400" w:hRule="exact"/><w:cantSplit/></w:trPr>)"_s,
       model::RowHeightRule::Exact, 20, true, false},
      {uR"(<w:trPr><w:trHeight w:val="400" w:hRule="auto"/><w:cantSplit w:val="0"/><w:tblHeader w:val="false"/></w:trPr>)"_s,
       model::RowHeightRule::Auto, 20, false, false},
      {u"<w:trPr/>"_s, model::RowHeightRule::Auto, 0, false, false},
  };
  for (const auto& c : rows) {
    SCOPED_TRACE(c.trPr.toStdString());
    model::TableRow row;
    docx::readRowProperties(kept(c.trPr), row);
    EXPECT_EQ(row.heightRule, c.rule);
    EXPECT_EQ(row.height, c.height);
    EXPECT_EQ(row.cantSplit, c.cantSplit);
    EXPECT_EQ(row.header, c.header);
  }

  const struct {
    QString jc;
    model::TableAlignment alignment;
  } tables[] = {{u"center"_s, model::TableAlignment::Center},
                {u"end"_s, model::TableAlignment::Right},
                {u"right"_s, model::TableAlignment::Right},
                {u"left"_s, model::TableAlignment::Left}};
  for (const auto& c : tables) {
    model::Table table;
    docx::readTableProperties(
        kept(uR"(<w:tblPr><w:tblInd w:w="200" w:type="dxa"/><w:jc w:val=")"_s + c.jc +
             u"\"/></w:tblPr>"_s),
        table);
    EXPECT_EQ(table.alignment, c.alignment) << c.jc.toStdString();
    EXPECT_EQ(table.indent, 10.0);
  }
}

// A body of paragraphs and tables as another program writes it.
QByteArray documentOf(const QString& body) {
  return (uR"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
          body +
          uR"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)"_s)
      .toUtf8();
}

// `count` paragraphs, the n-th reading `pattern` with n filled in.
QString paragraphs(const QString& pattern, int count) {
  QString out;
  for (int n = 1; n <= count; ++n)
    out += u"<w:p><w:r><w:t>"_s + (pattern.contains(u"%1"_s) ? pattern.arg(n) : pattern) +
           u"</w:t></w:r></w:p>"_s;
  return out;
}

// A table of one column `twips` wide, aligned by `jc` when given, of these rows (their trPr
// and their cell's paragraphs).
QString table(const QString& jc, int twips, const std::vector<std::pair<QString, QString>>& rows) {
  QString out = u"<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/>"_s.arg(twips);
  if (!jc.isEmpty()) out += u"<w:jc w:val=\""_s + jc + u"\"/>"_s;
  out +=
      uR"(<w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/></w:tblBorders></w:tblPr>)"_s;
  out += u"<w:tblGrid><w:gridCol w:w=\"%1\"/></w:tblGrid>"_s.arg(twips);
  for (const auto& [trPr, cell] : rows) {
    out += u"<w:tr>"_s + (trPr.isEmpty() ? QString() : u"<w:trPr>"_s + trPr + u"</w:trPr>"_s);
    out += u"<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>"_s.arg(twips) + cell +
           u"</w:tc></w:tr>"_s;
  }
  return out + u"</w:tbl>"_s;
}

// Tables a teacher lays a paper out in: one centred and one against the right margin, and
// one whose single row of 120 lines goes on over pages below its header row, drawn again at
// the top of each page the table goes on to, as another word processor draws them. (Tables
// with nothing between them would be one table to other programs.)
TEST_F(DocxTableTest, TablesStandAsAlignedAndLongRowsGoOnBelowTheirHeader) {
  const QString body =
      paragraphs(u"标题"_s, 1) + table(u"center"_s, 4000, {{QString(), paragraphs(u"居中"_s, 1)}}) +
      paragraphs(u"间"_s, 1) + table(u"right"_s, 2000, {{QString(), paragraphs(u"靠右"_s, 1)}}) +
      paragraphs(u"间"_s, 1) +
      table(QString(), 6000,
            {{u"<w:tblHeader/>"_s, paragraphs(u"表头"_s, 1)},
             {QString(), paragraphs(u"第%1行"_s, 120)}}) +
      paragraphs(u"完"_s, 1);
  ooxml::Package package;
  package.add(u"word/document.xml"_s, documentOf(body));
  package.write(path(u"long.docx"_s));
  f.app.documents().open(path(u"long.docx"_s));
  const model::PageSetup& setup = document().pageSetup;
  const double left = setup.leftMargin;
  const double right = setup.pageWidth - setup.rightMargin;

  const std::vector<model::CellBox> first = layout().cellsOfPage(1);
  ASSERT_GE(first.size(), 4u);
  EXPECT_NEAR(first[0].rect.left() - left, right - first[0].rect.right(), 0.01);
  EXPECT_NEAR(first[0].rect.width(), 200, 0.01);
  EXPECT_NEAR(first[1].rect.right(), right, 0.01);
  EXPECT_NEAR(layout().place(position(u"居中"_s)).x - first[0].rect.left(), 5.4, 0.01);

  // The long row fills page 1 below its header and goes on on pages 2 and 3, each starting
  // with the header; no line runs past the bottom margin.
  const double bottom = setup.pageHeight - setup.bottomMargin;
  const int pages = layout().pageCount();
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(layout().place(position(u"第1行"_s)).page, 1);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const std::vector<model::LineBox> lines = layout().linesOfPage(page);
    ASSERT_FALSE(lines.empty());
    for (const model::LineBox& l : lines) EXPECT_LE(l.top + l.height, bottom + 0.01);
    if (page == 1) continue;
    EXPECT_EQ(lines.front().start, position(u"表头"_s));
    EXPECT_NEAR(lines.front().top, setup.topMargin + 0.5, 0.01);  // below the header's top line
    const std::vector<model::CellBox> cells = layout().cellsOfPage(page);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_NEAR(cells[0].rect.top(), setup.topMargin, 0.01);  // the header's cell
    EXPECT_NEAR(cells[1].rect.top(), cells[0].rect.bottom(), 0.01);
    // The page shows the header's text at its top.
    model::DocumentRenderer renderer(f.model->activeDocument());
    const QImage image = renderer.renderPage(page, 100);
    if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
      image.save(QDir(look).filePath(u"long_row_page%1.png"_s.arg(page)));
    const double scale = image.width() / renderer.pageSize(1).width();
    int ink = 0;
    for (int y = int(cells[0].rect.top() * scale); y < int(cells[0].rect.bottom() * scale); ++y) {
      for (int x = int((left + 6) * scale); x < int((left + 30) * scale); ++x)
        ink += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 20);
  }
  EXPECT_EQ(layout().place(position(u"第120行"_s)).page, 3);

  // The other word processor lays the saved file out alike: three pages, the header at the
  // top of the second.
  f.app.activeDocument().saveAs(path(u"saved.docx"_s));
  const QString pdf = peer::convertToPdf(path(u"saved.docx"_s), dir_.path());
  const QString info = peer::run(u"pdfinfo"_s, {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+3\\b"_s))) << info.toStdString();
  const QString second =
      peer::run(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s}).trimmed();
  EXPECT_TRUE(second.startsWith(u"表头"_s)) << second.left(40).toStdString();
}

// A row kept whole goes to the next page when it does not fit below the text before it; one
// that may split starts where it is and goes on on the next page.
TEST_F(DocxTableTest, RowsKeptWholeMoveToTheNextPage) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole);
    const QString body =
        paragraphs(u"前文%1"_s, 40) +
        table(QString(), 6000,
              {{whole ? u"<w:cantSplit/>"_s : QString(), paragraphs(u"整行%1"_s, 30)}}) +
        paragraphs(u"完"_s, 1);
    ooxml::Package package;
    package.add(u"word/document.xml"_s, documentOf(body));
    const QString file = path(u"whole%1.docx"_s.arg(int(whole)));
    package.write(file);
    f.app.documents().open(file);
    EXPECT_EQ(layout().place(position(u"前文40"_s)).page, 1);
    EXPECT_EQ(layout().place(position(u"整行1"_s)).page, whole ? 2 : 1);
    EXPECT_EQ(layout().place(position(u"整行30"_s)).page, 2);
    f.app.activeDocument().close(wdDoNotSaveChanges);
  }
}

}  // namespace
}  // namespace word

namespace word {
namespace {

// A header cell split corner to corner (项目＼物质) draws its line from its top left corner to its
// bottom right, and one split the other way from its top right to its bottom left, in the line's
// colour; a cell without them draws neither.
TEST_F(DocxTableTest, LinesFromCornerToCornerAreDrawnInTheirCell) {
  const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:tbl><w:tblPr><w:tblW w:w="6000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>
<w:tr><w:trPr><w:trHeight w:val="1200" w:hRule="exact"/></w:trPr>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:tcBorders><w:tl2br w:val="single" w:sz="8" w:space="0" w:color="auto"/></w:tcBorders></w:tcPr><w:p/></w:tc>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:tcBorders><w:tr2bl w:val="single" w:sz="8" w:space="0" w:color="FF0000"/></w:tcBorders></w:tcPr><w:p/></w:tc>
<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p/></w:tc>
</w:tr></w:tbl><w:p/>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)";
  f.app.documents().open(writeDocx(u"diagonal.docx"_s, xml));
  const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
  ASSERT_EQ(cells.size(), 3u);
  model::DocumentRenderer renderer(f.model->activeDocument());
  constexpr double kScale = 4;
  const QImage page = renderer.pagePicture(1, kScale, false);
  // The colour at share `t` of the way from `a` to `b` within cell `c`, a little off its sides.
  const auto at = [&](size_t c, double t, bool down) {
    const QRectF r = cells[c].rect.adjusted(2, 2, -2, -2);
    const QPointF a = down ? r.topLeft() : r.topRight();
    const QPointF b = down ? r.bottomRight() : r.bottomLeft();
    return page.pixelColor(((a + (b - a) * t) * kScale).toPoint());
  };
  for (const double t : {0.25, 0.5, 0.75}) {
    SCOPED_TRACE(t);
    EXPECT_LT(at(0, t, true).lightness(), 100);
    EXPECT_GT(at(1, t, false).red(), 200);
    EXPECT_LT(at(1, t, false).green(), 100);
    if (t != 0.5) {
      EXPECT_EQ(at(0, t, false), QColor(Qt::white));
      EXPECT_EQ(at(1, t, true), QColor(Qt::white));
    }
    EXPECT_EQ(at(2, t, true), QColor(Qt::white));
    EXPECT_EQ(at(2, t, false), QColor(Qt::white));
  }
}

}  // namespace
}  // namespace word

namespace word {
namespace {

// A floating table stands where its place puts it: from the page or the margin, at a distance
// or aligned (the places the other word processor prints these at); a table that may not
// overlap another floating one moves below it, and the text after the tables goes on beside
// them from where the first began.
TEST_F(DocxTableTest, FloatingTablesStandWhereTheirPlacePutsThem) {
  // Three cells of 75 pt, a row of one line.
  const auto table = [](const QString& tblpPr, const QString& more = {}) {
    QString cells;
    for (int c = 0; c < 3; ++c)
      cells +=
          u"<w:tc><w:tcPr><w:tcW w:w=\"1500\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>格</w:t></w:r></w:p></w:tc>"_s;
    return u"<w:tbl><w:tblPr>"_s + tblpPr + more +
           u"<w:tblW w:w=\"4500\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1500\"/>"
           "<w:gridCol w:w=\"1500\"/><w:gridCol w:w=\"1500\"/></w:tblGrid><w:tr>"_s +
           cells + u"</w:tr></w:tbl>"_s;
  };
  const auto paper = [&](const QString& tables) {
    return (u"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:body><w:p><w:r><w:t>前文</w:t></w:r></w:p>"_s +
            tables + u"<w:p><w:r><w:t>"_s + u"后文"_s.repeated(60) +
            u"</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>"
            "</w:body></w:document>"_s)
        .toUtf8();
  };
  // The text area: 90 pt from the page's sides, 72 pt from its top, 415.3 pt by 697.9 pt. A table
  // at a distance has its cells' text there, its left side the cells' margin (5.4 pt) left of it.
  const struct {
    const char* tblpPr;
    double left;
    double top;
  } cases[] = {
      {R"(<w:tblpPr w:horzAnchor="page" w:tblpX="5000" w:vertAnchor="page" w:tblpY="3000"/>)",
       250 - 5.4, 150},
      {R"(<w:tblpPr w:horzAnchor="margin" w:tblpXSpec="center" w:vertAnchor="margin" w:tblpY="2000"/>)",
       90 + (415.3 - 225) / 2, 72 + 100},
      {R"(<w:tblpPr w:rightFromText="180" w:horzAnchor="margin" w:tblpXSpec="right" w:vertAnchor="margin" w:tblpYSpec="top"/>)",
       90 + 415.3 - 225 - 9, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tblpPr);
    f.app.documents().open(
        writeDocx(u"floating.docx"_s, paper(table(QString::fromUtf8(c.tblpPr)))));
    const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NEAR(cells[0].rect.left(), c.left, 0.01);
    EXPECT_NEAR(cells[0].rect.top(), c.top, 0.01);
    f.app.activeDocument().close(wdDoNotSaveChanges);
  }

  // Two tables at one place: the second stands over the first, or below it where it may not
  // overlap; the text after them starts beside the first, where it began.
  const QString place =
      u"<w:tblpPr w:rightFromText=\"180\" w:vertAnchor=\"text\" w:horzAnchor=\"margin\" w:tblpY=\"0\"/>"_s;
  for (const bool overlap : {true, false}) {
    SCOPED_TRACE(overlap);
    const QString never = overlap ? QString() : u"<w:tblOverlap w:val=\"never\"/>"_s;
    f.app.documents().open(writeDocx(u"two.docx"_s, paper(table(place) + table(place, never))));
    const std::vector<model::CellBox> cells = layout().cellsOfPage(1);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_NEAR(cells[3].rect.top(), overlap ? cells[0].rect.top() : cells[0].rect.bottom(), 0.01);
    const model::Place after = layout().place(position(u"后文"_s));
    EXPECT_EQ(after.page, 1);
    EXPECT_NEAR(after.y, cells[0].rect.top(), 0.01);
    EXPECT_GT(after.x, cells[0].rect.left() + 225);
    f.app.activeDocument().close(wdDoNotSaveChanges);
  }
}

}  // namespace
}  // namespace word
