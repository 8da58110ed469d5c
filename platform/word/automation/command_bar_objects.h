#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// Application.CommandBars: the tool bars programs add to the main window, by position or by
// exact name; a name no bar has raises 5.
Variant commandBarsObject(const std::shared_ptr<model::Application>& app);
// Application.COMAddIns: the registered add-ins with their connect state, by position or ProgID.
Variant comAddInsObject(const std::shared_ptr<model::Application>& app);

class CommandBarObject : public AutomationObject<CommandBarObject> {
 public:
  CommandBarObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::CommandBar> bar)
      : AutomationObject(std::move(app)), bar_(std::move(bar)) {}
  static const MemberTable<CommandBarObject>& members();
  // Every member of a deleted bar fails, except Delete, which does nothing more.
  void beforeCall(const QString& member, CallKind kind);
  model::CommandBar& bar() const { return *bar_; }

 private:
  std::shared_ptr<model::CommandBar> bar_;
};

// A button of a command bar. Its Click event reaches the sinks subscribed with Advise(sink),
// which returns the subscription's cookie for Unadvise(cookie).
class CommandBarButtonObject : public AutomationObject<CommandBarButtonObject> {
 public:
  CommandBarButtonObject(std::shared_ptr<model::Application> app,
                         std::shared_ptr<model::CommandBarControl> control)
      : AutomationObject(std::move(app)), control_(std::move(control)) {}
  static const MemberTable<CommandBarButtonObject>& members();
  // Every member of a deleted button fails, except Unadvise.
  void beforeCall(const QString& member, CallKind kind);
  const std::shared_ptr<model::CommandBarControl>& control() const { return control_; }

 private:
  std::shared_ptr<model::CommandBarControl> control_;
};

}  // namespace word
