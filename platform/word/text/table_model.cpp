#include "platform/word/text/table_model.h"

#include <algorithm>

namespace word::model {

const KeptXml* KeptXml::child(const QString& childName) const {
  for (const KeptXml& c : children) {
    if (c.name == childName) return &c;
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
  for (std::uint32_t id = 1; id < places_.size(); ++id) {
    const CellPlace& p = places_[id];
    if (p.table == table && p.row == row && p.cell == cell) return id;
  }
  places_.push_back({table, row, cell});
  return std::uint32_t(places_.size() - 1);
}

const TableCell& TableStore::cell(std::uint32_t id) const {
  const CellPlace& p = places_[id];
  return tables_[p.table].rows[p.row].cells[p.cell];
}

namespace {

constexpr double kDefaultCellMargin = 5.4;  // a cell's text keeps this far from its sides

}  // namespace

double tableLeft(const Table& t, double areaWidth) {
  if (t.alignment == TableAlignment::Left) return t.indent;
  double width = 0;
  for (const double w : t.columns) width += w;
  const double room = areaWidth - width;
  return t.alignment == TableAlignment::Center ? room / 2 : room;
}

CellGeometry cellGeometry(const TableStore& tables, std::uint32_t id) {
  const CellPlace& p = tables.place(id);
  const Table& t = tables.table(p.table);
  const TableRow& row = t.rows[p.row];
  const TableCell& c = row.cells[p.cell];
  CellGeometry g;

  double left = 0;
  for (int i = 0; i < c.gridColumn && i < int(t.columns.size()); ++i) left += t.columns[i];
  double width = 0;
  for (int i = c.gridColumn; i < c.gridColumn + c.gridSpan && i < int(t.columns.size()); ++i)
    width += t.columns[i];
  if (width <= 0) width = c.width.value_or(0) > 0 ? *c.width : 72;
  g.left = t.indent + left;
  g.width = width;

  // A cell's own margin, else its table's, else the default: beside the text a little room,
  // above and below none.
  const auto margin = [&](std::optional<double> CellMargins::*side, double otherwise) {
    return (c.margins.*side).value_or((t.cellMargins.*side).value_or(otherwise));
  };
  const double marginLeft = margin(&CellMargins::left, kDefaultCellMargin);
  const double marginRight = margin(&CellMargins::right, kDefaultCellMargin);
  g.textLeft = g.left + marginLeft;
  g.textWidth = std::max(1.0, width - marginLeft - marginRight);
  g.marginTop = margin(&CellMargins::top, 0);
  g.marginBottom = margin(&CellMargins::bottom, 0);

  // A cell's own side, else its table's: the outer line at the table's edge, the inner one
  // between cells.
  const auto line = [&](std::optional<BorderLine> CellBorders::*side,
                        std::optional<BorderLine> CellBorders::*inner, bool edge) {
    if (const auto& own = c.borders.*side) return *own;
    return (t.borders.*(edge ? side : inner)).value_or(BorderLine{});
  };
  const bool lastRow = p.row + 1 == int(t.rows.size());
  const bool lastColumn = c.gridColumn + c.gridSpan >= int(t.columns.size());
  g.top = line(&CellBorders::top, &CellBorders::insideH, p.row == 0);
  g.bottom = line(&CellBorders::bottom, &CellBorders::insideH, lastRow);
  g.leftSide = line(&CellBorders::left, &CellBorders::insideV, c.gridColumn == 0);
  g.rightSide = line(&CellBorders::right, &CellBorders::insideV, lastColumn);
  // A merged cell shows no line between its parts.
  if (c.verticalMerge == 2) g.top = {};
  if (!lastRow) {
    for (const TableCell& below : t.rows[p.row + 1].cells) {
      if (below.gridColumn == c.gridColumn && below.verticalMerge == 2) g.bottom = {};
    }
  }
  g.fill = c.fill;
  return g;
}

}  // namespace word::model
