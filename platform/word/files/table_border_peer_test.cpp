// A table cell bordered with lines of several kinds (double, dashed, thick-thin, thin-thick), its
// strokes where the other word processor prints them; its borders come back from a save as read.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/xpath_queries.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

const QString kAfterTable = u"表后的一段文字。"_s;

QString borderLine(const QString& side, const QString& kind, int eighths) {
  return u"<w:%1 w:val=\"%2\" w:sz=\"%3\" w:space=\"0\" w:color=\"000000\"/>"_s.arg(side, kind)
      .arg(eighths);
}

// One cell 200 pt wide and exactly 100 pt tall, each of its sides a line of another kind.
struct BorderedCellPaper {
  static constexpr const char* kName = "bordered_cell";
  static void write(const QString& path) {
    const QString borders = borderLine(u"top"_s, u"double"_s, 12) +
                            borderLine(u"left"_s, u"dashed"_s, 12) +
                            borderLine(u"bottom"_s, u"thickThinSmallGap"_s, 24) +
                            borderLine(u"right"_s, u"thinThickSmallGap"_s, 24);
    const QString body =
        column_paper::paragraph(u"实验记录表："_s) +
        u"<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/><w:tblInd w:w=\"1440\" "
        "w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol "
        "w:w=\"4000\"/></w:tblGrid><w:tr><w:trPr><w:trHeight w:val=\"2000\" "
        "w:hRule=\"exact\"/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/>"
        "<w:tcBorders>"_s +
        borders + u"</w:tcBorders></w:tcPr><w:p/></w:tc></w:tr></w:tbl>"_s +
        column_paper::paragraph(kAfterTable) + u"<w:sectPr>"_s + column_paper::kA4 +
        u"</w:sectPr>"_s;
    column_paper::writePaper(path, body);
  }
};

// The strokes of a border line in `window` (points) of a page's picture `scale` pixels a point:
// where each begins and ends, in points, across the window when `across` (top to bottom), else
// down it (left to right). A row (column) of pixels is ink where at least a third of it is dark,
// as a dashed or dotted line is.
std::vector<std::pair<double, double>> borderStrokes(const QImage& page, double scale,
                                                     const QRectF& window, bool across) {
  const QRect pixels(QPoint(int(window.left() * scale), int(window.top() * scale)),
                     QPoint(int(window.right() * scale), int(window.bottom() * scale)));
  const int from = across ? pixels.top() : pixels.left();
  const int to = across ? pixels.bottom() : pixels.right();
  std::vector<std::pair<double, double>> out;
  bool inStroke = false;
  for (int i = from; i <= to; ++i) {
    int dark = 0;
    int all = 0;
    for (int j = across ? pixels.left() : pixels.top();
         j <= (across ? pixels.right() : pixels.bottom()); ++j) {
      const QPoint at = across ? QPoint(j, i) : QPoint(i, j);
      if (!page.rect().contains(at)) continue;
      ++all;
      dark += qGray(page.pixel(at)) < 128;
    }
    const bool ink = all > 0 && dark * 3 >= all;
    if (ink && !inStroke) out.emplace_back(i / scale, 0);
    if (ink) out.back().second = (i + 1) / scale;
    inStroke = ink;
  }
  return out;
}

using BorderedCellPeerTest = PeerPrintTest<BorderedCellPaper>;

// Each side's strokes (two for the double line, a thin and a thick one for the others, one for
// the dashed line) begin and end within a point of where the other program prints them: the
// lines across below the cell's top and bottom edges, the lines down centred on its sides, the
// thick stroke of a thin-thick line above or left of its thin one.
TEST_F(BorderedCellPeerTest, EachSidesStrokesStandWhereTheOtherProgramPrintsThem) {
  const auto doc = print_->opened();
  const std::vector<model::CellBox> cells = doc->layoutFor(doc->mainStory()).cellsOfPage(1);
  ASSERT_EQ(cells.size(), 1u);
  const QRectF r = cells.front().rect;
  constexpr int kDpi = 288;
  constexpr double kScale = kDpi / 72.0;
  const QImage ours = model::DocumentRenderer(doc).pagePicture(1, kScale, false);
  ours.save(print_->picture(u"bordered_cell_ours"_s));
  const QImage theirs = print_->theirPage(1, kDpi);
  ASSERT_FALSE(theirs.isNull());

  const double w = r.width();
  const double h = r.height();
  const struct {
    const char* side;
    QRectF window;
    bool across;
    size_t strokes;
  } sides[] = {
      {"top (double)", QRectF(r.left() + w / 4, r.top() - 6, w / 2, 16), true, 2},
      {"bottom (thick-thin)", QRectF(r.left() + w / 4, r.bottom() - 6, w / 2, 16), true, 2},
      {"left (dashed)", QRectF(r.left() - 8, r.top() + h / 4, 16, h / 2), false, 1},
      {"right (thin-thick)", QRectF(r.right() - 8, r.top() + h / 4, 16, h / 2), false, 2},
  };
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    const auto mine = borderStrokes(ours, kScale, s.window, s.across);
    const auto printed = borderStrokes(theirs, kScale, s.window, s.across);
    ASSERT_EQ(printed.size(), s.strokes);
    ASSERT_EQ(mine.size(), printed.size());
    for (size_t i = 0; i < mine.size(); ++i) {
      EXPECT_NEAR(mine[i].first, printed[i].first, 1) << "stroke " << i;
      EXPECT_NEAR(mine[i].second, printed[i].second, 1) << "stroke " << i;
    }
  }
}

// Saved unchanged, and after typing, the cell's borders are written as they were read, each
// side's kind, width, room and colour.
TEST(BorderedCellTest, TheCellsBordersAreSavedAsRead) {
  QTemporaryDir dir;
  const QString paper = dir.filePath(u"bordered.docx"_s);
  BorderedCellPaper::write(paper);
  const std::vector<xpath::Query> queries = {{u"document"_s, u"//w:tc/w:tcPr/w:tcBorders"_s}};
  WordFixture f;
  for (const bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "typed" : "unchanged");
    Document doc = f.app.documents().open(paper);
    if (typing) f.typeBefore(kAfterTable, u"注："_s);
    const QString saved = dir.filePath(typing ? u"typed.docx"_s : u"unchanged.docx"_s);
    doc.saveAs(saved);
    doc.close(wdDoNotSaveChanges);
    xpath::expectAsRead(paper, saved, queries);
  }
}

}  // namespace
}  // namespace word
