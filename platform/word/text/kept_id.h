#pragma once

#include <cstdint>

namespace word::model {

// A list of elements a format keeps as a file gave them, interned (kept_lists.h): formats hold
// markup they do not understand as a number, compared and hashed as cheaply as one. 0 is the
// empty list.
using KeptId = std::uint32_t;

}  // namespace word::model
