#pragma once

#include "engine/chem_walk.h"

namespace engine {

// "＝＝": the equals sign, in line mode the user template's "等号", in text
// mode the shared template's "===".
bool EqualsSignRule(ChemWalk& walk);
// "─→", "=>" or "＝＞": the arrow; "<>" or "＜＞": the reversible sign.
bool ArrowRule(ChemWalk& walk);
// Line mode: "e-" or "e－" (not the tail of "Fe-"): "e" and a superscript minus.
bool ElectronRule(ChemWalk& walk);
// "(JR)", "(CJ)", "(KN)", "(NJ)", "(YJ)" or the same in square brackets:
// signs that carry their reaction condition.
bool ConditionSignRule(ChemWalk& walk);
// Whether `text` ends in one of those signs in square brackets, "[CJ]".
bool EndsInBracketedConditionSign(QStringView text);

}  // namespace engine
