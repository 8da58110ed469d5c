/*
 * Lists the tracked changes of a story as spans, and accepts or rejects them. The list is not
 * stored: revisionsOf builds it from the records kept with characters, paragraphs, tables and
 * section ends, and sorts it by place. To settle a span, act picks a handler by its `where`; the
 * handler finds the record in the model again by kind, author and date, then drops it, restores
 * the earlier properties or removes text. An edit can move what follows it, so a span holds good
 * until the next change, and actOnAll lists afresh after each one. The public calls that settle
 * revisions raise on a protected document before they change anything.
 */
#include "platform/word/automation/document_revisions.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/revision_constants.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_table_props.h"
#include "platform/word/text/tracked_edits.h"

namespace word {
namespace {

using model::KeptKind;
using model::KeptXml;
using Where = RevisionSpan::Where;

// Copies the kind, author and date that identify the record instead of pointing at it, as settling
// a revision may erase the record while the span is still in use.
RevisionSpan recorded(const KeptXml& record, int type, Where where, int start, int end) {
  RevisionSpan r;
  r.type = type;
  r.author = model::revisionAuthor(record);
  r.date = model::revisionDate(record);
  r.start = start;
  r.end = end;
  r.where = where;
  r.kind = record.kind;
  return r;
}

// Kind, author and date are the whole identity of a record here. This is what joins neighbouring
// characters into one span and what lets a handler find the record again from a span.
bool sameRecord(const RevisionSpan& r, const KeptXml& record) {
  return record.kind == r.kind && model::revisionAuthor(record) == r.author &&
         model::revisionDate(record) == r.date;
}

// Text inserted, deleted or moved, and text whose properties changed: each a span of the
// characters one reviewer's record of one kind and time stands round.
void textRevisions(const model::Story& s, std::vector<RevisionSpan>& out) {
  const model::WrapperTable& table = s.context().wrappers;
  std::optional<RevisionSpan> open[3];  // insertion, deletion, properties
  // Takes one slot past character i: a like record that touches the open span lengthens it,
  // anything else closes that span and may open a new one. The slots run side by side, so an
  // insertion over [2, 8) with a deletion over [4, 6) inside it gives two spans, and the deletion
  // does not split the insertion.
  const auto step = [&](int slot, const KeptXml* record, int type, Where where, int i) {
    std::optional<RevisionSpan>& o = open[slot];
    if (o && record && o->end == i && o->type == type && sameRecord(*o, *record)) {
      o->end = i + 1;
      return;
    }
    if (o) out.push_back(*o);
    o.reset();
    if (record) o = recorded(*record, type, where, i, i + 1);
  };
  for (int i = 0; i < s.length(); ++i) {
    const model::CharFormat& f = s.formatAt(i);
    const model::WrapperChain& chain = table.at(f.wrappers);
    const KeptXml* inserted = model::insertionOf(chain);
    step(0, inserted,
         inserted && inserted->kind == KeptKind::MoveTo ? wdRevisionMovedTo : wdRevisionInsert,
         Where::Text, i);
    const KeptXml* deleted = model::deletionOf(chain);
    step(1, deleted,
         deleted && deleted->kind == KeptKind::MoveFrom ? wdRevisionMovedFrom : wdRevisionDelete,
         Where::Text, i);
    const KeptXml* changed = f.change ? &model::keptChange(f.change).element : nullptr;
    step(2, changed, wdRevisionProperty, Where::Run, i);
  }
  // Spans that reach the end of the story were not closed by a later character.
  for (const auto& o : open) {
    if (o) out.push_back(*o);
  }
}

// Both records are read from the format at the paragraph's mark and cover the paragraph with that
// mark, so one paragraph can give two spans with the same bounds.
void paragraphRevisions(const model::Story& s, std::vector<RevisionSpan>& out) {
  for (int p = 0; p < s.paragraphCount(); ++p) {
    const int mark = s.markPosition(p);
    const model::ParagraphFormat& f = s.paragraphFormatAt(mark);
    const int start = s.paragraphStartByIndex(p);
    if (f.change) {
      out.push_back(recorded(model::keptChange(f.change).element, wdRevisionParagraphProperty,
                             Where::Paragraph, start, mark + 1));
    }
    if (f.numberingChange) {
      out.push_back(recorded(model::keptChange(f.numberingChange).element,
                             wdRevisionParagraphNumber, Where::Numbering, start, mark + 1));
    }
  }
}

// The type of a table's, row's or cell's record; 0 for a child that records no revision.
int tableRecordType(const KeptXml& child, Where where) {
  const KeptKind k = child.kind;
  if (model::isTableChangeKind(k)) return wdRevisionTableProperty;
  // A plain insertion or deletion counts as a record of the row alone; under a table or a cell it
  // gives 0 and recordsOf passes it over.
  if (where == Where::Row && k == KeptKind::Insertion) return wdRevisionInsert;
  if (where == Where::Row && k == KeptKind::Deletion) return wdRevisionDelete;
  if (k == KeptKind::CellInsertion) return wdRevisionCellInsertion;
  if (k == KeptKind::CellDeletion) return wdRevisionCellDeletion;
  if (k == KeptKind::CellMerge) return wdRevisionCellMerge;
  return 0;
}

// Stores with each span the indexes by which actOnTable finds the table, row or cell again. An
// index of -1 means the record stands above that level: a table's record has no row or cell, a
// row's has no cell.
void recordsOf(const KeptXml& props, Where where, int start, int end, int table, int row, int cell,
               std::vector<RevisionSpan>& out) {
  for (const KeptXml& child : props.children) {
    const int type = tableRecordType(child, where);
    if (!type) continue;
    RevisionSpan r = recorded(child, type, where, start, end);
    r.table = table;
    r.row = row;
    r.cell = cell;
    out.push_back(r);
  }
}

// The spans of the tables, rows and cells whose text stands in the story.
struct TableSpans {
  // The keys are the table, the table with the row, and the table with the row and cell; the
  // values are [start, end) in the story.
  std::map<int, std::pair<int, int>> tables;
  std::map<std::pair<int, int>, std::pair<int, int>> rows;
  std::map<std::tuple<int, int, int>, std::pair<int, int>> cells;
};

// Keeps the lowest start and highest end met for a key: paragraphs at [3, 7) and [7, 12) of one
// cell give it [3, 12).
template <class Key, class Map>
void widen(Map& spans, const Key& key, int start, int end) {
  const auto [it, added] = spans.try_emplace(key, start, end);
  if (added) return;
  it->second.first = std::min(it->second.first, start);
  it->second.second = std::max(it->second.second, end);
}

TableSpans tableSpans(const model::Story& s) {
  TableSpans spans;
  const model::TableStore& tables = s.context().tables;
  for (int p = 0; p < s.paragraphCount(); ++p) {
    const int mark = s.markPosition(p);
    const std::uint32_t id = s.paragraphFormatAt(mark).tableCell;
    const int start = s.paragraphStartByIndex(p);
    // A paragraph in a nested table belongs to the outer cells too, so a cell of depth 2 widens
    // the spans of two tables, two rows and two cells. An id of 0 is a paragraph outside tables
    // and skips the loop.
    for (int depth = 1; id && depth <= tables.depth(id); ++depth) {
      const model::CellPlace& at = tables.place(tables.outerAt(id, depth));
      widen(spans.tables, at.table, start, mark + 1);
      widen(spans.rows, std::pair(at.table, at.row), start, mark + 1);
      widen(spans.cells, std::tuple(at.table, at.row, at.cell), start, mark + 1);
    }
  }
  return spans;
}

// Goes by the spans found in the text and not by the table store, so a row whose text has been
// removed is no longer listed although its record is still in the store.
void tableRevisions(const model::Story& s, std::vector<RevisionSpan>& out) {
  const model::TableStore& store = s.context().tables;
  const TableSpans spans = tableSpans(s);
  for (const auto& [t, span] : spans.tables) {
    const model::Table& table = store.table(t);
    if (table.props) recordsOf(*table.props, Where::Table, span.first, span.second, t, -1, -1, out);
  }
  for (const auto& [key, span] : spans.rows) {
    const auto [t, r] = key;
    const model::TableRow& row = store.table(t).rows[r];
    // A row can keep several property elements, and a record may stand in any of them.
    for (const KeptXml& props : row.props)
      recordsOf(props, Where::Row, span.first, span.second, t, r, -1, out);
  }
  for (const auto& [key, span] : spans.cells) {
    const auto [t, r, c] = key;
    const model::TableCell& cell = store.table(t).rows[r].cells[c];
    if (cell.props) recordsOf(*cell.props, Where::Cell, span.first, span.second, t, r, c, out);
  }
}

// The kept section end at `pos` of the main text, if it is one.
model::InlineObject* sectionEndAt(model::Document& doc, const model::Story& s, int pos) {
  if (s.charAt(pos) != model::kInlineObject) return nullptr;
  const auto it = doc.inlineObjects.find(int(s.auxAt(pos)));
  if (it == doc.inlineObjects.end() || !it->second.kept ||
      it->second.keptPlace != model::KeptPlace::Section)
    return nullptr;
  return &it->second;
}

// A section's change covers the mark that ends it, as its properties stand there.
void sectionRevisions(const model::Document& doc, const model::Story& s,
                      std::vector<RevisionSpan>& out) {
  // Section ends are looked for in the main story alone; another story gives no section revisions.
  if (&s != doc.mainStory().get()) return;
  for (int i = 0; i < s.length(); ++i) {
    // The cast lets this share the lookup with actOnSection, which does change the object; here it
    // is read through a const pointer.
    const model::InlineObject* end = sectionEndAt(const_cast<model::Document&>(doc), s, i);
    if (!end) continue;
    const int mark = s.paragraphEnd(i) - 1;
    if (const KeptXml* change = end->kept->child(KeptKind::SectionPropertiesChange))
      out.push_back(recorded(*change, wdRevisionSectionProperty, Where::Section, mark, mark + 1));
  }
  // The last section's properties are kept by the document and not by an object in the text, so
  // its change is placed on the story's last character: [49, 50) in a story of 50.
  if (doc.kept.section) {
    const int mark = s.length() - 1;
    if (const KeptXml* change = doc.kept.section->child(KeptKind::SectionPropertiesChange))
      out.push_back(
          recorded(*change, wdRevisionSectionProperty, Where::LastSection, mark, mark + 1));
  }
}

// Removes the first matching record. The result tells actOnTable whether to go on to the row's
// next property element.
bool erased(KeptXml& props, const RevisionSpan& r) {
  const auto it = std::find_if(props.children.begin(), props.children.end(),
                               [&](const KeptXml& c) { return sameRecord(r, c); });
  if (it == props.children.end()) return false;
  props.children.erase(it);
  return true;
}

// `props` as they were before the change `r` records: the properties its record holds, of kind
// `kind` (a table's...), with what the change does not cover (a section's headers) kept.
void bringBack(KeptXml& props, const RevisionSpan& r, KeptKind kind) {
  const auto it = std::find_if(props.children.begin(), props.children.end(),
                               [&](const KeptXml& c) { return sameRecord(r, c); });
  if (it == props.children.end()) return;
  const KeptXml* before = it->child(kind);
  // With no earlier properties in the record there is nothing to restore: the record goes and the
  // present properties stay.
  if (!before) {
    props.children.erase(it);
    return;
  }
  // The new list is built aside because `before` points into props.children, which must stay
  // intact until it has been copied. The record itself is not carried over, so it goes together
  // with the properties it replaced.
  model::KeptChildren children;
  for (const KeptXml& c : props.children) {
    if (c.kind == KeptKind::HeaderReference || c.kind == KeptKind::FooterReference)
      children.push_back(c);
  }
  for (const KeptXml& c : before->children) children.push_back(c);
  props.children = std::move(children);
}

// Lays out again the text of [start, end), after a change its layout cannot hear of.
void touch(model::Story& s, int start, int end) {
  // The edit leaves the formats as they are. For an empty span end - 1 would lie before start,
  // hence the max.
  s.editParagraphs(start, std::max(start, end - 1), [](model::ParagraphFormat&) {});
}

void actOnTable(model::Story& s, const RevisionSpan& r, bool accept) {
  if (r.table < 0) return;
  model::Table& table = s.context().tables.table(r.table);
  if (r.where == Where::Table && table.props) {
    if (accept || r.kind != KeptKind::TablePropertiesChange) {
      erased(*table.props, r);
    } else {
      bringBack(*table.props, r, KeptKind::TableProperties);
      // The restored properties are read into a scratch table and just these fields taken from it,
      // so the table keeps its rows and its kept markup.
      model::Table fresh;
      docx::readTableProperties(*table.props, fresh);
      table.indent = fresh.indent;
      table.alignment = fresh.alignment;
      table.cellMargins = fresh.cellMargins;
      table.borders = fresh.borders;
    }
  } else if (r.where == Where::Row && r.row < int(table.rows.size()) &&
             (r.kind == KeptKind::Insertion || r.kind == KeptKind::Deletion) &&
             accept == (r.kind == KeptKind::Deletion)) {
    // A row whose deletion is accepted, or whose insertion rejected, leaves with its text; its
    // record stays with it, out of the text (an undo brings both back).
    s.remove(r.start, r.end);
    // Leaves before the touch below: the text is gone, and r.start and r.end would now mean other
    // characters.
    return;
  } else if (r.where == Where::Row && r.row < int(table.rows.size())) {
    model::TableRow& row = table.rows[std::size_t(r.row)];
    for (KeptXml& props : row.props) {
      // Restoring applies to a rejected property change, in the row's RowProperties element.
      // Otherwise the record is erased from the first element that holds it, and the search goes
      // on while none does.
      if (accept || r.kind != KeptKind::RowPropertiesChange ||
          props.kind != KeptKind::RowProperties) {
        if (erased(props, r)) break;
        continue;
      }
      bringBack(props, r, KeptKind::RowProperties);
      model::TableRow fresh;
      docx::readRowProperties(props, fresh);
      row.height = fresh.height;
      row.heightRule = fresh.heightRule;
      row.cantSplit = fresh.cantSplit;
      row.header = fresh.header;
      break;
    }
  } else if (r.where == Where::Cell && r.row < int(table.rows.size()) &&
             r.cell < int(table.rows[std::size_t(r.row)].cells.size())) {
    model::TableCell& cell = table.rows[std::size_t(r.row)].cells[std::size_t(r.cell)];
    if (!cell.props) return;
    if (accept || r.kind != KeptKind::CellPropertiesChange) {
      erased(*cell.props, r);
    } else {
      bringBack(*cell.props, r, KeptKind::CellProperties);
      model::TableCell fresh;
      docx::readCellProperties(*cell.props, fresh);
      // The cell is overwritten whole, so its grid column and kept properties are put into the new
      // one first; they would be lost otherwise.
      fresh.gridColumn = cell.gridColumn;
      fresh.props = std::move(cell.props);
      cell = std::move(fresh);
    }
  }
  touch(s, r.start, r.end);
}

void actOnSection(model::Document& doc, model::Story& s, const RevisionSpan& r, bool accept) {
  if (r.where == Where::LastSection) {
    if (!doc.kept.section) return;
    if (accept) {
      erased(*doc.kept.section, r);
    } else {
      bringBack(*doc.kept.section, r, KeptKind::SectionProperties);
      // The cast assigns just the SectionSetup part of the page setup. sectionStated is derived
      // from that setup, so it is worked out again afterwards.
      static_cast<model::SectionSetup&>(doc.pageSetup) = docx::readSectionSetup(*doc.kept.section);
      doc.kept.sectionStated = docx::heldSection(doc.pageSetup);
    }
  } else {
    // The objects below are changed in place and not through the story, so the journal is told
    // first.
    doc.journal().objectsChanging();
    // The span covers just the paragraph mark, while the section's object can stand anywhere in
    // that paragraph, so the scan begins at the paragraph's start: for a mark at 30 in a paragraph
    // from 22, it covers [22, 31).
    for (int i = s.paragraphStart(std::clamp(r.start, 0, s.length() - 1));
         i < std::min(r.end, s.length()); ++i) {
      model::InlineObject* end = sectionEndAt(doc, s, i);
      if (!end) continue;
      if (accept) {
        erased(*end->kept, r);
      } else {
        bringBack(*end->kept, r, KeptKind::SectionProperties);
        end->section = docx::readSectionSetup(*end->kept);
      }
    }
  }
  touch(s, r.start, r.end);
}

// The characters of [start, end) whose chain holds the record of `r`.
std::vector<bool> recordedChars(const model::Story& s, const RevisionSpan& r, int start, int end) {
  // One flag for each character, counted from `start`: the flag for position i is at i - start.
  std::vector<bool> out(std::size_t(std::max(0, end - start)), false);
  const model::WrapperTable& table = s.context().wrappers;
  for (int i = start; i < end; ++i) {
    const model::WrapperChain& chain = table.at(s.formatAt(i).wrappers);
    out[std::size_t(i - start)] =
        std::any_of(chain.begin(), chain.end(), [&](const KeptXml& w) { return sameRecord(r, w); });
  }
  return out;
}

// The move range marks standing just outside `span` that bound the move `r` is a side of.
void removeMoveMarks(model::Document& doc, model::Story& s, const RevisionSpan& r,
                     const model::TextAnchor& span) {
  const model::RangeKind side =
      r.kind == KeptKind::MoveFrom ? model::RangeKind::MoveFrom : model::RangeKind::MoveTo;
  // The mark after the span is tried first, so that removing it leaves the one before the span in
  // place: for [10, 15), position 15 and then 9.
  for (const int at : {span.end(), span.start() - 1}) {
    if (at < 0 || at >= s.length() || s.charAt(at) != model::kInlineObject) continue;
    const auto it = doc.inlineObjects.find(int(s.auxAt(at)));
    if (it == doc.inlineObjects.end() || !it->second.kept) continue;
    // A mark goes alone, so its other bound does not keep it.
    const std::optional<model::MarkBound> bound = model::markBound(it->second.kept->kind);
    if (bound && bound->range == side) s.removeCells(at, at + 1);
  }
}

void actOnText(model::Document& doc, model::Story& s, const RevisionSpan& r, bool accept) {
  // The clamps bring a span that reaches past the text back into it: in a story of 20 characters,
  // [18, 25) becomes [18, 20).
  const int start = std::clamp(r.start, 0, s.length());
  const int end = std::clamp(r.end, start, s.length());
  // Worked out before the first edit. The flags stay in step with the text because the loop below
  // runs backwards and a removal shifts just what lies behind it.
  const std::vector<bool> has = recordedChars(s, r, start, end);
  // An anchor, so that after the removals its bounds still tell where the move's marks stand.
  const model::TextAnchor span(s.shared_from_this(), start, end);
  const bool inserted = model::isInsertionKind(r.kind);
  // Accepting an insertion or rejecting a deletion keeps the text, without the record.
  const bool keeps = accept == inserted;
  model::WrapperTable& table = s.context().wrappers;
  // From the end back, so that what is yet to be done keeps its place.
  for (int i = end; i > start;) {
    if (!has[std::size_t(i - 1 - start)]) {
      --i;
      continue;
    }
    // Widens to the unbroken stretch [from, i) of characters that bear the record.
    int from = i - 1;
    while (from > start && has[std::size_t(from - 1 - start)]) --from;
    // A cell's edge stays whatever becomes of the text: only its record goes.
    for (int j = i; j > from;) {
      const bool edge = model::standsAtCellEdge(s, j - 1);
      // Splits off [k, j), which is all cell edge or all ordinary text. A stretch [10, 16) with an
      // edge at 13 is handled as [14, 16), [13, 14) and [10, 13).
      int k = j - 1;
      while (k > from && model::standsAtCellEdge(s, k - 1) == edge) --k;
      if (keeps || edge) {
        s.editFormat(k, j, [&](model::CharFormat& f) {
          // Formats refer to a chain by its id in the table, so a copy is trimmed and interned as
          // a chain of its own. Other records round the same text stay in it.
          model::WrapperChain chain = table.at(f.wrappers);
          std::erase_if(chain, [&](const KeptXml& w) { return sameRecord(r, w); });
          f.wrappers = table.intern(chain);
        });
      } else {
        s.remove(k, j);
      }
      j = k;
    }
    i = from;
  }
  if (model::isMoveKind(r.kind)) removeMoveMarks(doc, s, r, span);
}

// A run's properties as they were before its record `change`, in the paragraph of `pos`.
model::CharFormat formatBefore(const model::Story& s, int pos, const model::CharFormat& now) {
  const model::PropertyChange& change = model::keptChange(now.change);
  const model::StoryContext& c = s.context();
  const model::ParagraphFormat& paragraph = s.paragraphFormatAt(pos);
  const model::StyledBase base =
      c.styles.paragraphBase(paragraph.style, c.tables, paragraph.tableCell);
  // The earlier format is rebuilt in layers: what the paragraph's style and table cell give, then
  // the character style the record names, then the values the record states.
  model::CharFormat f = c.styles.runBase(base.run, change.run.values.style);
  // runBase has already settled the style. Its name is put back after applyTo, which may write the
  // record's own, and Style is left out of the stated bits.
  const QString style = f.style;
  change.run.applyTo(f);
  f.style = style;
  std::bitset<size_t(model::RunProperty::Count)> stated = change.run.stated;
  stated.reset(size_t(model::RunProperty::Style));
  f.stated = std::uint32_t(stated.to_ulong());
  // The wrappers hold the insertion and deletion records round the text. They are revisions of
  // their own, so they come from the present format.
  f.wrappers = now.wrappers;
  f.change = 0;
  return f;
}

void actOnRuns(model::Story& s, const RevisionSpan& r, bool accept) {
  const int start = std::clamp(r.start, 0, s.length());
  const int end = std::clamp(r.end, start, s.length());
  // Goes character by character, since the characters under one record can differ in their present
  // and earlier formats.
  for (int i = start; i < end; ++i) {
    const model::CharFormat& now = s.formatAt(i);
    if (!now.change || !sameRecord(r, model::keptChange(now.change).element)) continue;
    // Copied before the edit, as `now` refers to the format the story holds.
    const model::CharFormat f = accept ? now : formatBefore(s, i, now);
    s.editFormat(i, i + 1, [&](model::CharFormat& edited) {
      edited = f;
      edited.change = 0;
      edited.stated &= ~(1u << unsigned(model::RunProperty::Change));
    });
  }
}

void actOnParagraph(model::Document& doc, model::Story& s, const RevisionSpan& r, bool accept) {
  if (r.start < 0 || r.start >= s.length()) return;
  // Acts on one paragraph, the one that holds r.start, through the format at its mark.
  const int mark = s.paragraphEnd(r.start) - 1;
  const model::ParagraphFormat now = s.paragraphFormatAt(mark);
  const model::ChangeId& id = r.where == Where::Paragraph ? now.change : now.numberingChange;
  // Changes nothing unless the same record still stands at this mark. In actOnAll such a revision,
  // if it is still listed, ends the round.
  if (!id || !sameRecord(r, model::keptChange(id).element)) return;
  model::ParagraphFormat f = now;
  if (r.where == Where::Numbering) {
    f.numberingChange = 0;
    f.stated &= ~(1u << unsigned(model::ParagraphProperty::NumberingChange));
    // Rejecting the numbering sets the list id to 0; accepting it leaves the paragraph in its
    // list.
    if (!accept) f.listId = 0;
  } else if (accept) {
    f.change = 0;
  } else {
    const model::ParagraphProperties& before = model::keptChange(id).paragraph;
    const model::StoryContext& c = s.context();
    const model::StyledBase base =
        c.styles.paragraphBase(before.values.style, c.tables, now.tableCell);
    // Starts from the earlier style's paragraph format and lays the recorded values over it. The
    // style is then set to the one the base resolved to, and the table cell comes from the present
    // format, because a change of properties does not move the paragraph to another cell.
    f = base.paragraph;
    before.applyTo(f);
    f.style = base.paragraph.style;
    f.tableCell = now.tableCell;
    f.stated = model::statedBits(before);
    doc.lists.indentAsLevel(f, before);
    // A numbering record is a revision of its own and is still to be settled.
    f.numberingChange = now.numberingChange;
  }
  f.change = 0;
  f.stated &= ~(1u << unsigned(model::ParagraphProperty::Change));
  s.editParagraphs(mark, mark + 1, [&](model::ParagraphFormat& edited) { edited = f; });
}

void act(model::Document& doc, model::Story& s, const RevisionSpan& r, bool accept) {
  // Held until the handler returns, so that the removals and format edits made here are not
  // tracked as new revisions.
  const model::UntrackedEdits untracked(s.context());
  switch (r.where) {
    case Where::Text:
      actOnText(doc, s, r, accept);
      return;
    case Where::Run:
      actOnRuns(s, r, accept);
      return;
    case Where::Paragraph:
    case Where::Numbering:
      actOnParagraph(doc, s, r, accept);
      return;
    case Where::Table:
    case Where::Row:
    case Where::Cell:
      actOnTable(s, r, accept);
      return;
    case Where::Section:
    case Where::LastSection:
      actOnSection(doc, s, r, accept);
      return;
  }
}

bool actOnAll(model::Document& doc, model::Story& story, int start, int end, bool accept) {
  // Each revision changes the text the others stand in: they are looked for afresh after each,
  // in the span as the edits leave it.
  const model::TextAnchor span(story.shared_from_this(), start, end);
  bool any = false;
  for (std::vector<RevisionSpan> left = revisionsIn(doc, story, span.start(), span.end());
       !left.empty();) {
    // Takes the last of the list, one that begins furthest on, so that removing its text leaves
    // revisions that end before it in place.
    const RevisionSpan r = left.back();
    act(doc, story, r, accept);
    any = true;
    // A shorter list counts as progress even if it holds a revision equal to `r`: two separate
    // insertions by one author at one time are equal to sameAs, and the second still has to be
    // settled.
    const std::vector<RevisionSpan> after = revisionsIn(doc, story, span.start(), span.end());
    // A revision still there after acting on it (a record it could not find) ends the round.
    if (after.size() >= left.size() &&
        std::any_of(after.begin(), after.end(), [&](const RevisionSpan& a) { return a.sameAs(r); }))
      break;
    left = after;
  }
  // True once a revision was acted on, even if it is still there; false if the span held none.
  return any;
}

}  // namespace

// Leaves out start and end, which edits shift. Two places changed by one author at one time can
// therefore compare equal, and a caller that must tell them apart has to compare the bounds too.
bool RevisionSpan::sameAs(const RevisionSpan& o) const {
  return type == o.type && where == o.where && kind == o.kind && author == o.author &&
         date == o.date && table == o.table && row == o.row && cell == o.cell;
}

std::vector<RevisionSpan> revisionsOf(const model::Document& doc, const model::Story& story) {
  std::vector<RevisionSpan> out;
  sectionRevisions(doc, story, out);
  tableRevisions(story, out);
  paragraphRevisions(story, out);
  textRevisions(story, out);
  // Orders by start and puts the wider span first, so [5, 20) comes before [5, 9). The sort is
  // stable: spans with equal bounds keep the order of the calls above, section, table, paragraph,
  // text.
  std::stable_sort(out.begin(), out.end(), [](const RevisionSpan& a, const RevisionSpan& b) {
    return a.start != b.start ? a.start < b.start : a.end > b.end;
  });
  return out;
}

std::vector<RevisionSpan> revisionsIn(const model::Document& doc, const model::Story& story,
                                      int start, int end) {
  std::vector<RevisionSpan> out = revisionsOf(doc, story);
  // A real span takes what overlaps it: [5, 9) leaves out a revision that ends at 5 or starts at
  // 9. An empty one also takes what it touches: at 5, both [2, 5) and [5, 8) are kept.
  std::erase_if(out, [&](const RevisionSpan& r) {
    return start < end ? r.end <= start || r.start >= end : r.end < start || r.start > end;
  });
  return out;
}

// Goes by the protection kind alone and looks at no revision: true for any kind but None.
bool revisionsSettled(const model::Document& doc) {
  return doc.context().protection.kind != model::ProtectionKind::None;
}

namespace {

// A protected paper's revisions are its author's to settle, whatever its protection: tracked
// changes would otherwise be accepted away by the very edits the protection records.
void refuseWhenProtected(const model::Document& doc) {
  if (revisionsSettled(doc)) raise(err::kProtectedArea);
}

}  // namespace

// `r` has to come from a list made since the last edit, as the handlers look for the record where
// the span says it stands.
void acceptRevision(model::Document& doc, model::Story& story, const RevisionSpan& r) {
  refuseWhenProtected(doc);
  act(doc, story, r, true);
}

void rejectRevision(model::Document& doc, model::Story& story, const RevisionSpan& r) {
  refuseWhenProtected(doc);
  act(doc, story, r, false);
}

bool acceptRevisions(model::Document& doc, model::Story& story, int start, int end) {
  refuseWhenProtected(doc);
  return actOnAll(doc, story, start, end, true);
}

bool rejectRevisions(model::Document& doc, model::Story& story, int start, int end) {
  refuseWhenProtected(doc);
  return actOnAll(doc, story, start, end, false);
}

std::optional<RevisionSpan> nextRevision(const model::Document& doc, const model::Story& story,
                                         int start, int end, bool forward,
                                         const RevisionSpan* current) {
  const std::vector<RevisionSpan> all = revisionsOf(doc, story);
  if (all.empty()) return std::nullopt;
  const int n = int(all.size());
  // On a revision selected, the one after it in the list: two that begin at one place (a
  // paragraph's change and its run's), or cover one span, are gone through one after the other.
  // A selection stops before the story's last mark.
  const auto selects = [&](const RevisionSpan& r) {
    // In a story of 30 characters a revision over [20, 30) matches the selection [20, 29).
    return r.start == start && std::min(r.end, story.length() - 1) == end;
  };
  std::optional<int> on;
  // The first pass looks for `current` itself. By its bounds alone, the first of several revisions
  // over one span would be found each time, and going forward would never get past the second.
  for (int i = 0; i < n && !on; ++i) {
    if (selects(all[i]) && current && all[i].sameAs(*current)) on = i;
  }
  for (int i = 0; i < n && !on; ++i) {
    if (selects(all[i])) on = i;
  }
  // Wraps at both ends. Adding n before the remainder keeps it from going negative: back from 0
  // among 4 gives (0 + 3) % 4 = 3.
  if (on) return all[forward ? (*on + 1) % n : (*on + n - 1) % n];
  if (forward) {
    for (const RevisionSpan& r : all) {
      // From a bare cursor a revision that begins right there is the next one; from a selection it
      // must begin after the selection's start.
      if (r.start > start || (r.start == start && start == end)) return r;
    }
    return all.front();
  }
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    // Goes by the start alone, so from a cursor at 12 inside [8, 20) that revision can itself be
    // the previous one. If none begins earlier, the search wraps to the last.
    if (it->start < start) return *it;
  }
  return all.back();
}

}  // namespace word
