#include "shell/word_exit.h"

#include "engine/shared_state.h"
#include "engine/word_step.h"

namespace shell {

bool unloadTemplatesAndQuitWord() {
  const engine::SharedState& s = engine::shared();
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.TemplatePath).remove(); });
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.UserTemplatePath).remove(); });
  bool stays = false;
  engine::step(
      [&](const word::AutomationError&) {
        // A refused quit from a word processor that still answers is the user's Cancel; one
        // that no longer answers is gone.
        engine::step(engine::ignoreError, [&] {
          s.WordApp.documents().count();
          stays = true;
        });
      },
      [&] { s.WordApp.quit(); });
  if (!stays) return true;
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().add(s.UserTemplatePath); });
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().add(s.TemplatePath); });
  return false;
}

}  // namespace shell
