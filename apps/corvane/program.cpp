/*
 * Connects the tool windows to the word processor. Construction gives the engine pointers to hook
 * objects that the Program owns and defines the windows; start() then opens the start window,
 * which may end the program at once. Those hooks are declared before the wiring, so they outlive
 * it.
 */
#include "apps/corvane/program.h"

#include "apps/corvane/window_table.h"
#include "drop/text_box_drop_hooks.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/user_files.h"
#include "examtools/bh_form.h"
#include "platform/forms/form_registry.h"
#include "shell/setwxtool.h"
#include "shell/start_d0.h"

namespace corvane {

// The word processor is looked up in the shared state on each command, not captured here, since
// construction comes before start-up.
Program::Program(forms::FormRegistry& windows, word::ApplicationRegistry& registry,
                 const QString& programFolder, bool anotherCopyRuns)
    : windows_(windows),
      examCommands_(
          {.word = [] { return engine::shared().WordApp; },
           .openAnswerSettings =
               [&windows] {
                 if (forms::Form* dialog =
                         windows.touch(QString::fromLatin1(shell::Setwxtool::kFormName)))
                   dialog->Show();
               },
           .protectPaper = [] { examtools::showProtectionDialog(engine::shared().WordApp); },
           .formulaHost = examtools::FormulaHost::Program}),
      wiring_({.registry = &registry,
               .programFolder = programFolder,
               .MsgB = &msgB_,
               .startD = &startD_,
               .TAVO = &tavo_,
               .conditionLists = &tavo_,
               .TAVOPlace = &tavo_,
               .paletteCommands = &examCommands_,
               .TAVOStyle = &tavo_,
               .userFolder = engine::defaultUserFolder()}) {
  defineProgramWindows(windows, anotherCopyRuns);
  drop::setBlockDiagramOptions(&blockDiagram_);
}

// The options object is a member and dies right after this body, so the global pointer to it is
// cleared first.
Program::~Program() { drop::setBlockDiagramOptions(nullptr); }

bool Program::start() {
  engine::ReadStartSwitches();
  engine::KeepDialogFolder();
  windows_.touch(QString::fromLatin1(shell::startD0::kFormName));
  return !windows_.ended();
}

}  // namespace corvane
