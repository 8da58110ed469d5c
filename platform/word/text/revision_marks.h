#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/word/text/change_id.h"
#include "platform/word/text/format_properties.h"
#include "platform/word/text/table_model.h"
#include "platform/word/text/wrappers.h"

namespace word::model {

// The namespace of the elements a file records revisions with (w:ins, w:rPrChange...).
inline const QString kRevisionNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// A tracked change of properties: of a run (w:rPrChange), of a paragraph (w:pPrChange) or of a
// paragraph's numbering (a w:ins in its w:numPr). `element` is the record with its w:id,
// w:author and w:date; read from a file it holds the properties before as the file gave them
// (`read`), written back unchanged. `run` and `paragraph` are the properties before as the
// word processor understands them: what a run's or a paragraph's own formatting stated.
struct PropertyChange {
  KeptXml element;
  bool read = false;
  RunProperties run;
  ParagraphProperties paragraph;
};

// Property changes are shared by the documents and threads of the process, so that a format
// names one by a number (CharFormat::change, ParagraphFormat::change) and text copied from one
// document to another keeps it; a change lives while an id of it does.
ChangeId keepChange(PropertyChange change);
// The change of `id`, valid as long as the id; an empty one for 0.
const PropertyChange& keptChange(const ChangeId& id);

// Who made a revision and when, as its record states (w:author, w:date); an invalid date when it
// states none.
QString revisionAuthor(const KeptXml& record);
QDateTime revisionDate(const KeptXml& record);
// A record of a revision of `kind` (an insertion, a deletion, a change of a run's properties...)
// made now by `author`, numbered `id`.
KeptXml revisionRecord(KeptKind kind, const QString& author, int id);

// The revisions round a character: the insertion (w:ins or w:moveTo) and the deletion (w:del or
// w:moveFrom) of its chain of wrappers, innermost first; null where there is none.
const KeptXml* insertionOf(const WrapperChain& chain);
const KeptXml* deletionOf(const WrapperChain& chain);
bool isInsertion(const KeptXml& wrapper);
bool isDeletion(const KeptXml& wrapper);

// Whether the document's edits are recorded as revisions (Document.TrackRevisions), by whom
// (the application's user name), and the number the next record takes: the files' numbers
// name their records, bookmarks and comments alike, so a new one takes a number past them all.
// `authors` are the reviewers in the order the document met them: as its file was read, then
// as edits were tracked; each is drawn in the colour of its place.
// While `paused`, edits are made as they come (tracked_edits.h). A paper protected so that every
// edit is tracked (`enforced`) records them whatever `track` says.
struct Reviewing {
  bool track = false;
  bool enforced = false;
  QString author;
  int nextId = 1;
  std::vector<QString> authors;
  int paused = 0;

  // Adds `reviewer` to `authors` unless it is there.
  void meet(const QString& reviewer);
  // Meets the reviewers a run's format names: of the revisions wrapped round it (`wrappers`)
  // and of its change of properties (`change`).
  void meetIn(const WrapperChain& wrappers, const ChangeId& change);

  bool tracking() const { return track || enforced; }
  bool recording() const { return tracking() && paused == 0; }
};

class Story;

// Meets the reviewers of the revisions in `story` in the order its text gives them: what the
// text itself records (insertions, deletions, moves) and changes of its runs' and paragraphs'
// properties.
void meetReviewers(Story& story);

// The colour revisions by `author` are shown in, one of eight taken in turn by the reviewers of
// the document in the order it met them. Drawing asks without adding: one the document has not
// met takes the colour the next reviewer would.
QColor authorColor(const Reviewing& reviewing, const QString& author);

}  // namespace word::model
