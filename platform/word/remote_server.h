#pragma once

#include <QLocalServer>
#include <QObject>
#include <memory>
#include <unordered_map>

#include "platform/word/dispatch.h"

namespace word::remote {

// Serves automation on a local socket, for the current user only: every
// call names an object by handle (0 is the application) and gets back a
// value, with objects turned into new handles, or the error it raised.
// Handles belong to their connection and go with it, so a caller that ends
// without releasing them keeps nothing alive here.
class AutomationServer : public QObject {
  Q_OBJECT

 public:
  explicit AutomationServer(DispatchPtr root, QObject* parent = nullptr);
  // Listens on `name`; a socket file left by a dead server is removed first.
  bool listen(const QString& name);
  QString errorString() const { return server_.errorString(); }

 Q_SIGNALS:
  // Another start of the program asked this one to come to the front.
  void activateRequested();
  // A call was answered: what the model shows may have changed.
  void callAnswered();

 private:
  void accept();
  // The objects one connection holds, by handle.
  struct Handles {
    std::unordered_map<quint64, DispatchPtr> objects;
    quint64 next = 1;
  };

  void serve(QLocalSocket* socket);
  QByteArray answer(Handles& handles, const QByteArray& request);

  DispatchPtr root_;
  // Shared, so that a call that runs a nested event loop (a dialog) keeps
  // its connection's handles while that connection goes away meanwhile.
  std::unordered_map<QLocalSocket*, std::shared_ptr<Handles>> connections_;
  // Last, so that it goes first: its sockets close while the map still exists.
  QLocalServer server_;
};

}  // namespace word::remote
