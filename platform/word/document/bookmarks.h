#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/word/document/document_model.h"

namespace word::model {

// A bookmark: a name over a span of one of the document's stories, kept in the text as the
// marks a file gives it (w:bookmarkStart, w:bookmarkEnd), which move with the text round them.
// Names starting with "_" are hidden ones a program makes for itself (_Toc, _Ref).
struct Bookmark {
  QString name;
  QString id;  // what pairs its marks
  std::shared_ptr<Story> story;
  int startMark = 0;  // where its marks stand
  int endMark = 0;
  // What it covers, [start, end): the text between its marks.
  int start() const { return startMark + 1; }
  int end() const { return std::max(endMark, startMark + 1); }
  bool hidden() const { return name.startsWith(u'_'); }
};

// The bookmarks of `doc` whose start and end are both in the text, in the order they stand: the
// main text first, then the headers and footers, the notes and the text boxes.
std::vector<Bookmark> bookmarksOf(const Document& doc);
// The bookmark named `name` (in any case), if there is one.
std::optional<Bookmark> findBookmark(const Document& doc, const QString& name);

// Whether `name` can name a bookmark: a letter (or "_", for a hidden one) first, then letters,
// digits and "_", 40 at most.
bool isBookmarkName(const QString& name);
// Makes [start, end) of `story` the bookmark `name`, taking the name from any bookmark that has
// it; the marks go in as the document's objects.
void addBookmark(Document& doc, const std::shared_ptr<Story>& story, int start, int end,
                 const QString& name);
// Takes the bookmark's marks out of the text; its text stays.
void removeBookmark(const Bookmark& bookmark);

// Whether `o` is a bookmark's start or end mark.
bool isBookmarkMark(const InlineObject& o);

}  // namespace word::model
