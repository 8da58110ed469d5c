#pragma once

#include <QString>

#include "engine/palette_commands.h"
#include "engine/window_hooks.h"
#include "platform/word/api/app_registry.h"

namespace engine {

// What the engine reaches outside itself: how the word processor is found or
// started, the program folder that holds the templates and the user's folder, the windows of higher
// layers, and the exam-paper and formula commands (none until those tools exist;
// the palettes then run nothing). The program sets it once at start-up; a test
// puts its own in force with ScopedWiring.
struct Wiring {
  word::ApplicationRegistry* registry = nullptr;
  QString programFolder;
  MessageWindow* MsgB = nullptr;
  StartDialogHook* startD = nullptr;
  InputLine* TAVO = nullptr;
  ConditionResources* conditionLists = nullptr;
  InputWindowPlace* TAVOPlace = nullptr;
  PaletteCommands* paletteCommands = nullptr;
  // Null until the program has an input window to restyle.
  InputWindowStyle* TAVOStyle = nullptr;
  // Where the user's copies of the files the program changes stand (see user_files.h); empty
  // keeps them in the program folder.
  QString userFolder = {};
};

Wiring& wiring();

// Puts another wiring in force for its lifetime.
class ScopedWiring {
 public:
  explicit ScopedWiring(const Wiring& replacement);
  ~ScopedWiring();
  ScopedWiring(const ScopedWiring&) = delete;
  ScopedWiring& operator=(const ScopedWiring&) = delete;

 private:
  Wiring previous_;
};

}  // namespace engine
