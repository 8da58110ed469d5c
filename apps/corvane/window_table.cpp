/*
 * Fills a form registry by passing it to each module's define function in turn, then declares by
 * name whatever namesNotBuilt() lists, which is nothing while that list is empty.
 */
#include "apps/corvane/window_table.h"

#include "atoms/atoms_windows.h"
#include "chains/chains_windows.h"
#include "coords/coords_windows.h"
#include "drop/drop_windows.h"
#include "examtools/exam_commands.h"
#include "input/input_windows.h"
#include "palettes/palettes_windows.h"
#include "platform/forms/form_registry.h"
#include "refdata/refdata_windows.h"
#include "resources/resources_windows.h"
#include "rings/rings_windows.h"
#include "shell/shell_windows.h"

namespace corvane {

// The list is a function static, so the returned reference stays valid for callers that keep it.
const QStringList& namesNotBuilt() {
  static const QStringList names;
  return names;
}

// Only the shell's windows are told whether another copy runs.
void defineProgramWindows(forms::FormRegistry& registry, bool anotherCopyRuns) {
  shell::defineShellWindows(registry, anotherCopyRuns);
  input::defineInputWindows(registry);
  atoms::defineAtomsWindows(registry);
  chains::defineChainsWindows(registry);
  rings::defineRingsWindows(registry);
  coords::defineCoordsWindows(registry);
  drop::defineDropWindows(registry);
  palettes::definePaletteWindows(registry);
  resources::defineResourceWindows(registry);
  examtools::defineExamWindows(registry);
  refdata::defineRefdataWindows(registry);
  // Declaring makes a name known to the registry while touch() on it still gives null.
  for (const QString& name : namesNotBuilt()) registry.declare(name);
}

}  // namespace corvane
