#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/find.h"

namespace word {

// Find of the selection (which moves to what it finds) or of a range
// (which becomes what it finds). Its Replacement shares its state.
class FindObject : public AutomationObject<FindObject> {
 public:
  FindObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
             std::shared_ptr<model::FindState> state, std::shared_ptr<model::TextAnchor> range)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        state_(std::move(state)),
        range_(std::move(range)) {}
  static const MemberTable<FindObject>& members();

 private:
  Variant execute(const Args& args);

  std::shared_ptr<model::Document> doc_;
  std::shared_ptr<model::FindState> state_;
  std::shared_ptr<model::TextAnchor> range_;  // null for the selection's Find
};

}  // namespace word
