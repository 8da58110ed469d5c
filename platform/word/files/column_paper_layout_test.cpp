// Exam papers in columns as Word saves them, laid out here and printed by another word processor
// that lays out columns as Word does: every paragraph on the same page, in the same column, at
// the same place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "engine/pdf_pages.h"
#include "platform/word/files/column_paper_files.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/test_document.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// Where a paragraph's first word stands: its page, column (0-based, of its section's columns as
// the file gives them), its left edge and its baseline, points from the page's corner.
struct Spot {
  int page = 0;
  int column = 0;
  double x = 0;
  double baseline = 0;
};

// How many characters of a key find its paragraph.
constexpr int kTag = 6;

class ColumnPaperLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
    dir_ = new QTemporaryDir;
    QStringList args{u"-env:UserInstallation=file://"_s + dir_->filePath(u"profile"_s),
                     u"--headless"_s,
                     u"--convert-to"_s,
                     u"pdf"_s,
                     u"--outdir"_s,
                     dir_->path()};
    for (const auto& [name, paper] : papers()) {
      column_paper::writePaper(path(name), paper.body, paper.picture);
      args << path(name);
    }
    {
      const column_paper::PeerFontSubstitutes fonts;
      engine::run(u"soffice"_s, args);
    }
    // Set WORDHOST_SCREENSHOT_DIR to keep the papers and their print.
    if (const QString shots = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !shots.isEmpty()) {
      for (const auto& [name, paper] : papers()) {
        for (const QString& extension : {u"docx"_s, u"pdf"_s}) {
          QFile::remove(QDir(shots).filePath(name + u'.' + extension));
          QFile::copy(path(name, extension), QDir(shots).filePath(name + u'.' + extension));
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "soffice is not installed: it prints the papers";
  }

  static QString path(const QString& name, const QString& extension = u"docx"_s) {
    return dir_->filePath(name + u'.' + extension);
  }
  static const std::map<QString, column_paper::Paper>& papers() {
    static const std::map<QString, column_paper::Paper> all = {
        {u"a3"_s, column_paper::a3Paper(false)},
        {u"titled"_s, column_paper::a3Paper(true)},
        {u"three"_s, column_paper::threeColumnPaper()},
    };
    return all;
  }
  static std::shared_ptr<model::Document> opened(const QString& name) {
    installFontSubstitutes();
    auto doc = docx::openDocx(path(name), model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }

  // The column of `section` that `x` stands in, or nearest to.
  static int columnAt(const model::LayoutFrame& section, double x) {
    int best = 0;
    double nearest = 1e9;
    for (int c = 0; c < model::columnCount(section); ++c) {
      const model::Span at = model::columnPlace(section, c);
      const double away = std::max({section.left + at.left - x, x - section.left - at.right, 0.0});
      if (away < nearest) {
        nearest = away;
        best = c;
      }
    }
    return best;
  }

  // Where our layout puts each key's paragraph, and the frame of its section.
  static std::map<QString, std::pair<Spot, model::LayoutFrame>> ours(
      const std::shared_ptr<model::Document>& doc, const QStringList& keys) {
    std::map<QString, std::pair<Spot, model::LayoutFrame>> out;
    const model::Story& story = *doc->mainStory();
    model::Layout& layout = doc->layoutFor(doc->mainStory());
    int p = 0;
    for (const QString& key : keys) {
      for (; p < story.paragraphCount(); ++p) {
        const int start = story.paragraphStartByIndex(p);
        // A drawing, a section's end or a column break may stand before the text.
        int first = start;
        while (first < story.markPosition(p) && story.charAt(first) < u' ') ++first;
        if (story.text(first, std::min(story.markPosition(p), first + int(key.size()))) != key)
          continue;
        const model::Place place = layout.place(first);
        double baseline = place.y;
        for (const model::LineBox& l : layout.linesOfPage(place.page, place.y, place.y)) {
          if (l.start <= first && first < l.end) baseline = l.baseline;
        }
        model::LayoutFrame section = model::sectionFrame(doc->pageSetup, 0);
        for (int q = p; q < story.paragraphCount() - 1; ++q) {
          if (const model::InlineObject* end = doc->sectionEnd(q)) {
            section = model::sectionFrame(*end->section, 0);
            break;
          }
        }
        out[key] = {{place.page, columnAt(section, place.x), place.x, baseline}, section};
        ++p;
        break;
      }
    }
    return out;
  }

  // Where the other program prints each key's paragraph: its first word beginning as the key does.
  static std::map<QString, Spot> theirs(const QString& name, const QStringList& keys) {
    std::map<QString, Spot> out;
    const column_paper::PrintedFaces faces = column_paper::printedFaces(path(name, u"pdf"_s));
    const auto pages = engine::wordsOfPages(path(name, u"pdf"_s));
    for (const QString& key : keys) {
      const QString tag = key.left(kTag);
      for (size_t page = 0; page < pages.size() && !out.count(key); ++page) {
        for (const engine::PdfWord& w : pages[page]) {
          if (w.text.startsWith(tag) || (tag.startsWith(w.text) && w.text.size() >= 2 &&
                                         tag.size() <= int(w.text.size()) + 1)) {
            double above = 0;
            for (const QChar c : w.text)
              above = std::max(above, c.unicode() < 0x2000 ? faces.latin : faces.song);
            out[key] = {int(page) + 1, 0, w.box.left(), w.box.top() + above};
            break;
          }
        }
      }
    }
    return out;
  }
  static int theirPages(const QString& name) {
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s)
                                          .match(engine::run(u"pdfinfo"_s, {path(name, u"pdf"_s)}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  static QTemporaryDir* dir_;
};

QTemporaryDir* ColumnPaperLayoutTest::dir_ = nullptr;

TEST_F(ColumnPaperLayoutTest, EveryParagraphStandsWhereTheOtherProgramPrintsIt) {
  for (const auto& [name, paper] : papers()) {
    SCOPED_TRACE(name.toStdString());
    const auto doc = opened(name);
    const auto laid = ours(doc, paper.keys);
    const auto printed = theirs(name, paper.keys);
    EXPECT_EQ(model::DocumentRenderer(doc).pageCount(), theirPages(name));
    for (const QString& key : paper.keys) {
      SCOPED_TRACE(key.toStdString());
      ASSERT_TRUE(laid.count(key)) << "not laid out";
      ASSERT_TRUE(printed.count(key)) << "not printed";
      const auto& [our, section] = laid.at(key);
      Spot their = printed.at(key);
      their.column = columnAt(section, their.x);
      EXPECT_EQ(our.page, their.page);
      EXPECT_EQ(our.column, their.column);
      EXPECT_NEAR(our.x, their.x, 2);
      EXPECT_NEAR(our.baseline, their.baseline, 2);
    }
  }
}

// Each page painted as the window and the page pictures paint it has the ink the other program
// prints, both ways: text in its columns, the line between them, the table, the picture and the
// sealing strip.
TEST_F(ColumnPaperLayoutTest, PagePicturesHaveTheInkOfThePrintedPages) {
  constexpr int kDpi = 96;
  const QString shots = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  for (const auto& [name, paper] : papers()) {
    SCOPED_TRACE(name.toStdString());
    model::DocumentRenderer renderer(opened(name));
    const QString stem = dir_->filePath(name + u"-page"_s);
    engine::run(u"pdftoppm"_s,
                {u"-r"_s, QString::number(kDpi), u"-gray"_s, path(name, u"pdf"_s), stem});
    for (int page = 1; page <= renderer.pageCount(); ++page) {
      SCOPED_TRACE(page);
      const QImage printed(stem + u"-%1.pgm"_s.arg(page));
      ASSERT_FALSE(printed.isNull());
      const QImage painted = renderer.pagePicture(page, kDpi / 72.0, false);
      if (!shots.isEmpty()) {
        painted.save(QDir(shots).filePath(u"%1-%2-ours.png"_s.arg(name).arg(page)));
        printed.save(QDir(shots).filePath(u"%1-%2-printed.png"_s.arg(name).arg(page)));
      }
      EXPECT_GE(model::inkCoveredBy(painted, printed), 0.85);
      EXPECT_GE(model::inkCoveredBy(printed, painted), 0.85);
    }
  }
}

// The line between two columns stands where the other program prints it: across, in the middle
// of the room between them, and down, from the top of the columns to the foot of their lowest
// text, or of the page's text where the columns go on to the next page. Only the papers of two
// columns ask for one, and their first pages have text in both.
TEST_F(ColumnPaperLayoutTest, TheLineBetweenColumnsStandsWhereTheOtherProgramPrintsIt) {
  constexpr int kDpi = 144;
  constexpr double kScale = kDpi / 72.0;
  for (const auto& [name, paper] : papers()) {
    SCOPED_TRACE(name.toStdString());
    const auto doc = opened(name);
    model::Layout& layout = doc->layoutFor(doc->mainStory());
    const QString stem = dir_->filePath(name + u"-rules"_s);
    engine::run(u"pdftoppm"_s,
                {u"-r"_s, QString::number(kDpi), u"-gray"_s, path(name, u"pdf"_s), stem});
    for (int page = 1; page <= model::DocumentRenderer(doc).pageCount(); ++page) {
      SCOPED_TRACE(page);
      const std::vector<QLineF> rules = layout.columnRulesOfPage(page);
      if (page == 1) {
        EXPECT_EQ(rules.empty(), name == u"three"_s);
      }
      const QImage printed(stem + u"-%1.pgm"_s.arg(page));
      ASSERT_FALSE(printed.isNull());
      for (const QLineF& rule : rules) {
        // The printed line: of the pixel columns near ours, the one with the longest unbroken
        // run of ink down it; across, the middle of its ink and its neighbours'.
        const int from = int((rule.x1() - 12) * kScale);
        const int to = int((rule.x1() + 12) * kScale);
        int column = -1;
        int top = 0;
        int longest = 0;
        for (int x = std::max(from, 0); x < std::min(to, printed.width()); ++x) {
          for (int y = 0, run = 0; y < printed.height(); ++y) {
            run = qGray(printed.pixel(x, y)) < 192 ? run + 1 : 0;
            if (run > longest) {
              longest = run;
              column = x;
              top = y - run + 1;
            }
          }
        }
        ASSERT_GE(column, 0) << "no line printed near x " << rule.x1();
        double ink = 0;
        double moment = 0;
        for (int x = column - 2; x <= column + 2; ++x) {
          const double dark = 255 - qGray(printed.pixel(x, top + longest / 2));
          ink += dark;
          moment += dark * (x + 0.5);
        }
        EXPECT_NEAR(rule.x1(), moment / ink / kScale, 1.5);
        EXPECT_NEAR(rule.y1(), top / kScale, 1.5);
        EXPECT_NEAR(rule.y2(), (top + longest) / kScale, 1.5);
      }
    }
  }
}

}  // namespace
}  // namespace word
