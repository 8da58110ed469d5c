#pragma once

#include "platform/word/api/application.h"

namespace examtools {

// Colours of the question-number format, as BGR colour numbers.
constexpr int kNumberBlack = 0;
constexpr int kNumberBlue = 0xFF0000;
constexpr int kNumberOrange = 0xCCFF;

// Rewrites the first template of the word processor's numbering gallery so that its first
// level reads "1.", "2.", ... in bold 12-point type of `colour`, from `startAt`, with the text
// 18 pt from the margin. Applies it to nothing. A failure stops it with a message naming the
// usual cause, a word processor without a document.
void SetQuestionNumbering(const word::Application& app, int colour, int startAt);

// The template SetQuestionNumbering prepares, and the bullet template the exam commands use.
word::ListTemplate questionNumberTemplate(const word::Application& app);
word::ListTemplate bulletTemplate(const word::Application& app);

}  // namespace examtools
