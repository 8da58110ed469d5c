#pragma once

#include <QPainter>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Paints the drawings that float from their objects in `story` (a header's or a footer's), as
// its `layout` places them on its one page: those behind the text or those in front of it, in
// their stacking order. `shift`: how far below where the layout puts them the story's lines are
// painted, which a drawing placed from its paragraph or line follows.
void paintStoryDrawings(QPainter& p, const Document& doc, StoryPainter& painter, Layout& layout,
                        const Story& story, double shift, bool behindText);

}  // namespace word::model
