#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/word/document/document_model.h"

namespace word {

// A revision as Word lists one: what it records (wdRevisionInsert...), who made it and when,
// and the span of the story it covers. Text inserted, deleted or moved by one reviewer at one
// time is one revision however many runs it takes; so is text whose properties they changed.
// A paragraph's property or numbering change covers the paragraph; a table's, a row's or a
// cell's change covers its text, as does a section's.
struct RevisionSpan {
  int type = 0;
  QString author;
  QDateTime date;
  int start = 0;
  int end = 0;
  // Where its record stands, and what its record is there (an insertion, a deletion, a change of
  // a run's properties, a cell inserted...).
  enum class Where { Text, Run, Paragraph, Numbering, Table, Row, Cell, Section, LastSection };
  Where where = Where::Text;
  model::KeptKind kind = model::KeptKind::Other;
  int table = -1;  // a table's, row's or cell's change: where it stands
  int row = -1;
  int cell = -1;

  // Whether `other` is this revision, wherever edits have moved it since.
  bool sameAs(const RevisionSpan& other) const;
};

// The revisions of `story` of `doc` in the order they stand, those of table records before the
// text of their table; with `start` and `end`, those that reach into [start, end) (a collapsed
// span: those round it).
std::vector<RevisionSpan> revisionsOf(const model::Document& doc, const model::Story& story);
std::vector<RevisionSpan> revisionsIn(const model::Document& doc, const model::Story& story,
                                      int start, int end);

// Whether the paper's protection keeps its revisions as they are: accepting or rejecting them
// raises the protected-area error.
bool revisionsSettled(const model::Document& doc);

// Accepts or rejects revision `r` of `story` as Word does: accepting keeps what it made (an
// insertion's text, new properties) and drops its record, removing deleted text; rejecting
// brings back what was there (deleted text, the properties before) and removes inserted text.
// Neither is a revision of its own, whether changes are tracked or not. A row inserted or
// deleted keeps its cells either way: only its record goes.
void acceptRevision(model::Document& doc, model::Story& story, const RevisionSpan& r);
void rejectRevision(model::Document& doc, model::Story& story, const RevisionSpan& r);
// The same for every revision reaching into [start, end); false when there was none.
bool acceptRevisions(model::Document& doc, model::Story& story, int start, int end);
bool rejectRevisions(model::Document& doc, model::Story& story, int start, int end);

// The first revision of `story` that begins past `pos` (before it, going back), wrapping round
// the story; nullopt when it has none.
std::optional<RevisionSpan> nextRevision(const model::Document& doc, const model::Story& story,
                                         int pos, bool forward);

}  // namespace word
