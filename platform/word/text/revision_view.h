#pragma once

#include <QString>

#include "platform/word/text/story.h"

namespace word::model {

// Whether the character at `pos` is left out of what `view` shows: hidden text while hidden text
// is not shown (and text hidden whether it is shown or not, always), deleted text while revisions
// are not (the text as it reads once every change is accepted).
bool concealed(const Story& story, int pos, const ViewOptions& view);

// How the revisions at the character at `pos` show with their markup: inserted text underlined
// (twice where it was moved there), deleted text struck through (twice where it was moved
// away), both in the colour of their author, who is the deletion's where there are both; and
// whether it stands in a change of its own properties or its paragraph's, which the bar beside
// its line shows.
struct RevisionLook {
  enum class Mark { None, Inserted, Deleted, MovedFrom, MovedTo, Merged };
  Mark mark = Mark::None;
  QString author;
  bool changed = false;  // any revision at all: a bar stands beside its line
};
RevisionLook revisionLook(const Story& story, int pos);

// How the tracked change of table cell `cell` shows (its insertion, deletion or merging): an
// inserted or deleted cell as the text its author inserted or deleted; a merged one Merged.
RevisionLook cellRevisionLook(const TableCell& cell);

}  // namespace word::model
