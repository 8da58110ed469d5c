/*
 * Routes command numbers from the palette or the add-in to the exam and formula functions.
 * Commands that touch no document run first; the others get the word processor from the host's
 * callback, asked anew for each command. Callbacks the host leaves empty make their commands do
 * nothing.
 */
#include "examtools/exam_commands.h"

#include "engine/messages.h"
#include "examtools/answer_commands.h"
#include "examtools/bh_form.h"
#include "examtools/information.h"
#include "examtools/matrix_form.h"
#include "examtools/paper_formatters.h"
#include "examtools/tooltip_form.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"

namespace examtools {

void ExamCommands::runExamCommand(int number) {
  if (number == 1) {
    if (host_.openAnswerSettings) host_.openAnswerSettings();
    return;
  }
  if (number == 6) {
    scatterAnswers();
    return;
  }
  if (number == 21) {
    if (host_.protectPaper) host_.protectPaper();
    return;
  }
  if (number == 22) {
    desktop::system().openInBrowser(engine::downloadAddress());
    return;
  }
  // Commands 1, 6, 21 and 22 have returned by now, so they work even where the host supplies no
  // word processor.
  if (!host_.word) return;
  const word::Application app = host_.word();
  switch (number) {
    case 2:
      markAnswer(app);
      break;
    case 3:
      hideAnswers(app);
      break;
    case 4:
      showAnswers(app);
      break;
    case 5:
      collectAnswers(app);
      break;
    case 7:
      MoveQuestionAfterNext(app);
      break;
    case 8:
      MoveQuestionBeforePrevious(app);
      break;
    case 9:
      // Both directions share the member lines_, which outlives the single command.
      lines_.MoveSelectionLineDown(app);
      break;
    case 10:
      lines_.MoveSelectionLineUp(app);
      break;
    case 11:
      SelectCurrentQuestion(app);
      break;
    case 12:
      SelectNextQuestion(app);
      break;
    case 13:
      SelectPreviousQuestion(app);
      break;
    case 14:
      insertQuestionNumber(app);
      break;
    case 15:
      insertBullet(app);
      break;
    case 16:
      removeNumbering(app);
      break;
    case 17:
      alignChoicesWithStem(app);
      break;
    case 18:
      formatToNumberFields(app);
      break;
    case 19:
      formatToListNumbers(app);
      break;
    case 20:
      formatToPlainNumbers(app);
      break;
    // An unknown number is ignored, though host_.word() has already been called.
    default:
      break;
  }
}

void ExamCommands::runFormulaCommand(int number) {
  if (number == 22) {
    desktop::system().openInBrowser(engine::downloadAddress());
    return;
  }
  // Command 21 gets an empty Application, so it runs without asking the host for one.
  if (number == 21) {
    examtools::runFormulaCommand({}, number, host_.formulaHost);
    return;
  }
  // The qualified name is needed: unqualified, this member would hide the free function.
  if (host_.word) examtools::runFormulaCommand(host_.word(), number, host_.formulaHost);
}

// Must run before showProtectionDialog, which looks bhForm up by the same kFormName.
void defineExamWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(information::kFormName), [] { return new information; });
  registry.define(QString::fromLatin1(ToolTipForm::kFormName), [] { return new ToolTipForm; });
  registry.define(QString::fromLatin1(MatrixForm::kFormName), [] { return new MatrixForm; });
  registry.define(QString::fromLatin1(bhForm::kFormName), [] { return new bhForm; });
}

}  // namespace examtools
