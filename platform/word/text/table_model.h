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

#include "platform/word/text/border_side.h"
#include "platform/word/text/kept_kind.h"

namespace word::model {

class StyleSheet;

struct KeptXml;

// The children of a kept element. Freed without recursion: a tree as deep as a hostile file
// nests its elements would take more stack than a thread has, one call an element.
struct KeptChildren : std::vector<KeptXml> {
  using vector::vector;
  KeptChildren() = default;
  KeptChildren(const KeptChildren&) = default;
  KeptChildren(KeptChildren&&) noexcept = default;
  KeptChildren& operator=(const KeptChildren&) = default;
  KeptChildren& operator=(KeptChildren&&) noexcept = default;
  ~KeptChildren();
};

// An XML element kept as the file gave it, for properties the word
// processor reads only in part (a table's, a row's, a cell's): what it does
// not understand is written back unchanged. Its name is the file's business; what it is
// (`kind`) is decided once as it is read, and is what the layers above the files ask.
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
  KeptChildren children;
  KeptKind kind = KeptKind::Other;

  // The first child of that kind, or null.
  const KeptXml* child(KeptKind childKind) const;
  // The value of the attribute of that name (any namespace), or "".
  QString attribute(const QString& attributeName) const;
};

// The room a cell's text keeps from the cell's sides, in points, each side as
// a table or a cell gives it; nullopt where it gives none.
struct CellMargins {
  std::optional<double> top, left, bottom, right;
};

// The lines a table or a cell gives round its cells; nullopt where it gives
// none. A cell gives only its own four sides; a table also the lines between
// its rows (`insideH`) and columns (`insideV`).
struct CellBorders {
  std::optional<BorderSide> top, left, bottom, right, insideH, insideV;
};

// How a row's height counts: as its text needs (the height given is not
// used), at least the height given, or exactly it.
enum class RowHeightRule { Auto, AtLeast, Exact };

// Where a table stands across the text area: from its left edge (by its
// indent), centred, or against its right edge.
enum class TableAlignment { Left, Center, Right };

// A cell of a row. Its paragraphs are those of the story whose format names
// it; `props` is its w:tcPr as read, written back as it was. The other
// members are what the word processor understands of it.
// Markup a file puts round rows or round cells (custom XML, a content control such as a
// repeating section and its items): the elements that open before the row or cell, outermost
// first, each its start with its properties as children, and how many of the open ones end
// after it.
struct KeptRound {
  std::vector<KeptXml> opens;
  int closes = 0;
};

struct TableCell {
  std::optional<KeptXml> props;
  KeptRound round;
  int gridColumn = 0;  // the first column of the grid it covers
  int gridSpan = 1;
  // A vertically merged cell: 1 starts a merge, 2 continues the one above.
  int verticalMerge = 0;
  std::optional<double> width;  // points, when given in points
  CellMargins margins;
  CellBorders borders;
  std::optional<QColor> fill;
};

// A row: what stands before its cells (w:tblPrEx, w:trPr) kept as given, its
// cells, and its height.
struct TableRow {
  std::vector<KeptXml> props;
  KeptRound round;
  std::vector<TableCell> cells;
  double height = 0;  // points
  RowHeightRule heightRule = RowHeightRule::Auto;
  bool cantSplit = false;  // kept whole on one page
  bool header = false;     // repeated at the top of each page the table goes on to
};

// How deep tables stand in one another's cells: a table this deep takes no table into its
// cells, whose text stands in the cell instead. Teachers' papers go three or four deep; the
// bound keeps small what finding a cell's place and laying out its rows cost in a hostile
// file.
constexpr int kMaxTableDepth = 16;

// What a floating table's place counts from: across, the page, the margin or the column; down,
// the page, the margin or the paragraph that follows it.
enum class TableAnchor { Page, Margin, Text };

// Where a floating table stands (w:tblpPr), text wrapping round it: `x` and `y` from what it
// counts from, in points, unless it is aligned in that (1 left or top, 2 centred, 3 right or
// bottom; 0 not); the room it keeps from text on each side; whether it may overlap other
// floating tables (w:tblOverlap).
struct TablePlacement {
  TableAnchor horizontalFrom = TableAnchor::Text;
  TableAnchor verticalFrom = TableAnchor::Text;
  double x = 0;
  double y = 0;
  int xAlign = 0;
  int yAlign = 0;
  double distanceLeft = 0;
  double distanceRight = 0;
  double distanceTop = 0;
  double distanceBottom = 0;
  bool overlap = true;
};

// A table: its properties and grid as given, its rows, the grid's column
// widths in points, what the word processor understands of its
// properties, and the cell it stands in.
struct Table {
  std::optional<KeptXml> props;
  std::optional<KeptXml> grid;
  std::vector<TableRow> rows;
  std::vector<double> columns;
  double indent = 0;  // of its left edge from the text area's, points
  TableAlignment alignment = TableAlignment::Left;
  CellMargins cellMargins;
  CellBorders borders;
  // The id of the cell it stands in (see TableStore), for a table inside another's cell; 0 for
  // one in the text itself.
  std::uint32_t outerCell = 0;
  // Where it floats; none for a table in the flow of the text.
  std::optional<TablePlacement> placement;
};

// Where a paragraph stands in a table: the ids a ParagraphFormat's
// `tableCell` holds (0: in no table). A paragraph of a table inside a cell
// names the inner table's cell; that table names the cell it stands in.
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
  // The id cellId made for that cell; 0 when it made none.
  std::uint32_t idOf(int table, int row, int cell) const;
  const CellPlace& place(std::uint32_t id) const { return places_[id]; }
  const TableCell& cell(std::uint32_t id) const;
  // How deep the cell of `id` stands: 1 in a table of the text itself, one more for each
  // table it stands in; 0 for no cell.
  int depth(std::uint32_t id) const;
  // The cell at `depth` that holds the cell of `id`: that cell itself at its own depth, else
  // one its table stands in; 0 deeper than its own.
  std::uint32_t outerAt(std::uint32_t id, int depth) const;
  // The cell of table `table` that holds the cell of `id`, or 0 when none does.
  std::uint32_t cellIn(int table, std::uint32_t id) const;

 private:
  std::deque<Table> tables_;
  std::vector<CellPlace> places_;                           // by id; id 0 is no cell
  std::map<std::tuple<int, int, int>, std::uint32_t> ids_;  // by table, row and cell
};

// A cell's frame and fill as it is drawn, and the room its text takes, in
// points from the left edge of the text area for a table that stands at its
// indent (see tableLeft for one that does not). A table inside a cell
// stands in that cell's text as a table does in the text area.
struct CellGeometry {
  double left = 0;
  double width = 0;
  double textLeft = 0;  // the cell's left edge plus its margin
  double textWidth = 0;
  double marginTop = 0;  // the room above and below its text
  double marginBottom = 0;
  BorderSide top, leftSide, bottom, rightSide;
  // The lines above and below it where a page cuts a vertically merged cell it is part of, which
  // shows none between its parts.
  BorderSide cutTop, cutBottom;
  std::optional<QColor> fill;
};

// How far right of the text area's left edge table `t` stands in an area
// `areaWidth` wide: its indent, unless it is centred or stands right.
double tableLeft(const Table& t, double areaWidth);

// How far left of where tableLeft puts it table `t`, of a document whose styles are `styles`,
// stands in a document laid out as Word 2010 and earlier do (compatibility mode 14 or below):
// there a table at its indent has its cells' text, not their left border, at the indent, by the
// table's left cell margin.
double legacyIndentShift(const Table& t, const StyleSheet& styles, int compatibilityMode);

// The width cell `c` gives itself, in points; an inch when it gives none.
double givenWidth(const TableCell& c);

// How the cell of `id` stands and is framed, from its table's grid and indent,
// and for a table inside a cell, from where that cell's text stands. Its
// margins, sides and fill are its own, else its table's, else what its
// table's style in `styles` gives it.
CellGeometry cellGeometry(const TableStore& tables, const StyleSheet& styles, std::uint32_t id);

// Whether the cell of `id` is merged with the one below it: the row below has a cell in its
// grid column that continues a vertical merge.
bool mergedWithBelow(const TableStore& tables, std::uint32_t id);

// The room the line above row `row` of table `table` takes at the top of that row: the widest
// of its cells' top sides and of the bottom sides of the row above. For the row past the last,
// the room the last row's bottom sides take below the table.
double lineRoom(const TableStore& tables, const StyleSheet& styles, int table, int row);

}  // namespace word::model
