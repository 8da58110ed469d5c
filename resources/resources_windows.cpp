/*
 * Registers the resource library's three windows under their own form names, each with a factory
 * that makes a new window every time the registry calls it.
 */
#include "resources/resources_windows.h"

#include "platform/forms/form_registry.h"
#include "resources/fcs_edit.h"
#include "resources/fho.h"
#include "resources/frm_yqwo.h"

namespace resources {

void defineResourceWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(frmYQWo::kFormName), [] { return new frmYQWo; });
  registry.define(QString::fromLatin1(fcs_edit::kFormName), [] { return new fcs_edit; });
  registry.define(QString::fromLatin1(Fho::kFormName), [] { return new Fho; });
}

}  // namespace resources
