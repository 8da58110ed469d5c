/*
 * Records edits as revisions carried by the text's own formats. Typed text gets an insertion
 * record in its format's wrapper chain, deleted text stays in place under a deletion record, and a
 * format change yields a record of the properties as they were before. Author and next id come
 * from the reviewing state in the story's context, which all of these share. insertedFormat and
 * removeTracked do not ask whether recording is on; that is for the caller, through tracksChanges.
 */
#include "platform/word/text/tracked_edits.h"

#include <algorithm>

#include "platform/word/text/fields.h"

namespace word::model {
namespace {

const WrapperChain& chainAt(const Story& s, int pos) {
  return s.context().wrappers.at(s.formatAt(pos).wrappers);
}

bool deletedAt(const Story& s, int pos) { return deletionOf(chainAt(s, pos)) != nullptr; }

// The reviewer's own insertion (w:ins) or deletion (w:del) round the character at `pos`, if any.
const KeptXml* ownRecord(const Story& s, int pos, KeptKind kind) {
  if (pos < 0 || pos >= s.length()) return nullptr;
  const WrapperChain& chain = chainAt(s, pos);
  const bool insertion = kind == KeptKind::Insertion;
  const KeptXml* record = insertion ? insertionOf(chain) : deletionOf(chain);
  if (!record || record->kind != kind) return nullptr;
  // Text inserted and then deleted is no place to go on typing: sharing its insertion record is
  // refused.
  if (insertion && deletionOf(chain)) return nullptr;
  return revisionAuthor(*record) == s.context().reviewing.author ? record : nullptr;
}

// What a format shows, without the markup round it and the records of its changes.
CharFormat look(CharFormat f) {
  // Cleared so that two formats that differ only in these compare equal and no change is recorded
  // for them.
  f.wrappers = 0;
  f.change = 0;
  f.stated = 0;
  return f;
}
ParagraphFormat look(ParagraphFormat f) {
  f.change = 0;
  f.numberingChange = 0;
  f.stated = 0;
  return f;
}

// Each call uses up an id, so callers make a record only once they know it is needed.
KeptXml newRecord(StoryContext& c, KeptKind kind) {
  c.reviewing.meet(c.reviewing.author);
  return revisionRecord(kind, c.reviewing.author, c.reviewing.nextId++);
}

}  // namespace

bool tracksChanges(const Story& story) { return story.context().reviewing.recording(); }

// True for a paragraph mark whose following paragraph stands in another cell, or on the other side
// of a table's edge. removeTracked leaves such marks as they are.
bool standsAtCellEdge(const Story& s, int pos) {
  return s.charAt(pos) == kParagraphMark && pos + 1 < s.length() &&
         s.paragraphFormatAt(pos).tableCell != s.paragraphFormatAt(pos + 1).tableCell;
}

int typingPosition(const Story& story, int pos) {
  const int last = story.length() - 1;
  // Moves on only while there is deleted text on both sides, so typing does not split a deletion;
  // it stops at a paragraph mark so as to stay in the same paragraph.
  while (pos > 0 && pos < last && story.charAt(pos - 1) != kParagraphMark &&
         story.charAt(pos) != kParagraphMark && deletedAt(story, pos - 1) && deletedAt(story, pos))
    ++pos;
  return pos;
}

FormatId insertedFormat(Story& story, int pos, FormatId format) {
  StoryContext& c = story.context();
  CharFormat f = story.formats().at(format);
  WrapperChain chain;
  // Other markup round the text, such as a link, is kept, but the neighbour's revisions are
  // dropped: new text inside a deletion must not count as deleted.
  for (const KeptXml& w : c.wrappers.at(f.wrappers)) {
    if (!isRevisionWrapper(w)) chain.push_back(w);
  }
  // The reviewer's own insertion just before or just after is carried on, so that characters typed
  // one after another share one record.
  const KeptXml* own = ownRecord(story, pos - 1, KeptKind::Insertion);
  if (!own) own = ownRecord(story, pos, KeptKind::Insertion);
  chain.push_back(own ? *own : newRecord(c, KeptKind::Insertion));
  f.wrappers = c.wrappers.intern(chain);
  // New text has no earlier format to go back to, so the change record and the bit that states it
  // go together.
  f.change = 0;
  f.stated &= ~(1u << unsigned(RunProperty::Change));
  return story.formats().intern(f);
}

int removeTracked(Story& story, int start, int end) {
  // The story's last character is never removed or marked.
  end = std::min(end, story.length() - 1);
  if (start >= end) return std::max(start, end);
  StoryContext& c = story.context();
  // Stays is left untouched, Goes is taken out of the story, and Marked keeps its place under a
  // deletion record.
  enum class Kind { Stays, Goes, Marked };
  std::vector<Kind> kinds(std::size_t(end - start), Kind::Marked);
  // The field characters of fields that reach out of the span stay, as Story::remove keeps them.
  std::vector<bool> open;  // for each field begun inside the span: whether it ends there too
  for (int i = start; i < end; ++i) {
    Kind& kind = kinds[std::size_t(i - start)];
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin) {
      open.push_back(fieldAt(story, i).end < end);
      if (!open.back()) kind = Kind::Stays;
    } else if (ch == kFieldSeparator && (open.empty() || !open.back())) {
      // A separator follows its field's begin: it may go only when that begin and the field's end
      // both lie in the span.
      kind = Kind::Stays;
    } else if (ch == kFieldEnd) {
      if (open.empty()) kind = Kind::Stays;
      if (!open.empty()) open.pop_back();
    }
    if (kind == Kind::Stays) continue;
    const WrapperChain& chain = chainAt(story, i);
    if (deletionOf(chain) || standsAtCellEdge(story, i)) {
      kind = Kind::Stays;
    } else if (insertionOf(chain)) {
      // Text that is itself a recorded insertion is taken out at once, whoever inserted it,
      // instead of being marked.
      kind = Kind::Goes;
    }
  }
  KeptXml deletion;
  if (std::find(kinds.begin(), kinds.end(), Kind::Marked) != kinds.end()) {
    // Joins the reviewer's own deletion right after or right before the span, so that deleting
    // character by character, in either direction, grows one record.
    const KeptXml* own = ownRecord(story, end, KeptKind::Deletion);
    if (!own) own = ownRecord(story, start - 1, KeptKind::Deletion);
    deletion = own ? *own : newRecord(c, KeptKind::Deletion);
  }
  // Held until the function returns, so that the edits below are not tracked in their turn.
  const UntrackedEdits quiet(c);
  const int before = story.length();
  // From the end back, so that what is yet to be done keeps its place.
  for (int i = end; i > start;) {
    // Neighbours of one kind are handled as one run. For kinds Marked, Marked, Goes, Goes, Stays
    // over 10 to 15, the last is passed over, 12 to 14 is removed, 10 to 12 is marked, and the
    // result is 15 - 2 = 13.
    const Kind kind = kinds[std::size_t(i - 1 - start)];
    int from = i - 1;
    while (from > start && kinds[std::size_t(from - 1 - start)] == kind) --from;
    if (kind == Kind::Goes) {
      story.remove(from, i);
    } else if (kind == Kind::Marked) {
      story.editFormat(from, i, [&](CharFormat& f) {
        WrapperChain chain = c.wrappers.at(f.wrappers);
        chain.push_back(deletion);
        f.wrappers = c.wrappers.intern(chain);
      });
    }
    i = from;
  }
  return end - (before - story.length());
}

ChangeId runChangeRecord(const Story& story, int pos, const CharFormat& before,
                         const CharFormat& after) {
  StoryContext& c = story.context();
  if (!c.reviewing.recording() || before.change != 0 || after.change != 0) return 0;
  // Nothing is recorded when the look is the same, nor for inserted text, whose insertion record
  // already covers its format.
  if (look(before) == look(after) || insertionOf(c.wrappers.at(before.wrappers))) return 0;
  const ParagraphFormat& paragraph = story.paragraphFormatAt(pos);
  const StyledBase base = c.styles.paragraphBase(paragraph.style, c.tables, paragraph.tableCell);
  PropertyChange change;
  change.element = newRecord(c, KeptKind::RunPropertiesChange);
  // Keeps what the run states over its paragraph's style, as it was before the change, without any
  // mention of a change record.
  change.run = c.styles.ownRun(base.run, before);
  change.run.stated.reset(std::size_t(RunProperty::Change));
  return keepChange(std::move(change));
}

ChangeId paragraphChangeRecord(const Story& story, int mark, const ParagraphFormat& before,
                               const ParagraphFormat& after) {
  StoryContext& c = story.context();
  if (!c.reviewing.recording() || before.change != 0 || after.change != 0) return 0;
  if (look(before) == look(after) || insertionOf(chainAt(story, mark))) return 0;
  // Worked out from the style the paragraph had before, since the record describes that state, not
  // the new one.
  const StyledBase base = c.styles.paragraphBase(before.style, c.tables, before.tableCell);
  PropertyChange change;
  change.element = newRecord(c, KeptKind::ParagraphPropertiesChange);
  change.paragraph = ParagraphProperties::own(before, base.paragraph);
  change.paragraph.stated.reset(std::size_t(ParagraphProperty::Change));
  change.paragraph.stated.reset(std::size_t(ParagraphProperty::NumberingChange));
  // The style is named when the document has it, as a file states a paragraph's properties.
  change.paragraph.stated.set(std::size_t(ParagraphProperty::Style),
                              !base.paragraph.style.isEmpty());
  change.paragraph.values.style = base.paragraph.style;
  return keepChange(std::move(change));
}

}  // namespace word::model
