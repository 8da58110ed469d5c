/*
 * Registers the DTny window under its form name, with a factory that creates it.
 */
#include "refdata/refdata_windows.h"

#include "platform/forms/form_registry.h"
#include "refdata/dt_ny.h"

namespace refdata {

void defineRefdataWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(DTny::kFormName), [] { return new DTny; });
}

}  // namespace refdata
