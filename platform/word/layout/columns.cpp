#include <algorithm>
#include <map>

#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

int columnCount(const LayoutFrame& frame) {
  const SectionColumns& c = frame.columns;
  return std::clamp(c.evenlySpaced ? c.count : int(c.columns.size()), 1, kMostColumns);
}

Span columnPlace(const LayoutFrame& frame, int column) {
  const int n = columnCount(frame);
  if (n == 1) return {0, frame.width};
  column = std::clamp(column, 0, n - 1);
  const SectionColumns& c = frame.columns;
  if (c.evenlySpaced) {
    const double least = std::min(kLeastColumn, frame.width / n);
    const double space = std::clamp(c.spacing, 0.0, (frame.width - n * least) / (n - 1));
    const double width = (frame.width - (n - 1) * space) / n;
    const double left = column * (width + space);
    return {left, left + width};
  }
  const auto width = [&](int i) { return std::max(1.0, c.columns[i].width); };
  const auto after = [&](int i) { return i + 1 < n ? std::max(0.0, c.columns[i].spaceAfter) : 0; };
  double total = 0;
  for (int i = 0; i < n; ++i) total += width(i) + after(i);
  const double scale = total > frame.width ? frame.width / total : 1;
  double left = 0;
  for (int i = 0; i < column; ++i) left += (width(i) + after(i)) * scale;
  return {left, left + width(column) * scale};
}

Span Layout::State::pageColumn(int p, int c) const {
  const LayoutFrame& f = paraFrame(p);
  const Span place = columnPlace(f, c);
  return {f.left + place.left, f.left + place.right};
}

double Layout::State::columnFoot(const PageState& st) const {
  for (const Balance& b : balances) {
    if (b.section == section && b.page == st.page) return std::min(b.foot, frame.height);
  }
  return frame.height;
}

void Layout::State::nextColumn(PageState& st) {
  if (st.breakPending || st.column + 1 >= columnCount(frame)) {
    newPage(st);
    return;
  }
  st.deepest = std::max(st.deepest, st.y);
  ++st.column;
  st.y = st.top;
  st.nextLine = 1;
  st.columnBreakPending = false;
  // Each column's footnotes stand at its own foot, those going on from the column before first.
  st.notes = 0;
  enterColumn(st.column);
  continueNotes(st);
}

int Layout::State::balancedThrough(int p) const {
  const int s = sectionOf[p];
  if (s + 1 < int(sectionFrames.size()) && sectionFrames[s + 1].start == SectionStart::Continuous &&
      columnCount(sectionFrames[s]) > 1)
    return sectionLast[s] + 1;
  return p;
}

PageState Layout::State::stateBefore(int p) {
  if (p == 0) return PageState{};
  if (!balancing && sectionOf[p] != sectionOf[p - 1] &&
      sectionFrames[sectionOf[p]].start == SectionStart::Continuous &&
      columnCount(sectionFrames[sectionOf[p - 1]]) > 1) {
    balanceBefore(p);
  }
  return paras[p - 1].after;
}

// The columns are laid again and again with their foot on that page raised, until it stands as
// high as lets the section's text end on the page: the columns before the last are filled to it,
// the last holds the rest. The foot found last time is tried first: an edit that leaves the
// section as tall finds it again at once.
void Layout::State::balanceBefore(int p) {
  const int last = p - 1;
  const int s = sectionOf[last];
  keptPages.reset();
  balancing = true;
  auto known = std::find_if(balances.begin(), balances.end(),
                            [s](const Balance& b) { return b.section == s; });
  if (known == balances.end()) known = balances.insert(balances.end(), Balance{s, 0, 0});
  // Balance& stays valid: nothing is added to `balances` while balancing.
  Balance& balance = *known;
  // The first paragraph of the section with text on page `page`.
  const auto firstOn = [&](int page) {
    int q = last;
    while (q > 0 && sectionOf[q - 1] == s && paras[q - 1].after.page >= page) --q;
    return q;
  };
  const auto layFrom = [&](int first) {
    dropAhead(first);
    layOutFrom(first, last);
    paginateTo(last);
  };
  int page = paras[last].after.page;
  // A foot from before, on another page, may have moved text onward: the columns are laid
  // without it to find the page they end on.
  if (balance.page != page) {
    const int from = firstOn(balance.page > 0 ? std::min(balance.page, page) : page);
    balance.page = 0;
    layFrom(from);
    page = paras[last].after.page;
  }
  const int first = firstOn(page);
  const double height = sectionFrames[s].height;
  // The lowest the columns reach with their foot at `foot`, when all the text stays on the page.
  const auto lay = [&](double foot) -> std::optional<double> {
    balance.page = page;
    balance.foot = foot;
    layFrom(first);
    const PageState& end = paras[last].after;
    if (end.page != page) return std::nullopt;
    return std::max(end.y, end.deepest);
  };
  constexpr double kStep = 0.05;  // points: far finer than any line
  const double before = balance.foot;
  bool done = before > 0 && before < height && !lay(before - kStep) && lay(before);
  if (!done) {
    double low = 0;
    double high = height;
    double laid = -1;  // the foot the columns stand at now
    while (high - low > kStep) {
      const double mid = (low + high) / 2;
      if (const std::optional<double> reach = lay(mid)) {
        high = std::min(mid, *reach);
        laid = mid;
      } else {
        low = mid;
      }
    }
    if (laid != high) lay(high);
  }
  // Shapes known ahead on pages the text reached only while the foot was too high stand nowhere.
  std::erase_if(ahead, [&](const Ahead& a) { return a.page > page && a.para <= last; });
  balancing = false;
}

std::vector<QLineF> Layout::columnRulesOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  // Of each section on the page: the top of its lines, the foot of its lowest, the last column
  // holding any, its first paragraph there and its last.
  struct Reach {
    double top = 0;
    double bottom = 0;
    int column = 0;
    int para = 0;
    int last = 0;
  };
  std::map<int, Reach> sections;
  s.paragraphsOf(page, [&](int p, const ParagraphLayout& para) {
    const LayoutFrame& f = s.paraFrame(p);
    if (!f.columns.lineBetween || columnCount(f) < 2) return;
    for (const Line& l : para.lines) {
      // A column break's own line ends its column with no text: the rule stops at the text.
      if (l.page != page || (l.columnBreakAfter && l.units.size() == 1)) continue;
      const auto [it, added] = sections.try_emplace(s.sectionOf[p], Reach{l.y, 0, 0, p, p});
      Reach& r = it->second;
      r.last = p;
      r.top = std::min(r.top, l.y);
      r.bottom = std::max(r.bottom, l.y + l.height);
      r.column = std::max(r.column, l.column);
    }
  });
  std::vector<QLineF> rules;
  const LayoutFrame& frame = s.pageFrameOf(page);
  const bool notes = !notesOfPage(page).parts.empty();
  for (const auto& [section, r] : sections) {
    // Columns the section's text fills and goes on from are ruled to the foot of the page's
    // text, not of their lowest line; above footnotes, to the lowest line still.
    const int next = r.last + 1;
    const bool goesOn = s.paras[r.last].lines.back().page > page ||
                        (next < int(s.paras.size()) && s.sectionOf[next] == section);
    const double bottom = goesOn && !notes ? std::max(r.bottom, frame.height) : r.bottom;
    for (int c = 0; c < r.column; ++c) {
      const double x = (s.pageColumn(r.para, c).right + s.pageColumn(r.para, c + 1).left) / 2;
      rules.emplace_back(x, frame.top + r.top, x, frame.top + bottom);
    }
  }
  return rules;
}

}  // namespace word::model
