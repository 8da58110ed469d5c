#pragma once

#include "engine/word_step.h"
#include "platform/word/api/application.h"

namespace examtools {

// A paper protected for reading, comments or forms refuses edits outside what it leaves open,
// with the protected-area error. The commands then say so in the word processor's words, and
// leave the paper as it was.

bool isRefusal(const word::AutomationError& error);
// Tells the user that the paper refused the edit.
void sayEditRefused();

// Whether the active document's protection refuses edits at all (engine::RefusesEdits): a
// command that changes the whole paper (hiding answers, a formatter) would be refused somewhere
// in it, so it is refused before it changes anything. Says so when it does. A failure to ask is
// no refusal: the command meets it itself.
bool paperRefusesEdits(const word::Application& app);

// For the commands that pass over each failed step: notes whether a step was refused, so that
// the command says so once, at its end.
class RefusalNote {
 public:
  RefusalNote() = default;
  RefusalNote(const RefusalNote&) = delete;
  RefusalNote& operator=(const RefusalNote&) = delete;

  // The policy of the command's steps.
  const engine::ErrorPolicy& policy() const { return policy_; }
  void sayIfRefused() const;

 private:
  bool refused_ = false;
  engine::ErrorPolicy policy_ = [this](const word::AutomationError& e) {
    refused_ = refused_ || isRefusal(e);
  };
};

}  // namespace examtools
