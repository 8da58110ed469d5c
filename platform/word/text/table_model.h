#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace word::model {

// An XML element kept as the file gave it, for properties the word
// processor reads only in part (a table's, a row's, a cell's): what it does
// not understand is written back unchanged.
struct KeptXml {
  struct Attribute {
    QString ns;
    QString name;
    QString value;
  };
  QString ns;
  QString name;
  QList<Attribute> attributes;
  QString text;
  std::vector<KeptXml> children;

  // The first child of that name (any namespace), or null.
  const KeptXml* child(const QString& childName) const;
  // The value of the attribute of that name (any namespace), or "".
  QString attribute(const QString& attributeName) const;
};

// One side of a cell's frame as drawn: no line when `width` is 0.
struct BorderLine {
  double width = 0;  // points
  QColor color = Qt::black;
};

// A cell of a row. Its paragraphs are those of the story whose format names
// it; `props` is its w:tcPr.
struct TableCell {
  std::optional<KeptXml> props;
  int gridColumn = 0;  // the first column of the grid it covers
  int gridSpan = 1;
  // A vertically merged cell: 1 starts a merge, 2 continues the one above.
  int verticalMerge = 0;
};

// A row: what stands before its cells (w:tblPrEx, w:trPr) kept as given.
struct TableRow {
  std::vector<KeptXml> props;
  std::vector<TableCell> cells;
};

// A table: its properties and grid as given, its rows, and the grid's
// column widths in points.
struct Table {
  std::optional<KeptXml> props;
  std::optional<KeptXml> grid;
  std::vector<TableRow> rows;
  std::vector<double> columns;
};

// Where a paragraph stands in a table: the ids a ParagraphFormat's
// `tableCell` holds (0: in no table).
struct CellPlace {
  int table = 0;
  int row = 0;
  int cell = 0;
};

// The tables of a document's stories.
class TableStore {
 public:
  TableStore();
  // Adds a table; returns its index.
  int add(Table table);
  Table& table(int index) { return tables_[index]; }
  const Table& table(int index) const { return tables_[index]; }
  // The id for paragraphs of a cell (never 0), made once per cell.
  std::uint32_t cellId(int table, int row, int cell);
  const CellPlace& place(std::uint32_t id) const { return places_[id]; }
  const TableCell& cell(std::uint32_t id) const;

 private:
  std::deque<Table> tables_;
  std::vector<CellPlace> places_;                           // by id; id 0 is no cell
  std::map<std::tuple<int, int, int>, std::uint32_t> ids_;  // by table, row and cell
};

// A cell's frame and fill as it is drawn, and the room its text takes, in
// points from the left edge of the text area.
struct CellGeometry {
  double left = 0;
  double width = 0;
  double textLeft = 0;  // the cell's left edge plus its margin
  double textWidth = 0;
  BorderLine top, leftSide, bottom, rightSide;
  std::optional<QColor> fill;
};

// The width cell `c` gives itself (its w:tcW in twips), in points; an inch when it gives none.
double givenWidth(const TableCell& c);

// How the cell of `id` stands and is framed, from its table's grid, indent
// and borders and its own width, margins, borders and shading.
CellGeometry cellGeometry(const TableStore& tables, std::uint32_t id);

}  // namespace word::model
