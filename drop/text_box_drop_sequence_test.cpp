/*
 * Checks the index arithmetic of the numbering sequence, forward with its wrap and backward to the
 * first item. `oneToNine` gives nine items plus the spare entry, so its valid indexes run from 0
 * to 9.
 */
#include "drop/text_box_drop_sequence.h"

#include <gtest/gtest.h>

namespace drop {
namespace {

QStringList oneToNine() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9", ""}; }

TEST(Sequence, PlacedBoxesWrapFromTheLastItemToTheFirst) {
  // The cursor starts on item 0; each box takes what the cursor shows.
  const QStringList items = oneToNine();
  int index = 0;
  QString shown = items[0];
  QStringList placed;
  for (int click = 0; click < 12; ++click) {
    placed << shown;
    const std::optional<SequenceItem> next = nextSequenceItem(items, index);
    ASSERT_TRUE(next.has_value());
    index = next->index;
    shown = next->text;
  }
  EXPECT_EQ(placed.join(','), "1,2,3,4,5,6,7,8,9,1,2,3");
  EXPECT_EQ(shown, "4");
  // Nine boxes bring the index to 9, which shows "1"; the tenth moves it to 1, not 0, and the
  // twelfth to 3.
  EXPECT_EQ(index, 3);
}

TEST(Sequence, TheLastIndexStandsForTheFirstItem) {
  const std::optional<SequenceItem> wrapped = nextSequenceItem(oneToNine(), 8);
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_EQ(wrapped->index, 9);
  EXPECT_EQ(wrapped->text, "1");
}

TEST(Sequence, EmptySequencesHaveNoItems) {
  EXPECT_FALSE(sequenceHasItems({}));
  EXPECT_FALSE(sequenceHasItems({""}));
  EXPECT_TRUE(sequenceHasItems({"A", ""}));
  // One item: every box takes it.
  const std::optional<SequenceItem> next = nextSequenceItem({"A", ""}, 1);
  // Index 1 is both the spare entry and the wrap target, so the index stays 1 and the text stays
  // "A".
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->text, "A");
}

TEST(Sequence, AnIndexOutsideTheListGivesNothing) {
  EXPECT_FALSE(nextSequenceItem(oneToNine(), 10).has_value());
  EXPECT_FALSE(nextSequenceItem(oneToNine(), -1).has_value());
  // Index 0 exists here, but it is the spare entry itself, and there is no item to follow it.
  EXPECT_FALSE(nextSequenceItem({""}, 0).has_value());
  EXPECT_FALSE(previousSequenceItem(oneToNine(), 10).has_value());
}

TEST(Sequence, SteppingBackStopsAtTheFirstItem) {
  const std::optional<SequenceItem> back = previousSequenceItem(oneToNine(), 3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->index, 2);
  EXPECT_EQ(back->text, "3");
  EXPECT_FALSE(previousSequenceItem(oneToNine(), 0).has_value());
}

}  // namespace
}  // namespace drop
