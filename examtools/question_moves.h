#pragma once

#include <QString>

#include "platform/word/api/application.h"

namespace examtools {

// Puts the selection on the next (wdGoToNext) or previous (wdGoToPrevious) question-number
// field; where there is none, the selection stays where it was.
void FindNumberField(const word::Selection& sel, int direction);

// Moves the question at the caret, or the selection, behind the next question or in front of
// the previous one; without one there, to a new paragraph at the end of the document. The
// moved text is left selected. A failure puts anything already cut back where it was and
// says that there is no question here.
void MoveQuestionAfterNext(const word::Application& app);
void MoveQuestionBeforePrevious(const word::Application& app);

// Selects the question around the caret; the next and previous ones walk on from a selected
// question.
void SelectCurrentQuestion(const word::Application& app);
void SelectNextQuestion(const word::Application& app);
void SelectPreviousQuestion(const word::Application& app);

// Moves the selected text to the start of the line below or above and selects it again; with
// nothing selected, does nothing.
class LineMover {
 public:
  void MoveSelectionLineDown(const word::Application& app) { move(app, true); }
  void MoveSelectionLineUp(const word::Application& app) { move(app, false); }

  // What the last move took: the selection's text, and the characters selected again after it.
  QString MovedText;
  int MovedLength = 0;

 private:
  void move(const word::Application& app, bool down);
};

}  // namespace examtools
