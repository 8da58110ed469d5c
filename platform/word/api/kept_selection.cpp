#include "platform/word/api/kept_selection.h"

#include "platform/word/base/calls_ahead.h"

namespace word {

Selection KeptSelection::of(const Application& app) {
  const std::optional<quint64> count = app.changeCount();
  if (kept_ && count && kept_->count == *count && kept_->app == app.dispatch()) {
    return kept_->selection;
  }
  kept_.reset();
  Selection selection = app.selection();
  // The count read before the fetch, which changes nothing itself: a change made meanwhile by
  // someone else shows as another count at the next ask. A selection fetched ahead of its answer
  // may still fail: it is not kept.
  if (count && !ahead::Scope::objectsAhead()) kept_ = Kept{app.dispatch(), selection, *count};
  return selection;
}

}  // namespace word
