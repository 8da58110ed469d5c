#pragma once

#include "engine/chem_walk.h"

namespace engine {

// "|": a paragraph break.
bool ParagraphBreakRule(ChemWalk& walk);
// Line mode, while `ChoiceOptionFormat` is on: "A．" starts the options'
// paragraph with its tab stops and goes to the first of them.
bool FirstOptionRule(ChemWalk& walk);
// Line mode, while `ChoiceOptionFormat` is on: "B．", "C．" or "D．" go to the
// next tab stop, or to a new line once the options reach past column 24.
bool LaterOptionRule(ChemWalk& walk);
// Line mode: "()", "（）" or "[]", with two blanks after it or without, is the
// answer blank "（      ）" at 12.5 cm, after which a new paragraph starts.
bool AnswerBlankRule(ChemWalk& walk);

}  // namespace engine
