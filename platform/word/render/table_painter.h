#pragma once

#include <QPainter>
#include <vector>

#include "platform/word/layout/layout.h"

namespace word::model {

// Paints table cells under their text: each cell's fill, then its sides, the lines across
// below the edges they stand on, the lines down on theirs. A cell of `story` whose insertion,
// deletion or merging is tracked is filled as the markup shows it, while revisions are shown.
void paintTableCells(QPainter& p, const std::vector<CellBox>& cells,
                     const Story* story = nullptr);

}  // namespace word::model
