#pragma once

#include <QString>
#include <functional>

#include "examtools/formula_commands.h"
#include "platform/word/api/application.h"

namespace examtools {

// What differs between the two hosts of the exam-paper commands: the program, which drives
// the word processor across its socket, and the add-in, which runs inside it. The commands
// themselves are one code.
struct ExamHost {
  // The word processor the commands act on.
  std::function<word::Application()> word;
  // Command 1: the host's own answer-marking dialog.
  std::function<void()> openAnswerSettings;
  // Command 21: protecting the paper; nothing while the host offers none.
  std::function<void()> protectPaper;
  // Which program runs the formula commands.
  FormulaHost formulaHost = FormulaHost::Program;
};

// The title of the exam commands' message boxes.
inline QString examTitle() { return QStringLiteral("Lumo教学-试题工具7.0.0"); }
// The title of the question-number format's message box.
inline QString numberingTitle() { return QStringLiteral("Corvane7.0.0"); }

// A message box of the exam commands: the text, an OK button, no icon.
void showExamMessage(const QString& text);

}  // namespace examtools
