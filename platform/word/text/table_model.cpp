#include "platform/word/text/table_model.h"

#include <algorithm>

#include "platform/word/text/style_sheet.h"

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

constexpr double kTwip = 1.0 / 20;
constexpr double kDefaultCellMargin = 5.4;  // a cell's text keeps this far from its sides

// A length in twips from an element's w:w, when it gives one in twips.
std::optional<double> twips(const KeptXml* e) {
  if (!e) return std::nullopt;
  const QString type = e->attribute(QStringLiteral("type"));
  if (!type.isEmpty() && type != u"dxa") return std::nullopt;
  bool ok = false;
  const double v = e->attribute(QStringLiteral("w")).toDouble(&ok);
  return ok ? std::optional(v * kTwip) : std::nullopt;
}

// A border element as drawn; nullopt when none is given.
std::optional<BorderLine> border(const KeptXml* e) {
  if (!e) return std::nullopt;
  const QString val = e->attribute(QStringLiteral("val"));
  if (val == u"nil" || val == u"none") return BorderLine{};
  bool ok = false;
  const double eighths = e->attribute(QStringLiteral("sz")).toDouble(&ok);
  BorderLine line{ok ? std::max(0.25, eighths / 8) : 0.5, Qt::black};
  const QString color = e->attribute(QStringLiteral("color"));
  if (color.size() == 6 && color != u"auto") line.color = QColor(u'#' + color);
  return line;
}

// Where a property of a table or a cell is looked for, the first that has
// it winning: its own, then its style's.
class Sources {
 public:
  void add(const std::optional<KeptXml>& props) {
    if (props) props_.push_back(&*props);
  }
  // The first `name` child of a source.
  const KeptXml* child(const QString& name) const {
    for (const KeptXml* p : props_) {
      if (const KeptXml* c = p->child(name)) return c;
    }
    return nullptr;
  }
  // The first side `name` (or `alias`) of a group (tblBorders...) a source gives.
  const KeptXml* side(const QString& group, const QString& name, const QString& alias) const {
    for (const KeptXml* p : props_) {
      const KeptXml* g = p->child(group);
      if (const KeptXml* e = g ? g->child(name) : nullptr) return e;
      if (const KeptXml* e = g ? g->child(alias) : nullptr) return e;
    }
    return nullptr;
  }

 private:
  std::vector<const KeptXml*> props_;
};

}  // namespace

CellGeometry cellGeometry(const TableStore& tables, std::uint32_t id, const StyleSheet& styles) {
  const CellPlace& p = tables.place(id);
  const Table& t = tables.table(p.table);
  const TableRow& row = t.rows[p.row];
  const TableCell& c = row.cells[p.cell];
  Sources tableProps;
  Sources cellProps;
  tableProps.add(t.props);
  cellProps.add(c.props);
  const std::vector<const Style*> chain = styles.tableStyles(t);
  for (auto s = chain.rbegin(); s != chain.rend(); ++s) tableProps.add((*s)->table);
  const std::vector<TableArea> areas = styles.areasOf(tables, id);
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    for (auto s = chain.rbegin(); s != chain.rend(); ++s) {
      if (const auto it = (*s)->areas.find(*area); it != (*s)->areas.end())
        cellProps.add(it->second.cell);
    }
  }
  CellGeometry g;

  double left = 0;
  for (int i = 0; i < c.gridColumn && i < int(t.columns.size()); ++i) left += t.columns[i];
  double width = 0;
  for (int i = c.gridColumn; i < c.gridColumn + c.gridSpan && i < int(t.columns.size()); ++i)
    width += t.columns[i];
  if (width <= 0) width = twips(cellProps.child(QStringLiteral("tcW"))).value_or(72);
  double tableLeft = twips(tableProps.child(QStringLiteral("tblInd"))).value_or(0);
  g.left = tableLeft + left;
  g.width = width;

  const auto margin = [&](const QString& name, const QString& alias) {
    if (auto v = twips(cellProps.side(QStringLiteral("tcMar"), name, alias))) return *v;
    return twips(tableProps.side(QStringLiteral("tblCellMar"), name, alias))
        .value_or(kDefaultCellMargin);
  };
  const double marginLeft = margin(QStringLiteral("left"), QStringLiteral("start"));
  const double marginRight = margin(QStringLiteral("right"), QStringLiteral("end"));
  g.textLeft = g.left + marginLeft;
  g.textWidth = std::max(1.0, width - marginLeft - marginRight);

  const auto line = [&](const QString& name, const QString& alias, const QString& outer,
                        const QString& inner, bool edge) {
    if (auto b = border(cellProps.side(QStringLiteral("tcBorders"), name, alias))) return *b;
    const QString& tableSide = edge ? outer : inner;
    return border(
               tableProps.side(QStringLiteral("tblBorders"), tableSide, edge ? alias : tableSide))
        .value_or(BorderLine{});
  };
  const bool lastRow = p.row + 1 == int(t.rows.size());
  const bool lastColumn = c.gridColumn + c.gridSpan >= int(t.columns.size());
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
    for (const TableCell& below : t.rows[p.row + 1].cells) {
      if (below.gridColumn == c.gridColumn && below.verticalMerge == 2) g.bottom = {};
    }
  }
  if (const KeptXml* shd = cellProps.child(QStringLiteral("shd"))) {
    const QString fill = shd->attribute(QStringLiteral("fill"));
    if (fill.size() == 6 && fill != u"auto") g.fill = QColor(u'#' + fill);
  }
  return g;
}

}  // namespace word::model
