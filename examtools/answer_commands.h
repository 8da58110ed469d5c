#pragma once

#include "platform/word/api/application.h"

namespace examtools {

// The answer commands of an exam paper held in the active document. Answers are runs in the
// answer colours; hidden answers are hidden text.

// Colours the selection in the marking colour; failures are passed over.
void markAnswer(const word::Application& app);
// Toggles every answer hidden or shown, counting them in the status window, and lets the
// view show hidden text as the settings ask. Ends silently at a failure.
void hideAnswers(const word::Application& app);
// Unhides the whole document and turns its white text blue; each step passes over its failure.
void showAnswers(const word::Application& app);
// Copies every answer into a new document, one numbered paragraph each, and activates it.
void collectAnswers(const word::Application& app);
// Not available: says so.
void scatterAnswers();

}  // namespace examtools
