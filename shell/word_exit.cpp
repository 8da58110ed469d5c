#include "shell/word_exit.h"

#include <QPointer>
#include <vector>

#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

namespace shell {
namespace {

// The program's windows stay on top of everything: while the word processor asks about changed
// documents they step aside, so that its question is seen, and come back if it is told to stay.
std::vector<QPointer<forms::Form>> stepAside() {
  std::vector<QPointer<forms::Form>> shown;
  const forms::FormRegistry& windows = forms::registry();
  for (const QString& name : windows.loadedNames()) {
    forms::Form* window = windows.find(name);
    if (!window || !window->isVisible()) continue;
    shown.emplace_back(window);
    window->hide();
  }
  return shown;
}

}  // namespace

bool unloadTemplatesAndQuitWord() {
  const engine::SharedState& s = engine::shared();
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.TemplatePath).remove(); });
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().item(s.UserTemplatePath).remove(); });
  const std::vector<QPointer<forms::Form>> aside = stepAside();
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
  for (const QPointer<forms::Form>& window : aside) {
    if (window) window->show();
  }
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().add(s.UserTemplatePath); });
  engine::step(engine::ignoreError, [&] { s.WordApp.addIns().add(s.TemplatePath); });
  return false;
}

}  // namespace shell
