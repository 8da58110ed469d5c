#include <algorithm>
#include <limits>

#include "platform/word/layout/layout_state.h"
#include "platform/word/text/paragraph_frame.h"

namespace word::model {

using namespace laid_out;

namespace {

const ParagraphFormat& formatOf(const Story& story, int p) {
  return story.paragraphFormatAt(story.markPosition(p));
}

}  // namespace

bool Layout::State::isDropCap(int p) const {
  if (p + 1 >= int(paras.size())) return false;
  const ParagraphFormat& f = formatOf(*story, p);
  return f.frame && f.tableCell == formatOf(*story, p + 1).tableCell && f.tableCell == 0 &&
         paragraphFrame(f.frame).isDropCap();
}

std::optional<Span> Layout::State::besideDropCap(int p, size_t line) const {
  if (p == 0 || !isDropCap(p - 1)) return std::nullopt;
  const ParagraphFrame cap = paragraphFrame(formatOf(*story, p - 1).frame);
  if (line >= size_t(cap.lines) || cap.dropCap != ParagraphFrame::DropCap::Drop)
    return std::nullopt;
  // The cap stands at the text's left edge, as wide as its frame or its text.
  const double width = cap.width > 0 ? cap.width : unbrokenWidth(*story, p - 1, *measurer);
  return Span{width + cap.hSpace, std::numeric_limits<double>::infinity()};
}

double Layout::State::dropCapShift(int p) const {
  if (!isDropCap(p)) return 0;
  const ParagraphFrame cap = paragraphFrame(formatOf(*story, p).frame);
  if (cap.dropCap != ParagraphFrame::DropCap::Margin) return 0;
  return -((cap.width > 0 ? cap.width : unbrokenWidth(*story, p, *measurer)) + cap.hSpace);
}

bool Layout::State::placeDropCap(int p, PageState& st) {
  if (!isDropCap(p)) return false;
  ParagraphLayout& next = paras[p + 1];
  if (!next.broken || next.changed) breakParagraph(p + 1);
  std::vector<Line>& lines = paras[p].lines;
  // The paragraph beside it starts where pagination stands, below its own space before, and so
  // does the cap's line: its size and its line's height (exact, as Word writes a drop cap's) set
  // it against the lines beside it.
  const ParagraphFormat& beside = formatOf(*story, p + 1);
  const double before = st.nextLine == 1 ? 0 : beside.spaceBefore;
  if (needsNewPage(st, before + next.lines.front().height)) nextColumn(st);
  double y = st.y + (st.nextLine == 1 ? 0 : before);
  // Its glyphs' foot stands at its line's foot, as a drop cap's exact line sets them.
  const Line& capLine = lines.front();
  if (!capLine.units.empty()) {
    const int pos = base(p) + capLine.units.front().offset;
    const double descent = measurer->descent(story->formatAt(pos), story->charAt(pos));
    y += capLine.height - descent - capLine.baseline;
  }
  for (Line& l : lines) {
    l.page = st.page;
    l.lineOnPage = st.nextLine;
    l.y = y;
    y += l.height;
    l.notes.clear();
  }
  return true;
}

}  // namespace word::model
