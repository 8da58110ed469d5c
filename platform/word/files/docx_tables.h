#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdint>
#include <functional>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/story.h"

namespace word::docx {

// Follows the tables of a body as its elements are walked: keeps each
// table's, row's and cell's properties as given and names the cell the
// paragraphs being read stand in. A table inside a cell is not kept as a
// table: its paragraphs stand in the outer cell. Tables, rows and cells are
// counted against `budget`; spans are kept within the table's grid.
class TableReader {
 public:
  TableReader(model::TableStore& store, ReadBudget& budget) : store_(store), budget_(budget) {}

  // Handles a WordprocessingML element that starts outside a paragraph, at
  // `depth`; true when it read the element through its end.
  bool start(QXmlStreamReader& xml, int depth);
  // Handles the end of an element at `depth`. Returns the cell that ended
  // without a paragraph, which still needs an empty one, else 0.
  std::uint32_t end(const QXmlStreamReader& xml, int depth);
  // The cell a paragraph read now stands in; 0 outside tables. Asking
  // counts a paragraph for the cell.
  std::uint32_t paragraphCell();

 private:
  model::TableStore& store_;
  ReadBudget& budget_;
  int table_ = -1;          // the table being read, -1 outside
  qint64 tableCells_ = 0;   // its rows and cells so far
  std::uint32_t cell_ = 0;  // the cell being read
  int tableDepth_ = 0;
  int rowDepth_ = -1;
  int cellDepth_ = -1;
  int nested_ = 0;  // tables open inside a cell
  int gridColumn_ = 0;
  bool cellHasParagraph_ = false;
};

// Writes paragraph `p` of `story` and those after it; a paragraph in a
// table writes that table, its paragraphs with `paragraph`. Returns the
// paragraph after those written.
int writeParagraphOrTable(QXmlStreamWriter& xml, const model::Story& story, int p,
                          std::vector<bool>& tablesWritten,
                          const std::function<void(int paragraph)>& paragraph);

}  // namespace word::docx
