#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// A document's window: its View (also its ActivePane's), rulers and selection.
class WindowObject : public AutomationObject<WindowObject> {
 public:
  WindowObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<WindowObject>& members();

 private:
  std::shared_ptr<model::Document> doc_;
};

// Application.Windows: one window per document, by index or document name.
Variant windowsObject(const std::shared_ptr<model::Application>& app);

}  // namespace word
