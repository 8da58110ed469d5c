#include "platform/word/files/docx_tables.h"

#include <map>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_table_props.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {

bool TableReader::start(QXmlStreamReader& xml, int depth) {
  const QStringView name = xml.name();
  if (name == u"tbl") {
    if (table_ >= 0) {
      ++nested_;
    } else {
      table_ = store_.add({});
      tableDepth_ = depth;
    }
    return false;
  }
  if (table_ < 0 || nested_ > 0) return false;
  model::Table& t = store_.table(table_);
  if (name == u"tblPr" && depth == tableDepth_ + 1) {
    t.props = readKept(xml);
    readTableProperties(*t.props, t);
    return true;
  }
  if (name == u"tblGrid" && depth == tableDepth_ + 1) {
    t.grid = readKept(xml);
    for (const model::KeptXml& col : t.grid->children) {
      if (col.name == u"gridCol")
        t.columns.push_back(col.attribute(QStringLiteral("w")).toDouble() / 20);
    }
    return true;
  }
  if (name == u"tr" && rowDepth_ < 0) {
    t.rows.emplace_back();
    rowDepth_ = depth;
    gridColumn_ = 0;
    return false;
  }
  if (rowDepth_ < 0) return false;
  if ((name == u"trPr" || name == u"tblPrEx") && cellDepth_ < 0 && depth == rowDepth_ + 1) {
    model::TableRow& row = t.rows.back();
    row.props.push_back(readKept(xml));
    if (name == u"trPr") readRowProperties(row.props.back(), row);
    return true;
  }
  if (name == u"tc" && cellDepth_ < 0) {
    t.rows.back().cells.emplace_back().gridColumn = gridColumn_;
    cellDepth_ = depth;
    cellHasParagraph_ = false;
    return false;
  }
  if (name == u"tcPr" && depth == cellDepth_ + 1) {
    model::TableCell& c = t.rows.back().cells.back();
    c.props = readKept(xml);
    readCellProperties(*c.props, c);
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
    const model::Table& t = store_.table(table_);
    const model::TableCell& c = t.rows.back().cells.back();
    gridColumn_ = c.gridColumn + c.gridSpan;
    if (!cellHasParagraph_) {
      return store_.cellId(table_, int(t.rows.size()) - 1, int(t.rows.back().cells.size()) - 1);
    }
  } else if (name == u"tr" && depth == rowDepth_) {
    rowDepth_ = -1;
  }
  return 0;
}

std::uint32_t TableReader::paragraphCell() {
  if (table_ < 0 || cellDepth_ < 0) return 0;
  cellHasParagraph_ = true;
  const model::Table& t = store_.table(table_);
  return store_.cellId(table_, int(t.rows.size()) - 1, int(t.rows.back().cells.size()) - 1);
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
