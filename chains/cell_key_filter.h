#pragma once

#include <functional>

#include "engine/key_filter.h"

namespace chains {

// What the cells pass each typed character through before their text box takes it: the
// returned code is typed, 0 types nothing. The chemistry key filter unless a test sets another.
using CellKeyFilter = std::function<int(engine::ChemTextBox& box, int key)>;

inline CellKeyFilter chemistryKeyFilter() { return &engine::FilterChemKey; }

}  // namespace chains
