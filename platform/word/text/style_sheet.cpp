/*
 * Works out the formats, borders, fills and margins that a document's styles give before text or
 * cells state anything of their own. Each result is built in layers from the most general to the
 * most specific, a later layer replacing only what it states. chain() supplies a style's ancestors
 * base first, and spansOf() supplies the table areas a cell lies in, so both orders decide which
 * value wins. runBase() builds on the run format paragraphBase() returns, and ownRun() compares
 * text against that result. The fallback to a type's default style reads ids cached by
 * findDefaults(), which has to run again after the styles change.
 */
#include "platform/word/text/style_sheet.h"

#include <algorithm>

namespace word::model {
namespace {

// Which of its table style's areas a table shows (w:tblLook).
struct TableLook {
  bool firstRow = true;
  bool lastRow = false;
  bool firstColumn = true;
  bool lastColumn = false;
  bool rowBands = true;
  bool columnBands = false;
};

bool on(const QString& value) { return value == u"1" || value == u"true" || value == u"on"; }

// A table that says nothing shows what a new table does: the first row and
// column and the row bands. The separate attributes win over the older
// bitmask.
TableLook lookOf(const Table& table) {
  TableLook look;
  const KeptXml* e = table.props ? table.props->child(KeptKind::TableLook) : nullptr;
  if (!e) return look;
  static const QString kNames[] = {QStringLiteral("firstRow"),    QStringLiteral("lastRow"),
                                   QStringLiteral("firstColumn"), QStringLiteral("lastColumn"),
                                   QStringLiteral("noHBand"),     QStringLiteral("noVBand")};
  const bool separate = std::any_of(std::begin(kNames), std::end(kNames),
                                    [&](const QString& n) { return !e->attribute(n).isEmpty(); });
  // One separate attribute is enough to set the bitmask and the defaults aside, and those left out
  // then read as off. With only firstRow="1", the first column is off, while both kinds of bands
  // are on because their attributes are negative.
  if (separate) {
    look.firstRow = on(e->attribute(kNames[0]));
    look.lastRow = on(e->attribute(kNames[1]));
    look.firstColumn = on(e->attribute(kNames[2]));
    look.lastColumn = on(e->attribute(kNames[3]));
    look.rowBands = !on(e->attribute(kNames[4]));
    look.columnBands = !on(e->attribute(kNames[5]));
    return look;
  }
  bool ok = false;
  // The value is hexadecimal: "04A0" sets 0x0400, 0x0080 and 0x0020, which gives first row, first
  // column and row bands without column bands, the same as the defaults. Text that does not parse
  // leaves the defaults standing.
  const int bits = e->attribute(QStringLiteral("val")).toInt(&ok, 16);
  if (!ok) return look;
  look.firstRow = bits & 0x0020;
  look.lastRow = bits & 0x0040;
  look.firstColumn = bits & 0x0080;
  look.lastColumn = bits & 0x0100;
  look.rowBands = !(bits & 0x0200);
  look.columnBands = !(bits & 0x0400);
  return look;
}

// How many rows (or columns) one band of a table style takes: the nearest
// style in the chain that says, else one.
int bandSize(const std::vector<const Style*>& chain, KeptKind name) {
  // The chain is base first, so it is walked backwards to meet the nearest style first. A zero,
  // negative or unreadable size is passed over for the next style's; callers divide by the result,
  // so it must be at least one.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const KeptXml* e = (*it)->table ? (*it)->table->child(name) : nullptr;
    if (!e) continue;
    bool ok = false;
    const int n = e->attribute(QStringLiteral("val")).toInt(&ok);
    if (ok && n > 0) return n;
  }
  return 1;
}

// The cells an area of a table style covers: its first and last rows and grid columns.
struct AreaSpan {
  // Both bounds are inclusive and count from zero.
  TableArea area;
  int firstRow, lastRow, firstColumn, lastColumn;
};

// The areas of the table style `styles` the cell of `cell` lies in, in the order their formats
// apply, each with the cells it covers. Bands count from the first row and column that are no
// header, and stop short of a footer. A table as read has a grid column for every cell.
std::vector<AreaSpan> spansOf(const TableStore& tables, std::uint32_t cell,
                              const std::vector<const Style*>& styles) {
  const CellPlace& p = tables.place(cell);
  const Table& t = tables.table(p.table);
  const TableCell& c = t.rows[p.row].cells[p.cell];
  const TableLook look = lookOf(t);
  const int rows = int(t.rows.size());
  const int columns = int(t.columns.size());
  const bool firstRow = look.firstRow && p.row == 0;
  const bool lastRow = look.lastRow && p.row + 1 == rows;
  const bool firstColumn = look.firstColumn && c.gridColumn == 0;
  // A spanning cell counts as last when its span reaches the grid's right edge, even if it starts
  // further left.
  const bool lastColumn = look.lastColumn && c.gridColumn + c.gridSpan >= columns;

  // The pushes below follow the order of TableArea, and callers apply the spans in sequence, so
  // moving one changes which format wins.
  std::vector<AreaSpan> spans{{TableArea::WholeTable, 0, rows - 1, 0, columns - 1}};
  // Leaving out the header column here also keeps `gridColumn - header` from going negative.
  if (look.columnBands && !firstColumn && !lastColumn) {
    const int header = look.firstColumn ? 1 : 0;
    const int size = bandSize(styles, KeptKind::ColumnBandSize);
    // With a header column, bands of 2 and 6 columns, column 4 gives band (4 - 1) / 2 = 1, which
    // starts at 1 + 1 * 2 = 3 and ends at 4: the second kind of band.
    const int band = (c.gridColumn - header) / size;
    const int first = header + band * size;
    // A band may be larger than any table: `first + size` would overflow.
    const int last = first + std::min(size, columns - (look.lastColumn ? 1 : 0) - first) - 1;
    spans.push_back({band % 2 == 0 ? TableArea::Band1Vertical : TableArea::Band2Vertical, 0,
                     rows - 1, first, last});
  }
  if (look.rowBands && !firstRow && !lastRow) {
    const int header = look.firstRow ? 1 : 0;
    const int size = bandSize(styles, KeptKind::RowBandSize);
    const int band = (p.row - header) / size;
    const int first = header + band * size;
    // The last band may be cut short: with 6 rows, a header, a footer and bands of 3, row 4 starts
    // band 1, and min(3, 6 - 1 - 4) = 1 ends it at row 4, before the footer.
    const int last = first + std::min(size, rows - (look.lastRow ? 1 : 0) - first) - 1;
    spans.push_back({band % 2 == 0 ? TableArea::Band1Horizontal : TableArea::Band2Horizontal, first,
                     last, 0, columns - 1});
  }
  if (firstColumn) spans.push_back({TableArea::FirstColumn, 0, rows - 1, 0, 0});
  if (lastColumn) spans.push_back({TableArea::LastColumn, 0, rows - 1, columns - 1, columns - 1});
  if (firstRow) spans.push_back({TableArea::FirstRow, 0, 0, 0, columns - 1});
  if (lastRow) spans.push_back({TableArea::LastRow, rows - 1, rows - 1, 0, columns - 1});
  if (firstRow && lastColumn)
    spans.push_back({TableArea::TopRightCell, 0, 0, columns - 1, columns - 1});
  if (firstRow && firstColumn) spans.push_back({TableArea::TopLeftCell, 0, 0, 0, 0});
  if (lastRow && lastColumn)
    spans.push_back({TableArea::BottomRightCell, rows - 1, rows - 1, columns - 1, columns - 1});
  if (lastRow && firstColumn)
    spans.push_back({TableArea::BottomLeftCell, rows - 1, rows - 1, 0, 0});
  return spans;
}

}  // namespace

CharFormat StyleSheet::unstated() const {
  CharFormat f;
  if (saved != Saved::New) f.size = 10;
  return f;
}

// An id that belongs to a style of another type counts as not found. The pointer leads into
// `styles` and lasts only as long as that entry.
const Style* StyleSheet::find(const QString& id, StyleType type) const {
  if (id.isEmpty()) return nullptr;
  const auto it = styles.find(id);
  return it != styles.end() && it->second.type == type ? &it->second : nullptr;
}

// Keeps ids rather than pointers, so a default style removed later is looked up as null instead of
// dangling.
void StyleSheet::findDefaults() {
  defaults_ = {};
  // Where a file marks several styles of a type default, the first by id.
  for (const auto& [id, s] : styles) {
    QString& found = defaults_[size_t(s.type)];
    if (s.isDefault && found.isEmpty()) found = id;
  }
}

const Style* StyleSheet::defaultStyle(StyleType type) const {
  return find(defaults_[size_t(type)], type);
}

std::vector<const Style*> StyleSheet::chain(const Style* style) const {
  std::vector<const Style*> out;
  // A base of another type ends the chain, because the lookup keeps the style's type. If A is
  // based on B and B on A, starting from A gives B, A after the reversal.
  for (; style && int(out.size()) < kDeepestChain; style = find(style->basedOn, style->type)) {
    if (std::find(out.begin(), out.end(), style) != out.end()) break;
    out.push_back(style);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<const Style*> StyleSheet::tableStyles(const Table& table) const {
  const KeptXml* e = table.props ? table.props->child(KeptKind::TableStyle) : nullptr;
  const Style* s = e ? find(e->attribute(QStringLiteral("val")), StyleType::Table) : nullptr;
  // A table naming an unknown style gets the default table style, so the result is empty only when
  // that is missing too.
  return chain(s ? s : defaultStyle(StyleType::Table));
}

StyledCell StyleSheet::styledCell(const TableStore& tables, std::uint32_t cell) const {
  StyledCell out;
  const CellPlace& p = tables.place(cell);
  const Table& t = tables.table(p.table);
  const std::vector<const Style*> styles = tableStyles(t);
  if (styles.empty()) return out;
  const TableCell& c = t.rows[p.row].cells[p.cell];
  const int lastColumn = c.gridColumn + std::max(1, c.gridSpan) - 1;
  const auto over = [](std::optional<BorderSide>& side, const std::optional<BorderSide>& line) {
    if (line) side = line;
  };
  for (const AreaSpan& a : spansOf(tables, cell, styles)) {
    // An area's own sides stand at its edges, its inside lines between its cells.
    const auto apply = [&](const CellBorders& b) {
      // A cell in row 2 of an area covering rows 1 to 4 takes insideH for its top. A line the area
      // leaves unstated keeps what an earlier layer set.
      over(out.borders.top, p.row <= a.firstRow ? b.top : b.insideH);
      over(out.borders.bottom, p.row >= a.lastRow ? b.bottom : b.insideH);
      over(out.borders.left, c.gridColumn <= a.firstColumn ? b.left : b.insideV);
      over(out.borders.right, lastColumn >= a.lastColumn ? b.right : b.insideV);
    };
    // Areas are the outer loop, so a base style's first-row format beats a derived style's
    // whole-table format.
    for (const Style* s : styles) {
      if (a.area == TableArea::WholeTable) apply(s->borders);
      const auto it = s->areas.find(a.area);
      if (it == s->areas.end()) continue;
      apply(it->second.borders);
      if (it->second.fill) out.fill = it->second.fill;
    }
  }
  return out;
}

CellMargins StyleSheet::cellMargins(const Table& table) const {
  CellMargins out;
  for (const Style* s : tableStyles(table)) {
    for (const auto side :
         {&CellMargins::top, &CellMargins::left, &CellMargins::bottom, &CellMargins::right}) {
      // Sides are settled one by one; one that no style states stays nullopt for the caller to
      // fill in.
      if (s->cellMargins.*side) out.*side = s->cellMargins.*side;
    }
  }
  return out;
}

StyledBase StyleSheet::paragraphBase(const QString& id, const TableStore& tables,
                                     std::uint32_t cell) const {
  StyledBase base;
  base.run = unstated();
  defaultParagraph.applyTo(base.paragraph);
  defaultRun.applyTo(base.run);
  if (cell != 0) {
    const std::vector<const Style*> styles = tableStyles(tables.table(tables.place(cell).table));
    for (const AreaSpan& a : spansOf(tables, cell, styles)) {
      for (const Style* s : styles) {
        if (a.area == TableArea::WholeTable) {
          s->paragraph.applyTo(base.paragraph);
          s->run.applyTo(base.run);
        }
        if (const auto it = s->areas.find(a.area); it != s->areas.end()) {
          it->second.paragraph.applyTo(base.paragraph);
          it->second.run.applyTo(base.run);
        }
      }
    }
  }
  const Style* own = find(id, StyleType::Paragraph);
  for (const Style* s : chain(own ? own : defaultStyle(StyleType::Paragraph))) {
    s->paragraph.applyTo(base.paragraph);
    s->run.applyTo(base.run);
  }
  // An unknown id still takes the default style's formats, but is not recorded as the paragraph's
  // style.
  base.paragraph.style = own ? id : QString();
  base.run.style.clear();
  return base;
}

CharFormat StyleSheet::runBase(const CharFormat& paragraphRun, const QString& id) const {
  CharFormat f = paragraphRun;
  const Style* own = find(id, StyleType::Character);
  for (const Style* s : chain(own ? own : defaultStyle(StyleType::Character))) s->run.applyTo(f);
  // Set after the chain is applied, so that no style id from a layer below remains.
  f.style = own ? id : QString();
  return f;
}

RunProperties StyleSheet::ownRun(const CharFormat& paragraphRun, const CharFormat& f) const {
  const CharFormat base = runBase(paragraphRun, f.style);
  RunProperties own = RunProperties::difference(f, base);
  // Adds back properties the text stated with the value its styles already give: bold stated
  // inside a bold style is no difference, yet must be kept.
  for (std::size_t p = 0; p < own.stated.size(); ++p) {
    if ((f.stated >> p) & 1) own.set(RunProperty(p), f);
  }
  // Comes after the loop, which may have copied the style id from `f`. runBase() empties an id the
  // sheet does not know, so such an id is not stated.
  own.stated.set(size_t(RunProperty::Style), !base.style.isEmpty());
  own.values.style = base.style;
  return own;
}

}  // namespace word::model
