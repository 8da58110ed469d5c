#pragma once

#include "engine/chem_walk.h"

namespace engine {

// General formulas of homologous series with their subscripts: "CnH2n＋2",
// "CnH2n＋1", "CnH2n－2", "CnH2n－6" (a window of 7).
bool GeneralFormulaRule(ChemWalk& walk);
// "CnH2n", and "mol－1" or "mol-1" with its exponent (a window of 5).
bool ShortFormulaRule(ChemWalk& walk);
// "CnHm", "CxHy", and the powers "10－a", "10－b" (a window of 4).
bool FourCharacterFormulaRule(ChemWalk& walk);
// Line mode: "[M]", "[E]", "[V]" (or in parentheses) as "mol/L", "kJ/mol",
// "L/mol"; "L－1" or "L-1" with its exponent.
bool UnitShortcutRule(ChemWalk& walk);
// "[H]" or "(H)": the enthalpy-change sign of the shared template.
bool EnthalpySignRule(ChemWalk& walk);

}  // namespace engine
