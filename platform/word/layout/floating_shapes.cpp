#include <algorithm>

#include "platform/word/base/constants.h"
#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

namespace {

// Going back from paragraph `end` through those that reach page `page`: the first with a line
// on that page that `hits`; -1 for none.
template <class Hits>
int firstWithLineOn(const std::vector<ParagraphLayout>& paras, int end, int page, Hits hits) {
  int found = -1;
  for (int q = end - 1; q >= 0; --q) {
    const std::vector<Line>& lines = paras[q].lines;
    if (lines.empty() || lines.back().page < page) break;
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const Line& l) { return l.page == page && hits(l); })) {
      found = q;
    }
  }
  return found;
}

}  // namespace

size_t Layout::State::anchorLine(const ParagraphLayout& para, int anchor) {
  size_t line = 0;
  while (line + 1 < para.lines.size() && para.lines[line + 1].start <= anchor) ++line;
  return line;
}

double Layout::State::anchorX(const Line& line, int anchor) {
  for (const Unit& u : line.units) {
    if (u.offset >= anchor) return u.x;
  }
  return line.endX;
}

std::pair<double, double> Layout::State::frameOrigin(const FloatingShape& f,
                                                     const AnchorPlaces& at) const {
  double x = at.column;  // and the margin's in a single column, and any other
  switch (f.relativeHorizontal) {
    case wdRelativeHorizontalPositionMargin:
      x = 0;
      break;
    case wdRelativeHorizontalPositionPage:
    case wdRelativeHorizontalPositionLeftMarginArea:
      x = -frame.left;
      break;
    case wdRelativeHorizontalPositionCharacter:
      x = at.character;
      break;
    case wdRelativeHorizontalPositionRightMarginArea:
      x = frame.width;
      break;
  }
  double y = 0;  // the margin, and any other
  switch (f.relativeVertical) {
    case wdRelativeVerticalPositionPage:
    case wdRelativeVerticalPositionTopMarginArea:
      y = -frame.top;
      break;
    case wdRelativeVerticalPositionParagraph:
      y = at.paragraph;
      break;
    case wdRelativeVerticalPositionLine:
      y = at.line;
      if (f.lineAlignment == LineAlignment::Center) y += (at.lineHeight - f.height) / 2;
      if (f.lineAlignment == LineAlignment::Bottom) y += at.lineHeight - f.height;
      break;
    case wdRelativeVerticalPositionBottomMarginArea:
      y = frame.height;
      break;
  }
  return {x, y};
}

void Layout::State::refreshFloats() {
  if (!floating) return;
  if (floatsRevision) {
    const std::uint64_t revision = floatsRevision();
    if (floatsSeen == revision) return;
    floatsSeen = revision;
  }
  std::vector<FloatingShape> gathered = floating(*story);
  std::vector<Float> now;
  now.reserve(gathered.size());
  // Drawings mostly come in the order of their paragraphs: each is looked for from the last.
  int para = 0;
  for (FloatingShape& f : gathered) {
    para = story->paragraphIndexAt(std::clamp(f.anchor, 0, story->length() - 1), para);
    const bool followsLine = f.relativeVertical == wdRelativeVerticalPositionLine ||
                             f.relativeHorizontal == wdRelativeHorizontalPositionCharacter;
    f.anchor = followsLine ? f.anchor - base(para) : 0;
    now.push_back({f, para});
  }
  const auto byPara = [](const Float& a, const Float& b) { return a.para < b.para; };
  if (!std::is_sorted(now.begin(), now.end(), byPara))
    std::stable_sort(now.begin(), now.end(), byPara);
  size_t k = 0;
  while (k < floats.size() && k < now.size() && floats[k] == now[k]) ++k;
  if (k == floats.size() && k == now.size()) return;
  int from = k < now.size() ? now[k].para : floats[k].para;
  if (k < floats.size()) from = std::min(from, floats[k].para);
  floats = std::move(now);
  layOutFrom(from);
  dropAhead(from);
  if (keptPages && from <= keptPages->edited) {
    keptPages.reset();
  } else if (keptPages) {
    keptPages->until = std::min(keptPages->until, from);
  }
}

void Layout::State::dropAhead(int p) {
  // What hangs before the first paragraph laid out again stands as it was, and so do the shapes
  // known ahead that hang there; the lines a shape forgotten had moved are laid out again, and
  // with them the shapes known ahead that hang from those lines' paragraphs, which stood by them.
  int from = p;
  bool dropped = false;
  for (bool more = true; more;) {
    more = false;
    for (auto a = ahead.begin(); a != ahead.end();) {
      if (a->para < from) {
        ++a;
        continue;
      }
      const int moved = firstMovedBy(a->para, a->page, a->area);
      if (moved >= 0 && moved < from) {
        from = moved;
        more = true;
      }
      a = ahead.erase(a);
      dropped = true;
    }
  }
  if (!dropped) return;
  keptPages.reset();
  layOutFrom(from);
  areasNext = -1;  // the page's areas held theirs
}

// A shape reaches the lines of the columns it stands across.
int Layout::State::firstMovedBy(int p, int page, const WrapArea& area) const {
  return firstWithLineOn(paras, std::min(p, paginated), page, [&](const Line& l) {
    return l.y + l.height > area.top + 0.01 && across(l, area);
  });
}

int Layout::State::firstReached(int p, int page, const WrapArea& area) const {
  if (area.right <= 0 || area.left >= frame.width) return -1;
  return firstWithLineOn(paras, p, page, [&](const Line& l) {
    return l.y < area.bottom - 0.01 && l.y + l.height > area.top + 0.01 && across(l, area);
  });
}

bool Layout::State::across(const Line& l, const WrapArea& area) const {
  const Span c = columnPlace(frame, l.column);
  return area.left < c.right && area.right > c.left;
}

bool Layout::State::placeFloats(int p) {
  ParagraphLayout& para = paras[p];
  // The areas of the page come from the shapes known ahead and the paragraphs before that start
  // on it, unless they are the ones pagination just went through.
  if (areasPage != para.topPage || areasNext != p) {
    pageAreas.clear();
    areasPage = para.topPage;
    for (const Ahead& a : ahead) {
      if (a.page == para.topPage) pageAreas.push_back(a.area);
    }
    for (int q = p - 1; q >= 0 && paras[q].topPage == para.topPage; --q) {
      for (const PlacedFloat& f : paras[q].floats) {
        if (f.area) pageAreas.push_back(*f.area);
      }
      if (paras[q].tableArea) pageAreas.push_back(*paras[q].tableArea);
    }
  }
  areasNext = p;
  para.floats.clear();
  const auto first = std::partition_point(floats.begin(), floats.end(),
                                          [p](const Float& f) { return f.para < p; });
  for (auto it = first; it != floats.end() && it->para == p; ++it) {
    const FloatingShape& f = it->shape;
    // The anchor's line and place as the paragraph breaks unwrapped.
    const size_t line = anchorLine(para, f.anchor);
    double lineY = para.topY;
    for (size_t k = 0; k < line; ++k) lineY += para.lines[k].height;
    // Columns and characters count from the column the paragraph stands in.
    auto [x, y] = frameOrigin(
        f, {column.left, para.topY, lineY, column.left + anchorX(para.lines[line], f.anchor),
            para.lines[line].height});
    // A shape that moves with its paragraph stays on the page: one that would cross the page's
    // foot is pulled up to end there (no higher than the page's top), and the lines it then
    // stands beside wrap round it.
    if (f.relativeVertical == wdRelativeVerticalPositionParagraph) {
      const double over = y + f.top + f.height - (frame.pageHeight - frame.top);
      if (over > 0) y -= std::min(over, std::max(0.0, y + f.top + frame.top));
    }
    PlacedFloat placed{f.key, para.topPage, x, y, std::nullopt};
    const auto known = std::find_if(ahead.begin(), ahead.end(), [&](const Ahead& a) {
      return a.key == f.key && a.page == para.topPage;
    });
    if (known != ahead.end()) {
      placed = {f.key, para.topPage, known->x, known->y, known->area};
    } else if (wrapsText(f.wrapType)) {
      placed.area = WrapArea{x + f.left - f.distanceLeft,
                             y + f.top - f.distanceTop,
                             x + f.left + f.width + f.distanceRight,
                             y + f.top + f.height + f.distanceBottom,
                             f.wrapType == wdWrapTopBottom,
                             f.wrapSide};
      const int reached = firstReached(p, para.topPage, *placed.area);
      if (reached >= 0) {
        ahead.push_back({f.key, p, para.topPage, x, y, *placed.area});
        layOutFrom(reached);
        keptPages.reset();
        return false;
      }
    }
    if (placed.area) pageAreas.push_back(*placed.area);
    para.floats.push_back(placed);
  }
  return true;
}

// Each row is as tall as its line would be across the whole width; a row the shapes leave no
// room in moves below them, and to the next page when it no longer fits on this one.
void Layout::State::wrapLines(int p, size_t from, PageState& st) {
  ParagraphLayout& para = paras[p];
  const int start = base(p);
  const int mark = story->markPosition(p);
  std::vector<Line>& lines = para.lines;
  int pos = start + lines[from].start;
  lines.resize(from);
  para.wrapped = true;
  while (pos <= mark) {
    // Broken for the column it goes in: a column of another width sets it anew.
    const Span whole = column;
    Line line = breakLine(p, pos);
    if (movesOn(st, p, lines.size(), line.height)) {
      nextColumn(st);
      continue;
    }
    const Row row = fitRow(pageAreas, st.y, line.height, column.left, column.right);
    if ((st.nextLine > 1 || st.notes > 0) && row.y + line.height > columnFoot(st) - st.notes) {
      nextColumn(st);
      continue;
    }
    double rowHeight = 0;
    bool placed = false;
    for (const Span& span : row.spans) {
      if (span != whole)
        line = breakLine(p, pos, Span{span.left - whole.left, span.right - whole.left});
      line.besidePrevious = &span != &row.spans.front();
      // A row whose first line's footnotes do not fit goes to the next column.
      const bool split = st.nextLine == 1 || line.besidePrevious;
      if (!placeNotes(p, line, row.y + std::max(rowHeight, line.height), st, split)) break;
      placed = true;
      line.page = st.page;
      line.column = st.column;
      line.lineOnPage = st.nextLine++;
      line.y = row.y;
      rowHeight = std::max(rowHeight, line.height);
      pos = start + line.end;
      st.breakPending = line.pageBreakAfter;
      st.columnBreakPending = line.columnBreakAfter;
      lines.push_back(std::move(line));
      if (pos > mark || st.breakPending || st.columnBreakPending) break;
    }
    if (!placed) {
      nextColumn(st);
      continue;
    }
    st.y = row.y + rowHeight;
  }
}

std::optional<FloatOrigin> Layout::floatOrigin(const void* key) {
  State& s = *state_;
  s.checkSettings();
  const auto it = std::find_if(s.floats.begin(), s.floats.end(),
                               [key](const Float& f) { return f.shape.key == key; });
  if (it == s.floats.end()) return std::nullopt;
  const int para = it->para;
  s.paginateThrough(para);
  for (const PlacedFloat& f : s.paras[para].floats) {
    if (f.key == key) {
      const LayoutFrame& frame = s.pageFrameOf(f.page);
      return FloatOrigin{f.page, frame.left + f.x, frame.top + f.y,
                         s.pageColumn(para, s.paras[para].topColumn).left,
                         frame.top + s.paras[para].topY};
    }
  }
  return std::nullopt;
}

std::vector<std::pair<const void*, FloatOrigin>> Layout::floatsOfPage(int page) {
  State& s = *state_;
  s.checkSettings();
  std::vector<std::pair<const void*, FloatOrigin>> out;
  for (int p = s.firstReaching(page); p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const ParagraphLayout& para = s.paras[p];
    if (para.topPage > page) break;
    if (para.topPage < page) continue;
    for (const PlacedFloat& f : para.floats) {
      const LayoutFrame& frame = s.pageFrameOf(f.page);
      out.emplace_back(f.key,
                       FloatOrigin{f.page, frame.left + f.x, frame.top + f.y,
                                   s.pageColumn(p, para.topColumn).left, frame.top + para.topY});
    }
  }
  return out;
}

}  // namespace word::model
