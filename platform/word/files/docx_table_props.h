#pragma once

#include "platform/word/text/style_sheet.h"

namespace word::docx {

// What the word processor understands of a table's, a row's and a cell's
// properties, read from the elements as kept (w:tblPr, w:trPr, w:tcPr) into
// the model's own members; the kept elements stay as they were, to be
// written back.
void readTableProperties(const model::KeptXml& tblPr, model::Table& table);
void readRowProperties(const model::KeptXml& trPr, model::TableRow& row);
void readCellProperties(const model::KeptXml& tcPr, model::TableCell& cell);
// What the word processor understands of a table style's properties as kept (its w:tblPr and
// its areas' w:tcPr): the lines round and inside its tables, their cells' margins, and each
// area's lines and fill.
void readTableStyleProperties(model::Style& style);

}  // namespace word::docx
