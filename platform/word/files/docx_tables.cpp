#include "platform/word/files/docx_tables.h"

#include <algorithm>
#include <map>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_table_props.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

// What stands before a row's cells: its w:tblPrEx and w:trPr.
constexpr std::size_t kMostRowProperties = 2;

// A grid column's width in points; a width that is no number, or none, is 0.
double gridColumnWidth(const model::KeptXml& column) {
  return fileLength(column.attribute(QStringLiteral("w")).toDouble() / 20, kExtentRange)
      .value_or(0);
}

// How many grid columns a cell starting at `gridColumn` covers: at least one, and none past the
// grid's last column (a cell starting at the grid's edge takes one, which it adds).
int spanWithinGrid(int span, int gridColumn, int gridColumns) {
  return std::clamp(span, 1, std::max(1, gridColumns - gridColumn));
}

}  // namespace

bool TableReader::start(QXmlStreamReader& xml, int depth) {
  const QStringView name = xml.name();
  if (name == u"tbl") {
    if (table_ >= 0) {
      ++nested_;
    } else {
      budget_.addTable();
      table_ = store_.add({});
      tableDepth_ = depth;
      tableCells_ = 0;
    }
    return false;
  }
  if (table_ < 0 || nested_ > 0) return false;
  model::Table& t = store_.table(table_);
  if (name == u"tblPr" && depth == tableDepth_ + 1) {
    t.props = readKept(xml, budget_);
    readTableProperties(*t.props, t);
    return true;
  }
  if (name == u"tblGrid" && depth == tableDepth_ + 1) {
    // One column past the widest row: such a grid refuses the table.
    t.grid = readKept(xml, budget_, limits::kMaxRowCells + 1);
    t.columns.clear();
    for (const model::KeptXml& col : t.grid->children) {
      if (col.name != u"gridCol") continue;
      budget_.addGridColumn(qint64(t.columns.size()) + 1);
      t.columns.push_back(gridColumnWidth(col));
    }
    return true;
  }
  if (name == u"tr" && rowDepth_ < 0) {
    budget_.addRow(++tableCells_);
    t.rows.emplace_back();
    rowDepth_ = depth;
    gridColumn_ = 0;
    return false;
  }
  if (rowDepth_ < 0) return false;
  if ((name == u"trPr" || name == u"tblPrEx") && cellDepth_ < 0 && depth == rowDepth_ + 1) {
    model::TableRow& row = t.rows.back();
    // A row has one of each; more are dropped.
    if (row.props.size() < kMostRowProperties) {
      row.props.push_back(readKept(xml, budget_));
      if (name == u"trPr") readRowProperties(row.props.back(), row);
    } else {
      xml.skipCurrentElement();
    }
    return true;
  }
  if (name == u"tc" && cellDepth_ < 0) {
    std::vector<model::TableCell>& cells = t.rows.back().cells;
    budget_.addCell(qint64(cells.size()) + 1, ++tableCells_);
    cells.emplace_back().gridColumn = gridColumn_;
    cell_ = store_.cellId(table_, int(t.rows.size()) - 1, int(cells.size()) - 1);
    cellDepth_ = depth;
    cellHasParagraph_ = false;
    return false;
  }
  if (name == u"tcPr" && depth == cellDepth_ + 1) {
    model::TableCell& c = t.rows.back().cells.back();
    c.props = readKept(xml, budget_);
    readCellProperties(*c.props, c);
    c.gridSpan = spanWithinGrid(c.gridSpan, c.gridColumn, int(t.columns.size()));
    return true;
  }
  return false;
}

std::uint32_t TableReader::end(const QXmlStreamReader& xml, int depth) {
  if (table_ < 0) return 0;
  const QStringView name = xml.name();
  if (name == u"tbl") {
    if (nested_ > 0) {
      --nested_;
    } else if (depth == tableDepth_) {
      table_ = -1;
      rowDepth_ = cellDepth_ = -1;
    }
    return 0;
  }
  if (nested_ > 0) return 0;
  if (name == u"tc" && depth == cellDepth_) {
    cellDepth_ = -1;
    model::Table& t = store_.table(table_);
    const model::TableCell& c = t.rows.back().cells.back();
    gridColumn_ = c.gridColumn + c.gridSpan;
    // A cell past the grid's edge adds a column of its own width, as other word processors
    // widen the grid, rather than standing on the cells before it.
    if (gridColumn_ > int(t.columns.size())) t.columns.push_back(model::givenWidth(c));
    if (!cellHasParagraph_) return cell_;
  } else if (name == u"tr" && depth == rowDepth_) {
    rowDepth_ = -1;
  }
  return 0;
}

std::uint32_t TableReader::paragraphCell() {
  if (table_ < 0 || cellDepth_ < 0) return 0;
  cellHasParagraph_ = true;
  return cell_;
}

namespace {

int cellOf(const model::Story& story, int p) {
  return int(story.paragraphFormatAt(story.markPosition(p)).tableCell);
}

void writeTable(QXmlStreamWriter& xml, const model::TableStore& store, int table,
                const std::map<std::pair<int, int>, std::vector<int>>& cells,
                const std::function<void(int)>& paragraph) {
  const model::Table& t = store.table(table);
  xml.writeStartElement(kW, QStringLiteral("tbl"));
  if (t.props) {
    writeKept(xml, *t.props);
  } else {
    xml.writeEmptyElement(kW, QStringLiteral("tblPr"));
  }
  if (t.grid) {
    writeKept(xml, *t.grid);
  } else {
    xml.writeStartElement(kW, QStringLiteral("tblGrid"));
    for (const double w : t.columns) {
      xml.writeEmptyElement(kW, QStringLiteral("gridCol"));
      xml.writeAttribute(kW, QStringLiteral("w"), QString::number(qRound(w * 20)));
    }
    xml.writeEndElement();
  }
  for (int r = 0; r < int(t.rows.size()); ++r) {
    const model::TableRow& row = t.rows[r];
    xml.writeStartElement(kW, QStringLiteral("tr"));
    for (const model::KeptXml& props : row.props) writeKept(xml, props);
    for (int c = 0; c < int(row.cells.size()); ++c) {
      xml.writeStartElement(kW, QStringLiteral("tc"));
      if (row.cells[c].props) writeKept(xml, *row.cells[c].props);
      const auto held = cells.find({r, c});
      if (held == cells.end()) {
        // Its paragraphs were all joined to others by deleting across the
        // cell's end; a cell still needs one.
        xml.writeEmptyElement(kW, QStringLiteral("p"));
      } else {
        for (const int p : held->second) paragraph(p);
      }
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

}  // namespace

int writeParagraphOrTable(QXmlStreamWriter& xml, const model::Story& story, int p,
                          std::vector<bool>& tablesWritten,
                          const std::function<void(int paragraph)>& paragraph) {
  const int cell = cellOf(story, p);
  const model::TableStore& store = story.context().tables;
  const int table = cell ? store.place(cell).table : -1;
  if (table >= int(tablesWritten.size())) tablesWritten.resize(table + 1, false);
  // The last paragraph of a body cannot stand in a table; paragraphs of a
  // table already written (copied elsewhere) are written as paragraphs.
  if (table < 0 || tablesWritten[table] || p + 1 == story.paragraphCount()) {
    paragraph(p);
    return p + 1;
  }
  tablesWritten[table] = true;
  std::map<std::pair<int, int>, std::vector<int>> cells;
  int q = p;
  for (; q + 1 < story.paragraphCount(); ++q) {
    const int id = cellOf(story, q);
    if (!id || store.place(id).table != table) break;
    cells[{store.place(id).row, store.place(id).cell}].push_back(q);
  }
  writeTable(xml, store, table, cells, paragraph);
  return q;
}

}  // namespace word::docx
