/*
 * Places one row of text among wrap areas by trial: fitRow collects what the areas block at a
 * height, sweeps the gaps left to right, and retries lower while none is wide enough.
 */
#include "platform/word/layout/text_wrap.h"

#include <algorithm>
#include <limits>

#include "platform/word/base/constants.h"

namespace word::model {

bool wrapsText(int wrapType) {
  return wrapType == wdWrapSquare || wrapType == wdWrapTight || wrapType == wdWrapThrough ||
         wrapType == wdWrapTopBottom;
}

Row fitRow(std::span<const WrapArea> areas, double y, double height, double from, double to) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  // Each round moves the row below at least one area it met, so there are no more rounds than
  // areas.
  for (size_t round = 0; round <= areas.size(); ++round) {
    std::vector<Span> blocked;
    double below = kFar;  // the nearest bottom of an area the row meets
    for (const WrapArea& a : areas) {
      // The 0.01 slack keeps a row that merely touches an area, such as one just moved to its
      // bottom, from meeting it again.
      if (a.bottom <= y + 0.01 || a.top >= y + height - 0.01) continue;
      if (a.right <= from || a.left >= to) continue;
      below = std::min(below, a.bottom);
      if (a.topAndBottom) {
        blocked.push_back({-kFar, kFar});
        continue;
      }
      int side = a.side;
      if (side == wdWrapLargest) side = a.left - from >= to - a.right ? wdWrapLeft : wdWrapRight;
      if (side == wdWrapLeft) {
        blocked.push_back({a.left, kFar});
      } else if (side == wdWrapRight) {
        blocked.push_back({-kFar, a.right});
      } else {
        blocked.push_back({a.left, a.right});
      }
    }
    std::sort(blocked.begin(), blocked.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
    Row row{y, {}};
    double x = from;
    const auto keep = [&](double left, double right) {
      if (right - left >= kNarrowestSpan) row.spans.push_back({left, right});
    };
    // x is the right end of what is blocked so far; max keeps an area nested in a wider one from
    // pulling it back.
    for (const Span& b : blocked) {
      if (b.left > x) keep(x, std::min(b.left, to));
      x = std::max(x, b.right);
      if (x >= to) break;
    }
    if (x < to) keep(x, to);
    if (!row.spans.empty()) return row;
    if (below == kFar) break;
    // The nearest bottom, since a farther one could skip a place with room.
    y = below;
  }
  // Reached when from to to is itself under kNarrowestSpan, so callers still get one span.
  return Row{y, {{from, to}}};
}

}  // namespace word::model
