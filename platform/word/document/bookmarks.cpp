/*
 * Finds, adds and removes bookmarks that exist only as pairs of marks in the text. No list of them
 * is kept: each lookup scans the stories again and pairs starts with ends by id. The positions in
 * a Bookmark are therefore a snapshot, to be looked up again after the text changes.
 */
#include "platform/word/document/bookmarks.h"

#include <QHash>
#include <algorithm>

#include "platform/word/text/kept_lists.h"

namespace word::model {
namespace {

// The kept markup at `pos` of `story`, when it is a bookmark's mark.
const InlineObject* markAt(const Document& doc, const Story& story, int pos) {
  if (story.charAt(pos) != kInlineObject) return nullptr;
  const auto it = doc.inlineObjects.find(int(story.auxAt(pos)));
  return it != doc.inlineObjects.end() && isBookmarkMark(it->second) ? &it->second : nullptr;
}

void collect(const Document& doc, const std::shared_ptr<Story>& story, std::vector<Bookmark>& out) {
  // Starts by id, until their ends come.
  QHash<QString, Bookmark> open;
  for (int i = 0; i < story->length(); ++i) {
    const InlineObject* o = markAt(doc, *story, i);
    if (!o) continue;
    const QString id = o->kept->attribute(QStringLiteral("id"));
    if (o->kept->kind == KeptKind::BookmarkStart) {
      // The end mark is provisional until the matching end comes. A start that never meets its end
      // is left out, as is an end with no open start.
      open.insert(id, {o->kept->attribute(QStringLiteral("name")), id, story, i, i});
    } else if (const auto it = open.find(id); it != open.end()) {
      it->endMark = i;
      out.push_back(*it);
      open.erase(it);
    }
  }
}

}  // namespace

bool isBookmarkMark(const InlineObject& o) {
  return o.kept &&
         (o.kept->kind == KeptKind::BookmarkStart || o.kept->kind == KeptKind::BookmarkEnd);
}

std::vector<Bookmark> bookmarksOf(const Document& doc) {
  std::vector<Bookmark> out;
  for (const auto& story : doc.textStories()) {
    std::vector<Bookmark> found;
    collect(doc, story, found);
    // collect yields bookmarks in the order they end: with spans 2 to 9 and 4 to 6, the inner one
    // comes first. Sorting by start restores text order, story by story, as positions in different
    // stories do not compare.
    std::stable_sort(found.begin(), found.end(), [](const Bookmark& a, const Bookmark& b) {
      return a.startMark < b.startMark;
    });
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

std::optional<Bookmark> findBookmark(const Document& doc, const QString& name) {
  for (const Bookmark& b : bookmarksOf(doc)) {
    if (b.name.compare(name, Qt::CaseInsensitive) == 0) return b;
  }
  return std::nullopt;
}

bool isBookmarkName(const QString& name) {
  // The empty test must precede front(). Letters of any script pass, not just Latin ones.
  if (name.isEmpty() || name.size() > 40) return false;
  if (!name.front().isLetter() && name.front() != u'_') return false;
  return std::all_of(name.begin(), name.end(),
                     [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

void addBookmark(Document& doc, const std::shared_ptr<Story>& story, int start, int end,
                 const QString& name) {
  if (const auto old = findBookmark(doc, name)) removeBookmark(*old);
  // An id no other bookmark of the document has.
  int id = 0;
  // One past the highest id in the object table: ids 0 and 3 give 4, and no marks give 0.
  for (const auto& [key, o] : doc.inlineObjects) {
    if (isBookmarkMark(o)) id = std::max(id, o.kept->attribute(QStringLiteral("id")).toInt() + 1);
  }
  const auto mark = [&](KeptKind kind, bool named) {
    InlineObject o;
    o.type = kInlineKept;
    // addInlineObject registers a range's bound as a mark only with this placement.
    o.keptPlace = KeptPlace::BetweenRuns;
    o.kept = newKept(kind);
    o.kept->attributes.push_back({o.kept->ns, QStringLiteral("id"), QString::number(id)});
    if (named) o.kept->attributes.push_back({o.kept->ns, QStringLiteral("name"), name});
    return o;
  };
  // Both marks stay before the story's final paragraph mark: with length 10, a span of 12 to 20
  // becomes 9 to 9.
  end = std::clamp(end, 0, story->length() - 1);
  start = std::clamp(start, 0, end);
  // The end first, so that the start's place holds.
  doc.insertInlineObject(*story, end, mark(KeptKind::BookmarkEnd, false),
                         story->insertionFormat(end));
  // For [3, 5) the end mark goes in at 5 and this one at 3 pushes it to 6, so the bookmark covers
  // [4, 6), the same two characters.
  doc.insertInlineObject(*story, start, mark(KeptKind::BookmarkStart, true),
                         story->insertionFormat(start));
}

// The positions must be current, since whatever stands at them is removed unchecked.
void removeBookmark(const Bookmark& bookmark) {
  Story& story = *bookmark.story;
  // The end first, so that the start's place holds; each mark goes alone, so its bound does
  // not keep it.
  for (const int at : {bookmark.endMark, bookmark.startMark}) story.removeCells(at, at + 1);
}

}  // namespace word::model
