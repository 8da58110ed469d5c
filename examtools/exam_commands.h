#pragma once

#include "engine/palette_commands.h"
#include "examtools/exam_host.h"
#include "examtools/question_moves.h"

namespace forms {
class FormRegistry;
}

namespace examtools {

// The exam-paper commands by number, as the palette's pictures and the add-in's buttons run
// them: 1 the answer-marking settings, 2-6 answers, 7-13 selecting and moving questions,
// 14-17 numbering the selection, 18-20 the formatters, 21 protection, 22 the download page.
// The formula commands: 1-16 templates, 17 the matrix dialog, 18 a script pair, 19-20 script
// toggles, 21 a message, 22 the download page.
class ExamCommands : public engine::PaletteCommands {
 public:
  explicit ExamCommands(ExamHost host) : host_(std::move(host)) {}

  void runExamCommand(int number) override;
  void runFormulaCommand(int number) override;

 private:
  ExamHost host_;
  LineMover lines_;
};

// Defines the exam tools' windows in the registry.
void defineExamWindows(forms::FormRegistry& registry);

}  // namespace examtools
