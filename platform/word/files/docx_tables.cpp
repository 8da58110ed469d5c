#include "platform/word/files/docx_tables.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_kinds.h"
#include "platform/word/files/docx_round_markup.h"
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

bool isRoundMarkup(const QXmlStreamReader& xml) {
  return model::isRoundKind(keptKindOf(xml.namespaceUri(), xml.name()));
}

}  // namespace

std::optional<bool> TableReader::startRound(QXmlStreamReader& xml, int depth) {
  if (open_.empty() || flattened_ > 0 || xml.namespaceUri() != kW) return std::nullopt;
  Open& o = open_.back();
  if (o.cellDepth >= 0) return std::nullopt;
  if (isRoundMarkup(xml)) {
    o.waiting.push_back(readRoundStart(xml, budget_));
    o.rounds.push_back({depth, false});
    return false;
  }
  if (o.rounds.empty() || o.rounds.back().depth != depth - 1) return std::nullopt;
  if (isRoundContent(xml)) return false;
  // Properties that come after the markup took its row are not its own.
  model::KeptXml late;
  if (readRoundProperty(xml, o.rounds.back().taken ? late : o.waiting.back(), budget_)) return true;
  return std::nullopt;
}

model::KeptRound& TableReader::roundEnding(Open& o) {
  model::TableRow& row = store_.table(o.table).rows.back();
  return o.rowDepth >= 0 && !row.cells.empty() ? row.cells.back().round : row.round;
}

bool TableReader::start(QXmlStreamReader& xml, int depth) {
  const QStringView name = xml.name();
  if (name == u"tbl") {
    budget_.addTable();
    if (!open_.empty() && (flattened_ > 0 || open_.back().cellDepth < 0 ||
                           int(open_.size()) >= model::kMaxTableDepth)) {
      ++flattened_;
      return false;
    }
    model::Table t;
    if (!open_.empty()) {
      t.outerCell = open_.back().cell;
      open_.back().endsInParagraph = false;
    }
    Open& opened = open_.emplace_back();
    opened.table = store_.add(std::move(t));
    opened.depth = depth;
    return false;
  }
  if (open_.empty() || flattened_ > 0) return false;
  Open& o = open_.back();
  model::Table& t = store_.table(o.table);
  if (name == u"tblPr" && depth == o.depth + 1) {
    t.props = readKept(xml, budget_);
    readTableProperties(*t.props, t);
    return true;
  }
  if (name == u"tblGrid" && depth == o.depth + 1) {
    // One column past the widest row: such a grid refuses the table.
    t.grid = readKept(xml, budget_, {limits::kMaxRowCells + 1});
    t.columns.clear();
    for (const model::KeptXml& col : t.grid->children) {
      if (col.name != u"gridCol") continue;
      budget_.addGridColumn(qint64(t.columns.size()) + 1);
      t.columns.push_back(gridColumnWidth(col));
    }
    return true;
  }
  if (name == u"tr" && o.rowDepth < 0) {
    budget_.addRow(++o.cells);
    t.rows.emplace_back().round.opens = std::exchange(o.waiting, {});
    for (Open::Round& r : o.rounds) r.taken = true;
    o.rowDepth = depth;
    o.gridColumn = 0;
    return false;
  }
  if (o.rowDepth < 0) return false;
  if ((name == u"trPr" || name == u"tblPrEx") && o.cellDepth < 0 && depth == o.rowDepth + 1) {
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
  if (name == u"tc" && o.cellDepth < 0) {
    std::vector<model::TableCell>& cells = t.rows.back().cells;
    budget_.addCell(qint64(cells.size()) + 1, ++o.cells);
    model::TableCell& cell = cells.emplace_back();
    cell.gridColumn = o.gridColumn;
    cell.round.opens = std::exchange(o.waiting, {});
    for (Open::Round& r : o.rounds) r.taken = true;
    o.cell = store_.cellId(o.table, int(t.rows.size()) - 1, int(cells.size()) - 1);
    o.cellDepth = depth;
    o.endsInParagraph = false;
    return false;
  }
  if (name == u"tcPr" && depth == o.cellDepth + 1) {
    model::TableCell& c = t.rows.back().cells.back();
    c.props = readKept(xml, budget_);
    readCellProperties(*c.props, c);
    c.gridSpan = spanWithinGrid(c.gridSpan, c.gridColumn, int(t.columns.size()));
    return true;
  }
  return false;
}

std::uint32_t TableReader::end(const QXmlStreamReader& xml, int depth) {
  if (open_.empty()) return 0;
  const QStringView name = xml.name();
  if (name == u"tbl") {
    if (flattened_ > 0) {
      --flattened_;
    } else if (depth == open_.back().depth) {
      open_.pop_back();
    }
    return 0;
  }
  if (flattened_ > 0) return 0;
  Open& o = open_.back();
  if (o.cellDepth < 0 && !o.rounds.empty() && o.rounds.back().depth == depth &&
      isRoundMarkup(xml)) {
    // Markup that took no row or cell holds nothing to keep it round.
    if (o.rounds.back().taken && !store_.table(o.table).rows.empty()) {
      ++roundEnding(o).closes;
    } else if (!o.rounds.back().taken) {
      o.waiting.pop_back();
    }
    o.rounds.pop_back();
    return 0;
  }
  if (name == u"tc" && depth == o.cellDepth) {
    o.cellDepth = -1;
    model::Table& t = store_.table(o.table);
    const model::TableCell& c = t.rows.back().cells.back();
    o.gridColumn = c.gridColumn + c.gridSpan;
    // A cell past the grid's edge adds a column of its own width, as other word processors
    // widen the grid, rather than standing on the cells before it.
    if (o.gridColumn > int(t.columns.size())) t.columns.push_back(model::givenWidth(c));
    if (!o.endsInParagraph) return o.cell;
  } else if (name == u"tr" && depth == o.rowDepth) {
    o.rowDepth = -1;
  }
  return 0;
}

// A paragraph between rows, outside any cell of its table, stands in the cell round that table.
std::uint32_t TableReader::paragraphCell() {
  for (auto o = open_.rbegin(); o != open_.rend(); ++o) {
    if (o->cellDepth < 0) continue;
    o->endsInParagraph = true;
    return o->cell;
  }
  return 0;
}

namespace {

std::uint32_t cellOf(const model::Story& story, int p) {
  return story.paragraphFormatAt(story.markPosition(p)).tableCell;
}

// Writes the markup round rows or cells as it opens and ends. An element whose end was lost (its
// row taken out of the table) ends with the table or row round it, so that the markup stays
// well-formed.
class RoundWriter {
 public:
  RoundWriter(QXmlStreamWriter& xml, KeptWriter* kept) : xml_(xml), kept_(kept) {}

  void open(const model::KeptRound& round) {
    for (const model::KeptXml& element : round.opens) {
      openRound(xml_, element, kept_);
      open_.push_back(&element);
    }
  }
  // Ends `count` of the open elements, all of them for -1.
  void close(int count) {
    for (; count != 0 && !open_.empty(); --count) {
      closeRound(xml_, *open_.back());
      open_.pop_back();
    }
  }

 private:
  QXmlStreamWriter& xml_;
  KeptWriter* kept_;
  std::vector<const model::KeptXml*> open_;  // outermost first
};

bool written(const std::vector<bool>& tables, int table) {
  return table < int(tables.size()) && tables[table];
}

// Whether row `r`, none of whose cells holds a paragraph (in `cells`, by row and cell), has left
// the text: its properties record it inserted or deleted, and the deletion was accepted or the
// insertion rejected.
bool removedRow(const model::TableRow& row, int r,
                const std::map<std::pair<int, int>, std::vector<int>>& cells) {
  const auto held = cells.lower_bound({r, 0});
  if (held != cells.end() && held->first.first == r) return false;
  return std::any_of(row.props.begin(), row.props.end(), [](const model::KeptXml& props) {
    return props.name == u"trPr" && (childNamed(props, u"ins") || childNamed(props, u"del"));
  });
}

// Writes table `table` from paragraph `from` on: the paragraphs before `limit` that stand in
// it, in its cells or in tables inside them. Returns the paragraph after them.
int writeTable(QXmlStreamWriter& xml, const model::Story& story, int table, int from, int limit,
               std::vector<bool>& tablesWritten, const std::function<void(int)>& paragraph,
               KeptWriter* kept) {
  if (table >= int(tablesWritten.size())) tablesWritten.resize(table + 1, false);
  tablesWritten[table] = true;
  const model::TableStore& store = story.context().tables;
  // Each cell's paragraphs, by row and cell.
  std::map<std::pair<int, int>, std::vector<int>> cells;
  int end = from;
  for (; end < limit; ++end) {
    const std::uint32_t id = store.cellIn(table, cellOf(story, end));
    if (!id) break;
    cells[{store.place(id).row, store.place(id).cell}].push_back(end);
  }

  // A cell's paragraphs: its own, and those of the tables inside it, each table written where
  // its first paragraph stands. A paragraph of a table already written (copied elsewhere) is
  // written as the cell's own. A cell ends with a paragraph.
  const auto writeCell = [&](const std::vector<int>& held) {
    bool endsInParagraph = false;
    const std::uint32_t id = held.empty() ? 0 : store.cellIn(table, cellOf(story, held.front()));
    const int depth = store.depth(id);
    for (size_t k = 0; k < held.size();) {
      const int p = held[k];
      const std::uint32_t own = cellOf(story, p);
      const int inner = own == id ? -1 : store.place(store.outerAt(own, depth + 1)).table;
      if (inner < 0 || written(tablesWritten, inner)) {
        paragraph(p);
        ++k;
        endsInParagraph = true;
        continue;
      }
      // A table's paragraphs follow one another.
      size_t last = k;
      while (last + 1 < held.size() && held[last + 1] == held[last] + 1) ++last;
      const int after =
          writeTable(xml, story, inner, p, held[last] + 1, tablesWritten, paragraph, kept);
      while (k < held.size() && held[k] < after) ++k;
      endsInParagraph = false;
    }
    if (!endsInParagraph) xml.writeEmptyElement(kW, QStringLiteral("p"));
  };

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
  RoundWriter rowRounds(xml, kept);
  for (int r = 0; r < int(t.rows.size()); ++r) {
    const model::TableRow& row = t.rows[r];
    if (removedRow(row, r, cells)) continue;
    rowRounds.open(row.round);
    xml.writeStartElement(kW, QStringLiteral("tr"));
    for (const model::KeptXml& props : row.props) writeKept(xml, props);
    RoundWriter cellRounds(xml, kept);
    for (int c = 0; c < int(row.cells.size()); ++c) {
      cellRounds.open(row.cells[c].round);
      xml.writeStartElement(kW, QStringLiteral("tc"));
      if (row.cells[c].props) writeKept(xml, *row.cells[c].props);
      // A cell none of whose paragraphs is left (all joined to others by deleting across the
      // cell's end) still gets one.
      const auto held = cells.find({r, c});
      writeCell(held == cells.end() ? std::vector<int>{} : held->second);
      xml.writeEndElement();
      cellRounds.close(row.cells[c].round.closes);
    }
    cellRounds.close(-1);
    xml.writeEndElement();
    rowRounds.close(row.round.closes);
  }
  rowRounds.close(-1);
  xml.writeEndElement();
  return end;
}

}  // namespace

int writeParagraphOrTable(QXmlStreamWriter& xml, const model::Story& story, int p,
                          std::vector<bool>& tablesWritten,
                          const std::function<void(int paragraph)>& paragraph, KeptWriter* kept) {
  const std::uint32_t cell = cellOf(story, p);
  const model::TableStore& store = story.context().tables;
  const int table = cell ? store.place(store.outerAt(cell, 1)).table : -1;
  // The last paragraph of a body cannot stand in a table; paragraphs of a
  // table already written (copied elsewhere) are written as paragraphs.
  if (table < 0 || written(tablesWritten, table) || p + 1 == story.paragraphCount()) {
    paragraph(p);
    return p + 1;
  }
  return writeTable(xml, story, table, p, story.paragraphCount() - 1, tablesWritten, paragraph,
                    kept);
}

}  // namespace word::docx
