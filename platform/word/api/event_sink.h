#pragma once

#include <QHash>
#include <functional>

#include "platform/word/api/object.h"

namespace word {

// What a program hands an object's Advise to hear its events: each event arrives as a call of
// the member named after it. The holder that owns the sink detaches it when it lets go, so an
// event still on its way does nothing.
class EventSink : public Dispatch {
 public:
  using Handler = std::function<void(const Args&)>;
  void on(const QString& event, Handler handler) {
    handlers_[event.toLower()] = std::move(handler);
  }
  void detach() { handlers_.clear(); }
  Variant invoke(const QString& member, CallKind kind, const Args& args) override;

 private:
  QHash<QString, Handler> handlers_;
};

// One subscription of a sink to an object's events, as a holder keeps it: binding it again
// first drops the subscription it had, so a holder always listens to one object at most.
class EventSubscription {
 public:
  EventSubscription() = default;
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;
  ~EventSubscription() { release(); }

  // Subscribes `sink` to `source`'s events.
  void bind(const Object& source, std::shared_ptr<EventSink> sink);
  // Drops the subscription; nothing when there is none. A source that is gone or deleted is
  // let go all the same.
  void release();
  const Object& source() const { return source_; }

 private:
  Object source_;
  std::shared_ptr<EventSink> sink_;
  int cookie_ = 0;
};

}  // namespace word
