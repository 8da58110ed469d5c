#include "platform/word/layout/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

Layout::Layout(std::shared_ptr<Story> story, std::function<LayoutFrame()> frame,
               std::shared_ptr<const TextMeasurer> measurer, const double* defaultTabStop,
               ObjectExtents objects, ListNumbers numbers, FloatingShapes floating,
               FloatsRevision floatsRevision, SectionEnds sections, FootNotes notes)
    : state_(std::make_shared<State>()) {
  state_->story = std::move(story);
  state_->frameOf = std::move(frame);
  state_->measurer = std::move(measurer);
  state_->defaultTabStop = defaultTabStop;
  state_->objects = std::move(objects);
  state_->numbers = std::move(numbers);
  state_->floating = std::move(floating);
  state_->floatsRevision = std::move(floatsRevision);
  state_->paras.resize(state_->story->paragraphCount());
  state_->sectionEnds = std::move(sections);
  state_->footNotes = std::move(notes);
  state_->given = state_->frameOf();
  state_->frame = state_->given;
  state_->view = state_->story->context().view;
  state_->tabStop = *defaultTabStop;
  std::weak_ptr<State> weak = state_;
  state_->story->addListener(
      [weak](const StoryEdit& e) {
        if (const auto s = weak.lock()) s->onEdit(e);
      },
      state_);
}

Layout::~Layout() = default;

void Layout::State::onEdit(const StoryEdit& e) {
  floatsSeen.reset();
  const int first = story->paragraphIndexAt(e.pos);
  // An edit that adds and takes no paragraph mark leaves every paragraph in its section, unless
  // it adds or takes the end of one: only the paragraphs it touched are looked at again.
  if (e.marksRemoved == 0 && e.marksInserted == 0 && sectionsKnown) {
    const int last = story->paragraphIndexAt(e.pos + std::max(0, e.inserted - 1));
    for (int p = first; p <= last; ++p) sectionsTouched.push_back(p);
  } else {
    sectionsKnown = false;
  }
  const bool inside = e.marksRemoved == 0 && e.marksInserted == 0 &&
                      e.pos + e.inserted <= story->markPosition(first);
  // Pages kept past an earlier edit end where this one begins.
  if (keptPages && first > keptPages->edited) {
    keptPages->until = std::min(keptPages->until, first);
  } else if (keptPages && !(inside && first == keptPages->edited)) {
    keptPages.reset();
  }
  if (!keptPages && inside && paginated > first) keptPages = KeptPages{first, paginated};
  if (inside) {
    noteChange(first, e);
  } else if (e.removed == e.inserted && e.marksRemoved == 0 && e.marksInserted == 0) {
    const int last = story->paragraphIndexAt(e.pos + std::max(0, e.inserted - 1));
    for (int p = first; p <= last && p < int(paras.size()); ++p) paras[p].broken = false;
  } else {
    const int oldCount = std::min<int>(e.marksRemoved + 1, int(paras.size()) - first);
    paras.erase(paras.begin() + first, paras.begin() + first + oldCount);
    paras.insert(paras.begin() + first, e.marksInserted + 1, ParagraphLayout{});
  }
  // A drop cap's width sets where the first lines of the paragraph after it start, and a
  // paragraph that is one no longer leaves them to start at the margin again.
  if (first + 1 < int(paras.size()) && (isDropCap(first) || paras[first + 1].besideCap))
    paras[first + 1].broken = false;
  layOutFrom(keptFrom(first));
  dropAhead(first);
}

void Layout::State::noteChange(int p, const StoryEdit& e) {
  ParagraphLayout& para = paras[p];
  if (!para.broken) return;  // it is broken whole anyway
  const int pos = e.pos - base(p);
  Change& c = para.changed ? *para.changed : para.changed.emplace(Change{pos, pos, 0});
  const int shift = e.inserted - e.removed;
  if (c.to > pos) c.to = c.to >= pos + e.removed ? c.to + shift : pos + e.inserted;
  c.to = std::max(c.to, pos + e.inserted);
  c.from = std::min(c.from, pos);
  c.shift += shift;
}

void Layout::State::checkSettings() {
  const LayoutFrame now = frameOf();
  const ViewOptions& v = story->context().view;
  const bool same = now == given && v.showFieldCodes == view.showFieldCodes &&
                    v.showHiddenText == view.showHiddenText &&
                    v.showRevisions == view.showRevisions && *defaultTabStop == tabStop;
  refreshFloats();
  if (!same) {
    given = now;
    sectionsKnown = false;
    sectionFrames.clear();
  }
  findSections();
  if (same) return;
  view = v;
  tabStop = *defaultTabStop;
  layOutAnew();
}

void Layout::State::layOutAnew() {
  for (auto& p : paras) p.broken = false;
  layOutFrom(0);
  keptPages.reset();
  dropAhead(0);
}

void Layout::setShownPage(const PageNumbers& page) {
  if (state_->shownPage == page) return;
  state_->shownPage = page;
  state_->layOutAnew();
}

std::pair<int, int> Layout::State::lineAt(int pos) {
  const int p = story->paragraphIndexAt(std::min(pos, story->length() - 1));
  paginateThrough(p);
  const int offset = pos - base(p);
  const auto& lines = paras[p].lines;
  int i = 0;
  while (i + 1 < int(lines.size()) && lines[i + 1].start <= offset) ++i;
  return {p, i};
}

std::pair<int, int> Layout::State::step(std::pair<int, int> at, int count) {
  for (; count > 0; --count) {
    if (at.second + 1 < int(paras[at.first].lines.size())) {
      ++at.second;
    } else if (at.first + 1 < int(paras.size())) {
      paginateThrough(at.first + 1);
      at = {at.first + 1, 0};
    } else {
      break;
    }
  }
  for (; count < 0; ++count) {
    if (at.second > 0) {
      --at.second;
    } else if (at.first > 0) {
      at = {at.first - 1, int(paras[at.first - 1].lines.size()) - 1};
    } else {
      break;
    }
  }
  return at;
}

Place Layout::place(int pos) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.lineAt(pos);
  const Line& l = s.line(at);
  const int offset = pos - s.base(at.first);
  int column = 1;
  double x = l.endX;
  for (const Unit& u : l.units) {
    if (u.offset >= offset) {
      x = u.x;
      break;
    }
    ++column;
  }
  QPointF point(s.pageColumn(at.first, l.column).left + x, s.pageFrameOf(l.page).top + l.y);
  // In a section whose text runs down, the place's line is turned onto the page with it.
  if (const std::optional<QTransform> turn = s.sectionTurn(at.first, l.page))
    point = turn->map(point);
  return Place{l.page, l.lineOnPage, column, point.x(), point.y()};
}

int Layout::lineStart(int pos) {
  state_->checkSettings();
  const auto at = state_->lineAt(pos);
  return state_->base(at.first) + state_->line(at).start;
}

int Layout::lineEnd(int pos) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.lineAt(pos);
  const int end = s.base(at.first) + s.line(at).end;
  const bool last = at.second + 1 == int(s.paras[at.first].lines.size());
  return last ? end - 1 : end;
}

int Layout::lineStartFrom(int pos, int count) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.step(s.lineAt(pos), count);
  return s.base(at.first) + s.line(at).start;
}

// Lines side by side count as one row: a move goes from row to row, to the place nearest
// across in any line of the row it reaches. Rows follow one another down a column, and from the
// foot of a column to the top of the next: the place across counts from the column's edge.
int Layout::verticalMove(int pos, int count) {
  state_->checkSettings();
  State& s = *state_;
  const auto rowStart = [&](std::pair<int, int> at) {
    while (s.line(at).besidePrevious) at = s.step(at, -1);
    return at;
  };
  const auto from = rowStart(s.lineAt(pos));
  auto to = from;
  for (; count > 0; --count) {
    auto next = s.step(to, 1);
    while (next != to && s.line(next).besidePrevious) {
      to = next;
      next = s.step(to, 1);
    }
    if (next == to) break;
    to = next;
  }
  for (; count < 0; ++count) {
    const auto next = s.step(to, -1);
    if (next == to) break;
    to = rowStart(next);
  }
  if (to == from) return pos;
  const double x = place(pos).x - s.pageColumn(from.first, s.line(from).column).left;
  const Unit* best = &s.line(to).units.front();
  int bestPos = s.base(to.first) + best->offset;
  for (auto at = to;; at = s.step(at, 1)) {
    for (const Unit& u : s.line(at).units) {
      if (std::abs(u.x - x) < std::abs(best->x - x)) {
        best = &u;
        bestPos = s.base(at.first) + u.offset;
      }
    }
    const auto next = s.step(at, 1);
    if (next == at || !s.line(next).besidePrevious) break;
  }
  return bestPos;
}

}  // namespace word::model
