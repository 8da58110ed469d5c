// Tables framed and shaded by their table style, as Word's papers nearly all are: Word's
// "Table Grid", and a style whose header row, bands and first column are set apart, turned on
// and off by each table's look.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/word_paper_files.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using word_paper::styledParagraph;

const QString kSingle = uR"(w:val="single" w:space="0" w:color="000000")"_s;

// Word's Table Grid on Normal Table; "Score Table": a heavy top and bottom, a bold shaded
// header row ruled off below, shaded odd bands and ruled even ones, a thick line right of the
// first column and red column bands (shown only where a table's look asks); "Paired Bands", on
// it, with bands two rows deep, lines between the header row's cells and a wider cell margin;
// "Endless Bands": bands as deep and as wide as a number goes, heavy at their ends, ruled inside.
const QString kTableStyles =
    uR"(<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:tblPr><w:tblBorders><w:top %1 w:sz="4"/><w:left %1 w:sz="4"/><w:bottom %1 w:sz="4"/><w:right %1 w:sz="4"/><w:insideH %1 w:sz="4"/><w:insideV %1 w:sz="4"/></w:tblBorders></w:tblPr></w:style>
<w:style w:type="table" w:styleId="ScoreTable"><w:name w:val="Score Table"/><w:basedOn w:val="TableNormal"/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:tblPr><w:tblStyleRowBandSize w:val="1"/><w:tblBorders><w:top %1 w:sz="12"/><w:bottom %1 w:sz="12"/></w:tblBorders></w:tblPr>
<w:tblStylePr w:type="firstRow"><w:rPr><w:b/></w:rPr><w:tcPr><w:tcBorders><w:bottom %1 w:sz="8"/></w:tcBorders><w:shd w:val="clear" w:color="auto" w:fill="BFBFBF"/></w:tcPr></w:tblStylePr>
<w:tblStylePr w:type="firstCol"><w:tcPr><w:tcBorders><w:right %1 w:sz="24"/></w:tcBorders></w:tcPr></w:tblStylePr>
<w:tblStylePr w:type="band1Vert"><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="FF0000"/></w:tcPr></w:tblStylePr>
<w:tblStylePr w:type="band1Horz"><w:tcPr><w:shd w:val="clear" w:color="auto" w:fill="E7E6E6"/></w:tcPr></w:tblStylePr>
<w:tblStylePr w:type="band2Horz"><w:tcPr><w:tcBorders><w:top %1 w:sz="4"/><w:bottom %1 w:sz="4"/></w:tcBorders></w:tcPr></w:tblStylePr></w:style>
<w:style w:type="table" w:styleId="PairedBands"><w:name w:val="Paired Bands"/><w:basedOn w:val="ScoreTable"/><w:tblPr><w:tblStyleRowBandSize w:val="2"/><w:tblCellMar><w:left w:w="216" w:type="dxa"/></w:tblCellMar></w:tblPr>
<w:tblStylePr w:type="firstRow"><w:tcPr><w:tcBorders><w:insideV %1 w:sz="4"/></w:tcBorders></w:tcPr></w:tblStylePr></w:style>
<w:style w:type="table" w:styleId="EndlessBands"><w:name w:val="Endless Bands"/><w:basedOn w:val="TableNormal"/><w:tblPr><w:tblStyleRowBandSize w:val="2147483647"/><w:tblStyleColBandSize w:val="2147483647"/></w:tblPr>
<w:tblStylePr w:type="band1Vert"><w:tcPr><w:tcBorders><w:right %1 w:sz="16"/><w:insideV %1 w:sz="8"/></w:tcBorders></w:tcPr></w:tblStylePr>
<w:tblStylePr w:type="band1Horz"><w:tcPr><w:tcBorders><w:bottom %1 w:sz="16"/><w:insideH %1 w:sz="8"/></w:tcBorders></w:tcPr></w:tblStylePr></w:style>
)"_s.arg(kSingle);

// Word's look for a new table: header row and first column, row bands, no column bands.
const QString kWordLook =
    uR"(<w:tblLook w:val="04A0" w:firstRow="1" w:lastRow="0" w:firstColumn="1" w:lastColumn="0" w:noHBand="0" w:noVBand="1"/>)"_s;
// Row and column bands only.
const QString kBandsLook =
    uR"(<w:tblLook w:val="0000" w:firstRow="0" w:lastRow="0" w:firstColumn="0" w:lastColumn="0" w:noHBand="0" w:noVBand="0"/>)"_s;
// The header row and row bands only.
const QString kHeaderLook =
    uR"(<w:tblLook w:val="0420" w:firstRow="1" w:lastRow="0" w:firstColumn="0" w:lastColumn="0" w:noHBand="0" w:noVBand="1"/>)"_s;

// A table of style `style` with `props` after it in its w:tblPr, three columns 2000 twips wide;
// each row's cells hold the texts of a line of `rows`, a cell's text starting "!" has its own
// properties `cellProps`.
QString table(const QString& style, const QString& props, const QStringList& rows,
              const QString& cellProps = {}) {
  QString out =
      uR"(<w:tbl><w:tblPr><w:tblStyle w:val="%1"/><w:tblW w:w="0" w:type="auto"/>%2</w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>)"_s
          .arg(style, props);
  for (const QString& row : rows) {
    out += u"<w:tr>"_s;
    for (QString text : row.split(u' ')) {
      const bool own = text.startsWith(u'!');
      if (own) text.remove(0, 1);
      out += uR"(<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/>%1</w:tcPr>)"_s.arg(
                 own ? cellProps : QString()) +
             styledParagraph({}, text) + u"</w:tc>"_s;
    }
    out += u"</w:tr>"_s;
  }
  return out + u"</w:tbl>"_s;
}

// The paper a teacher's Word makes: a table of Table Grid and one of a style with a header
// row and bands, each with Word's look for a new table or the header row and bands alone.
QString paperBody() {
  return styledParagraph({}, u"Marks"_s) +
         table(u"TableGrid"_s, kWordLook,
               {u"Item Mark Note"_s, u"Acid 12 good"_s, u"Base 9 fair"_s}) +
         styledParagraph({}, u"Scores"_s) +
         table(u"ScoreTable"_s, kHeaderLook,
               {u"Name Test Final"_s, u"Wang 81 85"_s, u"Li 77 80"_s, u"Zhao 90 92"_s,
                u"Chen 68 75"_s}) +
         styledParagraph({}, u"End"_s);
}

// A line of ink: across the page at `at` from `from` to `to`, or down it; in points.
struct InkLine {
  bool across = true;
  double at = 0, from = 0, to = 0;
};

// The straight lines of a picture of a page `pointsWide` wide: runs of dark pixels along a row
// (or a column) at least `least` points long, those of neighbouring rows that overlap taken as
// one line standing at their middle.
std::vector<InkLine> inkLines(const QImage& page, double pointsWide, double least = 12) {
  const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  const double scale = grey.width() / pointsWide;
  std::vector<InkLine> out;
  for (const bool across : {true, false}) {
    const int lines = across ? grey.height() : grey.width();
    const int length = across ? grey.width() : grey.height();
    const auto dark = [&](int line, int k) {
      return (across ? qGray(grey.pixel(k, line)) : qGray(grey.pixel(line, k))) < 128;
    };
    struct Run {
      int first, last, from, to;  // rows (or columns) it takes, and its extent along them
    };
    std::vector<Run> open, closed;
    for (int line = 0; line < lines; ++line) {
      std::vector<Run> next;
      for (int k = 0; k < length;) {
        if (!dark(line, k)) {
          ++k;
          continue;
        }
        int end = k;
        while (end < length && dark(line, end)) ++end;
        if (end - k >= least * scale) {
          Run run{line, line, k, end};
          const auto joined = std::find_if(open.begin(), open.end(), [&](const Run& r) {
            return r.last == line - 1 && r.from < end && k < r.to;
          });
          if (joined != open.end()) {
            run = {joined->first, line, std::min(joined->from, k), std::max(joined->to, end)};
            open.erase(joined);
          }
          next.push_back(run);
        }
        k = end;
      }
      closed.insert(closed.end(), open.begin(), open.end());
      open = std::move(next);
    }
    closed.insert(closed.end(), open.begin(), open.end());
    for (const Run& r : closed)
      out.push_back({across, (r.first + r.last + 1) / 2.0 / scale, r.from / scale, r.to / scale});
  }
  std::sort(out.begin(), out.end(), [](const InkLine& a, const InkLine& b) {
    return std::tie(a.across, a.at, a.from) < std::tie(b.across, b.at, b.from);
  });
  return out;
}

QString describe(const std::vector<InkLine>& lines) {
  QString out;
  for (const InkLine& l : lines) {
    out += u"\n%1 at %2 from %3 to %4"_s.arg(l.across ? u"across"_s : u"down"_s)
               .arg(l.at, 0, 'f', 1)
               .arg(l.from, 0, 'f', 1)
               .arg(l.to, 0, 'f', 1);
  }
  return out;
}

// Whether each line of `ours` stands where one of `theirs` does, within `within` points, and
// each of theirs is one of ours.
bool sameLines(const std::vector<InkLine>& ours, const std::vector<InkLine>& theirs,
               double within) {
  const auto near = [&](const InkLine& a, const InkLine& b) {
    return a.across == b.across && std::abs(a.at - b.at) <= within &&
           std::abs(a.from - b.from) <= within && std::abs(a.to - b.to) <= within;
  };
  const auto each = [&](const std::vector<InkLine>& some, const std::vector<InkLine>& others) {
    return std::all_of(some.begin(), some.end(), [&](const InkLine& l) {
      return std::any_of(others.begin(), others.end(),
                         [&](const InkLine& o) { return near(l, o); });
    });
  };
  return each(ours, theirs) && each(theirs, ours);
}

class DocxTableStyleTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // `body` as a paper of Word's styles and the tables' ones above, opened as the window
  // measures it.
  std::shared_ptr<model::Document> open(const QString& name, const QString& body) {
    word_paper::writePaper(path(name), {body, 15, {}}, kTableStyles);
    return opened(path(name));
  }
  static std::shared_ptr<model::Document> opened(const QString& file) {
    installFontSubstitutes();
    auto doc = docx::openDocx(file, model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }
  // The frame of the cell whose text starts with `text`: its top, left, bottom and right
  // lines' widths and its fill.
  static QString frame(const model::Document& doc, const QString& text) {
    const model::Story& s = *doc.mainStory();
    const int at = int(s.text(0, s.length()).indexOf(u'\r' + text)) + 1;
    const model::StoryContext& context = s.context();
    const model::CellGeometry g =
        model::cellGeometry(context.tables, context.styles, s.paragraphFormatAt(at).tableCell);
    return u"%1 %2 %3 %4 %5"_s.arg(g.top.width)
        .arg(g.leftSide.width)
        .arg(g.bottom.width)
        .arg(g.rightSide.width)
        .arg(g.fill ? g.fill->name() : u"none"_s);
  }

  QTemporaryDir dir_;
};

// Each side of a cell and its fill come from the table's style and the areas of it the table's
// look turns on (a style based on another taking its areas, with its own band depth), then from
// the table's own lines, then from the cell's own; a cell's text keeps the margin the style
// gives unless the table gives its own.
TEST_F(DocxTableStyleTest, StylesAreasTablesAndCellsDecideEachCellsFrameInTurn) {
  const QString ownLines =
      uR"(<w:tblBorders><w:insideH %1 w:sz="16"/></w:tblBorders>)"_s.arg(kSingle);
  const QString ownCell =
      uR"(<w:tcBorders><w:top w:val="nil"/></w:tcBorders><w:shd w:val="clear" w:color="auto" w:fill="00FF00"/>)"_s;
  const QString ownMargin = uR"(<w:tblCellMar><w:left w:w="0" w:type="dxa"/></w:tblCellMar>)"_s;
  const auto doc = open(
      u"frames.docx"_s,
      styledParagraph({}, u"-"_s) +
          table(u"TableGrid"_s, kWordLook, {u"G1 G2 G3"_s, u"G4 G5 G6"_s}) +
          styledParagraph({}, u"-"_s) +
          table(u"ScoreTable"_s, kHeaderLook,
                {u"S1 S2 S3"_s, u"S4 S5 S6"_s, u"S7 S8 S9"_s, u"S10 S11 S12"_s}) +
          styledParagraph({}, u"-"_s) +
          table(u"ScoreTable"_s, kWordLook, {u"F1 F2 F3"_s, u"F4 F5 F6"_s}) +
          styledParagraph({}, u"-"_s) +
          table(u"ScoreTable"_s, kHeaderLook + ownLines,
                {u"O1 O2 O3"_s, u"O4 O5 O6"_s, u"!O7 O8 O9"_s, u"O10 O11 O12"_s}, ownCell) +
          styledParagraph({}, u"-"_s) +
          table(u"PairedBands"_s, kHeaderLook,
                {u"P1 P2 P3"_s, u"P4 P5 P6"_s, u"P7 P8 P9"_s, u"P10 P11 P12"_s, u"P13 P14 P15"_s}) +
          styledParagraph({}, u"-"_s) +
          table(u"PairedBands"_s, kHeaderLook + ownMargin, {u"M1 M2 M3"_s}) +
          styledParagraph({}, u"-"_s) +
          table(u"EndlessBands"_s, kBandsLook, {u"E1 E2 E3"_s, u"E4 E5 E6"_s}) +
          styledParagraph({}, u"-"_s));
  const struct {
    QString cell;
    QString frame;  // top left bottom right fill
  } cases[] = {
      // Table Grid: every side of every cell.
      {u"G1"_s, u"0.5 0.5 0.5 0.5 none"_s},
      {u"G5"_s, u"0.5 0.5 0.5 0.5 none"_s},
      // The header row: the table's heavy top and its rule below.
      {u"S1"_s, u"1.5 0 1 0 #bfbfbf"_s},
      {u"S3"_s, u"1.5 0 1 0 #bfbfbf"_s},
      // Odd bands shaded, even ones ruled; no first column, no column bands in this look.
      {u"S4"_s, u"0 0 0 0 #e7e6e6"_s},
      {u"S5"_s, u"0 0 0 0 #e7e6e6"_s},
      {u"S7"_s, u"0.5 0 0.5 0 none"_s},
      {u"S10"_s, u"0 0 1.5 0 #e7e6e6"_s},
      // Word's look shows the first column's thick line, over the band's fill.
      {u"F1"_s, u"1.5 0 1 3 #bfbfbf"_s},
      {u"F4"_s, u"0 0 1.5 3 #e7e6e6"_s},
      {u"F5"_s, u"0 0 1.5 0 #e7e6e6"_s},
      // The table's own lines between rows win over its style's, the cell's own over both.
      {u"O1"_s, u"1.5 0 2 0 #bfbfbf"_s},
      {u"O4"_s, u"2 0 2 0 #e7e6e6"_s},
      {u"O7"_s, u"0 0 2 0 #00ff00"_s},
      {u"O8"_s, u"2 0 2 0 none"_s},
      // Bands two rows deep and the areas of the style it is based on, with a header row of its
      // own adding lines between the cells, none at the table's sides; an area's own side wins
      // over the whole table's at the table's edge.
      {u"P1"_s, u"1.5 0 1 0.5 #bfbfbf"_s},
      {u"P2"_s, u"1.5 0.5 1 0.5 #bfbfbf"_s},
      {u"P3"_s, u"1.5 0.5 1 0 #bfbfbf"_s},
      {u"P4"_s, u"0 0 0 0 #e7e6e6"_s},
      {u"P7"_s, u"0 0 0 0 #e7e6e6"_s},
      {u"P10"_s, u"0.5 0 0 0 none"_s},
      {u"P13"_s, u"0 0 0.5 0 none"_s},
      // One band takes the whole table however far its size reaches past it: ruled inside,
      // heavy at its last row and column.
      {u"E1"_s, u"0 0 1 1 none"_s},
      {u"E3"_s, u"0 1 1 2 none"_s},
      {u"E4"_s, u"1 0 2 1 none"_s},
      {u"E6"_s, u"1 1 2 2 none"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(frame(*doc, c.cell), c.frame) << c.cell.toStdString();

  // The text's room from the cell's left side: Normal Table's, the wider one of Paired Bands,
  // and a table's own.
  const model::Story& s = *doc->mainStory();
  const auto margin = [&](const QString& text) {
    const int at = int(s.text(0, s.length()).indexOf(text));
    const model::CellGeometry g = model::cellGeometry(s.context().tables, s.context().styles,
                                                      s.paragraphFormatAt(at).tableCell);
    return g.textLeft - g.left;
  };
  EXPECT_NEAR(margin(u"G1"_s), 5.4, 0.001);
  EXPECT_NEAR(margin(u"P1"_s), 10.8, 0.001);
  EXPECT_NEAR(margin(u"M1"_s), 0, 0.001);
}

// The paper as Word writes it is drawn with the lines and shading the other word processor
// prints, each line within a point of its place there; saved and opened again it draws the
// same, and the other word processor prints the saved file alike.
TEST_F(DocxTableStyleTest, StyledTablesAreDrawnAsTheOtherProgramPrintsThem) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it prints the paper";
  const auto doc = open(u"paper.docx"_s, paperBody());
  docx::saveDocx(*doc, model::ListGalleries(), path(u"saved.docx"_s));
  const auto reopened = opened(path(u"saved.docx"_s));
  peer::run(u"soffice"_s, {u"-env:UserInstallation=file://"_s + path(u"profile"_s), u"--headless"_s,
                           u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, dir_.path(),
                           path(u"paper.docx"_s), path(u"saved.docx"_s)});

  constexpr int kZoom = 150;  // 144 dots per inch
  model::DocumentRenderer renderer(doc);
  const double pageWidth = renderer.pageSize(1).width();
  const QImage page = renderer.renderPage(1, kZoom);
  const QImage printed = peer::firstPage(path(u"paper.pdf"_s), dir_.path(), 144);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
    page.save(QDir(look).filePath(u"table_styles_ours.png"_s));
    printed.save(QDir(look).filePath(u"table_styles_theirs.png"_s));
  }
  const std::vector<InkLine> ours = inkLines(page, pageWidth);
  const std::vector<InkLine> theirs = inkLines(printed, pageWidth);
  // Both tables' frames: Table Grid's four rows and four columns; the other's heavy top, its
  // header's rule and the even bands' lines above and below.
  EXPECT_GE(theirs.size(), 14u) << describe(theirs).toStdString();
  EXPECT_TRUE(sameLines(ours, theirs, 1))
      << "ours:" << describe(ours).toStdString() << "\ntheirs:" << describe(theirs).toStdString();

  // The header row's shading and the first band's, where the other program shades them.
  const model::Story& s = *doc->mainStory();
  const double scale = page.width() / pageWidth;
  const auto cellPoint = [&](const QString& text) {
    const model::Place at =
        doc->layoutFor(doc->mainStory()).place(int(s.text(0, s.length()).indexOf(text)));
    return QPointF(at.x - 3, at.y + 3);  // inside the cell, left of its text
  };
  const auto grey = [&](const QImage& image, QPointF at) {
    return qGray(image.pixel((at * scale).toPoint()));
  };
  for (const QString& text : {u"Name"_s, u"Wang"_s, u"Li"_s, u"Item"_s}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_NEAR(grey(page, cellPoint(text)), grey(printed, cellPoint(text)), 8);
  }
  EXPECT_LT(grey(page, cellPoint(u"Name"_s)), 200);
  EXPECT_GT(grey(page, cellPoint(u"Item"_s)), 250);

  // Saved, the paper draws the same here and there.
  EXPECT_EQ(model::DocumentRenderer(reopened).renderPage(1, kZoom), page);
  const QImage printedSaved = peer::firstPage(path(u"saved.pdf"_s), dir_.path(), 144);
  EXPECT_TRUE(sameLines(inkLines(printedSaved, pageWidth), theirs, 0.5))
      << describe(inkLines(printedSaved, pageWidth)).toStdString();
}

}  // namespace
}  // namespace word
