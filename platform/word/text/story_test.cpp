#include "platform/word/text/story.h"

#include <gtest/gtest.h>

namespace word::model {
namespace {

std::shared_ptr<Story> storyWith(const QString& text) {
  auto story = std::make_shared<Story>(std::make_shared<StoryContext>());
  story->insert(0, text, FormatTable::kDefault);
  return story;
}

TEST(StoryTest, NewStoryIsOneEmptyParagraph) {
  Story story(std::make_shared<StoryContext>());
  EXPECT_EQ(story.length(), 1);
  EXPECT_EQ(story.text(0, 1), QStringLiteral("\r"));
  EXPECT_EQ(story.paragraphCount(), 1);
}

TEST(StoryTest, LineBreaksOfAnyKindBecomeOneParagraphMark) {
  auto story = storyWith(QStringLiteral("a\r\nb\nc\rd"));
  EXPECT_EQ(story->text(0, story->length()), QStringLiteral("a\rb\rc\rd\r"));
  EXPECT_EQ(story->paragraphCount(), 4);
  EXPECT_EQ(story->paragraphStartByIndex(2), 4);
  EXPECT_EQ(story->paragraphStart(5), 4);
  EXPECT_EQ(story->paragraphEnd(4), 6);
}

TEST(StoryTest, TheFinalParagraphMarkIsNeverRemoved) {
  auto story = storyWith(QStringLiteral("abc"));
  story->remove(0, story->length());
  EXPECT_EQ(story->length(), 1);
  EXPECT_EQ(story->charAt(0), kParagraphMark);
}

// Caches kept by a story's address and stamp (list numbers) must not take a later story, made
// where a closed one stood and edited alike, for the closed one.
TEST(StoryTest, StoriesEditedAlikeNeverShareAStamp) {
  const auto first = storyWith(QStringLiteral("1．题"));
  const auto second = storyWith(QStringLiteral("1．题"));
  EXPECT_NE(first->edits(), second->edits());
  const std::uint64_t before = first->edits();
  first->insert(0, QStringLiteral("a"), FormatTable::kDefault);
  EXPECT_NE(first->edits(), before);
}

// Pictures lay a text box out for a moment; the story must not keep what
// their layouts left behind, edit after edit.
TEST(StoryTest, ListenersGoWithTheirOwners) {
  auto story = storyWith(QStringLiteral("abc"));
  auto held = std::make_shared<int>(0);  // what a listener keeps alive
  int heard = 0;
  int heardForever = 0;
  story->addListener([&heardForever](const StoryEdit&) { ++heardForever; });
  for (int i = 0; i < 3; ++i) {
    auto owner = std::make_shared<int>(0);
    story->addListener([held, &heard](const StoryEdit&) { ++heard; }, owner);
    story->insert(0, QStringLiteral("x"), FormatTable::kDefault);
  }
  EXPECT_EQ(heard, 3);
  story->insert(0, QStringLiteral("y"), FormatTable::kDefault);
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(heardForever, 4);
  EXPECT_EQ(held.use_count(), 1);  // every owned listener is gone
}

TEST(StoryTest, ParagraphIndexFollowsEdits) {
  auto story = storyWith(QStringLiteral("one\rtwo\rthree"));
  EXPECT_EQ(story->paragraphIndexAt(9), 2);
  story->remove(3, 4);  // join "one" and "two"
  EXPECT_EQ(story->paragraphCount(), 2);
  EXPECT_EQ(story->paragraphIndexAt(8), 1);
  story->insert(0, u"zero\r", FormatTable::kDefault);
  EXPECT_EQ(story->paragraphIndexAt(8), 1);
  EXPECT_EQ(story->paragraphStartByIndex(1), 5);
}

// Looked for from any paragraph, before or after the one that holds it, in a story of paragraphs
// of many lengths (empty ones among them), a position is found where it is found from the start.
TEST(StoryTest, AParagraphLookedForFromAnotherIsTheSame) {
  QString text;
  for (int k = 0; k < 40; ++k) text += QString(k % 7, u'x') + u'\r';
  auto story = storyWith(text);
  ASSERT_EQ(story->paragraphCount(), 41);
  for (int pos = 0; pos < story->length() + 2; ++pos) {
    for (int from = -1; from <= story->paragraphCount(); ++from) {
      ASSERT_EQ(story->paragraphIndexAt(pos, from), story->paragraphIndexAt(pos))
          << "at " << pos << " from " << from;
    }
  }
}

struct AnchorCase {
  const char* name;
  int start, end;
  bool insert;    // else remove
  int at, count;  // insert `count` characters at `at`, or remove [at, at + count)
  int wantStart, wantEnd;
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, FollowsTheEdit) {
  const AnchorCase& c = GetParam();
  auto story = storyWith(QStringLiteral("0123456789"));
  TextAnchor anchor(story, c.start, c.end);
  if (c.insert) {
    story->insert(c.at, QString(c.count, u'x'), FormatTable::kDefault);
  } else {
    story->remove(c.at, c.at + c.count);
  }
  EXPECT_EQ(anchor.start(), c.wantStart);
  EXPECT_EQ(anchor.end(), c.wantEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, AnchorTest,
    ::testing::Values(AnchorCase{"InsertBefore", 4, 6, true, 1, 2, 6, 8},
                      AnchorCase{"InsertAtStartStaysOut", 4, 6, true, 4, 2, 6, 8},
                      AnchorCase{"InsertInsideWidens", 4, 6, true, 5, 2, 4, 8},
                      AnchorCase{"InsertAtEndStaysOut", 4, 6, true, 6, 2, 4, 6},
                      AnchorCase{"InsertAfter", 4, 6, true, 8, 2, 4, 6},
                      AnchorCase{"InsertAtCollapsedGoesAfterIt", 5, 5, true, 5, 3, 5, 5},
                      AnchorCase{"RemoveBefore", 4, 6, false, 0, 2, 2, 4},
                      AnchorCase{"RemoveOverlappingStart", 4, 6, false, 3, 2, 3, 4},
                      AnchorCase{"RemoveAll", 4, 6, false, 2, 6, 2, 2},
                      AnchorCase{"RemoveInside", 3, 8, false, 4, 2, 3, 6},
                      AnchorCase{"RemoveAfter", 4, 6, false, 7, 2, 4, 6}),
    [](const auto& info) { return info.param.name; });

TEST(StoryTest, EditFormatInternsEqualFormats) {
  auto story = storyWith(QStringLiteral("abcd"));
  story->editFormat(1, 3, [](CharFormat& f) { f.bold = true; });
  EXPECT_EQ(story->formatIdAt(1), story->formatIdAt(2));
  EXPECT_NE(story->formatIdAt(0), story->formatIdAt(1));
  EXPECT_TRUE(story->formatAt(2).bold);
  story->editFormat(0, 4, [](CharFormat& f) { f.bold = true; });
  EXPECT_EQ(story->formatIdAt(0), story->formatIdAt(1));
}

TEST(StoryTest, InsertionFormatComesFromTheCharacterBeforeWithinTheParagraph) {
  auto story = storyWith(QStringLiteral("ab\rcd"));
  story->editFormat(1, 2, [](CharFormat& f) { f.italic = true; });
  story->editFormat(3, 4, [](CharFormat& f) { f.bold = true; });
  EXPECT_TRUE(story->formats().at(story->insertionFormat(2)).italic);   // after "b"
  EXPECT_TRUE(story->formats().at(story->insertionFormat(3)).bold);     // paragraph start: "c"
  EXPECT_FALSE(story->formats().at(story->insertionFormat(1)).italic);  // after "a"
}

}  // namespace
}  // namespace word::model
