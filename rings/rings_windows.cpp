/*
 * Ties the ring form's name to a factory that allocates a new form per call.
 */
#include "rings/rings_windows.h"

#include "platform/forms/form_registry.h"
#include "rings/frm_yjjg1.h"

namespace rings {

void defineRingsWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(frmYJjg1::kFormName), [] { return new frmYJjg1; });
}

}  // namespace rings
