#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/story.h"

namespace word::docx {

class KeptWriter;

// Follows the tables of a body as its elements are walked: keeps each
// table's, row's and cell's properties as given and names the cell the
// paragraphs being read stand in. A table inside a cell is kept as a table
// standing in that cell, down to model::kMaxTableDepth; one deeper, or one
// outside any cell of the table it is in, is read as the text of the cell
// it stands in. Tables, rows and cells are counted against `budget`; spans
// are kept within the table's grid.
class TableReader {
 public:
  TableReader(model::TableStore& store, ReadBudget& budget) : store_(store), budget_(budget) {}

  // Handles a WordprocessingML element that starts outside a paragraph, at
  // `depth`; true when it read the element through its end.
  bool start(QXmlStreamReader& xml, int depth);
  // Handles markup round rows or cells (custom XML, content controls) that starts where the
  // table being read stands between rows or between a row's cells: nothing when the element is
  // no such markup there, else whether it read the element through its end.
  std::optional<bool> startRound(QXmlStreamReader& xml, int depth);
  // Handles the end of an element at `depth`. Returns the cell that ended
  // without a paragraph of its own after all it holds (a table inside it,
  // or nothing), which still needs an empty one, else 0.
  std::uint32_t end(const QXmlStreamReader& xml, int depth);
  // The cell a paragraph read now stands in; 0 outside tables. Asking
  // counts a paragraph for the cell.
  std::uint32_t paragraphCell();

 private:
  // A table being read: the depths of its element and of its open row's
  // and cell's (-1 for none), and what it has read so far.
  struct Open {
    int table = -1;
    int depth = 0;
    qint64 cells = 0;  // its rows and cells
    int rowDepth = -1;
    int cellDepth = -1;
    std::uint32_t cell = 0;  // the cell being read
    int gridColumn = 0;
    bool endsInParagraph = false;  // the cell's last content read is a paragraph of its own
    // The markup round rows or cells open where the reader stands, outermost first: the depth
    // of its element and whether a row or cell took it yet. Those not taken are `waiting`.
    struct Round {
      int depth;
      bool taken;
    };
    std::vector<Round> rounds;
    std::vector<model::KeptXml> waiting;
  };
  // The row or cell markup round rows or cells ends after, at the level `o` stands in.
  model::KeptRound& roundEnding(Open& o);

  model::TableStore& store_;
  ReadBudget& budget_;
  std::vector<Open> open_;  // outermost first
  int flattened_ = 0;       // tables open inside `open_.back()` read as text
};

// Writes paragraph `p` of `story` and those after it; a paragraph in a
// table writes that table, the tables inside its cells within their cells,
// and its paragraphs with `paragraph`. Returns the paragraph after those
// written. `kept`, in the main part, names the relationships kept markup names again.
int writeParagraphOrTable(QXmlStreamWriter& xml, const model::Story& story, int p,
                          std::vector<bool>& tablesWritten,
                          const std::function<void(int paragraph)>& paragraph, KeptWriter* kept);

}  // namespace word::docx
