/*
 * Tests snapping and the choice of the next reference with worked numbers in points. The table of
 * cases shares one reference box, whose right edge is at 110 and bottom at 120; further tests
 * cover fractions, no reference and a box at the page corner. The last two feed each
 * referenceAfter result into the next call, as a run of placements would.
 */
#include "drop/text_box_drop_attach.h"

#include <gtest/gtest.h>

namespace drop {
namespace {

// The previous box of the worked examples: top 100, left 50, 60 wide, 20 high.
SnapReference previousBox() { return {true, {100, 50, 60, 20}, false}; }

// An empty `top` or `left` means that this coordinate must not snap.
struct AttachCase {
  const char* what;
  SnapMode mode;
  BoxPlace placed;  // top, left, width, height
  std::optional<double> top;
  std::optional<double> left;
};

TEST(AttachBox, SnapsToTheReferenceFirstMatchFirst) {
  // With range 5, top 102 lies in 95 to 105 and snaps to 100; left 113 misses 50 and 20 but lies
  // in 105 to 115, so it snaps to 110. In the last case 105.9 counts as 105 and snaps, while 44.5
  // counts as 44 and misses 45.
  const AttachCase cases[] = {
      {"aligned top, to the right", SnapMode::Default, {102, 113, 30, 20}, 100, 110},
      {"stacked above", SnapMode::Default, {78, 200, 30, 20}, 79.65, std::nullopt},
      {"left alignment wins over placing it before",
       SnapMode::Default,
       {300, 47, 60, 20},
       std::nullopt,
       50},
      {"stacked below", SnapMode::Default, {123, 300, 30, 20}, 120, std::nullopt},
      {"before the reference, default gap",
       SnapMode::Default,
       {300, 22, 30, 20},
       std::nullopt,
       50 - 30 - 0.3},
      {"before the reference, centre gap",
       SnapMode::Centre,
       {300, 22, 30, 20},
       std::nullopt,
       50 - 30 - 0.25},
      {"range edges count", SnapMode::Default, {105, 45, 30, 20}, 100, 50},
      {"just out of range", SnapMode::Default, {106, 116, 30, 20}, std::nullopt, std::nullopt},
      // Whole points of the new box: 105.9 counts as 105.
      {"fractions of the new box are dropped",
       SnapMode::Default,
       {105.9, 44.5, 30, 20},
       100,
       std::nullopt},
  };
  for (const AttachCase& c : cases) {
    const Snap snap = attachBox(previousBox(), c.mode, 5, c.placed);
    EXPECT_EQ(snap.top, c.top) << c.what;
    // Ends the test on a mismatch, so that the optional is read below only when it holds a value.
    ASSERT_EQ(snap.left.has_value(), c.left.has_value()) << c.what;
    if (c.left) {
      EXPECT_DOUBLE_EQ(*snap.left, *c.left) << c.what;
    }
  }
}

TEST(AttachBox, ComparesWithWholePointsOfTheReferenceButSnapsToItsExactPlace) {
  // Range 2 around the whole point 100 begins at 98, so 98 snaps; around 100.7 it would begin at
  // 98.7 and miss.
  const SnapReference reference{true, {100.7, 50.6, 60, 20}, false};
  const Snap snap = attachBox(reference, SnapMode::Default, 2, {98, 48, 30, 20});
  EXPECT_EQ(snap.top, 100.7);
  EXPECT_EQ(snap.left, 50.6);
}

TEST(AttachBox, NothingSnapsWithoutAReferenceBox) {
  // Placed where an empty rectangle at the page corner would catch it.
  for (const SnapMode mode : {SnapMode::Default, SnapMode::Centre}) {
    // Top 2 is within 5 of 0 and left -20 is exactly one box width before 0, so only `present`
    // being false prevents a snap.
    const Snap snap = attachBox(SnapReference{}, mode, 5, {2, -20, 20, 20});
    EXPECT_FALSE(snap.top.has_value());
    EXPECT_FALSE(snap.left.has_value());
  }
}

TEST(AttachBox, AReferenceBoxAtTheTopOfThePageAttaches) {
  const SnapReference atTop{true, {0, 0, 80, 18}, true};
  for (const SnapMode mode : {SnapMode::Default, SnapMode::Centre}) {
    // Left 82 is within 5 of the right edge at 80.
    const Snap snap = attachBox(atTop, mode, 5, {3, 82, 40, 18});
    EXPECT_EQ(snap.top, 0);
    EXPECT_EQ(snap.left, 80);
  }
}

TEST(ReferenceAfter, DefaultAttachingMovesOnToEachPlacedBox) {
  SnapReference reference;
  reference = referenceAfter(reference, SnapMode::Default, {10, 20, 30, 40});
  EXPECT_TRUE(reference.present);
  EXPECT_FALSE(reference.fixed);
  reference = referenceAfter(reference, SnapMode::Default, {50, 60, 70, 80});
  EXPECT_EQ(reference.box.top, 50);
  EXPECT_EQ(reference.box.left, 60);
  EXPECT_EQ(reference.box.width, 70);
  EXPECT_EQ(reference.box.height, 80);
}

TEST(ReferenceAfter, CentreAttachingKeepsItsFirstBox) {
  SnapReference reference;
  reference = referenceAfter(reference, SnapMode::Centre, {10, 20, 30, 40});
  EXPECT_TRUE(reference.present);
  EXPECT_TRUE(reference.fixed);
  reference = referenceAfter(reference, SnapMode::Centre, {50, 60, 70, 80});
  EXPECT_EQ(reference.box.top, 10);
  EXPECT_EQ(reference.box.left, 20);
  // Boxes around a fixed reference keep attaching to it.
  const Snap snap = attachBox(reference, SnapMode::Centre, 5, {52, 52, 20, 20});
  EXPECT_EQ(snap.top, 50);
  EXPECT_EQ(snap.left, 50);
}

}  // namespace
}  // namespace drop
