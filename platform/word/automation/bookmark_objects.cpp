/*
 * Answers the bookmarks collection of a document and its single bookmarks. The collection finds a
 * bookmark by name or by its position in a sorted list and hands out an object that holds only the
 * document and the name. That object looks the bookmark up again on each call, so it sees moved
 * bounds, and it raises once the bookmark is gone.
 */
#include "platform/word/automation/bookmark_objects.h"

#include <algorithm>

#include "platform/word/automation/range_object.h"
#include "platform/word/document/bookmarks.h"

namespace word {
namespace {

// The bookmarks the collection counts: by name, hidden ones only when shown.
std::vector<model::Bookmark> listed(const model::Document& doc) {
  std::vector<model::Bookmark> out;
  for (const model::Bookmark& b : model::bookmarksOf(doc)) {
    if (!b.hidden() || doc.showHiddenBookmarks) out.push_back(b);
  }
  // Sorted so that positions follow the names: b, A and c are counted as A, b, c. Names that are
  // equal apart from case keep their order in the document's list.
  std::stable_sort(out.begin(), out.end(), [](const model::Bookmark& a, const model::Bookmark& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  return out;
}

// Turns a failed lookup into an error, so that callers can use the result without a check.
model::Bookmark found(const model::Document& doc, const QString& name) {
  const std::optional<model::Bookmark> b = model::findBookmark(doc, name);
  if (!b) raise(err::kNoSuchMember);
  return *b;
}

}  // namespace

Variant BookmarksObject::item(const Variant& which) const {
  // A name goes straight to the lookup, without the showHiddenBookmarks filter that applies to
  // positions.
  if (which.type() == Variant::Type::String) {
    return wrap<BookmarkObject>(doc_, found(*doc_, which.toString()).name);
  }
  const std::vector<model::Bookmark> list = listed(*doc_);
  const int index = which.toInt();
  // Positions count from 1 in the list as it is now; adding a bookmark or changing ShowHidden can
  // move them.
  if (index < 1 || index > int(list.size())) raise(err::kNoSuchMember);
  return wrap<BookmarkObject>(doc_, list[std::size_t(index - 1)].name);
}

const MemberTable<BookmarksObject>& BookmarksObject::members() {
  using B = BookmarksObject;
  static const MemberTable<B> table = [] {
    MemberTable<B> t;
    t.read(u"Count", [](B& b, const Args&) { return Variant(int(listed(*b.doc_).size())); });
    t.read(u"Item", [](B& b, const Args& args) { return b.item(argAt(args, 0)); });
    t.read(u"", [](B& b, const Args& args) { return b.item(argAt(args, 0)); });
    t.read(u"Exists", [](B& b, const Args& args) {
      return Variant(model::findBookmark(*b.doc_, stringArg(args, 0)).has_value());
    });
    t.read(u"ShowHidden", [](B& b, const Args&) {
       return Variant(b.doc_->showHiddenBookmarks);
     }).put(u"ShowHidden", [](B& b, const Args&, const Variant& v) {
      b.doc_->showHiddenBookmarks = v.toBool();
    });
    // Add(Name, Range): over the range given, else over the selection.
    t.get(u"Add", [](B& b, const Args& args) {
      const QString name = stringArg(args, 0);
      if (!model::isBookmarkName(name)) raise(err::kBadBookmarkName);
      std::shared_ptr<model::Story> story;
      int start = 0;
      int end = 0;
      // The cast gives null for a missing argument and for any other kind of object. The next
      // branch tells the two apart: missing means the selection, anything else is a type mismatch.
      if (const auto range = std::dynamic_pointer_cast<RangeObject>(argAt(args, 1).toObject())) {
        story = range->span().storyPtr();
        start = range->span().start();
        end = range->span().end();
      } else if (argAt(args, 1).isMissing()) {
        const model::Selection& sel = b.doc_->selection();
        story = sel.span().storyPtr();
        start = sel.start();
        end = sel.end();
      } else {
        raise(err::kTypeMismatch);
      }
      model::addBookmark(*b.doc_, story, start, end, name);
      return b.wrap<BookmarkObject>(b.doc_, name);
    });
    return t;
  }();
  return table;
}

// Each lambda calls found() first, so Delete followed by any other member raises kNoSuchMember,
// unless a bookmark of that name has been added again.
const MemberTable<BookmarkObject>& BookmarkObject::members() {
  using B = BookmarkObject;
  static const MemberTable<B> table = [] {
    MemberTable<B> t;
    t.read(u"Name", [](B& b, const Args&) { return Variant(found(*b.doc_, b.name_).name); });
    t.read(u"Range", [](B& b, const Args&) {
      const model::Bookmark m = found(*b.doc_, b.name_);
      return b.wrap<RangeObject>(b.doc_, model::TextAnchor(m.story, m.start(), m.end()));
    });
    t.read(u"Start", [](B& b, const Args&) { return Variant(found(*b.doc_, b.name_).start()); });
    t.read(u"End", [](B& b, const Args&) { return Variant(found(*b.doc_, b.name_).end()); });
    t.read(u"Empty", [](B& b, const Args&) {
      const model::Bookmark m = found(*b.doc_, b.name_);
      // Equal bounds mean that the bookmark marks a place and covers no text.
      return Variant(m.start() == m.end());
    });
    t.get(u"Select", [](B& b, const Args&) {
      const model::Bookmark m = found(*b.doc_, b.name_);
      b.doc_->selection().select(model::TextAnchor(m.story, m.start(), m.end()));
      return Variant();
    });
    t.get(u"Delete", [](B& b, const Args&) {
      model::removeBookmark(found(*b.doc_, b.name_));
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
