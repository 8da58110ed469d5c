#include <algorithm>
#include <limits>
#include <optional>

#include "platform/word/layout/layout_state.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/shape_model.h"

namespace word::model {

using namespace laid_out;

void Layout::State::paginateThrough(int target) {
  target = std::min(target, int(paras.size()) - 1);
  // A paragraph running into the next shares its last line with that one's first: it is placed
  // once both are.
  while (joinsNext(target)) ++target;
  paginateTo(balancedThrough(target));
  // A paragraph that keeps with the next moves on with those after it while they begin in the
  // column it ends in.
  for (int q = target; keepsWithNext(q); ++q) {
    const Line& end = paras[target].lines.back();
    const Line& start = paras[q].lines.front();
    if (q > target && (start.page != end.page || start.column != end.column)) break;
    paginateTo(balancedThrough(q + 1));
  }
  // A shape hung further down the page may move lines before its paragraph: the rest of the
  // page is laid out too.
  while (!floats.empty() && floats.back().para > target && paginated < int(paras.size()) &&
         paras[paginated - 1].after.page <= paras[target].lines.back().page) {
    paginateTo(paginated);
  }
}

void Layout::State::paginateTo(int target) {
  while (paginated <= target) {
    // A row of a table is paginated whole, from its first paragraph.
    while (paginated > 0 && sameRow(paginated - 1, paginated)) --paginated;
    if (cellOf(paginated)) {
      const int first = paginated;
      paginated = paginateRow(first);
      if (const auto at = keepRule(first)) push(at->first, at->second);
      continue;
    }
    const int p = paginated;
    PageState st = stateBefore(p);
    forgetPushes(p, st);
    paginated = p + 1;
    paras[p].rowParts.clear();
    paras[p].headerCopies.clear();
    enterParagraph(p, st);
    ParagraphLayout& para = paras[p];
    // A field added or removed earlier renumbers the AUTONUM fields after it.
    if (para.autoNumbers > 0 && para.autoNumbersBefore != st.autoNumbers) para.broken = false;
    // Lines set round shapes fit where the paragraph stood then, and lines broken for a column
    // of another width fit that; it is broken anew.
    if (para.wrapped || para.width != column.right - column.left) para.broken = false;
    // A line that goes on another's, or that another goes on, is set anew with that one.
    const int joined = joinedFrom(p);
    const bool runsOn = joinsNext(p);
    if (joined >= 0 || runsOn || para.joined) para.broken = false;
    if (!para.broken || para.changed) breakParagraph(p);
    para.wrapped = false;
    st.autoNumbers += para.autoNumbers;
    if (placeDropCap(p, st)) {
      para.topPage = st.page;
      para.topY = st.y;
      para.after = st;
      continue;
    }
    const ParagraphFormat& pf = paraFormat(p);
    // A paragraph hidden whole, or one going on another's line, has no room before it.
    const bool hidden = runsOn && concealedWhole(p);
    if (!hidden && joined < 0) {
      if (pf.pageBreakBefore && !atPageTop(st)) st.breakPending = true;
      st.y += spaceBetween(p, st);
      // A bordered paragraph's lines keep the room of its border's lines from the text.
      const ParagraphFormat* before = p > 0 && cellOf(p - 1) == 0 ? &paraFormat(p - 1) : nullptr;
      if (before && st.nextLine > 1) st.y += borderRoomBelow(*before, &pf);
      const double bordered = borderRoomAbove(pf, before);
      if (movesOn(st, p, 0, bordered + para.lines.front().height)) nextColumn(st);
      st.y += bordered;
    }
    para.topPage = st.page;
    para.topColumn = st.column;
    para.topY = st.y;
    if (!placeFloats(p)) continue;
    if (hidden) {
      hideLines(p, st);
    } else if (joined >= 0) {
      placeJoined(p, joined, st);
    } else {
      placeLines(p, st);
      if (const std::optional<size_t> line = splitRule(p)) {
        push(p, *line);
        continue;
      }
    }
    if (const auto at = hidden ? std::nullopt : keepRule(p)) {
      push(at->first, at->second);
      continue;
    }
    areasNext = p + 1;
    // Nor room after it, or after one whose last line goes on in the next.
    if (!runsOn) st.y += pf.spaceAfter;
    // Footnote lines left over after the last line take pages of their own.
    if (p + 1 == int(paras.size())) {
      if (st.notesAhead.empty()) {
        leaveColumnsAfter(st.page, section, st.column);
      } else {
        newPage(st);
      }
    }
    if (keptPages && keptPages->edited == p) {
      // The paragraph after one running into it is placed again with it.
      if (st == para.after && !runsOn) paginated = std::max(paginated, keptPages->until);
      keptPages.reset();
    }
    para.after = st;
  }
}

// At a page's top a paragraph keeps no space before. Below another, that one has added its space
// after, which contextual spacing takes back, as it leaves out this one's space before.
// A paragraph hidden whole stands nowhere between them.
double Layout::State::spaceBetween(int p, const PageState& st) const {
  int before = p - 1;
  while (before >= 0 && vanishes(before)) --before;
  if (before < 0 || st.nextLine == 1) return 0;
  return spaceAddedBetween(paraFormat(before), paraFormat(p));
}

// A page that begins with footnote lines going on from the page before keeps them below its
// first line too. A column break, like a page break, moves on whatever room is left.
bool Layout::State::needsNewPage(const PageState& st, double height) const {
  return st.breakPending || st.columnBreakPending ||
         ((st.nextLine > 1 || st.notes > 0) && st.y + height > columnFoot(st) - st.notes);
}

bool Layout::State::movesOn(const PageState& st, int p, size_t line, double height) const {
  return needsNewPage(st, height) || (st.nextLine > 1 && pushed(p, line));
}

std::vector<FootNote> Layout::State::citedNotes(int p, const Line& l) const {
  std::vector<FootNote> cited;
  if (!footNotes) return cited;
  for (const Unit& u : l.units) {
    const int pos = base(p) + u.offset;
    if (story->charAt(pos) != kInlineObject) continue;
    if (std::optional<FootNote> note = footNotes(*story, pos, column.right - column.left))
      cited.push_back(std::move(*note));
  }
  return cited;
}

namespace {

// A little room for the rounding of sums of line heights.
constexpr double kSlack = 0.01;

// How many lines of `lines`, from `first` on, fit in `room`, and how tall they are.
std::pair<int, double> linesFitting(const std::vector<double>& lines, int first, double room) {
  int count = 0;
  double height = 0;
  while (first + count < int(lines.size()) && height + lines[first + count] <= room + kSlack) {
    height += lines[first + count++];
  }
  return {count, height};
}

}  // namespace

bool Layout::State::placeNotes(int p, Line& l, double bottom, PageState& st, bool split) {
  l.notes.clear();
  std::vector<FootNote> cited = citedNotes(p, l);
  if (cited.empty()) return true;
  // The line that parts the notes from the text stands above the page's first.
  const double rule = st.notes > 0 ? 0 : kNoteSeparatorRoom;
  double room = frame.height - st.notes - bottom - rule;
  // The line stays on its page where its notes begin below it, as Word keeps it: all but the
  // last whole, and the last's first line; the rest goes on on the next page.
  double begun = 0;
  for (size_t k = 0; k < cited.size(); ++k) {
    const std::vector<double>& lines = cited[k].lines;
    if (k + 1 < cited.size()) {
      for (const double h : lines) begun += h;
    } else if (!lines.empty()) {
      begun += lines.front();
    }
  }
  if (!split && (!st.notesAhead.empty() || begun > room + kSlack)) return false;
  double placed = 0;
  for (FootNote& n : cited) {
    // Once a note goes on on the next page, those cited after it follow it there.
    const auto [count, height] =
        st.notesAhead.empty() ? linesFitting(n.lines, 0, room) : std::pair(0, 0.0);
    if (count > 0) l.notes.push_back({n.key, 0, count, height});
    room -= height;
    placed += height;
    if (count < int(n.lines.size())) st.notesAhead.push_back({n.key, count, std::move(n.lines)});
  }
  if (placed > 0) st.notes += rule + placed;
  return true;
}

void Layout::State::newPage(PageState& st) {
  leaveColumnsAfter(st.page, section, st.column);
  enterColumn(0);
  do {
    ++st.page;
    st.column = 0;
    st.nextLine = 1;
    st.y = st.top = st.deepest = 0;
    st.breakPending = st.columnBreakPending = false;
    st.notes = 0;
    if (int(pageFrames.size()) < st.page) pageFrames.resize(st.page);
    pageFrames[st.page - 1] = asOnPage(frame);
    pageAreas.clear();
    areasPage = st.page;
    for (const Ahead& a : ahead) {
      if (a.page == st.page) pageAreas.push_back(a.area);
    }
    continueNotes(st);
  } while (!st.notesAhead.empty());
}

void Layout::State::continueNotes(PageState& st) {
  if (int(notesGoingOn.size()) < st.page) notesGoingOn.resize(st.page);
  std::vector<NotesGoingOn>& onPage = notesGoingOn[st.page - 1];
  // A page entered anew is laid anew; a column entered, with those after it.
  if (st.column == 0) onPage.clear();
  leaveColumnsAfter(st.page, section, st.column - 1);
  if (st.notesAhead.empty()) return;
  std::vector<NoteLines> parts;
  double room = frame.height - kNoteSeparatorRoom;
  std::vector<NoteRest> rest;
  for (NoteRest& n : st.notesAhead) {
    std::pair fit = rest.empty() ? linesFitting(n.lines, n.first, room) : std::pair(0, 0.0);
    // A line taller than a page still goes on a page.
    if (parts.empty() && fit.first == 0 && rest.empty()) fit = {1, n.lines[n.first]};
    const auto [count, height] = fit;
    if (count > 0) parts.push_back({n.key, n.first, count, height});
    room -= height;
    st.notes += height;
    if (n.first + count < int(n.lines.size())) {
      n.first += count;
      rest.push_back(std::move(n));
    }
  }
  st.notes += kNoteSeparatorRoom;
  st.notesAhead = std::move(rest);
  if (!parts.empty())
    onPage.push_back({section,
                      st.column,
                      {frame.left + column.left, frame.left + column.right},
                      std::move(parts)});
}

void Layout::State::leaveColumnsAfter(int page, int s, int c) {
  if (int(notesGoingOn.size()) < page) return;
  std::erase_if(notesGoingOn[page - 1],
                [&](const NotesGoingOn& n) { return n.section == s && n.column > c; });
}

void Layout::State::placeLines(int p, PageState& st, size_t from) {
  std::vector<Line>& lines = paras[p].lines;
  const double width = paras[p].width;
  for (size_t i = from; i < lines.size();) {
    Line& l = lines[i];
    if (movesOn(st, p, i, l.height)) nextColumn(st);
    // A column of another width than the one the paragraph began in sets its lines anew.
    if (column.right - column.left != width) {
      wrapLines(p, i, st);
      return;
    }
    if (!pageAreas.empty()) {
      const Row row = fitRow(pageAreas, st.y, l.height, column.left, column.right);
      if (row.y != st.y || row.spans.size() != 1 || row.spans.front() != column) {
        wrapLines(p, i, st);
        return;
      }
    }
    // A line citing footnotes goes where they fit below it, unless it begins its column: there
    // they begin, and go on on the next page.
    if (!placeNotes(p, l, st.y + l.height, st, st.nextLine == 1)) {
      nextColumn(st);
      continue;
    }
    l.page = st.page;
    l.column = st.column;
    l.lineOnPage = st.nextLine++;
    l.y = st.y;
    st.y += l.height;
    st.breakPending = l.pageBreakAfter;
    st.columnBreakPending = l.columnBreakAfter;
    ++i;
  }
}

int Layout::pageCount() {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  return s.paras.back().after.page;
}

int Layout::State::firstReaching(int page) {
  paginateThrough(0);
  // Among the paragraphs that have pages, whose pages only grow, the first reaching the page is
  // found by halves; past them, pagination goes on from where it stands.
  if (paras[paginated - 1].after.page < page) return paginated;
  const auto first =
      std::partition_point(paras.begin(), paras.begin() + paginated,
                           [page](const ParagraphLayout& para) { return para.after.page < page; });
  return int(first - paras.begin());
}

int Layout::pageStart(int page) {
  state_->checkSettings();
  State& s = *state_;
  for (int p = s.firstReaching(page); p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    for (const Line& l : s.paras[p].lines) {
      if (l.page >= page) return s.base(p) + l.start;
    }
  }
  const int last = int(s.paras.size()) - 1;
  const auto& lines = s.paras[last].lines;
  int i = int(lines.size()) - 1;
  while (i > 0 && lines[i - 1].page == lines.back().page) --i;
  return s.base(last) + lines[i].start;
}

// A table's rows may go on over pages, their cells' lines on several: a row's paragraphs are
// looked through until the row starts on a later page. Header rows drawn again on a page come
// before the row that continues there.
std::vector<LineBox> Layout::linesOfPage(int page) {
  const double far = std::numeric_limits<double>::infinity();
  return linesOfPage(page, -far, far);
}

std::vector<LineBox> Layout::linesOfPage(int page, double from, double to) {
  state_->checkSettings();
  State& s = *state_;
  std::vector<LineBox> out;
  const auto add = [&](int p, const Line& l, double shift, int column) {
    const int base = s.base(p);
    const double top = s.pageFrameOf(page).top + l.y + shift;
    const Span across = s.pageColumn(p, column);
    const double left = across.left + s.dropCapShift(p);
    // Lines of a table row's cells stand side by side: a line further on may stand higher.
    if (top + l.height < from || top > to) return;
    LineBox box{base + l.start, base + l.end, page, top, l.height, top + l.baseline, {}, {}, 0, {},
                across};
    const ParagraphFormat& pf = s.story->paragraphFormatAt(s.story->markPosition(p));
    const auto [areaLeft, areaWidth] = s.textArea(pf, across.right - across.left);
    box.areaLeft = across.left + areaLeft;
    box.areaRight = box.areaLeft + areaWidth;
    box.turn = s.turnOf(p, page, shift);
    box.upright = box.turn && box.turn->m12() > 0;
    for (const Unit& u : l.units) {
      box.units.push_back({base + u.offset, left + u.x, u.below, u.leader});
    }
    for (const double bar : l.bars) box.bars.push_back(left + bar);
    // The number is asked for as the line is drawn: paragraphs added or
    // removed before this one renumber it without breaking it again.
    if (l.numberX && s.numbers) {
      box.number = s.numbers(*s.story, p);
      box.numberX = left + *l.numberX;
    }
    out.push_back(std::move(box));
  };
  s.paragraphsOf(page, [&](int p, const ParagraphLayout& para) {
    for (const ParagraphLayout::HeaderCopy& h : para.headerCopies) {
      if (h.page != page) continue;
      for (int q = h.first; q <= h.last; ++q) {
        for (const Line& l : s.paras[q].lines) add(q, l, h.shift, h.column);
      }
    }
    for (const Line& l : para.lines) {
      if (l.page == page) add(p, l, 0, l.column);
    }
  });
  return out;
}

std::optional<std::pair<double, double>> Layout::reachOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  std::optional<std::pair<double, double>> reach;
  s.paragraphsOf(page, [&](int, const ParagraphLayout& para) {
    for (const Line& l : para.lines) {
      if (l.page != page) continue;
      const double top = s.pageFrameOf(page).top + l.y;
      if (!reach) reach.emplace(top, top + l.height);
      reach->second = std::max(reach->second, top + l.height);
    }
  });
  return reach;
}

// The notes stack up from the foot of the text area in each column: those going on from the
// column or page before, then those of each column's lines in the order the lines were placed.
PageNotes Layout::notesOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  struct ColumnNotes {
    Span at;
    bool continued = false;
    std::vector<NoteLines> placed;
  };
  std::vector<ColumnNotes> columns;
  const auto notesOf = [&](const Span& at) -> ColumnNotes& {
    for (ColumnNotes& c : columns) {
      if (c.at == at) return c;
    }
    return columns.emplace_back(ColumnNotes{at, false, {}});
  };
  s.paragraphsOf(page, [&](int p, const ParagraphLayout& para) {
    for (const Line& l : para.lines) {
      if (l.page != page || l.notes.empty()) continue;
      std::vector<NoteLines>& placed = notesOf(s.pageColumn(p, l.column)).placed;
      placed.insert(placed.end(), l.notes.begin(), l.notes.end());
    }
  });
  PageNotes notes;
  if (page < 1 || page > s.paras.back().after.page) return notes;
  const LayoutFrame& frame = s.pageFrameOf(page);
  if (page <= int(s.notesGoingOn.size())) {
    for (const State::NotesGoingOn& goingOn : s.notesGoingOn[page - 1]) {
      ColumnNotes& c = notesOf(goingOn.at);
      c.placed.insert(c.placed.begin(), goingOn.parts.begin(), goingOn.parts.end());
      c.continued = true;
    }
  }
  for (const ColumnNotes& c : columns) {
    double height = 0;
    for (const NoteLines& n : c.placed) height += n.height;
    double top = frame.top + frame.height - height;
    const double rule = top - kNoteSeparatorRoom / 2;
    const double width = c.at.right - c.at.left;
    notes.rules.emplace_back(c.at.left, rule, c.at.left + (c.continued ? width : width / 4), rule);
    for (const NoteLines& n : c.placed) {
      notes.parts.push_back({n.key, n.first, n.count, top, c.at.left});
      top += n.height;
    }
  }
  return notes;
}

}  // namespace word::model
