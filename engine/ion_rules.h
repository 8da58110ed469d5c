#pragma once

#include "engine/chem_walk.h"

namespace engine {

// Line mode: "H+(" or "H＋(": H with a raised plus; the bracket goes on.
bool HydrogenIonRule(ChemWalk& walk);
// "OH+" or "HO+": "OH＋" typed plain; that plus is never a charge.
bool HydroxidePlusRule(ChemWalk& walk);
// "N)" and a digit 2 to 9: the digit counts the bracket.
bool BracketCountRule(ChemWalk& walk);
// "H2O": H and its count; the O goes on down the chain.
bool WaterRule(ChemWalk& walk);
// A short charge ending ("O4-", "N3－"): lead letter, count and minus.
bool ShortEndingRule(ChemWalk& walk);
// "Sn4+" or "Pb4+" (either plus): the symbol with a raised "4+".
bool TetravalentIonRule(ChemWalk& walk);
// Line mode: "CH3+" or "CH3＋": CH, a count of 3 and a raised plus.
bool MethylCationRule(ChemWalk& walk);
// A long charge ending ("O42－", ")32＋"): lead, count, charge and sign.
bool LongEndingRule(ChemWalk& walk);
// "NH4+" or "NH4＋".
bool AmmoniumRule(ChemWalk& walk);
// "Ag(NH3)2+" or "Ag(NH3)2＋".
bool SilverAmmineRule(ChemWalk& walk);

}  // namespace engine
