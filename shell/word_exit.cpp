#include "shell/word_exit.h"

#include "engine/shared_state.h"
#include "engine/word_step.h"

namespace shell {

void unloadTemplatesAndQuitWord() {
  const engine::SharedState& s = engine::shared();
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.TemplatePath).remove(); });
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.UserTemplatePath).remove(); });
  engine::step(engine::ignoreError, [&] { s.WordApp.quit(); });
}

}  // namespace shell
