#pragma once

#include <QString>

#include "platform/word/api/application.h"

namespace examtools {

// How the caret reaches a template's argument slot after its code is typed; the paste then
// fills the slot (and replaces what a move with extend selected).
enum class CaretMove {
  OneLeft,              // into the last parentheses
  TwoLeft,              // into the inner parentheses of a nested template
  SelectFractionComma,  // two left, then the template's comma selected
  ElevenLeft,           // before the comma of an overlay: the text goes under the mark
  VectorArrow,          // the arrow symbol typed into the mark's slot, then before the comma
  SelectLimitCommas,    // one left, then both commas of a sum or integral selected
};

// One template formula command: its field code, the caret move into its slot and its hint.
struct FormulaTemplate {
  QString code;
  CaretMove move;
  QString hintTitle;
  int hintPicture;
};

// The row of template command `command` (1 to 16 and 18); nullptr for the others.
const FormulaTemplate* formulaTemplate(int command);

// The title of the formula commands' message boxes.
inline QString formulaTitle() { return QStringLiteral("Lumo教学-数学公式"); }

// Replaces the selection of the active window by one EQ field with `code`, the selected text in
// its argument slot, shown as its result, the caret after it and the clipboard emptied; a
// paragraph mark at the end of the selection stays in the document. Throws the word
// processor's error; when that comes after the cut, the selected text is put back first.
void WrapSelectionInEqField(const word::Application& app, const QString& code, CaretMove move);

// Which program runs the formula commands: the add-in passes over the failures of 18-20, the
// program reports them and makes the commas of 1 and 2 half width first.
enum class FormulaHost { AddIn, Program };

// Formula command `number` (1 to 21; 22, the download page, belongs to the caller).
void runFormulaCommand(const word::Application& app, int number, FormulaHost host);

}  // namespace examtools
