// Writes the seed corpora of the harnesses into <folder>/<harness>/, made by
// our own code: chemistry lines, key sequences, a document the chemistry
// writer wrote, documents with tables, headers and wrapped shapes as other
// programs write them, small documents of what hostile files aim at (a long
// note, styles without a default, font lists, nested fields), the shipped templates and their
// sources, request streams made with the wire format's encoder, RTF our writer wrote and RTF as
// others write it, text files in both encodings, and databases of the
// program's tables, plain and keyed. Usage, from the source folder:
//   build-fuzz/fuzz/make_seeds fuzz/corpus
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "fuzz/chem_session.h"
#include "fuzz/qt_app.h"
#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"
#include "platform/forms/rich_text_rtf.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/remote/remote_protocol.h"
#include "platform/word/testing/equation_test_files.h"
#include "platform/word/testing/list_paper_files.h"

using namespace Qt::StringLiterals;

namespace {

// The corpus root, shared by the seed functions below, which build their bytes in memory or in a
// temporary folder and hand them to writeSeed. main sets it from the command line before the first
// seed is made; a default QDir would stand for the current folder.
QDir corpus;

// Creates the harness's folder under the corpus root when needed and writes one file there. The
// harness name is the folder name. A file of the same name is replaced, so a second run refreshes
// its seeds, while files this program does not name stay as they are.
void writeSeed(const QString& harness, const QString& name, const QByteArray& bytes) {
  corpus.mkpath(harness);
  QFile file(corpus.filePath(harness + u'/' + name));
  // The order of the two tests matters: the file is opened by the first and written only if that
  // worked. A short write counts as a failure too, so a cut-off seed stops the run instead of
  // passing as a whole one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    qFatal("Cannot write %s", qPrintable(file.fileName()));
  }
}

// A chemistry writer input: the flags byte, then the text.
void chemSeed(const QString& name, uint8_t flags, const QString& text) {
  // The cast to char makes the flags one raw byte in front of the text. Flags of 0 give a leading
  // NUL, which stays in the array because QByteArray keeps its own length.
  writeSeed(u"chem_writer_fuzz"_s, name, char(flags) + text.toUtf8());
}

// A key filter input: flags, caret and selection length, the box's text, a
// NUL and the keys.
void keySeed(const QString& name, uint8_t flags, uint8_t caret, uint8_t length, const QString& text,
             const QString& keys) {
  // The three bytes stand where key_filter_fuzz reads data[0], data[1] and data[2]. The harness
  // takes the caret modulo the text's length plus one, so a caret of 3 in a text of four
  // characters stays 3, and one of 5 would become 0.
  QByteArray bytes;
  bytes.append(char(flags)).append(char(caret)).append(char(length));
  // The harness splits at the first NUL, so the text itself must hold none; a NUL inside it would
  // push the rest of the text into the keys.
  bytes += text.toUtf8() + '\0' + keys.toUtf8();
  writeSeed(u"key_filter_fuzz"_s, name, bytes);
}

// A document as a teacher writes one: equations through the chemistry
// writer, a numbered list and a header.
void documentSeed(const QString& programFolder) {
  // The session comes first, since it sets up the program folder's templates and writes the
  // equations; the later steps then reach Word through the engine's shared state and add the list
  // and the header to the active document.
  fuzz::ChemSession session(programFolder, fuzz::installTemplates(programFolder), 0);
  // Each \r ends a line of chemistry, and the \t in the last one sets the enthalpy apart from its
  // equation. The text ends in \r, so what is typed next begins a paragraph of its own.
  session.writeText(
      u"2KClO3[MnO2＝＝△]2KCl+3O2↑\rFe3+ + 3OH- ＝ Fe(OH)3↓\r"_s
      u"N2(g)+3H2(g)[高温高压＝＝催化剂]2NH3(g)\t[H]＝－92kJ/mol\r"_s);
  const word::Application& app = engine::shared().WordApp;
  const word::Selection sel = app.selection();
  sel.typeText(u"第一步\r第二步"_s);
  // The false follows Word's ApplyListTemplate, where it means that the list starts anew instead
  // of going on from an earlier one.
  sel.range().listFormat().applyListTemplate(app.listTemplate(2, 1), false);
  app.activeDocument().headerRange(1, 1).setText(u"化学方程式"_s);
  // The file lies in the temporary program folder that main owns. It is only a way to get the
  // bytes, which are read back below and stored as seeds.
  const QString path = QDir(programFolder).filePath(u"equations.docx"_s);
  app.activeDocument().saveAs(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", qPrintable(path));
  const QByteArray bytes = file.readAll();
  // Both harnesses open a .docx from raw bytes, so the same file serves each: one saves it and
  // opens it again, the other lays it out and paints it.
  writeSeed(u"docx_open_fuzz"_s, u"equations.docx"_s, bytes);
  writeSeed(u"docx_layout_fuzz"_s, u"equations.docx"_s, bytes);
}

// Documents as other programs write them, for the harness that lays documents out and paints
// them: a paper with a table (borders, shading, cell margins, a row height, cells merged across
// and down, a table in a cell) between questions, headers on the first and later pages with
// page fields and a table of their own, a footer; and a page of text wrapped round shapes of
// each wrap (square on both sides and on one, top and bottom, in front, behind) and a text box;
// a table longer than a page with a repeated header row and rows kept whole; footnotes and
// sections of their own page numbers, orientation and columns; groups within groups, tight
// wraps and drawings in the line.
void layoutSeeds() {
  // Begins with a space, so it can follow a tag name directly, as in "<w:document" + ns + ">". It
  // declares the prefixes the parts below share; a part that uses another one, such as v or o for
  // the lists, has to add its declaration.
  const QByteArray ns =
      R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup")";
  // The props go into w:pPr as they are, and the text goes in unescaped, so neither may hold a
  // bare & or <. The xml:space attribute keeps blanks at the ends of the text, which XML readers
  // for Word would otherwise drop.
  const auto paragraph = [](const QByteArray& text, const QByteArray& props = {}) {
    return "<w:p><w:pPr>" + props + "</w:pPr><w:r><w:t xml:space=\"preserve\">" + text +
           "</w:t></w:r></w:p>";
  };
  // Indents and spacing are in twentieths of a point: 420 is 21 pt and 120 is 6 pt. With the
  // hanging indent equal to the left one, the first line starts at the margin and the following
  // lines stand 21 pt in.
  const QByteArray question = paragraph(
      "1．下列物质中，属于纯净物的是（　　）。氯化钠溶液与硝酸银溶液反应生成白色沉淀，"
      "过滤、洗涤、干燥后称量沉淀的质量。",
      R"(<w:ind w:left="420" w:hanging="420"/><w:spacing w:before="120" w:after="60"/>)");
  // Opens a cell and leaves it open: whoever uses it must add at least a paragraph and then
  // "</w:tc>". The tc helper further down builds a whole cell instead.
  const QByteArray cell = R"(<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr>)";
  // Three grid columns of 2000 make up the table's width of 6000. In the second row one cell spans
  // two columns (4000), and the empty vMerge goes on with the cell that "restart" opened in the
  // first row. The table inside the spanned cell is followed by <w:p/>, because Word wants a cell
  // to end in a paragraph.
  const QByteArray table =
      R"(<w:tbl><w:tblPr><w:tblW w:w="6000" w:type="dxa"/><w:tblInd w:w="108" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="8" w:color="000000"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="double" w:sz="6"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="dotted" w:sz="4"/><w:insideV w:val="single" w:sz="4" w:color="FF0000"/></w:tblBorders><w:tblCellMar><w:top w:w="60" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>)"
      R"(<w:tr><w:trPr><w:trHeight w:val="500" w:hRule="atLeast"/></w:trPr>)" +
      cell +
      R"(<w:p><w:r><w:t>实验</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:shd w:val="clear" w:fill="D9D9D9"/><w:tcMar><w:left w:w="200" w:type="dxa"/></w:tcMar></w:tcPr><w:p><w:r><w:t>现象</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:vMerge w:val="restart"/><w:tcBorders><w:right w:val="single" w:sz="12"/></w:tcBorders></w:tcPr><w:p><w:r><w:t>结论</w:t></w:r></w:p></w:tc></w:tr>)"
      R"(<w:tr><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>产生白色沉淀，沉淀不溶于稀硝酸</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>内表</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/><w:vMerge/></w:tcPr></w:tc></w:tr>)"
      R"(<w:tr><w:trPr><w:trHeight w:val="400" w:hRule="exact"/></w:trPr>)" +
      cell + "<w:p/></w:tc>" + cell + "<w:p/></w:tc>" + cell + "<w:p/></w:tc></w:tr></w:tbl>";
  // titlePg turns on the header of type "first", here rId2, for the first page; later pages take
  // rId1. These ids must agree with those in rels. The page is A4, and its text width of 11906 - 2
  // * 1800 = 8306 has room for the table of 6000.
  const QByteArray section =
      R"(<w:sectPr><w:headerReference w:type="default" r:id="rId1"/><w:headerReference w:type="first" r:id="rId2"/><w:footerReference w:type="default" r:id="rId3"/><w:titlePg/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992"/><w:docGrid w:type="lines" w:linePitch="312"/></w:sectPr>)";
  // The page break makes sure there is a second page. Without one the default header would never
  // be shown, since titlePg gives the first page a header of its own.
  QByteArray body;
  for (int i = 0; i < 3; ++i) body += question;
  body += table + question + R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)" + question;
  const QByteArray rels =
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header2.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/></Relationships>)";
  // A complex field is spread over runs: begin, the instruction, separate, the stored result and
  // end. The five belong together and in this order; the stored 1 is the result a reader finds in
  // the file.
  const QByteArray pageField =
      R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  const QByteArray xmlHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
  word::ooxml::Package paper;
  // The package's root relationship, which names the main document part. Targets here are relative
  // to the package root, hence word/document.xml.
  paper.add(
      u"_rels/.rels"_s,
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)");
  // A part's relationships live in a _rels folder beside it, under the part's name with .rels
  // added. Their targets are relative to word/, so header1.xml means word/header1.xml.
  paper.add(u"word/_rels/document.xml.rels"_s, rels);
  paper.add(u"word/document.xml"_s,
            xmlHead + "<w:document" + ns + "><w:body>" + body + section + "</w:body></w:document>");
  paper.add(
      u"word/header1.xml"_s,
      xmlHead + "<w:hdr" + ns +
          R"(><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>化学试卷　第 </w:t></w:r>)" +
          pageField + "<w:r><w:t> 页</w:t></w:r></w:p></w:hdr>");
  // The first page's header holds a table, so a table has to be laid out within a header as well
  // as in the body. An empty paragraph follows it to end the header.
  paper.add(
      u"word/header2.xml"_s,
      xmlHead + "<w:hdr" + ns + ">" + paragraph("绝密★启用前", R"(<w:jc w:val="right"/>)") +
          R"(<w:tbl><w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>姓名</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>班级</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:hdr>)");
  paper.add(u"word/footer1.xml"_s, xmlHead + "<w:ftr" + ns + ">" +
                                       paragraph("第一部分　选择题", R"(<w:jc w:val="center"/>)") +
                                       "<w:p>" + pageField + "</w:p></w:ftr>");
  // Holds the packages while they are written and read back. The seed lambda refers to it, so it
  // must live as long as the lambda is used, which is to the end of this function.
  QTemporaryDir dir;
  // Writes the package to a temporary file and takes its bytes from there, since the package is
  // written to a path. The name serves both as the temporary file's and the seed's. The bytes are
  // returned so that a caller can store the very same file for another harness.
  const auto seed = [&](const word::ooxml::Package& package, const QString& name) {
    const QString path = dir.filePath(name);
    package.write(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    writeSeed(u"docx_layout_fuzz"_s, name, bytes);
    return bytes;
  };
  seed(paper, u"table_paper.docx"_s);

  // Shapes anchored in the text, each wrapping it its own way.
  const auto anchor = [](int id, const QByteArray& wrap, const QByteArray& graphic, int x, int y,
                         bool behind) {
    // Offsets and sizes are in EMU, 12700 to a point: the extent of 1270000 by 762000 is 100 by 60
    // pt. The id also sets relativeHeight, which orders overlapping shapes, so a shape with a
    // higher id lies above one with a lower id.
    return R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" behindDoc=")" +
           QByteArray(behind ? "1" : "0") + R"(" relativeHeight=")" +
           QByteArray::number(251658240 + id) +
           R"("><wp:positionH relativeFrom="column"><wp:posOffset>)" + QByteArray::number(x) +
           R"(</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>)" +
           QByteArray::number(y) +
           R"(</wp:posOffset></wp:positionV><wp:extent cx="1270000" cy="762000"/>)" + wrap +
           R"(<wp:docPr id=")" + QByteArray::number(id) + R"(" name="图)" + QByteArray::number(id) +
           R"("/><a:graphic><a:graphicData>)" + graphic +
           "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
  };
  // The size in a:ext repeats the extent written by the anchor lambda, so a change to one calls
  // for the same change to the other. Without text no wps:txbx is written at all, which leaves a
  // plain shape instead of an empty text box.
  const auto shape = [](const QByteArray& geometry, const QByteArray& text = {}) {
    return R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="762000"/></a:xfrm><a:prstGeom prst=")" +
           geometry +
           R"("/><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr>)" +
           (text.isEmpty() ? QByteArray()
                           : "<wps:txbx><w:txbxContent><w:p><w:r><w:t>" + text +
                                 "</w:t></w:r></w:p></w:txbxContent></wps:txbx>") +
           "<wps:bodyPr/></wps:wsp>";
  };
  // The blank at the end matters: repeated() joins the copies directly, and the blank keeps the
  // last word of one apart from the start of the next.
  const QByteArray text =
      "氢气在氯气中燃烧，发出苍白色火焰，瓶口有白雾产生。Hydrogen burns in chlorine with a pale "
      "flame. ";
  // The order counts: the loop below numbers the entries from 1 and puts the fourth, the one with
  // wrapNone, behind the text. Moving an entry means changing that test as well.
  const std::pair<QByteArray, QByteArray> wraps[] = {
      {R"(<wp:wrapSquare wrapText="bothSides"/>)", shape("rect", "图甲")},
      {R"(<wp:wrapSquare wrapText="left"/>)", shape("ellipse")},
      {"<wp:wrapTopAndBottom/>", shape("triangle")},
      {"<wp:wrapNone/>", shape("roundRect")},
      {R"(<wp:wrapSquare wrapText="largest"/>)", shape("diamond", "乙")},
  };
  QByteArray shapesBody;
  int id = 1;
  for (const auto& [wrap, graphic] : wraps) {
    // Each shape is set 20 pt further right than the one before: 254000 * id gives 20 pt for the
    // first and 100 pt for the fifth. The vertical offset of 127000 puts its top 10 pt below the
    // top of its paragraph.
    shapesBody += "<w:p>" + anchor(id, wrap, graphic, 254000 * id, 127000, id == 4) + "<w:r><w:t>" +
                  text.repeated(3) + "</w:t></w:r></w:p>";
    // A shape is 60 pt high and starts 10 pt down, so it may reach past its own paragraph. This
    // plain one gives the wrap further lines to act on before the next shape is anchored.
    shapesBody += paragraph(text.repeated(2));
    ++id;
  }
  // One part is enough for this document, as it refers to no header, style or note. The empty
  // sectPr leaves page size and margins to the reader's defaults.
  word::ooxml::Package shapes;
  shapes.add(u"word/document.xml"_s, xmlHead + "<w:document" + ns + "><w:body>" + shapesBody +
                                         "<w:sectPr/></w:body></w:document>");
  seed(shapes, u"wrapped_shapes.docx"_s);

  // A table longer than a page, centred, of fixed layout: a header row repeated on each page,
  // rows that may not split, exact and least heights, a cell merged down three rows, one across
  // the grid, widths in fiftieths of a percent and cells aligned to their middle and bottom.
  const auto tc = [](const QByteArray& props, const QByteArray& text) {
    // Builds a complete cell with one paragraph. The text parameter hides the sample text above;
    // the lambda captures nothing, so a caller has to pass what it wants shown.
    return "<w:tc><w:tcPr>" + props + "</w:tcPr><w:p><w:r><w:t>" + text +
           "</w:t></w:r></w:p></w:tc>";
  };
  // Widths of type pct count fiftieths of a percent: 1000, 2000 and 2000 are 20, 40 and 40
  // percent, the same shares as the grid columns of 1200, 2400 and 2400 below. tblHeader is what
  // repeats the row on each page the table reaches.
  QByteArray rows =
      R"(<w:tr><w:trPr><w:tblHeader/><w:cantSplit/><w:jc w:val="center"/></w:trPr>)" +
      tc(R"(<w:tcW w:w="1000" w:type="pct"/><w:shd w:val="clear" w:fill="D9D9D9"/>)", "序号") +
      tc(R"(<w:tcW w:w="2000" w:type="pct"/>)", "物质") +
      tc(R"(<w:tcW w:w="2000" w:type="pct"/><w:vAlign w:val="center"/>)", "化学式") + "</w:tr>";
  // Of the 36 rows, 24 are exactly 480 high and 12 at least 700: 24 * 480 + 12 * 700 = 19920
  // twentieths of a point. That is more than the 16838 of a whole A4 page, so the table has to
  // break.
  for (int i = 1; i <= 36; ++i) {
    const QByteArray n = QByteArray::number(i);
    // Rows whose number is a multiple of 3 get the least height and may not split; the others have
    // an exact height, which stays the same however much text a cell holds.
    const QByteArray height = i % 3 ? R"(<w:trHeight w:val="480" w:hRule="exact"/>)"
                                    : R"(<w:trHeight w:val="700"/><w:cantSplit/>)";
    // Row 1 opens a merge in the last column, with its text at the bottom, and rows 2 and 3 go on
    // with it; row 7 opens the next. The empty QByteArray in the last branch also gives the whole
    // expression its type, as the other branches are plain literals.
    const QByteArray merge = i % 6 == 1 ? R"(<w:vMerge w:val="restart"/><w:vAlign w:val="bottom"/>)"
                             : i % 6 < 4 ? "<w:vMerge/>"
                                         : QByteArray();
    rows += "<w:tr><w:trPr>" + height + "</w:trPr>";
    // Each ninth row is one cell across the three grid columns and drops the merge markup. Row 9
    // would have been the third row of the merge opened in row 7, so that one ends after two rows.
    rows += i % 9 == 0 ? tc(R"(<w:gridSpan w:val="3"/>)", "小计：" + n + " 种物质")
                       : tc({}, n) + tc({}, "氢氧化钠溶液与稀盐酸") + tc(merge, "NaOH+HCl");
    rows += "</w:tr>";
  }
  word::ooxml::Package longTable;
  // The table's width of 4000 is 80 percent of the text width, which leaves room on both sides for
  // centring to show. The questions before and after it test how the text meets the table's first
  // and last page.
  longTable.add(
      u"word/document.xml"_s,
      xmlHead + "<w:document" + ns + "><w:body>" + question +
          R"(<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="pct"/><w:jc w:val="center"/><w:tblLayout w:type="fixed"/><w:tblBorders><w:top w:val="single" w:sz="12"/><w:bottom w:val="single" w:sz="12"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="1200"/><w:gridCol w:w="2400"/><w:gridCol w:w="2400"/></w:tblGrid>)" +
          rows + "</w:tbl>" + question + "<w:sectPr/></w:body></w:document>");
  seed(longTable, u"long_table.docx"_s);

  // Notes and sections: footnotes referred to from the text, a section of its own page
  // numbers and header, a landscape section of two columns begun on a new page and a
  // continuous break, footers with the page and the number of pages.
  const QByteArray numPages =
      R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> NUMPAGES </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>2</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  // A paragraph whose last run refers to a footnote. The id has to be one that the footnotes part
  // defines, so each document using this lambda adds a note with the same id.
  const auto noted = [&](int id) {
    return "<w:p><w:r><w:t>" + text +
           R"(</w:t></w:r><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id=")" +
           QByteArray::number(id) + R"("/></w:r></w:p>)";
  };
  // Builds the note that a reference points to. The footnoteRef run shows the note's own number,
  // and the blank kept by xml:space sets it apart from the words.
  const auto note = [](int id, const QByteArray& words) {
    return R"(<w:footnote w:id=")" + QByteArray::number(id) +
           R"("><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> )" + words +
           "</w:t></w:r></w:p></w:footnote>";
  };
  word::ooxml::Package sections;
  // The ids are counted anew for this package: rId2 was a header in the first paper and is a
  // footer here. The footnotes part is found through its relationship; the text refers to a note
  // only by the note's id.
  sections.add(
      u"word/_rels/document.xml.rels"_s,
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>)");
  // A sectPr inside a paragraph ends the section that paragraph closes, and the one at the end of
  // the body describes the last. So the first section numbers its pages from 5, the second follows
  // on the same page in two columns, and the third starts a new landscape page, with width and
  // height exchanged. A section naming no header takes over the one before it.
  sections.add(
      u"word/document.xml"_s,
      xmlHead + "<w:document" + ns + "><w:body>" + noted(1) + question +
          R"(<w:p><w:pPr><w:sectPr><w:headerReference w:type="default" r:id="rId1"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720"/><w:pgNumType w:start="5"/></w:sectPr></w:pPr></w:p>)" +
          noted(2) + question.repeated(4) +
          R"(<w:p><w:pPr><w:sectPr><w:type w:val="continuous"/><w:pgSz w:w="11906" w:h="16838"/><w:cols w:num="2" w:space="425"/></w:sectPr></w:pPr></w:p>)" +
          question.repeated(3) +
          R"(<w:sectPr><w:footerReference w:type="default" r:id="rId2"/><w:type w:val="nextPage"/><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="1134" w:right="1440" w:bottom="1134" w:left="1440" w:header="567" w:footer="567"/></w:sectPr></w:body></w:document>)");
  sections.add(u"word/header1.xml"_s,
               xmlHead + "<w:hdr" + ns + "><w:p>" + pageField + "</w:p></w:hdr>");
  sections.add(u"word/footer1.xml"_s,
               xmlHead + "<w:ftr" + ns +
                   R"(><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>第 </w:t></w:r>)" +
                   pageField + "<w:r><w:t> 页，共 </w:t></w:r>" + numPages +
                   "<w:r><w:t> 页</w:t></w:r></w:p></w:ftr>");
  // Ids -1 and 0 are the separators drawn between text and notes, marked as such by their type.
  // The notes of the text start at 1, matching noted(1) and noted(2).
  sections.add(
      u"word/footnotes.xml"_s,
      xmlHead + "<w:footnotes" + ns +
          R"(><w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)" +
          note(1, "本题选自教材第三章。") + note(2, "相对原子质量：H 1　O 16　Na 23　Cl 35.5") +
          "</w:footnotes>");
  seed(sections, u"notes_and_sections.docx"_s);

  // Shapes grouped and placed every way: a group of a text box, an ellipse, a flipped line and
  // a group within it, centred on the page and wrapped tight round a polygon; a rotated shape
  // of upright vertical text to the right of the margin; a drawing in the line of text.
  const auto member = [](const QByteArray& xfrm, const QByteArray& geometry,
                         const QByteArray& inside = {}) {
    // The first argument goes on inside the open a:xfrm tag, so it must bring any attributes and
    // the closing ">" itself. That is how the line gets its flipH="1", while the other members
    // begin with ">" at once.
    return "<wps:wsp><wps:spPr><a:xfrm" + xfrm + "</a:xfrm><a:prstGeom prst=\"" + geometry +
           R"("/><a:solidFill><a:srgbClr val="FFFFFF"/></a:solidFill><a:ln w="12700"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr>)" +
           inside + "<wps:bodyPr/></wps:wsp>";
  };
  const QByteArray box =
      R"(<wps:txbx><w:txbxContent><w:p><w:r><w:t>NaCl</w:t></w:r></w:p></w:txbxContent></wps:txbx>)";
  // The group maps 3000 by 2000 inner units onto 1905000 by 1270000 EMU, so one unit is 635 EMU
  // and the box of 1400 by 800 comes out at 70 by 40 pt. The inner group maps 2 by 1 units onto
  // 1000 by 500 of the outer ones, so its triangle of 1 by 1 becomes 500 by 500, or 25 pt each
  // way. A layout has to apply both scales in turn.
  const QByteArray group =
      R"(<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1905000" cy="1270000"/><a:chOff x="0" y="0"/><a:chExt cx="3000" cy="2000"/></a:xfrm></wpg:grpSpPr>)" +
      member(R"(><a:off x="0" y="0"/><a:ext cx="1400" cy="800"/>)", "rect", box) +
      member(R"(><a:off x="1600" y="0"/><a:ext cx="1400" cy="800"/>)", "ellipse") +
      member(R"( flipH="1"><a:off x="0" y="1000"/><a:ext cx="3000" cy="400"/>)", "line") +
      R"(<wpg:grpSp><wpg:grpSpPr><a:xfrm><a:off x="1000" y="1500"/><a:ext cx="1000" cy="500"/><a:chOff x="0" y="0"/><a:chExt cx="2" cy="1"/></a:xfrm></wpg:grpSpPr>)" +
      member(R"(><a:off x="0" y="0"/><a:ext cx="1" cy="1"/>)", "triangle") +
      member(R"(><a:off x="1" y="0"/><a:ext cx="1" cy="1"/>)", "diamond") +
      "</wpg:grpSp></wpg:wgp>";
  // The points of a wrap polygon count 21600 across the shape's width and height, whatever its
  // size. These make a triangle standing on its tip, so lines further down can come closer to the
  // group from both sides.
  const QByteArray groupAnchor =
      R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="114300" distR="114300" behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom="page"><wp:align>center</wp:align></wp:positionH><wp:positionV relativeFrom="margin"><wp:posOffset>254000</wp:posOffset></wp:positionV><wp:extent cx="1905000" cy="1270000"/><wp:wrapTight wrapText="bothSides"><wp:wrapPolygon edited="0"><wp:start x="0" y="0"/><wp:lineTo x="21600" y="0"/><wp:lineTo x="10800" y="21600"/><wp:lineTo x="0" y="0"/></wp:wrapPolygon></wp:wrapTight><wp:docPr id="1" name="组合 1"/><a:graphic><a:graphicData>)" +
      group + "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
  // Rotation is in 60000ths of a degree, so 5400000 is a quarter turn. The vertical offset is
  // negative and puts the shape 10 pt above its line, and the polygon stops without returning to
  // its start, so a reader has to close it itself.
  const QByteArray rotatedAnchor =
      R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" behindDoc="0" relativeHeight="251658242"><wp:positionH relativeFrom="rightMargin"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV relativeFrom="line"><wp:posOffset>-127000</wp:posOffset></wp:positionV><wp:extent cx="635000" cy="1270000"/><wp:wrapThrough wrapText="right"><wp:wrapPolygon edited="0"><wp:start x="0" y="0"/><wp:lineTo x="21600" y="21600"/><wp:lineTo x="0" y="21600"/></wp:wrapPolygon></wp:wrapThrough><wp:docPr id="2" name="文本框 2"/><a:graphic><a:graphicData><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm rot="5400000"><a:off x="0" y="0"/><a:ext cx="635000" cy="1270000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>装订线内不要答题</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr vert="eaVert" lIns="0" tIns="0" rIns="0" bIns="0"><a:spAutoFit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)";
  // An inline drawing has no position and no wrap: it stands in the line like a character, here 30
  // by 20 pt, and makes its line higher when the text is smaller than that.
  const QByteArray inlineDrawing =
      R"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="381000" cy="254000"/><wp:docPr id="3" name="图 3"/><a:graphic><a:graphicData>)" +
      member(R"(><a:off x="0" y="0"/><a:ext cx="381000" cy="254000"/>)", "rightArrow") +
      "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  word::ooxml::Package grouped;
  // Both anchors sit in one paragraph in front of a long text, so that its lines have to find
  // their way round two shapes at once.
  grouped.add(u"word/document.xml"_s,
              xmlHead + "<w:document" + ns + "><w:body><w:p>" + groupAnchor + rotatedAnchor +
                  "<w:r><w:t>" + text.repeated(6) + "</w:t></w:r></w:p><w:p><w:r><w:t>" +
                  "2H2O</w:t></w:r>" + inlineDrawing + "<w:r><w:t>2H2↑+O2↑</w:t></w:r></w:p>" +
                  paragraph(text.repeated(4)) + "<w:sectPr/></w:body></w:document>");
  seed(grouped, u"grouped_shapes.docx"_s);

  // What hostile files aim at, small, for the reader and the layout both: a footnote long
  // enough to go on over the next page; styles of which none is the default, based on one
  // another, and a table naming no style; font lists and names longer than Word keeps, in the
  // defaults, a style, a theme and runs; IF fields nested deeper than Word nests them, a simple
  // field among them, and stray field characters after them.
  const auto both = [&](const word::ooxml::Package& package, const QString& name) {
    // The call to seed writes the layout harness's file and returns its bytes, which then go to
    // the open harness. Each document passed here thus needs only this one call.
    writeSeed(u"docx_open_fuzz"_s, name, seed(package, name));
  };
  const auto related = [](const QByteArray& type, const QByteArray& target) {
    // Makes a relationships part with a single entry, always rId1. The type is only the last word
    // of the full name, so it fits the kinds that share this prefix; a part with two relationships
    // has to be written out.
    return R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)" +
           type + R"(" Target=")" + target + R"("/></Relationships>)";
  };
  const auto document = [&](const QByteArray& body) {
    // Wraps body content in a main document part with default page settings. The caller passes
    // only what stands inside w:body, without a sectPr at its end.
    return xmlHead + "<w:document" + ns + "><w:body>" + body + "<w:sectPr/></w:body></w:document>";
  };

  word::ooxml::Package longNote;
  longNote.add(u"word/_rels/document.xml.rels"_s, related("footnotes", "footnotes.xml"));
  // The 14 questions push the first reference down the text, so its long note has little room left
  // on the page where it starts. The second reference comes after it and needs a place of its own.
  longNote.add(u"word/document.xml"_s,
               document(question.repeated(14) + noted(1) + question.repeated(4) + noted(2)));
  // note() returns a closed footnote, so its end tag is taken out, 24 more paragraphs are added
  // and the tag is put back by hand. With three copies of the text in each, that makes 72 copies
  // within one note.
  longNote.add(
      u"word/footnotes.xml"_s,
      xmlHead + "<w:footnotes" + ns +
          R"(><w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)" +
          note(1, "本题选自教材第三章。" + text).replace("</w:footnote>", "") +
          paragraph(text.repeated(3)).repeated(24) + "</w:footnote>" +
          note(2, "相对原子质量：H 1　O 16") + "</w:footnotes>");
  both(longNote, u"long_note.docx"_s);

  QByteArray styles;
  for (int i = 0; i < 40; ++i) {
    // Each style is based on the one of half its number: S7 on S3, S3 on S1, S1 on S0. S0 names
    // itself, as 0 / 2 is 0, so a reader following the chain needs a stop of its own. Numbers
    // divisible by 3 are character styles, so chains also cross from one kind to the other.
    styles += R"(<w:style w:type=")" + QByteArray(i % 3 ? "paragraph" : "character") +
              R"(" w:styleId="S)" + QByteArray::number(i) + R"("><w:basedOn w:val="S)" +
              QByteArray::number(i / 2) + R"("/><w:rPr><w:sz w:val=")" +
              QByteArray::number(18 + i % 8) + R"("/></w:rPr></w:style>)";
  }
  styles +=
      R"(<w:style w:type="table" w:styleId="T"><w:tblStylePr w:type="firstRow"><w:rPr><w:b/></w:rPr></w:tblStylePr></w:style>)";
  word::ooxml::Package undefaulted;
  undefaulted.add(u"word/_rels/document.xml.rels"_s, related("styles", "styles.xml"));
  undefaulted.add(u"word/styles.xml"_s, xmlHead + "<w:styles" + ns + ">" + styles + "</w:styles>");
  // S7 is a paragraph style and S9 a character style, as 7 % 3 is 1 and 9 % 3 is 0, so each is
  // used for its own kind. The plain questions and the table name no style and rely on what the
  // reader takes when none is marked as default.
  undefaulted.add(
      u"word/document.xml"_s,
      document(
          question.repeated(3) + paragraph(text, R"(<w:pStyle w:val="S7"/>)") +
          R"(<w:p><w:r><w:rPr><w:rStyle w:val="S9"/></w:rPr><w:t>样式</w:t></w:r></w:p>)" +
          R"(<w:tbl><w:tblGrid><w:gridCol w:w="3000"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>表</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)" +
          question));
  both(undefaulted, u"styles_without_default.docx"_s);

  // Three forms of font name: a list that starts with real faces, a list whose only common face
  // comes after five made-up ones, and a single name of 4 * 12 = 48 characters.
  const QByteArray list = "Times New Roman;宋体;NoSuchFace;F3;F4;F5;F6";
  const QByteArray unknown = "X1;X2;X3;X4;X5;Arial";
  const QByteArray longName = QByteArray("LongFontName").repeated(4);
  // Writes the same face for all four kinds of characters, so Latin and Chinese text in a run both
  // meet it.
  const auto fonts = [](const QByteArray& face) {
    return R"(<w:rFonts w:ascii=")" + face + R"(" w:hAnsi=")" + face + R"(" w:eastAsia=")" + face +
           R"(" w:cs=")" + face + R"("/>)";
  };
  word::ooxml::Package lists;
  lists.add(
      u"word/_rels/document.xml.rels"_s,
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/></Relationships>)");
  // The defaults carry one list and the default paragraph style another, so the style's list has
  // to win for paragraphs that name no style.
  lists.add(
      u"word/styles.xml"_s,
      xmlHead + "<w:styles" + ns + "><w:docDefaults><w:rPrDefault><w:rPr>" + fonts(list) +
          R"(</w:rPr></w:rPrDefault></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Listed"><w:rPr>)" +
          fonts(unknown) + "</w:rPr></w:style></w:styles>");
  // The major Latin font is the long name and the minor one the list, and the East Asian name of
  // the major font is empty. A run that asks for a theme font therefore meets the same odd names
  // by a second way.
  lists.add(
      u"word/theme/theme1.xml"_s,
      xmlHead +
          R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:themeElements><a:fontScheme><a:majorFont><a:latin typeface=")" +
          longName + R"("/><a:ea typeface=""/></a:majorFont><a:minorFont><a:latin typeface=")" +
          list +
          R"("/><a:font script="Hans" typeface="宋体;黑体"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>)");
  // The first run names its font directly. The second goes through the theme, where minorHAnsi
  // leads to the list and majorHAnsi to the long name. The last one names the list as the font of
  // a symbol, which is read from an attribute of its own.
  lists.add(
      u"word/document.xml"_s,
      document(
          question.repeated(2) + "<w:p><w:r><w:rPr>" + fonts(longName) + "</w:rPr><w:t>" + text +
          "</w:t></w:r><w:r><w:rPr>" +
          R"(<w:rFonts w:asciiTheme="minorHAnsi" w:eastAsiaTheme="minorEastAsia" w:hAnsiTheme="majorHAnsi"/>)" +
          "</w:rPr><w:t>" + text + R"(</w:t></w:r><w:r><w:sym w:font=")" + list +
          R"(" w:char="F0B4"/></w:r></w:p>)" + question));
  both(lists, u"font_lists.docx"_s);

  // Stops inside the opening quote of the IF field's first result, so whatever comes next, another
  // field included, becomes part of that quoted text.
  const QByteArray open =
      R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> IF 1 = 1 "</w:instrText></w:r>)";
  // Takes up where open stops: it closes the quote, gives the other result, then the separator,
  // the stored result and the end. Each open needs one close after its content.
  const QByteArray close =
      R"(<w:r><w:instrText xml:space="preserve">" "否" </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>是</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
  word::ooxml::Package nested;
  // With 24 opens before and 24 closes after, the fields are balanced, and the simple PAGE field
  // lies at the deepest level. The end and separate characters behind them belong to no open
  // field, so a reader keeping a stack meets them with the stack empty.
  nested.add(
      u"word/document.xml"_s,
      document(
          question + "<w:p><w:r><w:t>前</w:t></w:r>" + open.repeated(24) +
          R"(<w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>)" +
          close.repeated(24) +
          R"(<w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>后</w:t></w:r></w:p>)" +
          question));
  both(nested, u"nested_fields.docx"_s);

  // Word's equations: every structure a school paper uses, in line and displayed.
  const QString equations = dir.filePath(u"word_equations.docx"_s);
  // The helper writes a finished file, which is read back as a package so that it can pass through
  // both like the others. That call writes to the same path again, as the names are equal.
  word::equation_test::writePaper(equations, word::equation_test::paperBody());
  both(word::ooxml::Package::read(equations), u"word_equations.docx"_s);

  // Lists in every number format Word writes, started again at numbers of their own, a picture
  // bullet, and headings numbered through their styles.
  namespace list_paper = word::list_paper;
  // The picture bullet is VML, so the numbering part needs the v and o prefixes on top of the
  // common ones.
  const QByteArray listNs =
      ns +
      R"( xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office")";
  word::ooxml::Package numbered;
  numbered.add(
      u"word/_rels/document.xml.rels"_s,
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)");
  // The numbering part has relationships of its own. Ids count per part, so this rId1 is the
  // picture, while rId1 of the document is the numbering part.
  numbered.add(u"word/_rels/numbering.xml.rels"_s, related("image", "media/bullet.jpeg"));
  numbered.add(u"word/media/bullet.jpeg"_s, list_paper::bulletPicture());
  // The order is fixed by the format: picture bullets first, then the list definitions, then the
  // numbers that refer to them.
  numbered.add(u"word/numbering.xml"_s, xmlHead + "<w:numbering" + listNs + ">" +
                                            list_paper::kPictureBullet.toUtf8() +
                                            list_paper::definitions().toUtf8() +
                                            list_paper::nums().toUtf8() + "</w:numbering>");
  // Heading1 names a list but no level, which means the first level, 0; Heading2 gets its
  // numbering from the helper, called with 1. Paragraphs in these styles are numbered without any
  // list markup of their own.
  numbered.add(
      u"word/styles.xml"_s,
      xmlHead + "<w:styles" + ns + ">" +
          QStringLiteral(
              R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:pPr><w:numPr><w:numId w:val="%1"/></w:numPr></w:pPr></w:style><w:style w:type="paragraph" w:styleId="Heading2"><w:pPr>%2</w:pPr></w:style>)")
              .arg(list_paper::kHeadings)
              .arg(list_paper::numbered(list_paper::kHeadings, 1))
              .toUtf8() +
          "</w:styles>");
  // The helper's text goes straight into w:document, so it has to bring w:body with it, unlike the
  // content given to the document lambda.
  numbered.add(u"word/document.xml"_s,
               xmlHead + "<w:document" + ns + ">" + list_paper::body() + "</w:document>");
  both(numbered, u"lists.docx"_s);
}

// Copies the templates byte for byte under their own names. TEMPLATE_DIR must be a string literal
// defined by the build, as it is joined with "/" by the compiler. A template that cannot be opened
// ends the run.
void templateSeeds() {
  for (const QString& name : {u"tavo.dot"_s, u"user.dot"_s}) {
    QFile file(QStringLiteral(TEMPLATE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", qPrintable(file.fileName()));
    writeSeed(u"template_open_fuzz"_s, name, file.readAll());
  }
}

// An object of the server named by its handle. The server hands out handles
// from 1, one for each object it returns, in order; 0 is the application.
struct Handle : word::Dispatch {
  explicit Handle(quint64 h) : handle(h) {}
  // Only the handle matters when a request is encoded, so a call on this object does nothing and
  // gives an empty value.
  word::Variant invoke(const QString&, word::CallKind, const word::Args&) override { return {}; }
  quint64 handle;
};

// Wraps a handle as an argument, for calls that take an object, such as the range passed to
// Fields.Add.
word::Variant object(quint64 handle) { return word::DispatchPtr(std::make_shared<Handle>(handle)); }

// A stream of requests as a client sends them, each a length-prefixed frame.
class Requests {
 public:
  // A call on the object itself is a call through an empty path. Like the other methods it returns
  // the stream, so calls can be chained in the order they are to be sent.
  Requests& invoke(quint64 handle, const QString& member, word::CallKind kind,
                   const word::Args& args = {}) {
    return invokeVia(handle, {}, member, kind, args);
  }
  // A call on the object reached from `handle` through `path` (none: the object itself).
  Requests& invokeVia(quint64 handle, const QStringList& path, const QString& member,
                      word::CallKind kind, const word::Args& args = {}) {
    // The cast is unchecked: object arguments must be made with object(), since any other Dispatch
    // would be read as a Handle.
    const word::remote::ObjectCodec codec{
        [](const word::DispatchPtr& d) { return static_cast<Handle&>(*d).handle; }, nullptr};
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    // The two forms differ only in the operation byte and in the names that InvokeVia puts after
    // the handle. Member, kind and arguments follow in the same way for both.
    if (path.isEmpty()) {
      out << quint8(word::remote::Op::Invoke) << handle;
    } else {
      out << quint8(word::remote::Op::InvokeVia) << handle;
      word::remote::writeNames(out, path);
    }
    // The number of arguments goes before them, because they differ in length and a reader has no
    // other way to tell where they end.
    out << member << quint8(kind) << quint32(args.size());
    for (const word::Variant& a : args) word::remote::writeVariant(out, a, codec);
    return frame(request);
  }
  Requests& release(quint64 handle) {
    QByteArray request;
    // The body is one byte for the operation and eight for the handle, so this frame is always 9
    // bytes long, 13 with its length in front.
    QDataStream(&request, QIODevice::WriteOnly) << quint8(word::remote::Op::Release) << handle;
    return frame(request);
  }
  // Opens the caller's undo record named `name`, or closes it given none; unanswered.
  Requests& record(const std::optional<QString>& name) {
    // Both forms name handle 0, the application. Only the start carries a name, so an empty but
    // present name still opens a record, while std::nullopt closes it.
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    if (name) {
      out << quint8(word::remote::Op::StartRecord) << quint64(0) << *name;
    } else {
      out << quint8(word::remote::Op::EndRecord) << quint64(0);
    }
    return frame(request);
  }
  QByteArray bytes() const { return bytes_; }

 private:
  Requests& frame(const QByteArray& request) {
    // The length counts the request alone, not its own four bytes, and QDataStream writes it with
    // the highest byte first. The stream is a temporary that ends with this statement, so it no
    // longer holds bytes_ when the request is appended below.
    QDataStream(&bytes_, QIODevice::Append) << quint32(request.size());
    bytes_ += request;
    return *this;
  }
  // The frames so far, one after the other with nothing between them.
  QByteArray bytes_;
};

void requestSeeds() {
  using word::CallKind;
  // The handles in these chains are plain numbers that rely on the server's counting. A new call
  // that returns an object takes the next number and shifts all later ones, so adding one in the
  // middle means renumbering what follows. Releasing 4 in "typing" does not free its number: the
  // range after it is 5.
  const QString harness = u"automation_request_fuzz"_s;
  writeSeed(harness, u"name"_s, Requests().invoke(0, u"Name"_s, CallKind::Get).bytes());
  // Documents 1, its new document 2, the selection 3, its font 4, its range 5, fields 6.
  writeSeed(harness, u"typing"_s,
            Requests()
                .invoke(0, u"Documents"_s, CallKind::Get)
                .invoke(1, u"Add"_s, CallKind::Call)
                .invoke(0, u"Selection"_s, CallKind::Get)
                .invoke(3, u"TypeText"_s, CallKind::Call, {u"2H"_s})
                .invoke(3, u"Font"_s, CallKind::Get)
                .invoke(4, u"Subscript"_s, CallKind::Put, {true})
                .invoke(3, u"TypeText"_s, CallKind::Call, {u"2"_s})
                .invoke(4, u"Subscript"_s, CallKind::Put, {false})
                .release(4)
                .invoke(3, u"Range"_s, CallKind::Get)
                .invoke(3, u"Fields"_s, CallKind::Get)
                .invoke(6, u"Add"_s, CallKind::Call, {object(5), u"AUTONUM"_s})
                .invoke(2, u"Saved"_s, CallKind::Get)
                .bytes());
  // Documents 1, its new document 2, the selection 3; its font and
  // paragraph format reached through it.
  writeSeed(
      harness, u"parts"_s,
      Requests()
          .invoke(0, u"Documents"_s, CallKind::Get)
          .invoke(1, u"Add"_s, CallKind::Call)
          .invoke(0, u"Selection"_s, CallKind::Get)
          .invokeVia(3, {u"Font"_s}, u"Subscript"_s, CallKind::Put, {true})
          .invoke(3, u"TypeText"_s, CallKind::Call, {u"2"_s})
          .invokeVia(3, {u"ParagraphFormat"_s, u"TabStops"_s}, u"Add"_s, CallKind::Call, {100})
          .invokeVia(0, {u"Selection"_s, u"Font"_s}, u"Size"_s, CallKind::Get)
          .bytes());
  // Documents 1, its new document 2, its shapes 3, a text box 4.
  writeSeed(harness, u"shapes"_s,
            Requests()
                .invoke(0, u"Documents"_s, CallKind::Get)
                .invoke(1, u"Add"_s, CallKind::Call)
                .invoke(2, u"Shapes"_s, CallKind::Get)
                .invoke(3, u"AddTextbox"_s, CallKind::Call, {1, 10.5, 20.0, 100, 40})
                .invoke(4, u"Name"_s, CallKind::Put, {u"框1"_s})
                .invoke(3, u"AddLine"_s, CallKind::Call, {0, 0, 36.0, 0})
                .invoke(3, u"Count"_s, CallKind::Get)
                .bytes());
  // Covers the kinds of argument: text, a fraction, an array within an array, a missing value and
  // an empty one. The last call uses handle 7, which cannot have been given out, as only three
  // calls come before it.
  writeSeed(harness, u"arguments"_s,
            Requests()
                .invoke(0, u"Caption"_s, CallKind::Put, {u"标题"_s})
                .invoke(0, u"CentimetersToPoints"_s, CallKind::Call, {2.54})
                .invoke(0, u"Run"_s, CallKind::Call,
                        {word::VariantArray{1, u"x"_s, word::VariantArray{2.5, true}},
                         word::Variant::missing(), word::Variant()})
                .invoke(7, u"Name"_s, CallKind::Get)
                .bytes());
  // A command's calls in its undo record: Documents 1, its new document 2, the selection 3.
  writeSeed(harness, u"record"_s,
            Requests()
                .record(u"下标"_s)
                .invoke(0, u"Documents"_s, CallKind::Get)
                .invoke(1, u"Add"_s, CallKind::Call)
                .invoke(0, u"Selection"_s, CallKind::Get)
                .invoke(3, u"TypeText"_s, CallKind::Call, {u"H2O"_s})
                .record(std::nullopt)
                .invoke(2, u"Undo"_s, CallKind::Call)
                .bytes());
}

}  // namespace

// A criterion as the windows write it, a NUL, and a row's text.
void criteriaSeeds() {
  // These follow the order criteria_fuzz expects: it cuts the input at the first NUL and takes the
  // criterion from the left and the row from the right.
  const QString harness = u"criteria_fuzz"_s;
  const auto seed = [&](const QString& name, const QString& criterion, const QString& row) {
    writeSeed(harness, name, (criterion + QChar(0) + row).toUtf8());
  };
  // The apostrophe inside the quoted value is not doubled, so a parser cannot simply stop at the
  // next quote.
  seed(u"quote"_s, u"zyname ='O'Brien'"_s, u"O'Brien"_s);
  // Holds all the pattern signs at once. By the usual rules of Like the row does not match: *
  // takes the 2, H2 fits, [!a-c] takes the O, and # then finds a + where it needs a digit.
  seed(u"pattern"_s, u"w_fcs like '*H2[!a-c]#?*'"_s, u"2H2O+O2"_s);
  // The value stands without quotes, as numbers do, and the row holds the same number as text.
  seed(u"number"_s, u"ID=12"_s, u"12"_s);
  seed(u"chinese"_s, u"中文名称 like '*硫酸*'"_s, u"浓硫酸"_s);
}

void rtfSeeds() {
  const QString harness = u"rtf_fuzz"_s;
  // The parameters are not in the order of the run's fields: bold comes last here because it is
  // the rarer one to give, but is stored before the offset.
  const auto run = [](const QString& text, const QString& font, double size, int offset = 0,
                      bool bold = false) {
    return forms::RichRun{text, {font, size, bold, offset}};
  };
  // The paragraphs differ in shape: bold beside plain, one without any runs, offsets below and
  // above the line, a tab, a character outside the basic plane that takes two UTF-16 units, and a
  // line separator within a paragraph.
  writeSeed(harness, u"written"_s,
            forms::richTextToRtf(
                {{run(u"【 密度 】"_s, u"宋体"_s, 9), run(u"1.84"_s, u"宋体"_s, 9, 0, true)},
                 {},
                 {run(u"SO"_s, u"Times New Roman"_s, 10), run(u"4"_s, u"Times New Roman"_s, 7, -40),
                  run(u"2−\t𝔸"_s, u"黑体"_s, 7, 60)},
                 {run(u"a\u2028b"_s, u"Arial"_s, 12)}},
                u"宋体"_s)
                .toUtf8());
  writeSeed(harness, u"gb_bytes"_s,
            "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
            "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\fcharset0 Arial;}}\\f0\\fs18 \\'c1\\'f2"
            "\\'cb\\'e1\\f1\\'e9\\uc2\\u27700\\'cb\\'ae x}");
  writeSeed(harness, u"destinations"_s,
            "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}{\\colortbl;\\red255\\green0\\blue0;}"
            "{\\*\\generator W;}{\\info{\\title T}}\\f1\\b\\up x\\plain y\\dn4 z"
            "{\\b b\\~c}\\{\\}\\\\\\tab d\\line e\\par\r\n\\par f\\\ng}");
}

// The shipped templates' sources, and one line of each kind.
void templateSourceSeeds() {
  const QString harness = u"template_source_fuzz"_s;
  for (const QString& kind : {u"tavo"_s, u"user"_s}) {
    // TEMPLATE_SOURCE_DIR is a string literal from the build, like TEMPLATE_DIR, with one
    // subfolder for each template.
    const QDir dir(QStringLiteral(TEMPLATE_SOURCE_DIR "/") + kind);
    for (const QString& name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", qPrintable(file.fileName()));
      // The template's name goes in front, because both folders feed one corpus folder and files
      // of the same name would otherwise replace each other.
      writeSeed(harness, kind + u'_' + name, file.readAll());
    }
  }
  // The first "end" closes the group and the second the drawing, so the freeform, the curve and
  // the arc belong to the drawing but not to the group.
  writeSeed(harness, u"every_kind"_s,
            "entry a\ntext b sub size=9 font=Arial \"H2\"\nimage 5 5 \"p.png\"\n"
            "textbox t 0 0 40 20 autosize margins=1,0,1,0 vertical=up align=center b \"x\"\n"
            "drawing\ngroup g\nshape s 0 0 10 10 kind=oval fill=FF0000 shade=FFE0E0 noline\n"
            "line l 0 0 10 10 arrow=both dash=4 weight=0.75 color=0000FF\nend\n"
            "freeform f 0 0 ~ 10 10 20 0 closed\ncurve c 0 10 10 0 20 10 arrow=end\n"
            "arc r 10 10 5 5 0 270\nend\ntexteffect e 0 0 size=20 tracking=0.8 vertical \"文\"\n"
            "picture p 0 0 \"p.png\"\n");
}

// Text files in UTF-8, with and without a byte-order mark, and in code page 936, with each
// kind of line break.
void textFileSeeds() {
  const QString harness = u"text_file_fuzz"_s;
  // The mark is kept as separate bytes in front of the encoded text, so the file starts with
  // exactly these three.
  writeSeed(harness, u"utf8_bom"_s, "\xEF\xBB\xBF" + u"硫酸\r\n盐酸\r\n"_s.toUtf8());
  // Without a mark the encoding has to be told from the bytes. The line breaks are a lone \n and a
  // lone \r, and the last line has none.
  writeSeed(harness, u"utf8"_s, u"H2SO4\n浓硫酸\rNaCl"_s.toUtf8());
  // Contains all three line breaks. The byte before the last \n would start a two-byte character
  // in code page 936, but no valid second byte follows, so the decoder meets half a character.
  writeSeed(harness, u"cp936"_s, "\xC1\xF2\xCB\xE1\r\n\xD1\xCE\xCB\xE1\r\xB7\n");
}

// Databases of the program's tables with a few rows: plain files, which reach the engine's
// own reading, and a keyed one as the windows open it.
void databaseSeeds() {
  const QString harness = u"vok_open_fuzz"_s;
  QTemporaryDir dir;
  // Creates a database, fills its first table and stores the file as a seed. The list of tables
  // must not be empty, as front() is used. An empty password gives a plain file.
  const auto seed = [&](const QString& name, const QString& password,
                        const std::vector<db::Table>& tables) {
    const QString path = dir.filePath(name);
    {
      // The inner block closes the database before the file is read below: the record set goes
      // first, then the database it was opened on. Reading earlier could miss what has not yet
      // reached the disk.
      db::Database vok = db::Database::create(path, password);
      db::createTables(vok, tables);
      // All tables are created, but only the first gets rows; the others stay empty.
      db::RecordSet set = db::RecordSet::open(vok, u"SELECT * FROM "_s + tables.front().name);
      for (int row = 0; row < 3; ++row) {
        set.addNew();
        // Fills the fields by type, so it works for any table without knowing its columns. Text
        // becomes the same word with the row's number, whole numbers the row itself, and yes/no is
        // true for rows 0 and 2. Fields of other types are left as addNew made them.
        for (int i = 0; i < set.fieldCount(); ++i) {
          const db::FieldType type = set.fieldType(i);
          if (type == db::FieldType::Text) set.setValue(set.fieldName(i), u"硫酸%1"_s.arg(row));
          if (type == db::FieldType::Integer || type == db::FieldType::Long)
            set.setValue(set.fieldName(i), row);
          if (type == db::FieldType::YesNo) set.setValue(set.fieldName(i), row % 2 == 0);
        }
        // Ends what addNew began: the values set in between belong to the new row, and each row
        // needs its own pair of calls.
        set.update();
      }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", qPrintable(path));
    writeSeed(harness, name, file.readAll());
  };
  // The two plain files cover both sets of tables, and the third repeats the first set with a
  // password, so plain and keyed reading can be compared on the same content.
  seed(u"user_plain"_s, QString(), db::userVokTables());
  seed(u"book_plain"_s, QString(), db::bookVokTables());
  seed(u"user_keyed"_s, u"vokpw"_s, db::userVokTables());
}

int main(int argc, char** argv) {
  // Exactly one argument is taken. Anything else ends with status 2 before a file is touched, so a
  // build script can tell wrong use from success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  // Qt has to be running before the seeds are made, and the corpus root set before the first of
  // them is written. A relative folder is resolved against the current one, which is why the
  // program is run from the source folder.
  fuzz::startQtApp();
  corpus.setPath(QString::fromLocal8Bit(argv[1]));

  // The second argument is the harness's flags byte. Most lines use none, some a single bit (0x01,
  // 0x08, 0x10), and "options" sets four at once, as 0x27 is 0x20 + 0x04 + 0x02 + 0x01.
  chemSeed(u"heating"_s, 0, u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s);
  chemSeed(u"ion"_s, 0, u"Fe3+"_s);
  chemSeed(u"stacked_ion"_s, 0x10, u"SO42-"_s);
  chemSeed(u"enthalpy"_s, 0, u"[H]＝－92kJ/mol"_s);
  chemSeed(u"condition_picture"_s, 0x08, u"N2+3H2[高温高压＝＝催化剂]2NH3"_s);
  chemSeed(u"text"_s, 0x01, u"1. Cu+2H2SO4(浓)[＝＝△]CuSO4+SO2↑+2H2O\rA．Na+\tB．Cl-"_s);
  chemSeed(u"options"_s, 0x27, u"┫A．CO32-＋2H+＝CO2↑＋H2O"_s);

  keySeed(u"units"_s, 0, 0, 0, {}, u"GMl Kjm Mols"_s);
  keySeed(u"full_stop"_s, 0, 1, 0, u"7"_s, u".."_s);
  // The blank after \x1b is needed: a hex escape takes all the hex digits that follow, so \x1bc
  // would be one other character. The blank itself is typed as a key too.
  keySeed(u"capitals"_s, 0, 0, 0, {}, u"CASS\x1b cH"_s);
  // The only key seed with bit 0 set, which the harness turns into AutoUpperCase.
  keySeed(u"auto_capitals"_s, 1, 0, 0, {}, u"nall\x1b c0"_s);
  // The caret of 3 stands between "mol" and the equals sign, so the keys are typed with text on
  // both sides.
  keySeed(u"mid_text"_s, 0, 3, 0, u"mol＝"_s, u"m,,E-\b"_s);
  // Starts with two characters selected behind the first, so the first key meets a selection
  // instead of a bare caret.
  keySeed(u"selection"_s, 0, 1, 2, u"xSO4"_s, u"Na\b\x1b"_s);

  // Lives until main returns and is then removed with the installed templates and the saved
  // document, whose bytes are in the corpus by that time.
  QTemporaryDir programFolder;
  documentSeed(programFolder.path());
  layoutSeeds();
  templateSeeds();
  requestSeeds();
  criteriaSeeds();
  rtfSeeds();
  templateSourceSeeds();
  textFileSeeds();
  databaseSeeds();
  return 0;
}
