#pragma once

#include <QLocalServer>
#include <QObject>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/word/base/dispatch.h"

namespace word::remote {

// Serves automation on a local socket, for the current user only: every
// call names an object by handle (0 is the application) and gets back a
// value, with objects turned into new handles, or the error it raised.
// Handles belong to their connection and go with it, so a caller that ends
// without releasing them keeps nothing alive here.
//
// What callers make it hold stays bounded however many connect: a call
// larger than kMaxRequestSize is answered with an error as soon as its
// length is in and none of it is kept, the calls still arriving over all
// connections together take at most kArrivingBudget, and a caller that does
// not take its answers gets no more until it does.
class AutomationServer : public QObject {
  Q_OBJECT

 public:
  // Room for four of the largest calls arriving at once.
  static constexpr qint64 kArrivingBudget = 32 << 20;

  explicit AutomationServer(DispatchPtr root, QObject* parent = nullptr);
  // Listens on `name`; a socket file left by a dead server is removed first.
  bool listen(const QString& name);
  QString errorString() const { return server_.errorString(); }
  // The bytes held for callers: calls received in part and answers they
  // have not taken yet.
  qint64 bufferedBytes() const;

 Q_SIGNALS:
  // Another start of the program asked this one to come to the front.
  void activateRequested();
  // A call was answered: what the model shows may have changed.
  void callAnswered();
  // No program is connected any more.
  void lastCallerLeft();

 private:
  // The objects one connection holds, by handle.
  struct Handles {
    std::unordered_map<quint64, DispatchPtr> objects;
    quint64 next = 1;
  };
  struct Caller {
    // Shared, so that a call that runs a nested event loop (a dialog) keeps
    // its connection's handles while that connection goes away meanwhile.
    std::shared_ptr<Handles> handles;
    std::optional<quint32> size;  // of the call arriving, once its length is in
    QByteArray received;          // what has come of that call
    quint64 lastArrival = 0;      // when it last sent something, counted in arrivals
    qint64 unwanted = 0;          // bytes yet to come of a refused call
  };

  void accept();
  void serve(QLocalSocket* socket);
  // Takes the next whole call from what `socket` has sent, if there is one.
  std::optional<QByteArray> receive(QLocalSocket* socket);
  void keepWithinBudget(QLocalSocket* arriving);
  // Answers the call `caller` is sending with an error before it is whole;
  // the rest of it is thrown away as it comes.
  void refuse(QLocalSocket* socket, Caller& caller, int number, const QString& description);
  void dropReceived(Caller& caller);
  QByteArray answer(Handles& handles, const QByteArray& request);

  DispatchPtr root_;
  std::unordered_map<QLocalSocket*, Caller> callers_;
  qint64 arriving_ = 0;  // bytes taken by calls received in part, over all callers
  quint64 arrivals_ = 0;
  // Last, so that it goes first: its sockets close while the map still exists.
  QLocalServer server_;
};

}  // namespace word::remote
