/*
 * Registers each drop window and the key-tip window in the form registry under its own name with a
 * factory that builds it, and holds the one hooks object that callers share.
 */
#include "drop/drop_windows.h"

#include "drop/drop_hooks.h"
#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "drop/shape_dr_l.h"
#include "drop/shape_dr_ll.h"
#include "platform/forms/form_registry.h"

namespace drop {

DropHooks& hooks() {
  // Built on the first call; later calls return the same object.
  static DropHooks wired;
  return wired;
}

void defineDropWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(shapeDr::kFormName), [] { return new shapeDr; });
  registry.define(QString::fromLatin1(shapeDrL::kFormName), [] { return new shapeDrL; });
  registry.define(QString::fromLatin1(shapeDrLL::kFormName), [] { return new shapeDrLL; });
  registry.define(QString::fromLatin1(fcs::kFormName), [] { return new fcs; });
}

}  // namespace drop
