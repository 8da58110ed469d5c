#pragma once

#include <span>

#include "engine/chem_walk.h"

namespace engine {

// The modes a rule belongs to.
enum RuleModes { kLineMode = 1, kTextMode = 2, kBothModes = kLineMode | kTextMode };

// One rule of the writer's chain. `fire` looks at the walk's current
// character; when its trigger matches it flushes `PendingRun`, writes its
// construct, skips what it consumed and returns true. Otherwise it changes
// nothing and returns false, and the next rule is tried.
struct ChemRule {
  const char* name;
  int modes;
  bool (*fire)(ChemWalk& walk);
};

// The writer's chain, in the order the rules are tried.
std::span<const ChemRule> ChemRules();

// Where a character no rule took ends: it joins `PendingRun`, a "+" as "＋"
// and a "-" as "－".
void DefaultPath(ChemWalk& walk);

}  // namespace engine
