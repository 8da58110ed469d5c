#pragma once

#include <QLocalServer>
#include <QObject>
#include <unordered_map>

#include "platform/word/dispatch.h"

namespace word::remote {

// Serves automation on a local socket, for the current user only: every
// call names an object by handle (0 is the application) and gets back a
// value, with objects turned into new handles, or the error it raised.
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
  void serve(QLocalSocket* socket);
  QByteArray answer(const QByteArray& request);

  QLocalServer server_;
  std::unordered_map<quint64, DispatchPtr> handles_;
  quint64 nextHandle_ = 1;
};

}  // namespace word::remote
