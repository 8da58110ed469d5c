#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/document/template_model.h"

namespace word {

// Application.Templates: the normal template and the loaded add-ins, by
// index, full path or name; a missing one raises 5941.
Variant templatesObject(const std::shared_ptr<model::Application>& app);
// Application.AddIns: templates loaded by their file, keyed by full path.
Variant addInsObject(const std::shared_ptr<model::Application>& app);

class TemplateObject : public AutomationObject<TemplateObject> {
 public:
  TemplateObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Template> t)
      : AutomationObject(std::move(app)), template_(std::move(t)) {}
  static const MemberTable<TemplateObject>& members();

 private:
  std::shared_ptr<model::Template> template_;
};

}  // namespace word
