#pragma once

#include "engine/chem_walk.h"

namespace engine {

// Line mode: "{alias}" inserts the user resource of that alias (or, when no
// resource has it, the entry of `user.dot` named like the braced alias) and
// goes on after the "}". When nothing could be inserted the "{" falls
// through and the alias is written like any other text.
bool ResourceAliasRule(ChemWalk& walk);

}  // namespace engine
