#include "platform/word/document/outline_reaches.h"

#include <algorithm>
#include <atomic>

#include "platform/word/base/edit_step.h"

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

OutlineReaches::OutlineReaches() : stamp_(freshStamp()) {}

double OutlineReaches::of(const Shape& shape) const {
  if (shape.parent) return walk(shape);
  ReachMemo& memo = shape.reachMemo;
  if (memo.stamp == stamp_) return memo.reach;
  const double reach = walk(shape);
  if (settled()) {
    memo.stamp = stamp_;
    memo.reach = reach;
  } else if (const std::uint64_t step = EditStep::current(); step && unsettled_->outside) {
    waitFor(step);
  }
  return reach;
}

void OutlineReaches::changing(const Shape& shape) {
  const Shape* top = &shape;
  while (top->parent) top = top->parent;
  top->reachMemo.stamp = 0;
  unsettle();
}

void OutlineReaches::changingAll() {
  stamp_ = freshStamp();
  unsettle();
}

void OutlineReaches::unsettle() {
  if (const std::uint64_t step = EditStep::current()) {
    waitFor(step);
  } else {
    unsettled_->outside = true;
  }
}

void OutlineReaches::waitFor(std::uint64_t step) const {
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
