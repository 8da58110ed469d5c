#pragma once

#include <utility>

#include "platform/word/text/story.h"

namespace word::model {

// Unit boundaries for moves, deletes and the Words/Paragraphs collections.
// Supported units: character, word, paragraph, story; others raise 4120.
// A word is a run of letters or a run of digits, or one other character,
// together with the blanks that follow it; a paragraph mark is a word alone.
int nextBoundary(const Story& story, int pos, int unit);
int previousBoundary(const Story& story, int pos, int unit);

// The unit that holds the character at `pos`: [start, end).
std::pair<int, int> unitAt(const Story& story, int pos, int unit);

// Steps `count` units from `pos` (backwards when negative), never past 0 nor
// past `limit`; returns the new position and how many units were stepped.
std::pair<int, int> stepUnits(const Story& story, int pos, int unit, int count, int limit);

}  // namespace word::model

namespace word::model {

// The units that overlap [start, end), in order; an empty span gives the one
// unit at `start`. Paragraphs are found through the story's index.
int unitCount(const Story& story, int start, int end, int unit);
// Unit `index` (1-based) of those; raises 5941 when there is no such unit.
std::pair<int, int> unitItem(const Story& story, int start, int end, int unit, int index);

}  // namespace word::model
