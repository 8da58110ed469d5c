#pragma once

#include <QString>
#include <vector>

#include "platform/word/document/com_add_in.h"

namespace settings {
class Store;
}

// The word processor's add-in registry: settings of application "wordhost", one section
// "Addins\<ProgID>" per add-in with the library's full path, its friendly name, description and
// load behaviour. The registration tool changes it; the word processor reads it when it starts.
namespace office {

// Registers the add-in, replacing an earlier registration of its ProgID. The library must
// exist, and nobody but the user or root may be able to change it (library_trust.h); a
// relative path is taken from the current folder. Returns why it failed, for the
// user; empty when it succeeded.
[[nodiscard]] QString registerAddIn(settings::Store& store, const word::model::ComAddIn& addIn);

// Removes the registration of `progId`, which must be the one of the library at `path`: a
// library takes back only its own registration. Returns why it failed; empty when it succeeded.
[[nodiscard]] QString unregisterAddIn(settings::Store& store, const QString& path,
                                      const QString& progId);

// The registered add-ins in the order they were first registered.
std::vector<word::model::ComAddIn> registeredAddIns(const settings::Store& store);

}  // namespace office
