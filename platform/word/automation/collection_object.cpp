/*
 * Gives the collections one shared member table, built on first use, in which Item and the unnamed
 * default member both go through item() and its bounds check.
 */
#include "platform/word/automation/collection_object.h"

namespace word {

const MemberTable<CollectionObject>& CollectionObject::members() {
  using C = CollectionObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    t.get(u"Count", [](C& c, const Args&) { return Variant(c.count_()); });
    t.get(u"Item", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    t.get(u"", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    return t;
  }();
  return table;
}

}  // namespace word
