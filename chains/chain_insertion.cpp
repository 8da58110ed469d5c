/*
 * Holds the program's single insertion function, empty until one is assigned.
 */
#include "chains/chain_insertion.h"

namespace chains {

ChainInsertion& chainInsertion() {
  static ChainInsertion insertion;
  return insertion;
}

}  // namespace chains
