#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// The equations of a span: Count, Item.
class OMathsObject : public AutomationObject<OMathsObject> {
 public:
  OMathsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
               model::TextAnchor span)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), span_(std::move(span)) {}
  static const MemberTable<OMathsObject>& members();

 private:
  // Where the span's equations stand, in order.
  std::vector<int> positions() const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
};

// One equation, held by an anchor on its character: Range.
class OMathObject : public AutomationObject<OMathObject> {
 public:
  OMathObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
              model::TextAnchor at)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), at_(std::move(at)) {}
  static const MemberTable<OMathObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor at_;
};

}  // namespace word
