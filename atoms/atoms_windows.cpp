#include "atoms/atoms_windows.h"

#include "atoms/tavo_yz.h"
#include "platform/forms/form_registry.h"

namespace atoms {

void defineAtomsWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(tavoYZ::kFormName), [] { return new tavoYZ; });
}

}  // namespace atoms
