#pragma once

namespace engine {

// The exam-paper and math-formula commands, run by number (1 to 22 each) with no arguments;
// each acts on the word processor's active document and selection and reports its own
// failures. The program's two palettes and the add-in's toolbars run the same commands.
class PaletteCommands {
 public:
  virtual ~PaletteCommands() = default;
  virtual void runExamCommand(int number) = 0;
  virtual void runFormulaCommand(int number) = 0;
};

}  // namespace engine
