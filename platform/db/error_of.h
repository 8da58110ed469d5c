#pragma once

#include <functional>

#include "platform/db/db_error.h"

namespace db {

// For tests: the number of the DbError `call` raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const DbError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace db
