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
  step([&] { selection_.typeText(PendingRun); });
  PendingRun.clear();
}

void ChemWalk::takeSelection() {
  selection_ = word::Selection();
  step([&] { selection_ = shared().WordApp.selection(); });
}

void ChemWalk::handle(const word::AutomationError& error) {
  if (mode_ == WriteMode::Text) {
    HandleWordError(error);
  } else if (!errorsIgnored_) {
    HandleLineError(*this, error);
  }
}

}  // namespace engine
