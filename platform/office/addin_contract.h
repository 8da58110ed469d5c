#pragma once

#include "platform/word/api/application.h"

// The contract between the word processor and an add-in library it loads into its own process.
//
// A library is an add-in when it exports the C function named by kAddInEntryName, declared with
// WORDHOST_ADD_IN(Class); the word processor calls it once, checks the contract version it
// answers and makes one instance of the add-in. The instance then hears, in this order:
//   OnConnection       when it is loaded (at start-up: connect mode ext_cm_Startup), with the
//                      application object it drives and its own entry of Application.COMAddIns;
//   OnAddInsUpdate     whenever the list of connected add-ins changed;
//   OnStartupComplete  once, when the word processor's start-up is done and its window is up
//                      (only for an add-in connected at start-up);
//   OnBeginShutdown    when the word processor begins to end;
//   OnDisconnection    last, before the instance is destroyed (ext_dm_HostShutdown at the end).
// All calls come on the user-interface thread, one at a time. An exception out of any of them
// is caught: the word processor reports it once and goes on; one out of OnConnection leaves the
// add-in unconnected and destroys it. The library stays loaded until the process ends.
namespace office {

enum ConnectMode { ext_cm_AfterStartup = 0, ext_cm_Startup = 1 };
enum DisconnectMode { ext_dm_HostShutdown = 0, ext_dm_UserClosed = 1 };

class AddIn {
 public:
  virtual ~AddIn() = default;
  virtual void OnConnection(const word::Application& application, int connectMode,
                            const word::Object& addInInst, word::VariantArray& custom) = 0;
  virtual void OnDisconnection(int removeMode, word::VariantArray& custom) = 0;
  virtual void OnAddInsUpdate(word::VariantArray& custom) = 0;
  virtual void OnStartupComplete(word::VariantArray& custom) = 0;
  virtual void OnBeginShutdown(word::VariantArray& custom) = 0;
};

// Increased when the word processor's objects or the contract change in a way a library built
// against the old ones cannot follow.
constexpr int kAddInContractVersion = 1;

// What the entry point answers.
struct AddInEntry {
  int contractVersion;
  AddIn* (*create)();  // a new instance; the word processor owns and deletes it
};

using AddInEntryFunction = const AddInEntry* (*)();
inline constexpr char kAddInEntryName[] = "wordhost_add_in_entry";

}  // namespace office

// Declares the library's entry point for add-in class `Class` (default-constructible).
#define WORDHOST_ADD_IN(Class)                                                             \
  extern "C" __attribute__((visibility("default"))) const office::AddInEntry*              \
  wordhost_add_in_entry() {                                                                \
    static const office::AddInEntry entry{office::kAddInContractVersion,                   \
                                          []() -> office::AddIn* { return new Class(); }}; \
    return &entry;                                                                         \
  }
