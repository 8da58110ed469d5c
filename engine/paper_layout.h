#pragma once

#include "engine/chem_walk.h"

namespace engine {

// Moves the selection to the next paragraph, starts a new one there unless
// it is empty, and takes any list numbering off it.
void FreshParagraph(ChemWalk& walk);

// Starts a numbered question: a fresh paragraph with a hanging indent, an
// "AUTONUM" number and "．".
void NumberedItemStep(ChemWalk& walk);

}  // namespace engine
