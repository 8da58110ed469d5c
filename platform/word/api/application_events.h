#pragma once

#include "platform/word/api/application.h"
#include "platform/word/api/event_sink.h"

namespace word {

// A holder of the application's events: set the handlers, then bind it to an application.
// Binding again, or to another application, drops the earlier subscription; release() or the
// holder's end drops it too. Handlers left unset ignore their event.
class ApplicationEvents {
 public:
  std::function<void(const Document&)> documentOpen;
  std::function<void(const Document&)> newDocument;
  std::function<void(const Document&, const Window&)> windowActivate;
  std::function<void()> quit;

  void bind(const Application& app);
  void release() { subscription_.release(); }
  bool bound() const { return !subscription_.source().isNothing(); }

 private:
  EventSubscription subscription_;
};

}  // namespace word
