#include "platform/word/layout/layout_state.h"

namespace word::model {

std::optional<PositionTab> Layout::State::positionTab(int pos) const {
  if (story->charAt(pos) != kInlineObject) return std::nullopt;
  const std::optional<Extent> extent = drawnExtent(pos);
  return extent ? extent->positionTab : std::nullopt;
}

// Between the margins the tab's place is the area's left edge, middle or right edge; between
// the indents, the same of the room the indents leave (the first line's indent aside).
TabStop Layout::State::positionStop(const PositionTab& tab, const ParagraphFormat& pf) const {
  const double width = textArea(pf).second;
  const double left = tab.fromIndents ? pf.leftIndent : 0;
  const double right = tab.fromIndents ? width - pf.rightIndent : width;
  switch (tab.alignment) {
    case PositionTab::Left:
      return {left, kAlignTabLeft, tab.leader};
    case PositionTab::Centre:
      return {(left + right) / 2, kAlignTabCenter, tab.leader};
    case PositionTab::Right:
      break;
  }
  return {right, kAlignTabRight, tab.leader};
}

}  // namespace word::model
