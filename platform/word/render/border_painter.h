#pragma once

#include <QPainter>
#include <vector>

#include "platform/word/layout/layout.h"
#include "platform/word/text/border_lines.h"

namespace word::model {

// Draws the line `side` from `from` to `to`, its drawn width reaching from that line towards
// `inside` (the side of the box it borders).
void paintBorderLine(QPainter& p, const BorderSide& side, QPointF from, QPointF to, QPointF inside);

// Paints the shading and the borders of the paragraphs of `story` that `lines` show: a box from
// the paragraph's indents, widened by its side lines' room, round its lines and its top and
// bottom lines' room; paragraphs bordered alike one after another share one box, the line
// between them drawn where they meet.
void paintParagraphBoxes(QPainter& p, const Story& story, const std::vector<LineBox>& lines);

// Paints the lines round a page whose frame is `frame` (w:pgBorders of its section), `first`
// when it is its section's first page.
void paintPageBorders(QPainter& p, const LayoutFrame& frame, bool first);

}  // namespace word::model
