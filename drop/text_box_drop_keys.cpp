/*
 * Finds the action for a key of the text-box cursor and steps font size and space before within
 * limits. The rows are built once, on first use, and scanned from the top, so a row for Ctrl alone
 * must come before the plain row of its key. The geometry rows share one action and carry no
 * amount.
 */
#include "drop/text_box_drop_keys.h"

#include <algorithm>

namespace drop {

namespace {

constexpr int kCtrlMask = 2;

std::vector<TextBoxKeyRow> makeRows() {
  using K = TextBoxKey;
  std::vector<TextBoxKeyRow> rows = {
      {71, false, K::Group},  {32, false, K::End},       {66, false, K::Border},
      {84, false, K::Fill},   {27, false, K::Delete},    {82, false, K::SequenceBack},
      {69, false, K::Attach}, {81, false, K::CloseTips}, {78, false, K::ToggleTips},
  };
  // The character codes '1' to '8' equal the key codes 49 to 56.
  for (int digit = '1'; digit <= '8'; ++digit) rows.push_back({digit, false, K::Geometry});
  // W, S, A, D and the arrow keys: fine steps with Ctrl alone before the plain steps.
  const int moves[] = {87, 83, 65, 68, 38, 40, 37, 39};
  // True comes first, so the eight Ctrl rows land above the eight plain ones.
  for (const bool ctrl : {true, false}) {
    for (const int key : moves) rows.push_back({key, ctrl, K::Geometry});
  }
  // The scale keys 9, 0, minus, equals and Backspace, Ctrl alone first in each pair.
  const std::vector<TextBoxKeyRow> scales = {
      {57, true, K::Geometry},   {48, true, K::Geometry},   {57, false, K::Geometry},
      {48, false, K::Geometry},  {189, true, K::Geometry},  {187, true, K::Geometry},
      {189, false, K::Geometry}, {187, false, K::Geometry}, {8, true, K::Geometry},
      {8, false, K::Geometry},
  };
  rows.insert(rows.end(), scales.begin(), scales.end());
  const std::vector<TextBoxKeyRow> rest = {
      {88, false, K::ScrollDown}, {67, false, K::ScrollUp},     {90, false, K::ScrollRight},
      {86, false, K::ScrollLeft}, {188, false, K::Smaller},     {190, false, K::Larger},
      {33, false, K::TextUp},     {34, false, K::TextDown},     {70, false, K::Copy},
      {77, false, K::TextEffect}, {76, false, K::VerticalText},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

}  // namespace

const std::vector<TextBoxKeyRow>& textBoxKeyRows() {
  static const std::vector<TextBoxKeyRow> rows = makeRows();
  return rows;
}

std::optional<TextBoxKeyRow> textBoxKeyFor(int keyCode, int shift) {
  for (const TextBoxKeyRow& row : textBoxKeyRows()) {
    if (row.keyCode != keyCode) continue;
    // Code 87 with mask 2 stops at its Ctrl row; with mask 3 it goes on to the plain row. Code 71
    // has only a plain row and matches under either mask.
    if (row.ctrlAlone && shift != kCtrlMask) continue;
    return row;
  }
  return std::nullopt;
}

// Stops at 1: 10.5 gives 10, and 1.2 gives 1 rather than 0.7.
double smallerFontSize(double size) { return std::max(size - 0.5, 1.0); }

double largerFontSize(double size) { return std::min(size + 0.5, 1638.0); }

double lessSpaceBefore(double spaceBefore) { return std::max(spaceBefore - 1, 0.0); }

double moreSpaceBefore(double spaceBefore) { return std::min(spaceBefore + 1, 1580.0); }

}  // namespace drop
