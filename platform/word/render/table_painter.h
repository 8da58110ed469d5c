#pragma once

#include <QPainter>
#include <vector>

#include "platform/word/layout/layout.h"

namespace word::model {

// Paints table cells under their text: each cell's fill, then its sides.
void paintTableCells(QPainter& p, const std::vector<CellBox>& cells);

}  // namespace word::model
