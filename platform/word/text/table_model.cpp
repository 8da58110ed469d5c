#include "platform/word/text/table_model.h"

#include <algorithm>
#include <iterator>

#include "platform/word/text/style_sheet.h"

namespace word::model {

KeptChildren::~KeptChildren() {
  if (empty()) return;
  // Every element below is taken out of its parent before it is freed, so that freeing one frees
  // no children of its own.
  std::vector<KeptXml> pending(std::make_move_iterator(begin()), std::make_move_iterator(end()));
  while (!pending.empty()) {
    KeptXml last = std::move(pending.back());
    pending.pop_back();
    for (KeptXml& child : last.children) pending.push_back(std::move(child));
    last.children.clear();
  }
}

const KeptXml* KeptXml::child(KeptKind childKind) const {
  for (const KeptXml& c : children) {
    if (c.kind == childKind) return &c;
  }
  return nullptr;
}

QString KeptXml::attribute(const QString& attributeName) const {
  for (const Attribute& a : attributes) {
    if (a.name == attributeName) return a.value;
  }
  return {};
}

TableStore::TableStore() : places_(1) {}

int TableStore::add(Table table) {
  tables_.push_back(std::move(table));
  return int(tables_.size()) - 1;
}

std::uint32_t TableStore::cellId(int table, int row, int cell) {
  const auto [it, made] = ids_.try_emplace({table, row, cell}, std::uint32_t(places_.size()));
  if (made) places_.push_back({table, row, cell});
  return it->second;
}

std::uint32_t TableStore::idOf(int table, int row, int cell) const {
  const auto it = ids_.find({table, row, cell});
  return it == ids_.end() ? 0 : it->second;
}

const TableCell& TableStore::cell(std::uint32_t id) const {
  const CellPlace& p = places_[id];
  return tables_[p.table].rows[p.row].cells[p.cell];
}

int TableStore::depth(std::uint32_t id) const {
  int d = 0;
  for (std::uint32_t c = id; c != 0; c = tables_[places_[c].table].outerCell) ++d;
  return d;
}

std::uint32_t TableStore::outerAt(std::uint32_t id, int depth) const {
  int d = this->depth(id);
  if (depth < 1 || depth > d) return 0;
  std::uint32_t c = id;
  for (; d > depth; --d) c = tables_[places_[c].table].outerCell;
  return c;
}

std::uint32_t TableStore::cellIn(int table, std::uint32_t id) const {
  for (std::uint32_t c = id; c != 0; c = tables_[places_[c].table].outerCell) {
    if (places_[c].table == table) return c;
  }
  return 0;
}

namespace {

constexpr double kDefaultCellMargin = 5.4;  // a cell's text keeps this far from its sides

// The grid columns [first, end) cell `c` covers, within a grid of `columns`.
std::pair<int, int> gridColumns(const TableCell& c, int columns) {
  const int first = std::clamp(c.gridColumn, 0, columns);
  const long long end = static_cast<long long>(c.gridColumn) + std::max(1, c.gridSpan);
  return {first, int(std::clamp<long long>(end, first, columns))};
}

// A cell's side margins, kept from leaving its text less room than a few characters (or than
// the cell has) by taking from each its share.
std::pair<double, double> marginsWithin(double width, double left, double right) {
  constexpr double kLeastText = 21;  // two characters of body text
  const double room = std::max(0.0, width - std::min(width, kLeastText));
  if (left + right <= room) return {left, right};
  const double share = room / (left + right);
  return {left * share, right * share};
}

}  // namespace

double tableLeft(const Table& t, double areaWidth) {
  if (t.alignment == TableAlignment::Left) return t.indent;
  double width = 0;
  for (const double w : t.columns) width += w;
  const double room = areaWidth - width;
  return t.alignment == TableAlignment::Center ? room / 2 : room;
}

double legacyIndentShift(const Table& t, const StyleSheet& styles, int compatibilityMode) {
  if (compatibilityMode > 14 || t.alignment != TableAlignment::Left) return 0;
  return t.cellMargins.left.value_or(styles.cellMargins(t).left.value_or(kDefaultCellMargin));
}

double givenWidth(const TableCell& c) { return c.width.value_or(0) > 0 ? *c.width : 72; }

CellGeometry cellGeometry(const TableStore& tables, const StyleSheet& styles, std::uint32_t id) {
  const CellPlace& p = tables.place(id);
  const Table& t = tables.table(p.table);
  const TableRow& row = t.rows[p.row];
  const TableCell& c = row.cells[p.cell];
  CellGeometry g;

  const auto [first, end] = gridColumns(c, int(t.columns.size()));
  double left = 0;
  for (int i = 0; i < first; ++i) left += t.columns[i];
  double width = 0;
  for (int i = first; i < end; ++i) width += t.columns[i];
  if (width <= 0) width = givenWidth(c);
  if (t.outerCell) {
    const CellGeometry outer = cellGeometry(tables, styles, t.outerCell);
    g.left = outer.textLeft + tableLeft(t, outer.textWidth) + left;
  } else {
    g.left = t.indent + left;
  }
  g.width = width;

  // A cell's own margin, else its table's, else its table style's, else the default: beside
  // the text a little room, above and below none.
  const CellMargins styledMargins = styles.cellMargins(t);
  const auto margin = [&](std::optional<double> CellMargins::*side, double otherwise) {
    return (c.margins.*side)
        .value_or((t.cellMargins.*side).value_or((styledMargins.*side).value_or(otherwise)));
  };
  const auto [marginLeft, marginRight] =
      marginsWithin(width, margin(&CellMargins::left, kDefaultCellMargin),
                    margin(&CellMargins::right, kDefaultCellMargin));
  g.textLeft = g.left + marginLeft;
  g.textWidth = std::max(1.0, width - marginLeft - marginRight);
  g.marginTop = margin(&CellMargins::top, 0);
  g.marginBottom = margin(&CellMargins::bottom, 0);

  const StyledCell styled = styles.styledCell(tables, id);
  // A cell's own side, else its table's (the outer line at the table's edge, the inner one
  // between cells), else its table style's.
  const auto line = [&](std::optional<BorderSide> CellBorders::*side,
                        std::optional<BorderSide> CellBorders::*inner, bool edge) {
    if (const auto& own = c.borders.*side) return *own;
    if (const auto& table = t.borders.*(edge ? side : inner)) return *table;
    return (styled.borders.*side).value_or(BorderSide{});
  };
  const bool lastRow = p.row + 1 == int(t.rows.size());
  const bool lastColumn = end >= int(t.columns.size());
  g.top = line(&CellBorders::top, &CellBorders::insideH, p.row == 0);
  g.bottom = line(&CellBorders::bottom, &CellBorders::insideH, lastRow);
  g.leftSide = line(&CellBorders::left, &CellBorders::insideV, c.gridColumn == 0);
  g.rightSide = line(&CellBorders::right, &CellBorders::insideV, lastColumn);
  g.cutTop = g.top;
  g.cutBottom = g.bottom;
  // A merged cell shows no line between its parts.
  if (c.verticalMerge == 2) g.top = {};
  if (mergedWithBelow(tables, id)) g.bottom = {};
  g.fill = c.fill ? c.fill : styled.fill;
  return g;
}

bool mergedWithBelow(const TableStore& tables, std::uint32_t id) {
  const CellPlace& p = tables.place(id);
  const Table& t = tables.table(p.table);
  if (p.row + 1 >= int(t.rows.size())) return false;
  const TableCell& c = t.rows[p.row].cells[p.cell];
  // A row's cells stand in the order of their columns.
  const std::vector<TableCell>& next = t.rows[p.row + 1].cells;
  const auto below =
      std::lower_bound(next.begin(), next.end(), c.gridColumn,
                       [](const TableCell& cell, int column) { return cell.gridColumn < column; });
  return below != next.end() && below->gridColumn == c.gridColumn && below->verticalMerge == 2;
}

double lineRoom(const TableStore& tables, const StyleSheet& styles, int table, int row) {
  const Table& t = tables.table(table);
  double room = 0;
  const auto widest = [&](int r, BorderSide CellGeometry::*side) {
    if (r < 0 || r >= int(t.rows.size())) return;
    for (int c = 0; c < int(t.rows[r].cells.size()); ++c) {
      if (const std::uint32_t id = tables.idOf(table, r, c))
        room = std::max(room, (cellGeometry(tables, styles, id).*side).drawnWidth());
    }
  };
  widest(row, &CellGeometry::top);
  widest(row - 1, &CellGeometry::bottom);
  return room;
}

}  // namespace word::model
