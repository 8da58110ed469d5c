// A library written for another version of the add-in contract: the word processor must refuse
// it before making anything of it, and run on.
#include "platform/office/addin_contract.h"

extern "C" __attribute__((visibility("default"))) const office::AddInEntry*
wordhost_add_in_entry() {
  static const office::AddInEntry entry{office::kAddInContractVersion + 1, nullptr};
  return &entry;
}
