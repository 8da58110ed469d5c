/*
 * Stacks the notes under the lowest line or cell on the last page, using only each note's own
 * height.
 */
#include "platform/word/layout/endnotes.h"

#include <algorithm>

namespace word::model {

EndNotesPlace placeEndnotes(Layout& text, const std::vector<std::vector<LineBox>>& notes) {
  EndNotesPlace out;
  out.page = text.pageCount();
  const LayoutFrame frame = text.pageFrame(out.page);
  // An empty page leaves the frame's top as the start.
  double bottom = frame.top;
  for (const LineBox& l : text.linesOfPage(out.page)) bottom = std::max(bottom, l.top + l.height);
  for (const CellBox& c : text.cellsOfPage(out.page)) bottom = std::max(bottom, c.rect.bottom());
  out.rule = bottom + kNoteSeparatorRoom / 2;
  double top = bottom + kNoteSeparatorRoom;
  for (const std::vector<LineBox>& lines : notes) {
    out.tops.push_back(top);
    // First top 10, last line at 40 and 12 high: adds 42. An empty note adds nothing, yet keeps
    // its entry in `tops`.
    if (!lines.empty()) top += lines.back().top + lines.back().height - lines.front().top;
  }
  return out;
}

}  // namespace word::model
