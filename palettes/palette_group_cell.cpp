/*
 * Looks the palette up on every call and keeps no pointer, so unloading it between two clicks
 * leaves nothing dangling here.
 */
#include "palettes/palette_group_cell.h"

#include "palettes/frm_yjjg2.h"
#include "shell/windows.h"

namespace palettes {

QString PaletteGroupCell::text() const {
  const frmYJjg2* palette = shell::find<frmYJjg2>();
  return palette ? palette->Zlj.text() : QString();
}

std::array<int, 8> PaletteGroupCell::bonds() const {
  const frmYJjg2* palette = shell::find<frmYJjg2>();
  return palette ? palette->Zlj.bonds() : std::array<int, 8>{};
}

}  // namespace palettes
