/*
 * Keeps one process-wide wiring, which a scope replaces whole and puts back as it ends.
 */
#include "engine/wiring.h"

namespace engine {

Wiring& wiring() {
  static Wiring current;
  return current;
}

ScopedWiring::ScopedWiring(const Wiring& replacement) : previous_(wiring()) {
  wiring() = replacement;
}

ScopedWiring::~ScopedWiring() { wiring() = previous_; }

}  // namespace engine
