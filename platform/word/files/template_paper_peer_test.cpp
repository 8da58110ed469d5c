// A paper template laid out and drawn here and printed by another word processor from the same
// file: the header's pieces where its position tabs put them, and the cells whose text runs down
// and up read so.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/pdf_pages.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/template_paper_files.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

class TemplatePaperPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
    dir_ = new QTemporaryDir;
    template_paper::writePaper(paper());
    pdf_ = new QString(engine::convertToPdf(paper(), dir_->path()));
  }
  static void TearDownTestSuite() {
    delete pdf_;
    pdf_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "soffice is not installed: it prints the paper";
  }

  static QString paper() { return dir_->filePath(u"template.docx"_s); }
  // The paper as the word processor opens it, measured as its window measures.
  static std::shared_ptr<model::Document> opened() {
    installFontSubstitutes();
    auto doc = docx::openDocx(paper(), model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }
  // Where the other program prints `piece`: the left of the word its first character begins,
  // or the right of the word its last character ends; nullopt when it prints none such.
  static std::optional<double> printedEdge(const std::vector<engine::PdfWord>& words,
                                           const QString& piece, bool start) {
    for (const engine::PdfWord& w : words) {
      if (start && w.text.startsWith(piece.front())) return w.box.left();
      if (!start && w.text.endsWith(piece.back())) return w.box.right();
    }
    return std::nullopt;
  }

  static QTemporaryDir* dir_;
  static QString* pdf_;
};

QTemporaryDir* TemplatePaperPeerTest::dir_ = nullptr;
QString* TemplatePaperPeerTest::pdf_ = nullptr;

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
  const std::vector<engine::PdfWord> words = engine::wordsOfFirstPage(*pdf_);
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
  std::vector<engine::PdfWord> downWords;
  for (const engine::PdfWord& w : engine::wordsOfFirstPage(*pdf_)) {
    if (cells[0].rect.contains(w.box.center())) downWords.push_back(w);
    if (w.text == template_paper::kUpCell) {
      EXPECT_GT(w.box.height(), w.box.width());
    }
  }
  std::stable_sort(downWords.begin(), downWords.end(),
                   [](const auto& a, const auto& b) { return a.box.top() < b.box.top(); });
  QString read;
  for (const engine::PdfWord& w : downWords) read += w.text;
  EXPECT_EQ(read, template_paper::kDownCell);
}

}  // namespace
}  // namespace word
