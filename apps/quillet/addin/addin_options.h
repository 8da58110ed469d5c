#pragma once

namespace quillet {

// The add-in's switches, 1 = on: read when it connects (the dated header also at every new
// document) and changed by the add-in's options dialog.
struct AddInOptions {
  int StartWithWord = 0;          // "Load_hx": start the program with the word processor
  int LoadTemplatesWithWord = 0;  // "Load_mb": load the shared templates at window activation
  int AddDatedHeader = 1;         // "Load_ym": new documents get the dated first-page header
};

AddInOptions& addInOptions();

}  // namespace quillet
