#pragma once

#include <vector>

#include "platform/word/base/dispatch.h"

namespace engine {

// Where the caret stood before a composite drawing was inserted: the column and the line of its
// first character and the page of its active end.
struct SavedCaret {
  int column = 0;
  int line = 0;
  int page = 0;
};

SavedCaret SaveCaret();
// The reads SaveCaret makes, to read with others in one call, and the caret the first three
// values read give.
std::vector<word::Read> CaretReads();
SavedCaret CaretFrom(const std::vector<word::Variant>& values);
// Goes to the saved page, down to the saved line and right to the saved column.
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
