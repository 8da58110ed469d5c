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

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/printed_papers.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

using printed_papers::columnAt;
using printed_papers::Spot;

struct ColumnPapers {
  static const std::map<QString, column_paper::Paper>& all() {
    static const std::map<QString, column_paper::Paper> papers = {
        {u"a3"_s, column_paper::a3Paper(false)},
        {u"a3widows"_s, column_paper::a3Paper(false, true)},
        {u"titled"_s, column_paper::a3Paper(true)},
        {u"three"_s, column_paper::threeColumnPaper()},
    };
    return papers;
  }
};

class ColumnPaperLayoutTest : public printed_papers::PrintedPaperTest<ColumnPapers> {
 protected:
  static const std::map<QString, column_paper::Paper>& papers() { return ColumnPapers::all(); }
};

TEST_F(ColumnPaperLayoutTest, EveryParagraphStandsWhereTheOtherProgramPrintsIt) {
  for (const auto& [name, paper] : papers()) {
    SCOPED_TRACE(name.toStdString());
    const auto doc = opened(name);
    const auto laid = printed_papers::laidOut(doc, paper.keys);
    const auto printed = printed_papers::printed(path(name, u"pdf"_s), paper.keys);
    EXPECT_EQ(model::DocumentRenderer(doc).pageCount(),
              printed_papers::printedPages(path(name, u"pdf"_s)));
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
  for (const auto& [name, paper] : papers()) {
    SCOPED_TRACE(name.toStdString());
    expectInkOfPrint(name);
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
    peer::run(u"pdftoppm"_s,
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
