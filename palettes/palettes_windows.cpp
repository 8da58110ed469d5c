#include "palettes/palettes_windows.h"

#include "palettes/frm_yjjg2.h"
#include "palettes/frm_yqw.h"
#include "platform/forms/form_registry.h"

namespace palettes {

void definePaletteWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(frmYQW::kFormName), [] { return new frmYQW; });
  registry.define(QString::fromLatin1(frmYJjg2::kFormName), [] { return new frmYJjg2; });
}

}  // namespace palettes
