#include "platform/word/api/event_sink.h"

#include <utility>

namespace word {

Variant EventSink::invoke(const QString& member, CallKind, const Args& args) {
  // Copied: the handler may detach its own sink.
  const Handler handler = handlers_.value(member.toLower());
  if (handler) handler(args);
  return {};
}

void EventSubscription::bind(const Object& source, std::shared_ptr<EventSink> sink) {
  release();
  cookie_ = source.call(QStringLiteral("Advise"), {Variant(DispatchPtr(sink))}).toInt();
  source_ = source;
  sink_ = std::move(sink);
}

void EventSubscription::release() {
  if (!sink_) return;
  sink_->detach();
  sink_.reset();
  const Object source = std::exchange(source_, Object());
  try {
    source.run(QStringLiteral("Unadvise"), {cookie_});
  } catch (const AutomationError&) {
    // The source is gone: its subscribers went with it, and the sink is detached anyway.
  }
}

}  // namespace word
