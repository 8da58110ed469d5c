#pragma once

#include "platform/word/text/story.h"

namespace word::model {

// Edits as a reviewer makes them while the story's document tracks changes
// (StoryContext::reviewing): typed text is an insertion by the reviewer; deleted text stays,
// marked deleted by them, unless it was inserted, which goes; formatting keeps a record of what
// it changed (Story::editFormat and editParagraphs keep it).

// Whether edits of `story` are recorded as revisions now.
bool tracksChanges(const Story& story);

// Where text typed at `pos` goes: never inside deleted text, but just past it.
int typingPosition(const Story& story, int pos);

// The format text typed at `pos` in `format` takes while changes are tracked: inserted by the
// reviewer, in the insertion of theirs it continues (before or after it), else in a new one; in
// no other revision, and with no record of a format change, which the insertion covers.
FormatId insertedFormat(Story& story, int pos, FormatId format);

// Deletes [start, end) as a reviewer does: inserted text goes, the rest stays marked deleted
// by the reviewer (in the deletion of theirs it adjoins), but what already is deleted, the marks
// that end table cells and the field characters of fields reaching out of the span. Returns
// where the span's end stands after it.
int removeTracked(Story& story, int start, int end);

// Whether the character at `pos` is a mark that ends a table's cell, or the paragraph before a
// table: deleting it would move text into or out of a cell, so it stays.
bool standsAtCellEdge(const Story& story, int pos);

// While one lives, the document's edits are made as they come, however it tracks changes:
// accepting or rejecting a revision, or marking text deleted, is no revision of its own.
class UntrackedEdits {
 public:
  explicit UntrackedEdits(StoryContext& context) : context_(context) {
    ++context_.reviewing.paused;
  }
  ~UntrackedEdits() { --context_.reviewing.paused; }
  UntrackedEdits(const UntrackedEdits&) = delete;
  UntrackedEdits& operator=(const UntrackedEdits&) = delete;

 private:
  StoryContext& context_;
};

// For Story: the record a format edit from `before` to `after` of the character at `pos` (or
// the paragraph ending at mark `pos`) leaves while changes are tracked; 0 where none is due:
// nothing is tracked, the look did not change, the text already has one, or it was inserted.
ChangeId runChangeRecord(const Story& story, int pos, const CharFormat& before,
                         const CharFormat& after);
ChangeId paragraphChangeRecord(const Story& story, int mark, const ParagraphFormat& before,
                               const ParagraphFormat& after);

}  // namespace word::model
