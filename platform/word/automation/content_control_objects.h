#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/document/document_model.h"

namespace word {

// Document.ContentControls: the controls of the main text, in the order they begin.
class ContentControlsObject : public AutomationObject<ContentControlsObject> {
 public:
  ContentControlsObject(std::shared_ptr<model::Application> app,
                        std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<ContentControlsObject>& members();

 private:
  Variant item(int index) const;

  std::shared_ptr<model::Document> doc_;
};

// One content control, held by the markup of its start: it is found where it stands now.
class ContentControlObject : public AutomationObject<ContentControlObject> {
 public:
  ContentControlObject(std::shared_ptr<model::Application> app,
                       std::shared_ptr<model::Document> doc, int object)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), object_(object) {}
  static const MemberTable<ContentControlObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  int object_;
};

}  // namespace word
