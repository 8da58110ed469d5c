#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/word/base/dispatch.h"
#include "platform/word/base/edit_step.h"

namespace word::remote {

// Serves automation on a local socket, for the current user only: every
// call names an object by handle (0 is the application) and gets back a
// value, with objects turned into new handles, or the error it raised.
// Handles belong to their connection and go with it, so a caller that ends
// without releasing them keeps nothing alive here.
//
// Each connection is a plain socket read and written as its calls need.
// After answering, the server waits awake a moment for the caller's next
// call, which usually follows within microseconds: going back to the event
// loop and being woken again would cost more than the call itself. It still
// goes back at least once a frame, so the window stays current.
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
  ~AutomationServer() override;
  // Listens on `name`; a socket file left by a dead server is removed first.
  bool listen(const QString& name);
  QString errorString() const { return listener_.errorString(); }
  // The socket file it listens on.
  QString socketPath() const { return listener_.fullServerName(); }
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
  // Hands the sockets it accepts over as they are.
  class Listener : public QLocalServer {
   public:
    explicit Listener(AutomationServer& server) : server_(server) {}

   protected:
    void incomingConnection(quintptr socket) override { server_.accept(int(socket)); }

   private:
    AutomationServer& server_;
  };
  // What one connection holds: its objects by handle, whether a call it
  // sent ahead failed and it has not heard of it yet, and its steps for undo.
  struct Session {
    std::unordered_map<quint64, DispatchPtr> objects;
    quint64 next = 1;
    bool skipping = false;
    EditContext edits;
  };
  struct Caller {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    // Shared, so that a call that runs a nested event loop (a dialog) keeps
    // its connection's objects while that connection goes away meanwhile.
    std::shared_ptr<Session> session;
    QByteArray in;  // read from the socket; what is before `taken` is done
    qsizetype taken = 0;
    std::optional<quint32> size;  // of the call arriving, once its length is in
    quint64 lastArrival = 0;      // when it last sent something, counted in arrivals
    qint64 unwanted = 0;          // bytes yet to come of a refused call
    QByteArray out;               // answers not written yet
    bool serving = false;         // one of its calls is running
    bool gone = false;            // the caller hung up; dropped once nothing runs
  };

  void accept(int fd);
  void serve(quint64 id);
  // Takes the next whole call `caller` has sent, reading what it needs.
  std::optional<QByteArray> takeCall(Caller& caller);
  // Reads what the socket has, at most a read-ahead; false when nothing came.
  bool fill(Caller& caller);
  // Writes what answers it can without waiting; false when some are left,
  // and then the caller is served again once it has taken them.
  bool flush(quint64 id, Caller& caller);
  void keepWithinBudget(const Caller& arriving);
  // Answers the call `caller` is sending with an error before it is whole;
  // the rest of it is thrown away as it comes.
  void refuse(Caller& caller, int number, const QString& description);
  void drop(quint64 id);
  QByteArray answer(Session& session, const QByteArray& request);
  // Opens or closes the session's custom undo record through the application's UndoRecord.
  void record(Session& session, const QString& member, const Args& args);

  DispatchPtr root_;
  // By a number of their own: a socket's number may come back for another
  // caller while a call of the first is still running.
  std::unordered_map<quint64, Caller> callers_;
  quint64 nextCaller_ = 1;
  quint64 arrivals_ = 0;
  Listener listener_{*this};
};

}  // namespace word::remote
