#pragma once

#include "platform/word/text/table_model.h"

namespace word::model {

// Which way a cell's text runs (w:textDirection): across, as text does; down, its lines from
// right to left, East Asian characters upright and others turned a quarter clockwise; or up,
// its lines from left to right, every character turned a quarter anticlockwise.
enum class CellDirection { Across, Down, Up };

CellDirection cellDirection(const TableCell& cell);

// Which way text runs as a w:textDirection element says (a cell's, or a section's); across for
// none.
CellDirection textDirection(const KeptXml* direction);

}  // namespace word::model
