/*
 * Offers the single member Restore, which hands the clipboard content captured by the constructor
 * back to the application's clipboard.
 */
#include "platform/word/automation/saved_clipboard_object.h"

namespace word {

const MemberTable<SavedClipboardObject>& SavedClipboardObject::members() {
  using C = SavedClipboardObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    t.get(u"Restore", [](C& c, const Args&) {
      c.saved_.restore(*c.app());
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
