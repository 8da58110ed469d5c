#include "engine/chem_walk.h"

#include "engine/line_error.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"

namespace engine {

ChemWalk::ChemWalk(WriteMode mode, QString text)
    : mode_(mode),
      text_(std::move(text)),
      onError_([this](const word::AutomationError& error) { handle(error); }) {}

void ChemWalk::FlushPendingRun() {
  stepAhead([&] { selection_.typeText(PendingRun); });
  PendingRun.clear();
}

void ChemWalk::takeSelection() {
  selection_ = word::Selection();
  step([&] { selection_ = shared().WordApp.selection(); });
}

void ChemWalk::handle(const word::AutomationError& error) {
  if (mode_ == WriteMode::Line) {
    if (!errorsIgnored_) HandleLineError(*this, error);
    return;
  }
  // Once Word has been attached again, the selection the caller placed
  // belongs to the Word that went away, and every further call through it
  // fails the same way. Attaching again at each of them would start or load
  // Word, and report a Word that cannot start, once per character.
  const bool wordGone =
      error.number() == word::err::kServerGone || error.number() == word::err::kObjectNotSet;
  if (wordGone && reattached_) return;
  HandleWordError(error);
  if (wordGone) reattached_ = true;
}

}  // namespace engine
