#pragma once

#include <cstdint>

#include "platform/word/text/shared_index.h"

namespace word::model {

// A tracked change of properties (revision_marks.h), named by a number that holds it while it
// lives. 0 names none.
struct PropertyChanges {
  static void retain(std::uint32_t index);
  static void release(std::uint32_t index);
};
using ChangeId = SharedIndex<PropertyChanges>;

}  // namespace word::model
