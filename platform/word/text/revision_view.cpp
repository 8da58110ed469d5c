#include "platform/word/text/revision_view.h"

namespace word::model {

bool concealed(const Story& story, int pos, const ViewOptions& view) {
  const CharFormat& f = story.formatAt(pos);
  if (f.hidden && !view.showHiddenText) return true;
  return !view.showRevisions && f.wrappers != WrapperTable::kNone &&
         deletionOf(story.context().wrappers.at(f.wrappers));
}

RevisionLook revisionLook(const Story& story, int pos) {
  RevisionLook look;
  const CharFormat& f = story.formatAt(pos);
  const WrapperChain& chain = story.context().wrappers.at(f.wrappers);
  if (const KeptXml* deletion = deletionOf(chain)) {
    look.mark = deletion->kind == KeptKind::MoveFrom ? RevisionLook::Mark::MovedFrom
                                                     : RevisionLook::Mark::Deleted;
    look.author = revisionAuthor(*deletion);
  } else if (const KeptXml* insertion = insertionOf(chain)) {
    look.mark = insertion->kind == KeptKind::MoveTo ? RevisionLook::Mark::MovedTo
                                                    : RevisionLook::Mark::Inserted;
    look.author = revisionAuthor(*insertion);
  }
  const ParagraphFormat& paragraph = story.paragraphFormatAt(pos);
  look.changed = look.mark != RevisionLook::Mark::None || f.change != 0 || paragraph.change != 0 ||
                 paragraph.numberingChange != 0;
  return look;
}

}  // namespace word::model
