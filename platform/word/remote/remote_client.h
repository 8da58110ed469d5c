#pragma once

#include <QLocalSocket>
#include <memory>

#include "platform/word/api/application.h"

namespace word::remote {

// One connection to a serving word processor. Calls wait for their answer;
// once the connection is lost every call raises 462.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // Connects within `timeoutMs`; null when nobody answers.
  static std::shared_ptr<Connection> open(const QString& name, int timeoutMs);

  Variant invoke(quint64 handle, const QString& member, CallKind kind, const Args& args);
  void release(quint64 handle);
  void askToActivate();

 private:
  QLocalSocket socket_;
};

// The word processor's application object over `connection`.
Application remoteApplication(const std::shared_ptr<Connection>& connection);

// How many calls this process has sent and waited on the answer of, over
// every connection so far: what automation costs a caller in round trips.
quint64 roundTrips();

}  // namespace word::remote
