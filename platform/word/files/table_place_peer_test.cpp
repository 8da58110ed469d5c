// Tables laid out here and printed by another word processor from the same papers, made from the
// Word-saved template: a paper-template's marking row, whose cells read top to bottom, as tall as
// the other program makes it, the paper as many pages; a floating table where its place puts it,
// with the paragraph after it set beside it.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/peer_print.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using column_paper::paragraph;
using column_paper::run;

// The lines the other program draws across (or down) page `page`'s picture at `dpi` over at least
// `least` points of [from, to] across them: where each stands, in points, top to bottom (left to
// right); a line two pixels wide counts once.
std::vector<double> printedRules(const QImage& page, int dpi, bool across, double from, double to,
                                 double least) {
  const double scale = dpi / 72.0;
  const int lines = across ? page.height() : page.width();
  std::vector<double> out;
  for (int i = 0; i < lines; ++i) {
    int run = 0;
    int longest = 0;
    for (int j = std::max(0, int(from * scale)); j < int(to * scale); ++j) {
      const int x = across ? j : i;
      const int y = across ? i : j;
      if (x >= page.width() || y >= page.height()) break;
      run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest < least * scale) continue;
    const double at = (i + 0.5) / scale;
    if (!out.empty() && at - out.back() < 1.5) continue;
    out.push_back(at);
  }
  return out;
}

// A table of single lines, its columns `widths` twips wide, its rows `rows` (each a w:tr's
// w:trPr children and cells), `props` in its w:tblPr.
QString table(const std::vector<int>& widths, const QStringList& rows, const QString& props = {}) {
  const QString line = u"w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\""_s;
  QString grid;
  int width = 0;
  for (const int w : widths) {
    grid += u"<w:gridCol w:w=\"%1\"/>"_s.arg(w);
    width += w;
  }
  return u"<w:tbl><w:tblPr>"_s + props +
         u"<w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:tblBorders><w:top %2/><w:left %2/><w:bottom %2/>"
         "<w:right %2/><w:insideH %2/><w:insideV %2/></w:tblBorders><w:tblLayout "
         "w:type=\"fixed\"/></w:tblPr><w:tblGrid>"_s.arg(width)
             .arg(line) +
         grid + u"</w:tblGrid>"_s + rows.join(QString()) + u"</w:tbl>"_s;
}

QString cell(int width, const QString& content, const QString& props = {}) {
  return u"<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>%2</w:tcPr>%3</w:tc>"_s.arg(width).arg(
      props, content);
}

const QString kQuestion =
    u"下列关于物质的分类、性质和用途的说法中，正确的是哪一项？请说明理由并写出有关的化学方程式。"_s;

// A received paper-template: a title, the marking row (得分 and 阅卷人 reading top to bottom,
// centred, in a row at least 55 pt tall), a section of questions, then three columns going on on
// the same page.
struct ScoreBarPaper {
  static constexpr const char* kName = "score_bar";
  static void write(const QString& path) {
    const QString down = u"<w:textDirection w:val=\"tbRl\"/><w:vAlign w:val=\"center\"/>"_s;
    const QString centred = u"<w:jc w:val=\"center\"/>"_s;
    QString body =
        paragraph(u"二〇二五届高三化学期末试卷"_s, centred) +
        table({600, 1500, 600, 1500},
              {u"<w:tr><w:trPr><w:trHeight w:val=\"1100\"/></w:trPr>"_s +
               cell(600, paragraph(u"得分"_s, centred), down) + cell(1500, paragraph({})) +
               cell(600, paragraph(u"阅卷人"_s, centred), down) + cell(1500, paragraph({})) +
               u"</w:tr>"_s}) +
        paragraph(u"一、选择题"_s);
    for (int q = 1; q <= 26; ++q) body += paragraph(QString::number(q) + u"．"_s + kQuestion);
    body += column_paper::sectionEnd(u"二、填空题"_s, column_paper::kA4);
    for (int q = 1; q <= 30; ++q) body += paragraph(u"填空%1：______"_s.arg(q));
    body += u"<w:sectPr><w:type w:val=\"continuous\"/>"_s + column_paper::kA4 +
            u"<w:cols w:num=\"3\" w:space=\"425\"/></w:sectPr>"_s;
    column_paper::writePaper(path, body);
  }
};

// A paragraph, a table floating at the margin 7.8 pt below the top of the paragraph after it and
// 9 pt from text beside it, and that paragraph, long, beside it.
struct FloatingTablePaper {
  static constexpr const char* kName = "floating_table";
  static void write(const QString& path) {
    QStringList rows;
    for (const QString& name : {u"项目"_s, u"硫酸"_s, u"盐酸"_s}) {
      rows << u"<w:tr>"_s + cell(1500, paragraph(name)) + cell(1500, paragraph(u"浓度"_s)) +
                  cell(1500, paragraph(u"用量"_s)) + u"</w:tr>"_s;
    }
    const QString body =
        paragraph(u"前一段文字。"_s) +
        table({1500, 1500, 1500}, rows,
              u"<w:tblpPr w:leftFromText=\"180\" w:rightFromText=\"180\" w:vertAnchor=\"text\" "
              "w:horzAnchor=\"margin\" w:tblpY=\"156\"/>"_s) +
        paragraph(kWrapped.repeated(8)) + paragraph(kQuestion.repeated(4)) + u"<w:sectPr>"_s +
        column_paper::kA4 + u"</w:sectPr>"_s;
    column_paper::writePaper(path, body);
  }
  static inline const QString kWrapped = u"化学是研究物质的组成结构性质以及变化规律的科学，"_s;
};

template <class Paper>
class TablePlaceTest : public PeerPrintTest<Paper> {
 protected:
  // The papers are printed in the faces this word processor sets their fonts in.
  static void SetUpTestSuite() {
    const column_paper::PeerFontSubstitutes fonts;
    PeerPrintTest<Paper>::SetUpTestSuite();
  }
  static std::shared_ptr<model::Document> opened() {
    return PeerPrintTest<Paper>::print_->opened();
  }
  static const PeerPrint& print() { return *PeerPrintTest<Paper>::print_; }
  // Keeps our picture of the paper's first page beside the other program's, where a developer
  // looks at them.
  static void keepPicture(const std::shared_ptr<model::Document>& doc) {
    if (qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR").isEmpty()) return;
    model::DocumentRenderer renderer(doc);
    renderer.pagePicture(1, 2, false)
        .save(print().picture(QString::fromUtf8(Paper::kName) + u"_ours"_s));
  }
  static constexpr int kDpi = 144;
};

using ScoreBarTest = TablePlaceTest<ScoreBarPaper>;
using FloatingTableTest = TablePlaceTest<FloatingTablePaper>;

// The marking row is as tall as its height says, however far its centred text would reach along
// a page-long line; the paper keeps the other program's pages.
TEST_F(ScoreBarTest, TheMarkingRowIsAsTallAsTheOtherProgramMakesIt) {
  const auto doc = opened();
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  keepPicture(doc);
  const std::vector<model::CellBox> cells = layout.cellsOfPage(1);
  ASSERT_EQ(cells.size(), 4u);
  QRectF row;
  for (const model::CellBox& c : cells) row |= c.rect;
  const std::vector<double> rules = printedRules(
      print().theirPage(1, kDpi), kDpi, true, row.left() - 5, row.right() + 5, row.width() * 0.8);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_NEAR(row.height(), rules[1] - rules[0], 2);
  EXPECT_NEAR(row.top(), rules[0], 2);
  EXPECT_EQ(layout.pageCount(), print().theirPages());
}

// The table stands where the other program prints it, the paragraph after it beside it: its first
// line starting past the table and the room it keeps, on the row of the table's top.
TEST_F(FloatingTableTest, TheTableAndTheTextBesideItStandWhereTheOtherProgramPrintsThem) {
  const auto doc = opened();
  const model::Story& story = *doc->mainStory();
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  keepPicture(doc);
  QRectF box;
  for (const model::CellBox& c : layout.cellsOfPage(1)) box |= c.rect;
  const QImage page = print().theirPage(1, kDpi);
  const std::vector<double> across =
      printedRules(page, kDpi, true, box.left() - 10, box.right() + 10, box.width() * 0.8);
  const std::vector<double> down =
      printedRules(page, kDpi, false, box.top() - 10, box.bottom() + 10, box.height() * 0.8);
  ASSERT_GE(across.size(), 2u);
  ASSERT_GE(down.size(), 2u);
  EXPECT_NEAR(box.top(), across.front(), 2);
  EXPECT_NEAR(box.bottom(), across.back(), 2);
  EXPECT_NEAR(box.left(), down.front(), 2);
  EXPECT_NEAR(box.right(), down.back(), 2);

  const int wrapped = int(story.text(0, story.length()).indexOf(FloatingTablePaper::kWrapped));
  const std::vector<model::LineBox> lines = layout.linesOfPage(1);
  const auto first = std::find_if(lines.begin(), lines.end(), [&](const model::LineBox& l) {
    return l.start <= wrapped && wrapped < l.end;
  });
  ASSERT_NE(first, lines.end());
  const column_paper::PrintedFaces faces = column_paper::printedFaces(print().pdf());
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print().pdf());
  const auto theirs = std::find_if(words.begin(), words.end(), [](const peer::PdfWord& w) {
    return w.text.startsWith(FloatingTablePaper::kWrapped.left(4));
  });
  ASSERT_NE(theirs, words.end());
  EXPECT_GT(first->units.front().x, box.right());
  EXPECT_NEAR(first->units.front().x, theirs->box.left(), 2);
  EXPECT_NEAR(first->baseline, theirs->box.top() + faces.song, 2);
}

}  // namespace
}  // namespace word
