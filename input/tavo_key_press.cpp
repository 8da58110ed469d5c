#include "engine/chem_writer.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "input/key_codes.h"
#include "input/key_rules.h"
#include "input/tavo.h"
#include "input/word_recovery.h"
#include "platform/desktop/cp936.h"
#include "shell/topice2.h"
#include "shell/windows.h"

namespace input {
namespace {}  // namespace

TypingTarget TAVO::typingTarget() {
  return {line_, SuggestQuery, SuggestMode,
          [this](const QString& query) { LabStr(0).setCaption(query); }};
}

QStringList TAVO::conditionAliases() const {
  QStringList aliases;
  const int count = std::min(ConditionResourceCount, List2.ListCount());
  aliases.reserve(count);
  for (int i = 0; i < count; ++i) aliases << List2.List(i);
  return aliases;
}

// Completion first, then Enter, the rules for signs, punctuation, units, Esc, letter case and
// element symbols, and the suggestion query; while an instant script is on, the characters go
// to the word processor instead.
void TAVO::Text1_KeyPress(int& keyAscii) {
  engine::SharedState& shared = engine::shared();
  const int typed = keyAscii;
  TypingTarget target = typingTarget();
  keyAscii = CompleteFormula(target, Completion, conditionAliases(), keyAscii);
  if (typed != kEsc) shared.LastAutoKey = typed;
  if (typed == kEnter && InstantScriptMode == 0) {
    engine::WriteLineToWord();
    keyAscii = 0;
  }
  if (InstantScriptMode != 0) {
    typeInstantly(keyAscii);
    keyAscii = 0;
  } else {
    RuleEffect effect = RuleEffect::Pass;
    if (keyAscii == kEsc) {
      if (escSequence(keyAscii)) return;
    } else {
      effect = ApplyCharacterRule(target, keyAscii);
    }
    if (effect == RuleEffect::QueryEdited) {
      keyAscii = 0;
      showEditedQuery();
      return;
    }
    if (effect == RuleEffect::Consumed) keyAscii = 0;
    if (typed != kEsc) shared.LastAutoKey = keyAscii;
    if (ApplyLetterCase(target, typed, keyAscii, shared.AutoUpperCase, shared.LastAutoText) ==
        RuleEffect::QueryEdited) {
      showEditedQuery();
      return;
    }
    conditionTip(keyAscii);
    if (ApplyElementRule(target, typed, keyAscii) == RuleEffect::QueryEdited) {
      showEditedQuery();
      return;
    }
  }
  if (SuggestMode) SuggestStep(keyAscii);
}

// A pending query goes into the line unless Esc took a completion back; then, outside the
// suggestion mode and after anything but a hydrate, Esc puts back what the last key's rule
// changed: a doubled letter as the two capitals, or the key as it was typed.
bool TAVO::escSequence(int& keyAscii) {
  engine::SharedState& shared = engine::shared();
  if (Completion.CompletionUndoText.isEmpty()) CommitSuggestionQuery();
  if (SuggestMode || Completion.CompletionMode == 2) return false;
  const int caret = Text1.SelStart();
  if (caret == 0) return false;
  if (!shared.LastAutoText.isEmpty()) {
    Text1.setSelStart(caret - 1);
    Text1.setSelLength(1);
    Text1.setSelText(shared.LastAutoText.repeated(2));
    shared.LastAutoText.clear();
    shared.LastAutoKey = 0;
    keyAscii = 0;
    return true;
  }
  if (shared.LastAutoKey != 0) {
    // The line types the key back over the character it became.
    Text1.setSelStart(caret - 1);
    Text1.setSelLength(1);
    keyAscii = shared.LastAutoKey;
    shared.LastAutoKey = 0;
    shared.LastAutoText.clear();
    return true;
  }
  return false;
}

// Backspace deletes in the word processor, Space ends the mode, and any other character is
// typed there in the script that is on. A word processor that has gone away is reported and
// the window goes on.
void TAVO::typeInstantly(int keyAscii) {
  if (keyAscii == kSpace) {
    InstantScriptMode = 0;
    return;
  }
  engine::step(reportWordError, [this, keyAscii] {
    const word::Selection selection = wordSelection_.of(engine::shared().WordApp);
    if (keyAscii == kBackspace) {
      selection.typeBackspace();
    } else {
      selection.typeText(desktop::fromCp936Code(keyAscii));
    }
  });
}

// The tip on the bracketed condition format shows while one is typed; the line keeps the
// focus.
void TAVO::conditionTip(int keyAscii) {
  if (keyAscii == '[') {
    if (shell::Topice2* tip = shell::touch<shell::Topice2>()) tip->Show(vbModeless);
    activateWindow();
  } else if (keyAscii == ']' || keyAscii == kBackspace || keyAscii == kSpace) {
    if (shell::Topice2* tip = shell::find<shell::Topice2>()) tip->Unload();
  }
}

void TAVO::showEditedQuery() {
  ClearSuggestionMatches();
  LabStr(0).setCaption(SuggestQuery);
  int consumed = 0;
  MatchSuggestQuery(consumed);
}

// A click leaves nothing for Esc to put back.
void TAVO::Text1_Click() {
  engine::shared().LastAutoKey = 0;
  engine::shared().LastAutoText.clear();
}

void TAVO::Text1_DblClick() {
  Text1.setSelStart(0);
  Text1.setSelLength(int(Text1.Text().size()));
}

}  // namespace input
