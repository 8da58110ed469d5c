#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/word/api/application.h"

namespace examtools {

// A paper's text as it reads once its tracked changes are accepted: what a reviewer deleted, or
// moved away from where it stood, is no question to number, no answer to hide or collect. The
// commands go by this text wherever the markup is shown or not.

// The stretches of [start, end) of `range` (its start and end, read once by the caller) that
// deletions and text moved away cover.
std::vector<std::pair<int, int>> goneSpans(const word::Range& range, int start, int end);
// What is left of [start, end) once the stretches `gone` are taken out, in order.
std::vector<std::pair<int, int>> without(std::vector<std::pair<int, int>> gone, int start, int end);

// The stretches of [start, end) of `range`'s story left once deletions and text moved away are
// taken out, in order.
std::vector<std::pair<int, int>> liveSpans(const word::Range& range);

// Whether the document's text may hold deletions and moves to leave out: it holds revisions, or
// tracks changes, so that what a command deletes stays in its text. Asked once per command; a
// paper without any reads each range's live text in one call.
bool mayHoldGoneText(const word::Document& doc);

// `range`'s text with its deleted and moved-away stretches left out; where `revised` is false
// (the paper may hold none), the range's own text.
QString liveText(const word::Document& doc, const word::Range& range, bool revised = true);

// Puts the caret at the start of the document's main text, wherever it stood before (a header,
// a note, a text box): the commands that walk a paper walk its main text.
void caretToMainText(const word::Document& doc);

}  // namespace examtools
