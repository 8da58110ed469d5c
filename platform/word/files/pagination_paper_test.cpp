// A paper with each of Word's rules for breaking pages at a page's foot, laid out here and printed
// by another word processor that breaks pages by the same rules: every paragraph on the same page
// at the same place, and as many pages.
#include <gtest/gtest.h>

#include <map>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pagination_paper_files.h"
#include "platform/word/testing/printed_papers.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

struct PaginationPapers {
  static const std::map<QString, column_paper::Paper>& all() {
    static const std::map<QString, column_paper::Paper> papers = {
        {u"pagination"_s, pagination_paper::paper()}};
    return papers;
  }
};

class PaginationPaperTest : public printed_papers::PrintedPaperTest<PaginationPapers> {
 protected:
  static const column_paper::Paper& paper() { return PaginationPapers::all().at(u"pagination"_s); }
};

TEST_F(PaginationPaperTest, EveryParagraphStandsWhereTheOtherProgramPrintsIt) {
  const auto doc = opened(u"pagination"_s);
  const auto laid = printed_papers::laidOut(doc, paper().keys);
  const QString pdf = path(u"pagination"_s, u"pdf"_s);
  const auto printed = printed_papers::printed(pdf, paper().keys);
  EXPECT_EQ(model::DocumentRenderer(doc).pageCount(), printed_papers::printedPages(pdf));
  for (const QString& key : paper().keys) {
    SCOPED_TRACE(key.toStdString());
    ASSERT_TRUE(laid.count(key)) << "not laid out";
    ASSERT_TRUE(printed.count(key)) << "not printed";
    const printed_papers::Spot& our = laid.at(key).first;
    const printed_papers::Spot& their = printed.at(key);
    EXPECT_EQ(our.page, their.page);
    EXPECT_NEAR(our.baseline, their.baseline, 2);
  }
}

// Each page has the ink the other program prints: the tables' lines where the pages cut them,
// the header rows drawn again.
TEST_F(PaginationPaperTest, PagePicturesHaveTheInkOfThePrintedPages) {
  expectInkOfPrint(u"pagination"_s);
}

// Each rule moves what it keeps to the page Word moves it to, whatever the other program does.
TEST_F(PaginationPaperTest, EachRuleMovesItsParagraphsOnAsWordDoes) {
  const auto doc = opened(u"pagination"_s);
  const auto laid = printed_papers::laidOut(doc, paper().keys);
  const struct {
    const char* key;
    int page;
  } cases[] = {
      {"ORPHAN", 2},  // its first line would stand alone at page 1's foot
      {"KEEPLINES", 4},
      {"HEADING", 5},  // kept with a question of three lines, which widow control
                       // keeps whole
      {"STEM", 5},
      {"BREAK", 6},
      {"PART", 7},
      {"NEWPAGE", 10},
      {"TITLE", 11},
      {"T1A", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(laid.count(QString::fromLatin1(c.key)));
    EXPECT_EQ(laid.at(QString::fromLatin1(c.key)).first.page, c.page);
  }
  // The paragraph whose last line would stand alone on page 3 leaves two lines there.
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const model::Story& story = *doc->mainStory();
  const int widow = int(story.text(0, story.length()).indexOf(u"WIDOW"_s));
  const int last = story.markPosition(story.paragraphIndexAt(widow));
  EXPECT_EQ(layout.place(widow).page, 2);
  EXPECT_EQ(layout.place(last).page, 3);
  EXPECT_EQ(layout.place(last).line, 2);
}

// On every page the table of forty rows goes on to, its header row stands again at the top, with
// its text, where the other program prints it.
TEST_F(PaginationPaperTest, TheHeaderRowStandsAtTheTopOfEveryPageTheTableReaches) {
  const auto doc = opened(u"pagination"_s);
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const auto laid = printed_papers::laidOut(doc, paper().keys);
  const int first = laid.at(u"HEAD1"_s).first.page;
  const int last = laid.at(u"R40A"_s).first.page;
  ASSERT_GT(last, first);
  const model::Story& story = *doc->mainStory();
  const int head = int(story.text(0, story.length()).indexOf(u"HEAD1"_s));
  const auto pages = peer::wordsOfPages(path(u"pagination"_s, u"pdf"_s));
  for (int page = first + 1; page <= last; ++page) {
    SCOPED_TRACE(page);
    const std::vector<model::LineBox> lines = layout.linesOfPage(page);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().start, head);
    EXPECT_NEAR(lines.front().top, layout.pageFrame(page).top, 1);
    const auto printed = std::find_if(pages[page - 1].begin(), pages[page - 1].end(),
                                      [](const peer::PdfWord& w) { return w.text == u"HEAD1"_s; });
    ASSERT_NE(printed, pages[page - 1].end());
    EXPECT_NEAR(lines.front().units.front().x, printed->box.left(), 2);
  }
}

// The cell merged down four rows goes on over the page's foot: its text stands down its rows on
// the first page, where the other program prints it, and its frame on each page is closed by a
// line where the page cuts it, with none between its rows.
TEST_F(PaginationPaperTest, AMergedCellGoesOnOverThePageFoot) {
  const auto doc = opened(u"pagination"_s);
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const auto laid = printed_papers::laidOut(doc, paper().keys);
  const int page = laid.at(u"MERGE1"_s).first.page;
  ASSERT_EQ(laid.at(u"M4B"_s).first.page, page + 1);
  // Below the first paragraph, beside the next row (whose line above it takes half a point).
  EXPECT_NEAR(laid.at(u"MERGE2"_s).first.baseline, laid.at(u"M3B"_s).first.baseline, 1);
  // The merged cell's parts on a page, top to bottom: the cells of the grid's first column
  // between the rows of M2 and M5.
  const auto parts = [&](int on) {
    const double from = on == page ? laid.at(u"M1B"_s).first.baseline : 0;
    const double to = on == page ? 1e9 : laid.at(u"M5B"_s).first.baseline;
    std::vector<model::CellBox> out;
    for (const model::CellBox& c : layout.cellsOfPage(on)) {
      if (c.rect.left() < layout.pageFrame(on).left + 10 && c.rect.top() >= from &&
          c.rect.top() < to)
        out.push_back(c);
    }
    return out;
  };
  const std::vector<model::CellBox> before = parts(page);
  const std::vector<model::CellBox> after = parts(page + 1);
  ASSERT_EQ(before.size(), 2u);  // the rows of M2 and M3
  ASSERT_EQ(after.size(), 2u);   // of M4 and M5
  EXPECT_GT(before.front().frame.top.width, 0);
  EXPECT_EQ(before.front().frame.bottom.width, 0);
  EXPECT_EQ(before.back().frame.top.width, 0);
  EXPECT_GT(before.back().frame.bottom.width, 0);  // the page cuts it
  EXPECT_GT(after.front().frame.top.width, 0);     // and it goes on
  EXPECT_EQ(after.front().frame.bottom.width, 0);
  EXPECT_EQ(after.back().frame.top.width, 0);
}

}  // namespace
}  // namespace word
