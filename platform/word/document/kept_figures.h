#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "platform/word/base/edit_step.h"
#include "platform/word/text/shape_model.h"

namespace word::model {

// What is worked out of each drawing, kept between layouts and showings. The main text takes its
// drawings afresh after every change, a key typed included, and a window that shows them looks
// at what each one covers and paints; working those out walks every member of every group: in a
// document of hundreds of drawings, thousands of shapes each time. Each drawing keeps its own
// figures (`Shape::memo`) until the document hears of a change to it or to one of its members.
//
// A change is announced before it is made, and layout may run in between (anchoring a shape
// asks where its paragraph stands). A figure worked out while a change may be under way would
// be the old one, so none is kept until every edit step that announced a change is over (after
// one announced outside any step, as opening a file does, until a step that comes after it is);
// the figures kept before go on serving for the drawings that were not named.
class KeptFigures {
 public:
  KeptFigures();
  // How far `shape`'s outlines reach: a drawing's as kept, when it is; a member's afresh.
  double reach(const Shape& shape) const;
  // The figure of `shape` that `slot` keeps, as kept when it is and `holds` it still; else as
  // `work` works it out, kept for a drawing when it may be. A member's is worked out afresh.
  template <class T, class Work, class Holds>
  T keep(const Shape& shape, Kept<T> DrawingMemo::*slot, Work&& work, Holds&& holds) const {
    if (shape.parent) return work();
    Kept<T>& kept = shape.memo.*slot;
    if (kept.stamp == stamp_ && holds(kept.value)) return kept.value;
    T value = work();
    if (settled()) {
      kept = {stamp_, value};
    } else if (const std::uint64_t step = EditStep::current(); step && unsettled_->outside) {
      waitFor(step);
    }
    return value;
  }
  template <class T, class Work>
  T keep(const Shape& shape, Kept<T> DrawingMemo::*slot, Work&& work) const {
    return keep(shape, slot, work, [](const T&) { return true; });
  }
  // Before `shape`, a drawing or a member of one, changes.
  void changing(const Shape& shape);
  // Before changes that may reach any drawing: nothing kept serves again.
  void changingAll();
  // Before drawings come in, which changes none already there.
  void adding() { unsettle(); }
  // Whether no change announced may still be under way: what is worked out now may be kept.
  bool settled() const { return unsettled_->steps.empty() && !unsettled_->outside; }

 private:
  struct Unsettled {
    std::set<std::uint64_t> steps;  // the edit steps under way that announced a change
    bool outside = false;           // a change announced outside any step
  };
  void unsettle();
  // Has the edit step `step` settle the figures once it is over.
  void waitFor(std::uint64_t step) const;

  std::uint64_t stamp_;  // the figures stamped otherwise are out of date
  std::shared_ptr<Unsettled> unsettled_ = std::make_shared<Unsettled>();
};

}  // namespace word::model
