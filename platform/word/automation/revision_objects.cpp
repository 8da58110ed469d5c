/*
 * Gives automation callers the tracked changes of a span, singly or all at once. Nothing is
 * cached: the collection lists the revisions anew for each request, and a single revision looks
 * itself up in the text before it answers or acts. The anchors keep both on the right stretch
 * while the text is edited.
 */
#include "platform/word/automation/revision_objects.h"

#include "platform/word/automation/range_object.h"

namespace word {
namespace {

// Sent with the error when a revision still held by a caller is no longer in the text.
const QString kGone = QStringLiteral("该修订已不存在。");

}  // namespace

Variant revisionsObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc,
                        const model::TextAnchor& span) {
  return Variant(DispatchPtr(std::make_shared<RevisionsObject>(app, doc, span)));
}

// Since the list is rebuilt each time, accepting item 1 makes the former item 2 the new item 1.
// Code that accepts or rejects by index should run from Count down to 1.
std::vector<RevisionSpan> RevisionsObject::list() const {
  return revisionsIn(*doc_, span_.story(), span_.start(), span_.end());
}

Variant RevisionsObject::item(int index) const {
  const std::vector<RevisionSpan> all = list();
  // Indexes run from 1 to the size, so with no revisions every index raises.
  if (index < 1 || index > int(all.size())) raise(err::kNoSuchMember);
  const RevisionSpan& r = all[std::size_t(index - 1)];
  // The new object is anchored on the revision's own bounds, not on the collection's span.
  return wrap<RevisionObject>(doc_, model::TextAnchor(span_.storyPtr(), r.start, r.end), r);
}

const MemberTable<RevisionsObject>& RevisionsObject::members() {
  using R = RevisionsObject;
  static const MemberTable<R> table = [] {
    MemberTable<R> t;
    t.read(u"Count", [](R& r, const Args&) { return Variant(int(r.list().size())); });
    t.read(u"Item", [](R& r, const Args& args) { return r.item(argAt(args, 0).toInt()); });
    t.read(u"", [](R& r, const Args& args) { return r.item(argAt(args, 0).toInt()); });
    t.get(u"AcceptAll", [](R& r, const Args&) {
      acceptRevisions(*r.doc_, r.span_.story(), r.span_.start(), r.span_.end());
      return Variant();
    });
    t.get(u"RejectAll", [](R& r, const Args&) {
      rejectRevisions(*r.doc_, r.span_.story(), r.span_.start(), r.span_.end());
      return Variant();
    });
    return t;
  }();
  return table;
}

// Searches only under the anchor and matches against the record taken when the object was made.
// Callers must use the bounds of the returned span, because those in revision_ are not updated by
// edits.
RevisionSpan RevisionObject::current() const {
  for (const RevisionSpan& r : revisionsIn(*doc_, span_.story(), span_.start(), span_.end())) {
    if (r.sameAs(revision_)) return r;
  }
  raise(err::kNoSuchMember, kGone);
}

const MemberTable<RevisionObject>& RevisionObject::members() {
  using R = RevisionObject;
  static const MemberTable<R> table = [] {
    MemberTable<R> t;
    t.read(u"Author", [](R& r, const Args&) { return Variant(r.current().author); });
    t.read(u"Date",
           [](R& r, const Args&) { return Variant(r.current().date.toString(Qt::ISODate)); });
    t.read(u"Type", [](R& r, const Args&) { return Variant(r.current().type); });
    t.read(u"Range", [](R& r, const Args&) {
      const RevisionSpan now = r.current();
      return r.wrap<RangeObject>(r.doc_, model::TextAnchor(r.span_.storyPtr(), now.start, now.end));
    });
    t.get(u"Accept", [](R& r, const Args&) {
      // current() runs first, so a second Accept on the same object raises instead of touching the
      // text.
      acceptRevision(*r.doc_, r.span_.story(), r.current());
      return Variant();
    });
    t.get(u"Reject", [](R& r, const Args&) {
      rejectRevision(*r.doc_, r.span_.story(), r.current());
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
