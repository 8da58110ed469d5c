#include <algorithm>

#include "platform/word/layout/layout_state.h"

namespace word::model {

LayoutFrame sectionFrame(const SectionSetup& section, double linePitch) {
  LayoutFrame f;
  f.width = section.pageWidth - section.leftMargin - section.rightMargin;
  f.height = section.pageHeight - section.topMargin - section.bottomMargin;
  f.left = section.leftMargin;
  f.top = section.topMargin;
  f.linePitch = linePitch;
  f.pageWidth = section.pageWidth;
  f.pageHeight = section.pageHeight;
  f.start = section.start;
  f.columns = section.columns;
  f.pageBorders = section.pageBorders;
  f.lineNumbers = section.lineNumbers;
  f.vertical = section.vertical;
  if (f.vertical) std::swap(f.width, f.height);
  return f;
}

LayoutFrame asOnPage(const LayoutFrame& laid) {
  LayoutFrame f = laid;
  if (f.vertical) std::swap(f.width, f.height);
  return f;
}

// Every section sets its text on the grid of the document's.
LayoutFrame Layout::State::endedFrame(const SectionSetup& section) const {
  LayoutFrame f = sectionFrame(section, given.linePitch);
  f.charPitch = given.charPitch;
  return f;
}

void Layout::State::findSections() {
  if (sectionsKnown) {
    // The sections stand as they were unless a paragraph touched ends another than it did.
    const auto same = [&](int p) {
      if (p + 1 >= int(paras.size())) return true;
      const std::optional<SectionSetup> end = sectionEnds ? sectionEnds(*story, p) : std::nullopt;
      const bool ended = sectionOf[p] != sectionOf[p + 1];
      return end ? ended && endedFrame(*end) == sectionFrames[sectionOf[p]] : !ended;
    };
    sectionsKnown = std::all_of(sectionsTouched.begin(), sectionsTouched.end(), same);
    sectionsTouched.clear();
    if (sectionsKnown) return;
  }
  sectionsKnown = true;
  sectionsTouched.clear();
  // A section runs up to the paragraph that ends it; the last one to the story's end.
  std::vector<LayoutFrame> frames{given};
  std::vector<int> of(paras.size(), 0);
  if (sectionEnds) {
    for (int p = int(paras.size()) - 2; p >= 0; --p) {
      if (const std::optional<SectionSetup> end = sectionEnds(*story, p)) {
        frames.push_back(endedFrame(*end));
      }
      of[p] = int(frames.size()) - 1;
    }
  }
  // Counted from the story's start.
  const int last = int(frames.size()) - 1;
  std::reverse(frames.begin(), frames.end());
  for (int& s : of) s = last - s;
  // An edit lays out anew from where it was made; only a change of the sections themselves
  // moves the paragraphs before it into other frames.
  const bool changed = !sectionFrames.empty() && frames != sectionFrames;
  sectionFrames = std::move(frames);
  sectionOf = std::move(of);
  sectionLast.assign(sectionFrames.size(), 0);
  for (int p = 0; p < int(sectionOf.size()); ++p) sectionLast[sectionOf[p]] = p;
  if (changed) {
    balances.clear();
    layOutAnew();
  }
}

// A section that continues the page starts its columns below the lowest of those before it.
void Layout::State::enterParagraph(int p, PageState& st) {
  section = sectionOf[p];
  frame = sectionFrames[section];
  enterColumn(st.column);
  if (p == 0) {
    pageFrames.assign(1, asOnPage(frame));
    return;
  }
  if (sectionOf[p] == sectionOf[p - 1]) return;
  leaveColumnsAfter(st.page, sectionOf[p - 1], st.column);
  if (frame.start == SectionStart::Continuous) {
    st.y = st.top = st.deepest = std::max(st.y, st.deepest);
    st.column = 0;
    st.columnBreakPending = false;
    enterColumn(0);
    return;
  }
  newPage(st);
  const bool even = st.page % 2 == 0;
  if ((frame.start == SectionStart::EvenPage && !even) ||
      (frame.start == SectionStart::OddPage && even)) {
    newPage(st);
  }
}

const LayoutFrame& Layout::State::pageFrameOf(int page) const {
  if (pageFrames.empty()) return frame;
  return pageFrames[std::clamp(page, 1, int(pageFrames.size())) - 1];
}

std::vector<QSizeF> Layout::pageSizes() {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  std::vector<QSizeF> sizes;
  sizes.reserve(s.paras.back().after.page);
  for (int page = 1; page <= s.paras.back().after.page; ++page) {
    const LayoutFrame& f = s.pageFrameOf(page);
    sizes.emplace_back(f.pageWidth, f.pageHeight);
  }
  return sizes;
}

LayoutFrame Layout::pageFrame(int page) {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  return s.pageFrameOf(std::clamp(page, 1, s.paras.back().after.page));
}

}  // namespace word::model
