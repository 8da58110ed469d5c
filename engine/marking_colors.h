#pragma once

#include <optional>

#include "platform/desktop/common_dialogs.h"
#include "platform/word/api/application.h"

namespace engine {

// The answer-marking colour the user picked in the colour dialog, already kept as
// `AnswerColor` and stored as "TkColor".
struct MarkingColor {
  desktop::ColorRef color;
  // Black was picked and refused: answers in the paper's own text colour could not be told
  // apart. The colour is green instead.
  bool refused;
};

// Lets the user pick the answer-marking colour, starting from `current`. Cancel changes
// nothing and gives nothing.
std::optional<MarkingColor> chooseMarkingColor(desktop::ColorRef current);

// Makes the font colour of the word processor's selection compatible colour `number` (1-3):
// kept in memory and stored as "TkColorH<number>". Nothing when the selection has no single
// colour of its own (mixed, or automatic): such a number would match no answer. Throws the
// word processor's error.
std::optional<desktop::ColorRef> takeCompatibleColor(const word::Application& app, int number);

}  // namespace engine
