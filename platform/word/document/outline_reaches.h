#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "platform/word/text/shape_model.h"

namespace word::model {

// How far each drawing's outlines reach past its frame, kept between layouts. Working it out
// walks every member of every group, and the main text takes its drawings afresh after every
// change, a key typed included: in a document of hundreds of drawings, that is thousands of
// shapes each time. Each drawing keeps its own figure (`Shape::reachMemo`) until the document
// hears of a change to it or to one of its members.
//
// A change is announced before it is made, and layout may run in between (anchoring a shape
// asks where its paragraph stands). A figure worked out while a change may be under way would
// be the old one, so none is kept until every edit step that announced a change is over (after
// one announced outside any step, as opening a file does, until a step that comes after it is);
// the figures kept before go on serving for the drawings that were not named.
class OutlineReaches {
 public:
  OutlineReaches();
  // How far `shape`'s outlines reach: a drawing's as kept, when it is; a member's afresh.
  double of(const Shape& shape) const;
  // Before `shape`, a drawing or a member of one, changes.
  void changing(const Shape& shape);
  // Before changes that may reach any drawing: nothing kept serves again.
  void changingAll();
  // Before drawings come in, which changes none already there.
  void adding() { unsettle(); }

 private:
  struct Unsettled {
    std::set<std::uint64_t> steps;  // the edit steps under way that announced a change
    bool outside = false;           // a change announced outside any step
  };
  void unsettle();
  // Has the edit step `step` settle the figures once it is over.
  void waitFor(std::uint64_t step) const;
  bool settled() const { return unsettled_->steps.empty() && !unsettled_->outside; }

  std::uint64_t stamp_;  // the figures stamped otherwise are out of date
  std::shared_ptr<Unsettled> unsettled_ = std::make_shared<Unsettled>();
};

}  // namespace word::model
