#include "platform/word/document/kept_figures.h"

#include <algorithm>
#include <atomic>

namespace word::model {
namespace {

// Stamps are unique over the documents, so a figure stands for only the one it was worked out in.
std::uint64_t freshStamp() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

// Half the widest visible outline of the shape or its members.
double walk(const Shape& s) {
  double reach = s.type != kGroup && s.line.visible ? s.line.weight / 2 : 0;
  for (const auto& item : s.items) reach = std::max(reach, walk(*item));
  return reach;
}

}  // namespace

KeptFigures::KeptFigures() : stamp_(freshStamp()) {}

double KeptFigures::reach(const Shape& shape) const {
  return keep(shape, &DrawingMemo::reach, [&] { return walk(shape); });
}

void KeptFigures::changing(const Shape& shape) {
  const Shape* top = &shape;
  while (top->parent) top = top->parent;
  top->memo.forget();
  unsettle();
}

void KeptFigures::changingAll() {
  stamp_ = freshStamp();
  unsettle();
}

void KeptFigures::unsettle() {
  if (const std::uint64_t step = EditStep::current()) {
    waitFor(step);
  } else {
    unsettled_->outside = true;
  }
}

void KeptFigures::waitFor(std::uint64_t step) const {
  if (!unsettled_->steps.insert(step).second) return;
  EditStep::whenDone([weak = std::weak_ptr(unsettled_), step] {
    const std::shared_ptr<Unsettled> u = weak.lock();
    if (!u) return;
    u->steps.erase(step);
    // Code that announces a change outside any step (opening a file, a test) makes it before
    // it returns, without an edit step in between: by the time one that came after is over.
    if (u->steps.empty()) u->outside = false;
  });
}

}  // namespace word::model
