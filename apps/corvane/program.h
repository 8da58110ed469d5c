#pragma once

#include <QString>

#include "coords/line_page.h"
#include "drop/drop_hooks.h"
#include "engine/wiring.h"
#include "examtools/exam_commands.h"
#include "input/tavo_hooks.h"
#include "palettes/palette_group_cell.h"
#include "palettes/ktt_options.h"
#include "shell/engine_hooks.h"

namespace forms {
class FormRegistry;
}

namespace corvane {

// The program as it runs: its windows in `windows`, the engine wired to the word processor
// found or started through `registry`, to the program folder and to the real windows.
class Program {
 public:
  Program(forms::FormRegistry& windows, word::ApplicationRegistry& registry,
          const QString& programFolder, bool anotherCopyRuns);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Reads the switches every window shares, then runs the start window. False when the program
  // ended during start-up (a second copy) and there is nothing to run.
  bool start();

 private:
  forms::FormRegistry& windows_;
  shell::MsgBHook msgB_;
  shell::StartDHook startD_;
  input::TavoHooks tavo_;
  examtools::ExamCommands examCommands_;
  engine::ScopedWiring wiring_;
  palettes::PaletteGroupCell groupCell_;
  // Curves dropped from the coordinate window become its current curve; a group's atom cell
  // comes from the building-block palette.
  drop::ScopedDropHooks dropHooks_{
      {.curves = &coords::CoordinateWindowCurves(), .atomCell = &groupCell_}};
  palettes::KttOptions blockDiagram_;
};

}  // namespace corvane
