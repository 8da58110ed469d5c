#pragma once

#include "platform/word/document/template_model.h"

namespace word::model {

// Inserts an entry at `where` in `target`, replacing the span: its text
// (with formats and inline objects) goes into the text, and its floating
// shapes are added last, keeping their names and places and hanging at
// `where`. An entry with floating shapes cannot go into a text box
// (0x80004005). A selection that was at `where` ends after the inserted text.
void insertAutoText(Document& target, TextAnchor where, const AutoTextEntry& entry);

// An entry made of what `span` of `source` holds: its text, and the
// floating shapes hanging in it (or the selected shapes, when the span is
// the selection and shapes are selected).
std::shared_ptr<Document> autoTextContent(Document& source, const TextAnchor& span);

}  // namespace word::model
