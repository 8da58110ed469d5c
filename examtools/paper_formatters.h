#pragma once

#include "platform/word/api/application.h"

namespace examtools {

// The four small numbering commands on the selection.
// Gives the selection's paragraphs a question number from the numbering gallery, unless they
// are in a list already.
void insertQuestionNumber(const word::Application& app);
// Gives them a bullet, unless they are in a list already.
void insertBullet(const word::Application& app);
// Takes their list numbers off.
void removeNumbering(const word::Application& app);
// Takes their list numbers off and lines them up under a question's text.
void alignChoicesWithStem(const word::Application& app);

// The three formatters of a whole paper. Each reports its progress and its count in the status
// window and says "该文档不是一份试题！" when the paper defeats it.
// Plain-text question numbers become question-number fields.
void formatToNumberFields(const word::Application& app);
// Plain-text question numbers become list numbers.
void formatToListNumbers(const word::Application& app);
// Question-number fields become plain-text numbers.
void formatToPlainNumbers(const word::Application& app);

}  // namespace examtools
