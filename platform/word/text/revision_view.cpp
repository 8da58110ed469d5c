/*
 * Decides what a view leaves out and how revisions are marked, reading the wrappers and property
 * changes that formats carry. Text and table cells share one mapping from a record's kind to its
 * mark, so both show the same way.
 */
#include "platform/word/text/revision_view.h"

namespace word::model {
namespace {

// How the record of a revision (of text or of a cell) shows: its mark, by its kind, and its
// author; none for a record of anything else.
RevisionLook lookOf(const KeptXml& record) {
  RevisionLook look;
  switch (record.kind) {
    case KeptKind::Insertion:
    case KeptKind::CellInsertion:
      look.mark = RevisionLook::Mark::Inserted;
      break;
    case KeptKind::MoveTo:
      look.mark = RevisionLook::Mark::MovedTo;
      break;
    case KeptKind::Deletion:
    case KeptKind::CellDeletion:
      look.mark = RevisionLook::Mark::Deleted;
      break;
    case KeptKind::MoveFrom:
      look.mark = RevisionLook::Mark::MovedFrom;
      break;
    case KeptKind::CellMerge:
      look.mark = RevisionLook::Mark::Merged;
      break;
    default:
      // No author and no change are filled in, which lets a caller pass over unrelated elements by
      // testing the mark.
      return look;
  }
  look.author = revisionAuthor(record);
  look.changed = true;
  return look;
}

}  // namespace

bool concealed(const Story& story, int pos, const ViewOptions& view) {
  const CharFormat& f = story.formatAt(pos);
  if ((f.hidden && !view.showHiddenText) || f.specVanish) return true;
  // Inserted text is not concealed here, but text both inserted and deleted is. Testing for kNone
  // first spares unwrapped text the chain lookup.
  return !view.showRevisions && f.wrappers != WrapperTable::kNone &&
         deletionOf(story.context().wrappers.at(f.wrappers));
}

RevisionLook revisionLook(const Story& story, int pos) {
  const CharFormat& f = story.formatAt(pos);
  const WrapperChain& chain = story.context().wrappers.at(f.wrappers);
  const KeptXml* record = deletionOf(chain);
  if (!record) record = insertionOf(chain);
  RevisionLook look = record ? lookOf(*record) : RevisionLook{};
  const ParagraphFormat& paragraph = story.paragraphFormatAt(pos);
  // Widens what the mark alone gave: a change of properties sets the bar without any mark or
  // author.
  look.changed = look.mark != RevisionLook::Mark::None || f.change != 0 || paragraph.change != 0 ||
                 paragraph.numberingChange != 0;
  return look;
}

RevisionLook cellRevisionLook(const TableCell& cell) {
  if (!cell.props) return {};
  for (const KeptXml& child : cell.props->children) {
    // The first child with a mark decides; later ones are not looked at.
    if (const RevisionLook look = lookOf(child); look.mark != RevisionLook::Mark::None) return look;
  }
  return {};
}

}  // namespace word::model
