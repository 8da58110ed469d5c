/*
 * Collects drawings by name, each once, and at the end of a drop unlocks their anchors one by one,
 * each in its own step so that one failure does not stop the rest.
 */
#include "drop/placed_drawings.h"

#include "engine/shared_state.h"
#include "engine/word_step.h"

namespace drop {

void PlacedDrawings::note(const QString& name) {
  if (!name.isEmpty() && !names_.contains(name)) names_ << name;
}

void PlacedDrawings::letGo() {
  const word::Application& app = engine::shared().WordApp;
  for (const QString& name : std::as_const(names_)) {
    engine::step(engine::ignoreError,
                 [&] { app.activeDocument().shapes().item(name).setLockAnchor(false); });
  }
  names_.clear();
}

}  // namespace drop
