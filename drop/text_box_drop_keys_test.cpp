/*
 * Pins the key table of the placement cursor and the four step functions beside it. The first test
 * fixes the row order, the second looks key presses up by code and modifier mask, and the last two
 * drive font size and paragraph space into their limits. Order matters because the first matching
 * row acts: a Ctrl row has to come before the plain row of the same key, which would otherwise
 * take the press.
 */
#include "drop/text_box_drop_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace drop {
namespace {

using K = TextBoxKey;

TEST(TextBoxKeys, MatchInTheirFixedOrder) {
  // Key code and Ctrl-alone flag of every row, in the order they are tried.
  const std::vector<std::pair<int, bool>> expected = {
      {71, false}, {32, false}, {66, false}, {84, false}, {27, false},  {82, false},  {69, false},
      {81, false}, {78, false}, {49, false}, {50, false}, {51, false},  {52, false},  {53, false},
      {54, false}, {55, false}, {56, false}, {87, true},  {83, true},   {65, true},   {68, true},
      {38, true},  {40, true},  {37, true},  {39, true},  {87, false},  {83, false},  {65, false},
      {68, false}, {38, false}, {40, false}, {37, false}, {39, false},  {57, true},   {48, true},
      {57, false}, {48, false}, {189, true}, {187, true}, {189, false}, {187, false}, {8, true},
      {8, false},  {88, false}, {67, false}, {90, false}, {86, false},  {188, false}, {190, false},
      {33, false}, {34, false}, {70, false}, {77, false}, {76, false},
  };
  std::vector<std::pair<int, bool>> actual;
  for (const TextBoxKeyRow& row : textBoxKeyRows()) actual.emplace_back(row.keyCode, row.ctrlAlone);
  EXPECT_EQ(actual, expected);
}

TEST(TextBoxKeys, CtrlRowsTakeCtrlAloneAndOtherKeysIgnoreModifiers) {
  constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
  struct Case {
    int key;
    int shift;
    std::optional<K> action;
    bool ctrlRow;
  };
  // W (87) has two rows with the same action, so `ctrlRow` tells which one matched: mask 2 takes
  // the Ctrl row, while 0, 1, 4 and 3 (Ctrl with Shift) fall through to the plain one. G (71) has
  // no Ctrl row, so its plain row also matches under Ctrl.
  const Case cases[] = {
      {87, kCtrl, K::Geometry, true},
      {87, 0, K::Geometry, false},
      {87, kShift, K::Geometry, false},
      {87, kAlt, K::Geometry, false},
      {87, kCtrl | kShift, K::Geometry, false},
      {8, kCtrl, K::Geometry, true},
      {71, kShift, K::Group, false},
      {71, kCtrl, K::Group, false},
      {66, kCtrl, K::Border, false},
      {66, kShift, K::Border, false},
      {84, 0, K::Fill, false},
      {27, 0, K::Delete, false},
      {32, kCtrl, K::End, false},
      {82, 0, K::SequenceBack, false},
      {69, 0, K::Attach, false},
      {81, 0, K::CloseTips, false},
      {78, 0, K::ToggleTips, false},
      {88, 0, K::ScrollDown, false},
      {67, 0, K::ScrollUp, false},
      {90, 0, K::ScrollRight, false},
      {86, 0, K::ScrollLeft, false},
      {188, kCtrl, K::Smaller, false},
      {190, 0, K::Larger, false},
      {33, 0, K::TextUp, false},
      {34, 0, K::TextDown, false},
      {70, 0, K::Copy, false},
      {77, 0, K::TextEffect, false},
      {76, 0, K::VerticalText, false},
      // Keys the cursor does not know: K, the keypad digits, F1.
      {75, 0, std::nullopt, false},
      {97, 0, std::nullopt, false},
      {112, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<TextBoxKeyRow> row = textBoxKeyFor(c.key, c.shift);
    // Ends the test at a mismatch, so past the `continue` both optionals hold a value and
    // `*c.action` can be read.
    ASSERT_EQ(row.has_value(), c.action.has_value()) << c.key << " mask " << c.shift;
    if (!row) continue;
    EXPECT_EQ(row->action, *c.action) << c.key << " mask " << c.shift;
    EXPECT_EQ(row->ctrlAlone, c.ctrlRow) << c.key << " mask " << c.shift;
  }
}

TEST(TextBoxKeys, FontSizeStepsStayWithinWhatTheWordProcessorTakes) {
  // Steps of half a point: 1637.5 lands on the limit, and 1638 would give 1638.5 and is held
  // there. Halves are exact in binary, so EXPECT_EQ on doubles holds.
  const std::pair<double, double> larger[] = {
      {10.5, 11}, {1637.5, 1638}, {1638, 1638}, {1630, 1630.5}};
  for (const auto& [from, to] : larger) EXPECT_EQ(largerFontSize(from), to) << from;
  // 1.2 would drop to 0.7, so it ends on 1, a shorter step than the usual half point.
  const std::pair<double, double> smaller[] = {{10.5, 10}, {1.5, 1}, {1, 1}, {1.2, 1}};
  for (const auto& [from, to] : smaller) EXPECT_EQ(smallerFontSize(from), to) << from;
}

TEST(TextBoxKeys, SpaceBeforeStepsStayBetweenZeroAnd1580) {
  // Steps of a whole point here: 0.5 would become -0.5 and ends on 0.
  const std::pair<double, double> less[] = {{3, 2}, {0.5, 0}, {0, 0}};
  for (const auto& [from, to] : less) EXPECT_EQ(lessSpaceBefore(from), to) << from;
  // 1579.5 would become 1580.5 and is cut to 1580.
  const std::pair<double, double> more[] = {{3, 4}, {1579.5, 1580}, {1580, 1580}};
  for (const auto& [from, to] : more) EXPECT_EQ(moreSpaceBefore(from), to) << from;
}

}  // namespace
}  // namespace drop
