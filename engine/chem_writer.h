#pragma once

#include <QString>
#include <span>

#include "engine/chem_rules.h"
#include "engine/window_hooks.h"

namespace engine {

// Writes the input window's line at Word's selection through the chain of
// rules, then empties the input line, keeps the line in `LastWrittenLine`
// and maximizes Word. A failed Word call gets the line writer's own message
// and the walk goes on with the next step.
void WriteLineToWord();

// Writes `text` at Word's selection through the same chain in text mode
// (tabs are typed; no test-paper layout). A failed Word call goes to
// HandleWordError and the walk goes on; once Word has been attached again,
// the calls that fail because the old Word is gone are skipped. The caller's
// windows are left alone.
void WriteChemText(const QString& text);
// The same at `into`, Word's selection as the caller has just fetched it: the walk does not fetch
// it again.
void WriteChemText(const QString& text, const word::Selection& into);

// The same two entries over another chain of rules.
void WriteLineToWord(std::span<const ChemRule> chain);
void WriteChemText(const QString& text, std::span<const ChemRule> chain);

// Ctrl+Z in the input line: the line last written replaces the selection of
// `Text1`, once.
void RecallLastWrittenLine(InputLine& tavo);

}  // namespace engine
