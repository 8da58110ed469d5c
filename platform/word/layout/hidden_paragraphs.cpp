// A paragraph whose mark is hidden runs into the paragraph after it: its last line and the
// other's first make one row. One hidden whole takes no room.
#include <algorithm>

#include "platform/word/layout/layout_state.h"
#include "platform/word/text/revision_view.h"

namespace word::model {

using namespace laid_out;

bool Layout::State::joinsNext(int p) const {
  if (p + 1 >= int(paras.size()) || cellOf(p) != 0 || cellOf(p + 1) != 0) return false;
  if (p + 1 < int(sectionOf.size()) && sectionOf[p] != sectionOf[p + 1]) return false;
  const CharFormat& mark = story->formatAt(story->markPosition(p));
  return (mark.hidden && !view.showHiddenText) || mark.specVanish;
}

bool Layout::State::concealedWhole(int p) const {
  for (int i = base(p); i < story->markPosition(p); ++i) {
    if (!story->isMark(i) && !concealed(*story, i, view)) return false;
  }
  return true;
}

int Layout::State::joinedFrom(int p) const {
  int q = p - 1;
  while (q >= 0 && vanishes(q)) --q;
  return q >= 0 && joinsNext(q) ? q : -1;
}

void Layout::State::hideLines(int p, PageState& st) {
  for (Line& l : paras[p].lines) {
    l.page = st.page;
    l.column = st.column;
    l.lineOnPage = st.nextLine;
    l.y = st.y;
    l.height = 0;
    l.baseline = 0;
    l.notes.clear();
  }
}

void Layout::State::placeJoined(int p, int q, PageState& st) {
  std::vector<Line>& lines = paras[p].lines;
  Line& before = paras[q].lines.back();
  Line& first = lines.front();
  // The row reaches as far above and below the shared baseline as either line; at an exact
  // line height it keeps that height.
  const auto exact = [&](int paragraph) {
    return paraFormat(paragraph).lineSpacingRule == kLineSpaceExactly;
  };
  const double ascent = std::max(before.baseline, first.baseline);
  const double descent = std::max(before.height - before.baseline, first.height - first.baseline);
  before.baseline = first.baseline = ascent;
  before.height = first.height =
      exact(p) || exact(q) ? std::max(before.height, first.height) : ascent + descent;
  first.besidePrevious = true;
  first.page = before.page;
  first.column = before.column;
  first.lineOnPage = before.lineOnPage;
  first.y = before.y;
  st.y = before.y + before.height;
  st.breakPending = first.pageBreakAfter;
  st.columnBreakPending = first.columnBreakAfter;
  placeLines(p, st, 1);
}

}  // namespace word::model
