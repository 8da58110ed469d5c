/*
 * Connects a button's Click event to the holder's handler, turning the event's loose arguments
 * into typed ones.
 */
#include "platform/office/command_bars.h"

#include "platform/word/base/user_command.h"

namespace office {

void CommandBarButtonEvents::bind(const CommandBarButton& button) {
  auto sink = std::make_shared<word::EventSink>();
  // The sink captures this holder, which must therefore stay in place while bound.
  sink->on(QStringLiteral("Click"), [this](const word::Args& args) {
    if (!click) return;
    bool cancelDefault = word::argAt(args, 1).isMissing() ? false : word::argAt(args, 1).toBool();
    const word::UserCommand command;  // a click is one step for undo
    click(CommandBarButton(word::argAt(args, 0).toObject()), cancelDefault);
  });
  subscription_.bind(button, std::move(sink));
}

}  // namespace office
