#pragma once

#include <QPainter>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Paints, left of the text of page `page` of `doc`'s main text, the numbers its section gives its
// lines (w:lnNumType): every line of the text outside tables counts, but those of paragraphs
// that suppress their numbers; each `countBy`th shows its number, in the document's default
// paragraph font.
void paintLineNumbers(QPainter& p, Document& doc, StoryPainter& painter, int page);

}  // namespace word::model
