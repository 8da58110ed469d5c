#include "palettes/palettes_windows.h"

#include "palettes/c60.h"
#include "palettes/frm_yqw.h"
#include "platform/forms/form_registry.h"

namespace palettes {

void definePaletteWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(frmYQW::kFormName), [] { return new frmYQW; });
  registry.define(QString::fromLatin1(C60::kFormName), [] { return new C60; });
}

}  // namespace palettes
