/*
 * Ties each palette's form name to a factory, so defining the palettes builds no window.
 */
#include "palettes/palettes_windows.h"

#include "palettes/frm_yjjg2.h"
#include "palettes/dhuaxue.h"
#include "palettes/c60.h"
#include "palettes/frm_yqw.h"
#include "palettes/ktt.h"
#include "platform/forms/form_registry.h"

namespace palettes {

void definePaletteWindows(forms::FormRegistry& registry) {
  // The lambda captures nothing and makes a new object at every call, so a registration depends on
  // no state that could go out of date.
  registry.define(QString::fromLatin1(frmYQW::kFormName), [] { return new frmYQW; });
  registry.define(QString::fromLatin1(frmYJjg2::kFormName), [] { return new frmYJjg2; });
  registry.define(QString::fromLatin1(Dhuaxue::kFormName), [] { return new Dhuaxue; });
  registry.define(QString::fromLatin1(Ktt::kFormName), [] { return new Ktt; });
  registry.define(QString::fromLatin1(C60::kFormName), [] { return new C60; });
}

}  // namespace palettes
