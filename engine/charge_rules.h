#pragma once

#include "engine/chem_walk.h"

namespace engine {

// The last rules of the chain: they decide whether a sign is a charge or an
// operator and whether a digit is a count, a charge or part of a number.

// A "-" or "－" after an ion's letter (not before a capital): a raised minus.
bool MinusChargeRule(ChemWalk& walk);
// A blank before a plus: " ＋", an operator.
bool PlusAfterBlankRule(ChemWalk& walk);
// "↑" or "↓" before a plus: the arrow and "＋", an operator.
bool PlusAfterArrowRule(ChemWalk& walk);
// A plus that no operand follows: a raised plus.
bool PlusChargeRule(ChemWalk& walk);
// A plus before "(a", "(g" or "(l": a raised plus.
bool PlusBeforeStateRule(ChemWalk& walk);
// Every digit that reaches it: a plain number, a count, or a charge digit
// with the sign after it.
bool CountRule(ChemWalk& walk);

}  // namespace engine
