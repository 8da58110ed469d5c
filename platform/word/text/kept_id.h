#pragma once

#include <cstdint>

#include "platform/word/text/shared_index.h"

namespace word::model {

// A list of elements a format keeps as a file gave them, interned (kept_lists.h): formats hold
// markup they do not understand as a number, compared and hashed as cheaply as one, and the
// list lives while something holds its number. 0 is the empty list.
struct KeptLists {
  static void retain(std::uint32_t index);
  static void release(std::uint32_t index);
};
using KeptId = SharedIndex<KeptLists>;

}  // namespace word::model
