// A paper template laid out and drawn here and printed by another word processor from the same
// file: the header's pieces where its position tabs put them, and the cells whose text runs down
// and up read so.
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/template_paper_files.h"
#include "platform/word/testing/test_document.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

struct TemplatePaper {
  static constexpr const char* kName = "template";
  static void write(const QString& path) { template_paper::writePaper(path); }
};

class TemplatePaperPeerTest : public PeerPrintTest<TemplatePaper> {
 protected:
  static std::shared_ptr<model::Document> opened() { return print_->opened(); }
  // Where the other program prints `piece`: the left of the word its first character begins,
  // or the right of the word its last character ends; nullopt when it prints none such.
  static std::optional<double> printedEdge(const std::vector<peer::PdfWord>& words,
                                           const QString& piece, bool start) {
    for (const peer::PdfWord& w : words) {
      if (start && w.text.startsWith(piece.front())) return w.box.left();
      if (!start && w.text.endsWith(piece.back())) return w.box.right();
    }
    return std::nullopt;
  }
};

// The header's pieces stand within 3 points of where the other program prints them: the title
// starting at the left margin, the notice centred between the margins, the page number ending
// at the right margin with dots before it.
TEST_F(TemplatePaperPeerTest, PositionTabsPutTheHeadersPiecesWhereTheOtherProgramDoes) {
  const auto doc = opened();
  const std::shared_ptr<model::Story> header = doc->header(1);
  const QString text = header->text(0, header->length());
  const std::vector<model::LineBox> lines = doc->layoutFor(header).linesOfPage(1);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<model::LineBox::Unit>& units = lines[0].units;
  const auto xOf = [&](int pos) {
    const auto it = std::find_if(units.begin(), units.end(),
                                 [&](const model::LineBox::Unit& u) { return u.pos == pos; });
    return it == units.end() ? -1.0 : it->x;
  };
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print_->pdf());
  const QStringList& pieces = template_paper::kHeaderPieces;
  const struct {
    QString piece;
    bool start;  // compared by where it starts, else by where it ends
    double expected;
  } cases[] = {{pieces[0], true, 72}, {pieces[1], true, 0}, {pieces[2], false, 595.3 - 72}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece.toStdString() + (c.start ? " start" : " end"));
    const int first = int(text.indexOf(c.piece));
    ASSERT_GE(first, 0);
    const double ours = xOf(c.start ? first : first + int(c.piece.size()));
    const std::optional<double> theirs = printedEdge(words, c.piece, c.start);
    ASSERT_TRUE(theirs);
    EXPECT_NEAR(ours, *theirs, 3);
    if (c.expected > 0) {
      EXPECT_NEAR(ours, c.expected, 1);
    }
  }
  // The notice is centred on the middle of the margins.
  const int notice = int(text.indexOf(pieces[1]));
  EXPECT_NEAR((xOf(notice) + xOf(notice + int(pieces[1].size()))) / 2, 595.3 / 2, 1);
}

// The cell whose text runs down reads top to bottom where the other program prints it, each
// character upright below the one before, at the cell's right; the one whose text runs up reads
// bottom to top, at the cell's left; the row is as tall as the file sets it.
TEST_F(TemplatePaperPeerTest, VerticalCellsReadDownAndUp) {
  const auto doc = opened();
  const std::shared_ptr<model::Story> story = doc->mainStory();
  const QString text = story->text(0, story->length());
  const std::vector<model::LineBox> lines = doc->layoutFor(story).linesOfPage(1);
  const std::vector<model::CellBox> cells = doc->layoutFor(story).cellsOfPage(1);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_NEAR(cells[0].rect.height(), 50, 0.5);
  // Where each character of `cellText` is drawn on the page: its start along the line, turned.
  const auto drawnAt = [&](const QString& cellText) {
    std::vector<QPointF> out;
    const int first = int(text.indexOf(cellText));
    for (const model::LineBox& l : lines) {
      for (const model::LineBox::Unit& u : l.units) {
        if (u.pos < first || u.pos >= first + cellText.size()) continue;
        out.push_back(l.turn ? l.turn->map(QPointF(u.x, l.baseline)) : QPointF(u.x, l.baseline));
      }
    }
    return out;
  };
  const std::vector<QPointF> down = drawnAt(template_paper::kDownCell);
  ASSERT_EQ(down.size(), 3u);
  for (size_t k = 1; k < down.size(); ++k) {
    EXPECT_NEAR(down[k].x(), down[0].x(), 0.01);
    EXPECT_NEAR(down[k].y() - down[k - 1].y(), 10.5, 0.5);  // a character's height below
  }
  EXPECT_GT(down[0].x(), cells[0].rect.center().x());
  EXPECT_LT(down[0].x(), cells[0].rect.right());
  EXPECT_NEAR(down[0].y(), cells[0].rect.top(), 1);
  const std::vector<QPointF> up = drawnAt(template_paper::kUpCell);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_LT(up[1].y(), up[0].y() - 10);
  EXPECT_LT(up[0].x(), cells[1].rect.center().x());
  EXPECT_NEAR(up[0].y(), cells[1].rect.bottom(), 1);

  // The other program prints the one reading down as words going down the cell, and the one
  // reading up as a word taller than it is wide.
  std::vector<peer::PdfWord> downWords;
  for (const peer::PdfWord& w : peer::wordsOfFirstPage(print_->pdf())) {
    if (cells[0].rect.contains(w.box.center())) downWords.push_back(w);
    if (w.text == template_paper::kUpCell) {
      EXPECT_GT(w.box.height(), w.box.width());
    }
  }
  std::stable_sort(downWords.begin(), downWords.end(),
                   [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
  QString read;
  for (const peer::PdfWord& w : downWords) read += w.text;
  EXPECT_EQ(read, template_paper::kDownCell);
}

// The page's ink lies where the other program's does, either way, at the resolution a page is
// looked at, over all but what that program draws otherwise than the file's maker: it numbers
// no LISTNUM field, fits no text to a width, draws the cell reading top to bottom with its
// characters one over another, and crosses a checked box in grey. Those are blanked on both
// pictures, each over the line it stands in.
TEST_F(TemplatePaperPeerTest, PageInkAgreesWithTheOtherProgramsPrint) {
  constexpr int kDpi = 72;
  const auto doc = opened();
  const std::shared_ptr<model::Story> story = doc->mainStory();
  const QString text = story->text(0, story->length());
  const std::vector<model::LineBox> lines = doc->layoutFor(story).linesOfPage(1);
  // The line holding story position `pos`, and where along it that character starts.
  const auto at = [&](int pos) -> std::pair<const model::LineBox*, double> {
    for (const model::LineBox& l : lines) {
      for (const model::LineBox::Unit& u : l.units) {
        if (u.pos == pos) return {&l, u.x};
      }
    }
    return {nullptr, 0};
  };
  std::vector<QRectF> masks;
  // From the line's start to where `after` begins: a LISTNUM field's number and the tab after it.
  for (const QString& after : {u"写出化学方程式"_s, u"计算反应的焓变"_s}) {
    const auto [line, x] = at(int(text.indexOf(after)));
    ASSERT_TRUE(line) << after.toStdString();
    masks.push_back(QRectF(line->areaLeft, line->top, x - line->areaLeft, line->height));
  }
  // The fitted name, to its line's end.
  const auto [name, nameX] = at(int(text.indexOf(u"张三"_s)));
  ASSERT_TRUE(name);
  masks.push_back(QRectF(nameX, name->top, name->areaRight - nameX, name->height));
  // The checked box: the field's result, up to the next character.
  const int checked = int(text.indexOf(u"已核对"_s)) + 3;
  const auto [box, boxX] = at(checked);
  ASSERT_TRUE(box);
  double nextX = boxX;
  for (const model::LineBox::Unit& u : box->units) {
    if (u.pos > checked && u.x > boxX) {
      nextX = u.x;
      break;
    }
  }
  masks.push_back(QRectF(boxX, box->top, nextX - boxX, box->height));
  // Inside the cell reading down, its borders still compared.
  const std::vector<model::CellBox> cells = doc->layoutFor(story).cellsOfPage(1);
  ASSERT_FALSE(cells.empty());
  masks.push_back(cells[0].rect.adjusted(1, 1, -1, -1));

  const auto blank = [&](QImage image) {
    QPainter p(&image);
    p.scale(kDpi / 72.0, kDpi / 72.0);
    for (const QRectF& m : masks) p.fillRect(m, Qt::white);
    return image;
  };
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  ours.save(print_->picture(u"template_ours-%1"_s.arg(kDpi)));
  const QImage theirs = print_->theirPage(1, kDpi);
  ASSERT_FALSE(theirs.isNull());
  EXPECT_GE(model::inkCoveredBy(blank(ours), blank(theirs)), 0.85);
  EXPECT_GE(model::inkCoveredBy(blank(theirs), blank(ours)), 0.85);
}

}  // namespace
}  // namespace word
