#include "platform/word/text/table_model.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"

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
  const auto [it, made] = ids_.try_emplace({table, row, cell}, std::uint32_t(places_.size()));
  if (made) places_.push_back({table, row, cell});
  return it->second;
}

const TableCell& TableStore::cell(std::uint32_t id) const {
  const CellPlace& p = places_[id];
  return tables_[p.table].rows[p.row].cells[p.cell];
}

namespace {

constexpr double kTwip = 1.0 / 20;
constexpr double kDefaultCellMargin = 5.4;  // a cell's text keeps this far from its sides

// A length in points from an element's w:w, when it gives one in twips, within `range`.
std::optional<double> twips(const KeptXml* e, ValueRange range = kExtentRange) {
  if (!e) return std::nullopt;
  const QString type = e->attribute(QStringLiteral("type"));
  if (!type.isEmpty() && type != u"dxa") return std::nullopt;
  bool ok = false;
  const double v = e->attribute(QStringLiteral("w")).toDouble(&ok);
  return ok ? fileLength(v * kTwip, range) : std::nullopt;
}

const KeptXml* side(const KeptXml* group, const QString& name, const QString& alias) {
  if (!group) return nullptr;
  const KeptXml* e = group->child(name);
  return e ? e : group->child(alias);
}

// A border element as drawn; nullopt when none is given.
std::optional<BorderLine> border(const KeptXml* e) {
  if (!e) return std::nullopt;
  const QString val = e->attribute(QStringLiteral("val"));
  if (val == u"nil" || val == u"none") return BorderLine{};
  bool ok = false;
  const std::optional<double> width =
      fileLength(e->attribute(QStringLiteral("sz")).toDouble(&ok) / 8, kBorderWidthRange);
  BorderLine line{ok && width ? *width : 0.5, Qt::black};
  const QString color = e->attribute(QStringLiteral("color"));
  if (color.size() == 6 && color != u"auto") line.color = QColor(u'#' + color);
  return line;
}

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

double givenWidth(const TableCell& c) {
  return twips(c.props ? c.props->child(QStringLiteral("tcW")) : nullptr).value_or(72);
}

CellGeometry cellGeometry(const TableStore& tables, std::uint32_t id) {
  const CellPlace& p = tables.place(id);
  const Table& t = tables.table(p.table);
  const TableRow& row = t.rows[p.row];
  const TableCell& c = row.cells[p.cell];
  const KeptXml* tblPr = t.props ? &*t.props : nullptr;
  const KeptXml* tcPr = c.props ? &*c.props : nullptr;
  CellGeometry g;

  const auto [first, end] = gridColumns(c, int(t.columns.size()));
  double left = 0;
  for (int i = 0; i < first; ++i) left += t.columns[i];
  double width = 0;
  for (int i = first; i < end; ++i) width += t.columns[i];
  if (width <= 0) width = givenWidth(c);
  const double tableLeft =
      twips(tblPr ? tblPr->child(QStringLiteral("tblInd")) : nullptr, kLengthRange).value_or(0);
  g.left = tableLeft + left;
  g.width = width;

  const KeptXml* tableMargins = tblPr ? tblPr->child(QStringLiteral("tblCellMar")) : nullptr;
  const KeptXml* cellMargins = tcPr ? tcPr->child(QStringLiteral("tcMar")) : nullptr;
  const auto margin = [&](const QString& name, const QString& alias) {
    if (auto v = twips(side(cellMargins, name, alias))) return *v;
    return twips(side(tableMargins, name, alias)).value_or(kDefaultCellMargin);
  };
  const auto [marginLeft, marginRight] =
      marginsWithin(width, margin(QStringLiteral("left"), QStringLiteral("start")),
                    margin(QStringLiteral("right"), QStringLiteral("end")));
  g.textLeft = g.left + marginLeft;
  g.textWidth = std::max(1.0, width - marginLeft - marginRight);

  const KeptXml* tableBorders = tblPr ? tblPr->child(QStringLiteral("tblBorders")) : nullptr;
  const KeptXml* cellBorders = tcPr ? tcPr->child(QStringLiteral("tcBorders")) : nullptr;
  const auto line = [&](const QString& name, const QString& alias, const QString& outer,
                        const QString& inner, bool edge) {
    if (auto b = border(side(cellBorders, name, alias))) return *b;
    const QString& tableSide = edge ? outer : inner;
    return border(side(tableBorders, tableSide, edge ? alias : tableSide)).value_or(BorderLine{});
  };
  const bool lastRow = p.row + 1 == int(t.rows.size());
  const bool lastColumn = end >= int(t.columns.size());
  g.top = line(QStringLiteral("top"), QStringLiteral("top"), QStringLiteral("top"),
               QStringLiteral("insideH"), p.row == 0);
  g.bottom = line(QStringLiteral("bottom"), QStringLiteral("bottom"), QStringLiteral("bottom"),
                  QStringLiteral("insideH"), lastRow);
  g.leftSide = line(QStringLiteral("left"), QStringLiteral("start"), QStringLiteral("left"),
                    QStringLiteral("insideV"), c.gridColumn == 0);
  g.rightSide = line(QStringLiteral("right"), QStringLiteral("end"), QStringLiteral("right"),
                     QStringLiteral("insideV"), lastColumn);
  // A merged cell shows no line between its parts.
  if (c.verticalMerge == 2) g.top = {};
  if (!lastRow) {
    // A row's cells stand in the order of their columns.
    const std::vector<TableCell>& next = t.rows[p.row + 1].cells;
    const auto below = std::lower_bound(
        next.begin(), next.end(), c.gridColumn,
        [](const TableCell& cell, int column) { return cell.gridColumn < column; });
    if (below != next.end() && below->gridColumn == c.gridColumn && below->verticalMerge == 2) {
      g.bottom = {};
    }
  }
  if (const KeptXml* shd = tcPr ? tcPr->child(QStringLiteral("shd")) : nullptr) {
    const QString fill = shd->attribute(QStringLiteral("fill"));
    if (fill.size() == 6 && fill != u"auto") g.fill = QColor(u'#' + fill);
  }
  return g;
}

}  // namespace word::model
