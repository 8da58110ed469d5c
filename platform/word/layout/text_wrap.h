#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/word/base/constants.h"

namespace word::model {

class Story;

// A floating shape anchored in a story, as the story's layout sees it: where it hangs, what
// its place counts from (wdRelative...Position...), its frame and how text wraps round it
// (wdWrap...).
struct FloatingShape {
  const void* key = nullptr;  // the shape, to know it by
  int anchor = 0;             // a position in the story
  int relativeHorizontal = wdRelativeHorizontalPositionColumn;
  int relativeVertical = wdRelativeVerticalPositionParagraph;
  LineAlignment lineAlignment = LineAlignment::None;
  double left = 0;  // from where its place counts from, in points
  double top = 0;
  double width = 0;
  double height = 0;
  int wrapType = wdWrapNone;  // in front of text
  int wrapSide = wdWrapBoth;
  double distanceTop = 0;
  double distanceBottom = 0;
  double distanceLeft = 0;
  double distanceRight = 0;
  bool operator==(const FloatingShape&) const = default;
};

// The floating shapes anchored in a story, in any order.
using FloatingShapes = std::function<std::vector<FloatingShape>(const Story&)>;

// Whether text makes room for a shape of this wrap type: square, tight and through (all laid
// out as square) and top and bottom. In front of and behind text it does not.
bool wrapsText(int wrapType);

// The room a shape keeps free of text on its page: its frame widened by its distances from
// text, in the coordinates of the text area (as lines' tops and units' places are).
struct WrapArea {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool topAndBottom = false;
  int side = wdWrapBoth;  // as FloatingShape::wrapSide
};

// A stretch of a row that text may fill, from `left` to `right`.
struct Span {
  double left = 0;
  double right = 0;
  bool operator==(const Span&) const = default;
};

// Where a row of text `height` tall that would stand at `y` goes, between `from` and `to`
// across: the first place at or below `y` where some span is left beside the areas, and the
// spans there, left to right. A top-and-bottom area leaves no span beside it; a square one
// the sides its wrap names; a span narrower than the narrowest stretch text is set in counts
// as none.
struct Row {
  double y = 0;
  std::vector<Span> spans;
};
Row fitRow(std::span<const WrapArea> areas, double y, double height, double from, double to);

// Narrower than this, a stretch beside a shape is left empty, in points.
constexpr double kNarrowestSpan = 18;

}  // namespace word::model
