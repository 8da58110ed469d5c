#pragma once

#include "platform/word/api/text_api.h"

namespace engine {

// Where the caret stood before a composite drawing was inserted: a range of its story, collapsed
// at the start of the selection. Kept as a range, it follows the edits made meanwhile and finds
// the caret again wherever it stood: a page, line and column counted by the word processor's
// lines would lead back into the text's first column only, never into a later column, a cell or
// a text box.
struct SavedCaret {
  word::Range at;
};

// The start of the selection's range, fetched ahead of the caller's next call where the caller
// lets calls go ahead: a failed fetch is raised there.
SavedCaret SaveCaret();
// Puts the caret back on the saved range.
void RestoreCaret(const SavedCaret& caret);

// Sets the selected drawing in line where `caret` stood: as one plain picture when
// `ConditionAsPicture` is on, else as a drawing in line with the text; the paragraph's
// characters centred on the line. What the user had on the clipboard is there again afterwards,
// also when the move fails.
void PasteAsInlinePicture(const SavedCaret& caret);

// Sets the selected drawing in line with the text where `caret` stood, so that it takes its
// room on the line and covers no text before or after it; the paragraph's characters centred on
// the line. The user's clipboard is kept as PasteAsInlinePicture keeps it.
void SetInLine(const SavedCaret& caret);

// Groups the selected shapes and sets the group where `caret` stood as an embedded drawing that
// the user can open and edit; the paragraph's characters centred on the line. The user's
// clipboard is kept as PasteAsInlinePicture keeps it.
void EmbedAsWordPicture(const SavedCaret& caret);

}  // namespace engine
