/*
 * Builds the one shared state on the first call and returns that same object from then on.
 */
#include "engine/shared_state.h"

namespace engine {

SharedState& shared() {
  static SharedState state;
  return state;
}

}  // namespace engine
