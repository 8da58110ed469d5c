#include "atoms/shell_rule.h"

#include <array>

namespace atoms {
namespace {

// A run of charges that share their shells. At most one shell's count follows from the
// charge: it is the charge less `less`; `computed` is that shell's index, or -1. A count of 0
// ends the list.
struct ShellRow {
  int first;
  int last;
  std::array<int, 7> counts;
  int computed;
  int less;
};

constexpr int kFromCharge = 0;  // stands for the count that follows from the charge
constexpr int kNone = -1;

constexpr ShellRow kShellRows[] = {
    {1, 2, {kFromCharge}, 0, 0},
    {3, 10, {2, kFromCharge}, 1, 2},
    {11, 18, {2, 8, kFromCharge}, 2, 10},
    {19, 20, {2, 8, 8, kFromCharge}, 3, 18},
    {21, 23, {2, 8, kFromCharge, 2}, 2, 12},
    // Chromium: a half-filled 3d takes one of the 4s electrons.
    {24, 24, {2, 8, 13, 1}, kNone, 0},
    {25, 28, {2, 8, kFromCharge, 2}, 2, 12},
    {29, 36, {2, 8, 18, kFromCharge}, 3, 28},
    {37, 38, {2, 8, 18, 8, kFromCharge}, 4, 36},
    {39, 40, {2, 8, 18, kFromCharge, 2}, 3, 30},
    {41, 42, {2, 8, 18, kFromCharge, 1}, 3, 29},
    {43, 43, {2, 8, 18, 13, 2}, kNone, 0},
    {44, 45, {2, 8, 18, kFromCharge, 1}, 3, 29},
    {46, 46, {2, 8, 18, 18}, kNone, 0},
    {47, 54, {2, 8, 18, 18, kFromCharge}, 4, 46},
    {55, 56, {2, 8, 18, 18, 8, kFromCharge}, 5, 54},
    {57, 57, {2, 8, 18, 18, 9, 2}, kNone, 0},
    // The lanthanides fill 4f; cerium is drawn with them.
    {58, 63, {2, 8, 18, kFromCharge, 8, 2}, 3, 38},
    {64, 64, {2, 8, 18, 25, 9, 2}, kNone, 0},
    {65, 70, {2, 8, 18, kFromCharge, 8, 2}, 3, 38},
    {71, 77, {2, 8, 18, 32, kFromCharge, 2}, 4, 62},
    {78, 78, {2, 8, 18, 32, 17, 1}, kNone, 0},
    {79, 86, {2, 8, 18, 32, 18, kFromCharge}, 5, 78},
    {87, 87, {2, 8, 18, 32, 18, 8, 1}, kNone, 0},
    {88, 90, {2, 8, 18, 32, 18, kFromCharge, 2}, 5, 80},
    {91, 93, {2, 8, 18, 32, kFromCharge, 9, 2}, 4, 71},
    {94, 95, {2, 8, 18, 32, kFromCharge, 8, 2}, 4, 70},
    {96, 96, {2, 8, 18, 32, 25, 9, 2}, kNone, 0},
    {97, 102, {2, 8, 18, 32, kFromCharge, 8, 2}, 4, 70},
    {103, 106, {2, 8, 18, 32, 32, kFromCharge, 2}, 5, 94},
};

}  // namespace

std::optional<QList<int>> ShellRule(int charge) {
  for (const ShellRow& row : kShellRows) {
    if (charge < row.first || charge > row.last) continue;
    QList<int> shells;
    for (int shell = 0; shell < int(row.counts.size()); ++shell) {
      if (shell == row.computed) {
        shells << charge - row.less;
      } else if (row.counts[shell] != 0) {
        shells << row.counts[shell];
      } else {
        break;
      }
    }
    return shells;
  }
  return std::nullopt;
}

}  // namespace atoms
