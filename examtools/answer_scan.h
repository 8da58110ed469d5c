#pragma once

#include <QString>
#include <functional>

#include "platform/word/api/application.h"

namespace examtools {

// Fixed answer colours, whatever the settings say (BGR colour numbers).
constexpr int kAnswerGreen = 0x8000;
constexpr int kAnswerBlue = 0xFF0000;

// Whether text of `colour` is an answer: the marking colour, the first two compatible colours
// of the shared answer-marking state, or one of the fixed colours. The third compatible colour
// is kept in the settings but marks nothing.
bool IsAnswerColour(double colour);

struct ScanOptions {
  // Run between steps (the collect command lets the message loop run there); a failure it
  // raises ends the scan.
  std::function<void()> betweenSteps;
  // Leave a run's closing paragraph mark out of the answer.
  bool trimParagraphMark = false;
};

// Walks the colour runs of the main text from its start to its end, wherever the caret stood,
// and calls `onAnswer` with the selection on each answer, then puts the caret back at the start.
// A question-number field is never part of an answer, whatever its colour, and neither is text a
// reviewer deleted or moved away: the parts of a run round them are passed one by one. The walk
// ends at the end of the story, or where a step does not get any further. Returns the number of
// calls made; a failing call ends the scan with its error.
int ScanAnswerRuns(const word::Document& doc, const word::Selection& sel,
                   const std::function<void(const word::Selection&)>& onAnswer,
                   const ScanOptions& options = {});

// What the plain-text number test finds at the start of a paragraph's text: a "." or "、" as
// its second character (A), as its third (B), a full-width "．" as its second or third (C).
// None is set unless the text begins with a positive number.
struct PlainNumberFlags {
  bool a = false;
  bool b = false;
  bool c = false;
  bool any() const { return a || b || c; }
  int count() const { return int(a) + int(b) + int(c); }
};
PlainNumberFlags MatchPlainQuestionNumber(const QString& paragraphText);

}  // namespace examtools
