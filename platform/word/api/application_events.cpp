/*
 * Connects four application events to the holder's handlers, turning raw arguments into typed
 * objects.
 */
#include "platform/word/api/application_events.h"

namespace word {

void ApplicationEvents::bind(const Application& app) {
  auto sink = std::make_shared<EventSink>();
  // The sink keeps a pointer to this holder, so it must not move while bound. Handlers are looked
  // up when the event arrives.
  sink->on(QStringLiteral("DocumentOpen"), [this](const Args& args) {
    if (documentOpen) documentOpen(Document(argAt(args, 0).toObject()));
  });
  sink->on(QStringLiteral("NewDocument"), [this](const Args& args) {
    if (newDocument) newDocument(Document(argAt(args, 0).toObject()));
  });
  sink->on(QStringLiteral("WindowActivate"), [this](const Args& args) {
    if (windowActivate) {
      windowActivate(Document(argAt(args, 0).toObject()), Window(argAt(args, 1).toObject()));
    }
  });
  sink->on(QStringLiteral("Quit"), [this](const Args&) {
    if (quit) quit();
  });
  subscription_.bind(app, std::move(sink));
}

}  // namespace word
