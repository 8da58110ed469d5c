/*
 * Answers scripts that walk a document's footnotes or endnotes. The collection asks the document
 * for the cited notes at each call, and the item it hands out holds the note's own story, not its
 * number. An item therefore still means the same note after others are added before it.
 */
#include "platform/word/automation/note_objects.h"

#include "platform/word/automation/range_object.h"

namespace word {

Variant NotesObject::item(int index) const {
  const std::vector<model::Document::CitedNote> notes = doc_->citedNotes(endnotes_);
  // Scripts count from 1: of 3 notes, 3 reads notes[2], while 0 and 4 raise.
  if (index < 1 || index > int(notes.size())) raise(err::kNoSuchMember);
  return wrap<NoteObject>(doc_, endnotes_, notes[std::size_t(index - 1)].note);
}

const MemberTable<NotesObject>& NotesObject::members() {
  using N = NotesObject;
  static const MemberTable<N> table = [] {
    MemberTable<N> t;
    t.read(u"Count",
           [](N& n, const Args&) { return Variant(int(n.doc_->citedNotes(n.endnotes_).size())); });
    t.read(u"Item", [](N& n, const Args& args) { return n.item(argAt(args, 0).toInt()); });
    t.read(u"", [](N& n, const Args& args) { return n.item(argAt(args, 0).toInt()); });
    return t;
  }();
  return table;
}

int NoteObject::reference() const {
  for (const model::Document::CitedNote& cited : doc_->citedNotes(endnote_)) {
    if (cited.note == note_) return cited.reference;
  }
  raise(err::kNoSuchMember);
}

const MemberTable<NoteObject>& NoteObject::members() {
  using N = NoteObject;
  static const MemberTable<N> table = [] {
    MemberTable<N> t;
    // The note's text, without the mark that repeats its number and without its last paragraph
    // mark.
    t.read(u"Range", [](N& n, const Args&) {
      // Called only for its raise: a note the text no longer cites gives no range.
      n.reference();
      const int start = n.doc_->noteTextStart(*n.note_);
      // The max stops an empty note's span from running backwards: start 2 and length 2 give 2 to
      // 2, not 2 to 1.
      return n.wrap<RangeObject>(
          n.doc_, model::TextAnchor(n.note_, start, std::max(start, n.note_->length() - 1)));
    });
    // The reference's one character in the main text.
    t.read(u"Reference", [](N& n, const Args&) {
      const int at = n.reference();
      return n.wrap<RangeObject>(n.doc_, model::TextAnchor(n.doc_->mainStory(), at, at + 1));
    });
    return t;
  }();
  return table;
}

}  // namespace word
