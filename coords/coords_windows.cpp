/*
 * Registers the coordinate window's form name with a factory that makes a new window per call.
 */
#include "coords/coords_windows.h"

#include "coords/shape_dr_lll.h"
#include "platform/forms/form_registry.h"

namespace coords {

void defineCoordsWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(shapeDrLLL::kFormName), [] { return new shapeDrLLL; });
}

}  // namespace coords
