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
  f.pageBorders = section.pageBorders;
  f.lineNumbers = section.lineNumbers;
  return f;
}

void Layout::State::findSections() {
  if (sectionsKnown) return;
  sectionsKnown = true;
  // A section runs up to the paragraph that ends it; the last one to the story's end.
  std::vector<LayoutFrame> frames{given};
  std::vector<int> of(paras.size(), 0);
  if (sectionEnds) {
    for (int p = int(paras.size()) - 2; p >= 0; --p) {
      if (const std::optional<SectionSetup> end = sectionEnds(*story, p)) {
        frames.push_back(sectionFrame(*end, given.linePitch));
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
  if (changed) layOutAnew();
}

void Layout::State::enterParagraph(int p, PageState& st) {
  frame = sectionFrames[sectionOf[p]];
  if (p == 0) {
    pageFrames.assign(1, frame);
    return;
  }
  if (sectionOf[p] == sectionOf[p - 1] || frame.start == SectionStart::Continuous) return;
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

LayoutFrame Layout::pageFrame(int page) {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  return s.pageFrameOf(std::clamp(page, 1, s.paras.back().after.page));
}

}  // namespace word::model
