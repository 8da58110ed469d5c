#pragma once

#include <QDebug>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/word/base/automation_error.h"

namespace word::model {

// The subscribers of one event, called synchronously in the order they subscribed. A handler
// that fails is logged and the others still hear of the event; a handler whose own calls raise
// the same event again is not entered a second time, so no chain of events can recurse without
// end. A handler may subscribe or unsubscribe anyone, itself included, while the event runs.
template <class... Args>
class EventList {
 public:
  explicit EventList(QString name) : name_(std::move(name)) {}

  // Returns the subscription's id, for remove().
  int add(std::function<void(Args...)> handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(handler)}));
    return lastId_;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const auto& e) { return e->id == id; });
  }
  bool empty() const { return entries_.empty(); }

  void raise(Args... args) {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->running || !entry->handler || !subscribed(entry)) continue;
      entry->running = true;
      try {
        entry->handler(args...);
      } catch (const AutomationError& e) {
        failed(e.description());
      } catch (const std::exception& e) {
        failed(QString::fromLocal8Bit(e.what()));
      } catch (...) {
        failed(QStringLiteral("an exception of unknown type"));
      }
      entry->running = false;
    }
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> handler;
    bool running = false;
  };
  bool subscribed(const std::shared_ptr<Entry>& entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
  }
  void failed(const QString& why) const {
    qWarning().noquote() << QStringLiteral("a handler of %1 failed: %2").arg(name_, why);
  }

  QString name_;
  int lastId_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace word::model
