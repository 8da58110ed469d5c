/*
 * Lets callers open, close and query a custom undo record. Starting and ending go through
 * `undo_record`, while the queries read the current EditContext, so no handler here uses its
 * object. The table is built once, on first use.
 */
#include "platform/word/automation/undo_record_object.h"

#include "platform/word/base/edit_step.h"

namespace word {

const MemberTable<UndoRecordObject>& UndoRecordObject::members() {
  using U = UndoRecordObject;
  static const MemberTable<U> table = [] {
    MemberTable<U> t;
    // Opening and closing a record changes nothing in the documents.
    t.read(u"StartCustomRecord", [](U&, const Args& args) {
      undo_record::start(stringArg(args, 0));
      return Variant();
    });
    t.read(u"EndCustomRecord", [](U&, const Args&) {
      undo_record::end();
      return Variant();
    });
    // Derived from the nesting level: 0 gives False, 1 or 2 gives True.
    t.read(u"IsRecordingCustomRecord",
           [](U&, const Args&) { return Variant(EditContext::current().recordLevel > 0); });
    t.read(u"CustomRecordLevel",
           [](U&, const Args&) { return Variant(EditContext::current().recordLevel); });
    t.read(u"CustomRecordName",
           [](U&, const Args&) { return Variant(EditContext::current().recordName); });
    return t;
  }();
  return table;
}

}  // namespace word
