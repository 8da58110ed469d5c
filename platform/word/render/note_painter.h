#pragma once

#include <QPainter>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Paints the footnotes the layout placed at the foot of page `page`'s columns, under the lines
// that part them from the text.
void paintFootnotes(QPainter& p, Document& doc, StoryPainter& painter, int page);

// Paints the endnotes the main text cites, if page `page`, whose frame is `frame`, is the one its
// text ends on: after its end, under the line that parts them from it, in the order cited.
void paintEndnotes(QPainter& p, Document& doc, StoryPainter& painter, int page,
                   const LayoutFrame& frame);

}  // namespace word::model
