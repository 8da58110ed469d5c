#include "apps/corvane/window_table.h"

#include "atoms/atoms_windows.h"
#include "chains/chains_windows.h"
#include "coords/coords_windows.h"
#include "drop/drop_windows.h"
#include "examtools/exam_commands.h"
#include "input/input_windows.h"
#include "palettes/palettes_windows.h"
#include "platform/forms/form_registry.h"
#include "resources/resources_windows.h"
#include "shell/shell_windows.h"

namespace corvane {

const QStringList& namesNotBuilt() {
  static const QStringList names = {
      // rings and building blocks
      QStringLiteral("frmYJjg1"),
      QStringLiteral("frmYJjg2"),
      // picture palettes
      QStringLiteral("Dhuaxue"),
      QStringLiteral("Ktt"),
      QStringLiteral("C60"),
      // resource editor, reference data
      QStringLiteral("Fho"),
      QStringLiteral("DTny"),
  };
  return names;
}

void defineProgramWindows(forms::FormRegistry& registry, bool anotherCopyRuns) {
  shell::defineShellWindows(registry, anotherCopyRuns);
  input::defineInputWindows(registry);
  atoms::defineAtomsWindows(registry);
  chains::defineChainsWindows(registry);
  coords::defineCoordsWindows(registry);
  drop::defineDropWindows(registry);
  palettes::definePaletteWindows(registry);
  resources::defineResourceWindows(registry);
  examtools::defineExamWindows(registry);
  for (const QString& name : namesNotBuilt()) registry.declare(name);
}

}  // namespace corvane
