#pragma once

#include "engine/chem_walk.h"

namespace engine {

// The line writer's own handling of a failed Word call: a message chosen by
// the error number, the marker "  （┉）  " in place of a missing template
// entry, and a re-attachment to Word when Word or its object is gone, after
// which the rest of the line is written into a document of the new Word.
void HandleLineError(ChemWalk& walk, const word::AutomationError& error);

}  // namespace engine
