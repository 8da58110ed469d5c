#pragma once

#include <QPointF>
#include <span>

#include "platform/word/layout/layout.h"

namespace word::model {

// What a point on a page falls on, of what the page draws there. Points are in points from the
// page's top-left corner.

// The innermost of `cells` (a page's table cells) under `point`, whatever its text holds; beside
// a row of cells, left or right of its table, the nearest cell of that row; null elsewhere.
const CellBox* cellAt(std::span<const CellBox> cells, QPointF point);

// The line of `lines` (top to bottom in each column, lines side by side in one row left to right)
// that `point` falls on: in the column it is in or nearest to, of the row it is in or above (the
// last below them all), the last line starting left of it, or the row's first.
const LineBox& lineAt(std::span<const LineBox> lines, QPointF point);

// The position of `story` on `line` nearest to `x`: before the unit whose middle is right of it,
// past the last one before the paragraph mark or at the next line's start.
int positionOnLine(const Story& story, const LineBox& line, double x);

// The position of `story`, laid out by `layout`, that `point` on page `page` reaches in cell
// `cell`: on its line nearest the point, on its first line when the point is above its text, on
// its last when below.
int positionInCell(const Story& story, Layout& layout, const CellText& cell, int page,
                   QPointF point);

}  // namespace word::model
