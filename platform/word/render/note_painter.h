#pragma once

#include <QPainter>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Paints the footnotes whose references stand on page `pageNumber` at the
// foot of its text area, in the order of their references, under a short
// line that parts them from the text; `mainLines` are the page's lines of
// the main text, `frame` the page's.
void paintFootnotes(QPainter& p, Document& doc, StoryPainter& painter,
                    const std::vector<LineBox>& mainLines, const LayoutFrame& frame);

}  // namespace word::model
