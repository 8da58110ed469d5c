#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// Document.Bookmarks: its bookmarks by name, in the order of their names; hidden ones (_Toc,
// _Ref) only while ShowHidden is set, though Exists and Item find them by name whatever it says.
class BookmarksObject : public AutomationObject<BookmarksObject> {
 public:
  BookmarksObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<BookmarksObject>& members();

 private:
  Variant item(const Variant& which) const;

  std::shared_ptr<model::Document> doc_;
};

// One bookmark, held by its name.
class BookmarkObject : public AutomationObject<BookmarkObject> {
 public:
  BookmarkObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                 QString name)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), name_(std::move(name)) {}
  static const MemberTable<BookmarkObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  QString name_;
};

}  // namespace word
