#pragma once

#include <QString>
#include <optional>

#include "platform/word/text/list_model.h"
#include "platform/word/text/shape_model.h"
#include "platform/word/text/story.h"

namespace word::model {

// The id of the paragraph style named `name` in `sheet` ("Heading 1"; an id is taken too), or of
// one of Word's built-in style numbers (-1 Normal, -2 to -4 Heading 1 to 3) the sheet has;
// nothing when it has none such.
std::optional<QString> paragraphStyleNamed(const StyleSheet& sheet, const QString& name);
// The name paragraph style `id` shows ("Normal" for the default one where the sheet names it
// none).
QString paragraphStyleName(const StyleSheet& sheet, const QString& id);

// Gives the paragraphs that [start, end) of `story` touches the paragraph style `id`: their own
// formatting and that of their text, what each states over its old style, stays over the new;
// a list the style puts them in sets their indents as its level, one of `lists`, does.
void setParagraphStyle(Story& story, const DocumentLists& lists, int start, int end,
                       const QString& id);

// Paragraph `paragraph` was just started by a paragraph mark typed at the end of the one before
// it. Where that one's style names another to follow it, the new paragraph takes that style
// alone: none of the formatting of the paragraph before, nor of its text, comes with it.
// Returns whether it did.
bool styleFollowingParagraph(Story& story, const DocumentLists& lists, int paragraph);

// Where what is inserted at `pos` of `story` goes: `pos` itself, unless it stands between the
// end of a section (one of `objects`) and the paragraph mark it keeps to. A section's end moves
// with its paragraph mark, so that a paragraph typed there still belongs to its section: what
// comes there goes before the section's end.
int beforeSectionEnd(const Story& story, int pos, const InlineObjects& objects);

// Adds a paragraph mark after `span` (before the paragraph mark it ends with, so that the new
// paragraph follows that one's, and before the section's end that mark carries) and widens the
// span over it. A paragraph so started after the end of another takes the style that one's
// style names to follow it.
void insertParagraphAfter(TextAnchor& span, const DocumentLists& lists,
                          const InlineObjects& objects);

}  // namespace word::model
