#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// Document.Hyperlinks: the main text's hyperlinks, markup round runs and HYPERLINK fields, in
// the order they stand.
class HyperlinksObject : public AutomationObject<HyperlinksObject> {
 public:
  HyperlinksObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<HyperlinksObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
};

// One hyperlink, held by an anchor on the text it shows.
class HyperlinkObject : public AutomationObject<HyperlinkObject> {
 public:
  HyperlinkObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                  model::TextAnchor shown)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), shown_(std::move(shown)) {}
  static const MemberTable<HyperlinkObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor shown_;
};

}  // namespace word
