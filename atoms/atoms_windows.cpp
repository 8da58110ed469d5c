/*
 * Gives the registry, for each of two windows, its form name and a factory that makes a new
 * instance.
 */
#include "atoms/atoms_windows.h"

#include "atoms/dzsi_yj.h"
#include "atoms/tavo_yz.h"
#include "platform/forms/form_registry.h"

namespace atoms {

void defineAtomsWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(tavoYZ::kFormName), [] { return new tavoYZ; });
  registry.define(QString::fromLatin1(DzsiYJ::kFormName), [] { return new DzsiYJ; });
}

}  // namespace atoms
