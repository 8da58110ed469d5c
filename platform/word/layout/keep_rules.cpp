#include <algorithm>

#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

namespace {

// The page and column a line stands in.
std::pair<int, int> columnOf(const Line& l) { return {l.page, l.column}; }

}  // namespace

bool Layout::State::keepsWithNext(int p) const {
  if (p + 1 >= int(paras.size())) return false;
  const ParagraphFormat& f = paraFormat(p);
  return f.keepWithNext && f.tableCell == 0;
}

// Only paragraphs in the column an edited one begins in can have been moved for it: a paragraph
// keeps with the next as far as they stand in one column, and no further. A row is paginated
// whole, so an edit anywhere in it may move what keeps with it, as its first paragraph would.
int Layout::State::keptFrom(int p) const {
  while (p > 0 && p - 1 < paginated && sameRow(p - 1, p)) --p;
  if (p == 0 || p - 1 >= paginated || paras[p - 1].lines.empty()) return p;
  const std::pair<int, int> column = columnOf(paras[p - 1].lines.back());
  while (p > 0 && keepsWithNext(p - 1) && !paras[p - 1].lines.empty() &&
         columnOf(paras[p - 1].lines.back()) == column) {
    --p;
  }
  return p;
}

void Layout::State::layOutFrom(int p, int until) {
  paginated = std::min(paginated, p);
  std::erase_if(pushes, [&](const Push& at) { return at.para >= p && at.para <= until; });
}

// A push holds while the paragraph starts where it did when it was found, which it does while
// nothing before it changed and pagination has not gone back past it for another push.
void Layout::State::forgetPushes(int p, const PageState& st) {
  std::erase_if(pushes, [&](const Push& at) { return at.para == p && at.from != st; });
}

bool Layout::State::pushed(int p, size_t line) const {
  return std::any_of(pushes.begin(), pushes.end(),
                     [&](const Push& at) { return at.para == p && at.line == line; });
}

bool Layout::State::atPageTop(const PageState& st) {
  return st.column == 0 && st.nextLine == 1 && st.top == 0;
}

// The paragraph's pushes of lines after it were found where those lines stood before they moved;
// those of the paragraphs after it go when those paragraphs no longer start where they did.
void Layout::State::push(int p, size_t line) {
  std::erase_if(pushes, [&](const Push& at) { return at.para == p && at.line > line; });
  pushes.push_back({p, line, p == 0 ? PageState{} : paras[p - 1].after});
  paginated = p;
  areasNext = -1;  // the page's areas are gathered again for the paragraph laid out again
}

// A break a page or column break makes is none of these rules' business: the lines after it
// count as a paragraph of their own. Lines side by side round a shape count as one. Where a
// paragraph's lines cannot all move on (its first line already begins its column, or a line
// moved on already stands where it went), they break where they fall.
std::optional<size_t> Layout::State::splitRule(int p) const {
  const ParagraphFormat& f = paraFormat(p);
  if (!f.widowControl && !f.keepTogether) return std::nullopt;
  const std::vector<Line>& lines = paras[p].lines;
  const auto forced = [&](size_t i) {
    return lines[i - 1].pageBreakAfter || lines[i - 1].columnBreakAfter;
  };
  const auto movable = [&](size_t i) { return lines[i].lineOnPage > 1 && !pushed(p, i); };
  // How many rows lines [a, b) stand in, and where the row of line `i` starts.
  const auto rows = [&](size_t a, size_t b) {
    return std::count_if(lines.begin() + a, lines.begin() + b,
                         [](const Line& l) { return !l.besidePrevious; });
  };
  const auto rowStart = [&](size_t i) {
    while (i > 0 && lines[i].besidePrevious) --i;
    return i;
  };
  size_t from = 0;  // the first line after the last forced break
  for (size_t i = 1; i < lines.size(); ++i) {
    if (forced(i)) {
      from = i;
      continue;
    }
    if (columnOf(lines[i]) == columnOf(lines[i - 1])) continue;
    if (f.keepTogether && movable(from)) return from;
    if (!f.widowControl) continue;
    size_t end = i + 1;  // past the last line before the next forced break
    while (end < lines.size() && !forced(end)) ++end;
    // Not the first line alone at a column's foot, nor the last alone at the next one's top:
    // a paragraph of two or three lines goes on whole.
    if (rows(from, i) == 1 && movable(from)) return from;
    const size_t before = rowStart(i - 1);
    if (rows(i, end) == 1 && before > from && movable(before)) return before;
  }
  return std::nullopt;
}

// The paragraphs that keep with the next, one after another, from the last in the column the
// one before `q` ends in: their chain moves on with `q` from the last line of the first of them,
// the last line of a paragraph being the one kept with the next, as Word keeps it. A chain that
// already begins its column stays where it is.
std::optional<std::pair<int, size_t>> Layout::State::keepRule(int q) const {
  if (q == 0) return std::nullopt;
  const auto startOf = [&](int p) {
    return paras[p].rowParts.empty()
               ? columnOf(paras[p].lines.front())
               : std::pair(paras[p].rowParts.front().page, paras[p].rowParts.front().column);
  };
  const auto endOf = [&](int p) { return columnOf(paras[p].lines.back()); };
  // Whether paragraph `p` keeps with the one after it, and nothing else breaks between them.
  const auto binds = [&](int p) {
    if (!keepsWithNext(p) || sectionOf[p] != sectionOf[p + 1] || isDropCap(p) ||
        paraFormat(p + 1).pageBreakBefore)
      return false;
    const Line& last = paras[p].lines.back();
    return !last.pageBreakAfter && !last.columnBreakAfter;
  };
  if (!binds(q - 1) || startOf(q) == endOf(q - 1)) return std::nullopt;
  const std::pair<int, int> column = endOf(q - 1);
  int c = q - 1;
  while (c > 0 && startOf(c) == column && binds(c - 1) && endOf(c - 1) == column) --c;
  size_t last = paras[c].lines.size() - 1;
  while (last > 0 && paras[c].lines[last].besidePrevious) --last;
  if (paras[c].lines[last].lineOnPage == 1 || pushed(c, last)) return std::nullopt;
  return std::pair(c, last);
}

}  // namespace word::model
