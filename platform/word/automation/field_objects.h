#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// The fields of a span (of the selection, a range or the whole document).
// With `selectionOwned`, Add and ToggleShowCodes also place the caret the
// way typing into fields expects.
class FieldsObject : public AutomationObject<FieldsObject> {
 public:
  FieldsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
               model::TextAnchor span, bool selectionOwned)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        span_(std::move(span)),
        selectionOwned_(selectionOwned) {}
  static const MemberTable<FieldsObject>& members();

 private:
  Variant add(const Args& args);
  void toggleShowCodes();
  Variant item(int index) const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
  bool selectionOwned_;
};

// One field, held by an anchor on its begin character.
class FieldObject : public AutomationObject<FieldObject> {
 public:
  FieldObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
              model::TextAnchor begin)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), begin_(std::move(begin)) {}
  static const MemberTable<FieldObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor begin_;
};

}  // namespace word
