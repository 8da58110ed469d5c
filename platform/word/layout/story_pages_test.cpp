// The layout of a bare story with fixed metrics, built from the text layer alone: a fault in
// breaking lines or pages shows here, not only in a paper's test through the whole word processor.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/word/layout/layout.h"
#include "platform/word/text/story.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {
namespace {

// With fixed metrics at 10.5 pt a line of the default frame holds 39 full-width characters
// (415.3 pt) and a page 44 lines of 15.75 pt (697.9 pt).
constexpr int kLineChars = 39;
constexpr int kPageLines = 44;

QString han(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(0x4E00 + i % 500);
  return s;
}

struct LaidStory {
  std::shared_ptr<Story> story = std::make_shared<Story>(std::make_shared<StoryContext>());
  double tabStop = 21;
  Layout layout{story, [] { return LayoutFrame{}; }, std::make_shared<FixedMeasurer>(), &tabStop};

  explicit LaidStory(const QString& text) { story->insert(0, text, FormatTable::kDefault); }
  void edit(int paragraph, const std::function<void(ParagraphFormat&)>& change) {
    const int at = story->paragraphStartByIndex(paragraph);
    story->editParagraphs(at, at + 1, change);
  }
  int pageOf(int paragraph) { return layout.place(story->paragraphStartByIndex(paragraph)).page; }
};

TEST(StoryPagesTest, LinesBreakWhereTheirCharactersNoLongerFit) {
  struct Case {
    int chars;
    int lines;
  };
  for (const Case c : {Case{1, 1}, {kLineChars, 1}, {kLineChars + 1, 2}, {100, 3}}) {
    LaidStory s(han(c.chars));
    const std::vector<LineBox> lines = s.layout.linesOfPage(1);
    ASSERT_EQ(int(lines.size()), c.lines) << c.chars;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_EQ(lines[i].end - lines[i].start, kLineChars) << c.chars << " line " << i;
      EXPECT_EQ(lines[i + 1].start, lines[i].end);
      EXPECT_DOUBLE_EQ(lines[i + 1].top - lines[i].top, 15.75);
    }
    EXPECT_EQ(s.layout.place(c.chars).line, c.lines) << c.chars;
  }
}

TEST(StoryPagesTest, PagesHoldTheirLinesAndAnEditMovesOnlyWhatFollowsIt) {
  QString text;
  for (int i = 0; i < kPageLines + 1; ++i) text += QStringLiteral("行\r");
  LaidStory s(text);
  EXPECT_EQ(s.layout.pageCount(), 2);
  EXPECT_EQ(s.pageOf(kPageLines - 1), 1);
  EXPECT_EQ(s.pageOf(kPageLines), 2);
  EXPECT_EQ(s.layout.place(s.story->paragraphStartByIndex(kPageLines)).line, 1);

  // A line taken out of page 1 brings the first of page 2 back to it.
  s.story->remove(0, 2);
  EXPECT_EQ(s.layout.pageCount(), 2) << "the story's final empty paragraph";
  EXPECT_EQ(s.pageOf(kPageLines - 1), 1);
  s.story->insert(0, han(kLineChars * 2), FormatTable::kDefault);
  EXPECT_EQ(s.pageOf(kPageLines - 2), 2);
}

TEST(StoryPagesTest, ABreakBeforeAndWidowControlMoveParagraphsToTheNextPage) {
  // Page 1 full but one line, then a paragraph of three lines.
  QString text;
  for (int i = 0; i < kPageLines - 1; ++i) text += QStringLiteral("行\r");
  text += han(kLineChars * 2 + 1);
  LaidStory s(text);
  const int last = kPageLines - 1;
  // Its first line alone at the foot of page 1 would be an orphan: the whole paragraph goes on.
  EXPECT_EQ(s.pageOf(last), 2);
  s.edit(last, [](ParagraphFormat& f) { f.widowControl = false; });
  EXPECT_EQ(s.pageOf(last), 1);

  s.edit(1, [](ParagraphFormat& f) { f.pageBreakBefore = true; });
  EXPECT_EQ(s.pageOf(0), 1);
  EXPECT_EQ(s.pageOf(1), 2);
  EXPECT_EQ(s.layout.place(s.story->paragraphStartByIndex(1)).line, 1);
}

}  // namespace
}  // namespace word::model
