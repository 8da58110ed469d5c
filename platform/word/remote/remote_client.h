#pragma once

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "platform/word/api/application.h"
#include "platform/word/base/calls_ahead.h"
#include "platform/word/remote/change_page.h"
#include "platform/word/remote/remote_protocol.h"

namespace word::remote {

// One connection to a serving word processor. Calls wait for their answer,
// except those sent ahead (calls_ahead.h); once the connection is lost every
// call raises 462.
class Connection : public std::enable_shared_from_this<Connection>, public ahead::Holder {
 public:
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() override;

  // Connects within `timeoutMs`; null when nobody answers.
  static std::shared_ptr<Connection> open(const QString& name, int timeoutMs);

  // Calls `member` of the object `handle` names, or of the one reached from
  // it through `path`, members without arguments fetched on the way.
  Variant invoke(quint64 handle, const QStringList& path, const QString& member, CallKind kind,
                 const Args& args);
  // The same call when nobody reads its result: sent ahead where a handler
  // is in scope, the object `target` held until it is answered.
  void post(const DispatchPtr& target, quint64 handle, const QStringList& path,
            const QString& member, CallKind kind, const Args& args);
  // The object a member names, to call on: fetched ahead where
  // calls_ahead.h allows it, under a handle this side chooses.
  DispatchPtr fetch(const DispatchPtr& target, quint64 handle, const QStringList& path,
                    const QString& member, const Args& args);
  // The values of several members of that object, as one call.
  std::vector<Variant> getAll(quint64 handle, const QStringList& path, const QStringList& members);
  // The values of reads of objects of this connection, as one call; of objects from elsewhere
  // among them, each read on its own.
  std::vector<Variant> readTogether(const std::vector<Read>& reads);
  // Lets go of an object; the server hears of it with the next call, or
  // when the connection ends and it lets go of everything.
  void release(quint64 handle);
  void askToActivate();
  void settle() override;
  // The server's change count, read without a call; unset while calls sent ahead are still to
  // be answered (they may change something yet), once the server has hung up (the next call
  // finds out), or when it publishes none.
  std::optional<quint64> changeCount();
  void flush() override;

 private:
  // A call sent ahead and not answered yet, with what it needs to be sent
  // again and the objects it names, held until then.
  struct Ahead {
    QByteArray request;
    ahead::Handler handler;
    DispatchPtr target;
    Args args;
  };

  Connection(int fd, const QByteArray& path, pid_t server) : fd_(fd), changes_(path, server) {}
  // Writes `bytes` whole, after the releases and the calls ahead not sent
  // yet; false once the server is gone.
  bool send(const QByteArray& bytes);
  // Keeps `bytes` back to be sent with what is sent next, after the releases
  // not sent yet.
  void keepBack(const QByteArray& bytes);
  // Reads the next frame the server answers with; nothing once it is gone.
  std::optional<QByteArray> receive();
  // Before a call: within a user's command (user_command.h), the first call opens a custom
  // undo record on the server, which the command's end closes (endRecord).
  void joinCommand();
  void endRecord();
  // How objects travel in one call; parts passed to it are fetched into `fetched`.
  ObjectCodec codec(std::vector<DispatchPtr>& fetched);
  // A call's bytes; `promise` names its result when the call is kPromised.
  QByteArray request(quint8 op, quint64 handle, const QStringList& path, const QString& member,
                     CallKind kind, const Args& args, const ObjectCodec& objects,
                     quint64 promise = 0);
  // Sends a call and waits for its answer; raises the error it answers.
  Variant roundTrip(const QByteArray& request, const ObjectCodec& objects);
  // Sends several calls with one write and waits for all their answers; raises the first error
  // among them once every answer is in.
  std::vector<Variant> roundTrip(const std::vector<QByteArray>& requests,
                                 const ObjectCodec& objects);
  void sendAhead(Ahead call);
  // Takes the answers of the calls sent ahead, oldest first. When one has
  // failed, the calls after it, and the `waiting` calls behind them, were
  // skipped: the failure goes to its handler, the calls after it are sent
  // ahead again, and the answer is false when calls wait: they are to be
  // sent again too.
  bool collectAhead(std::size_t waiting);
  // The server is gone: each call sent ahead hears so, in order.
  void lose();

  // A plain local socket, read and written as the calls need: a caller
  // waiting on its answer has nothing else to do meanwhile.
  int fd_;
  WatchedChanges changes_;
  QByteArray in_;  // read and not taken yet, from `taken_` on
  qsizetype taken_ = 0;
  std::vector<quint64> released_;
  // Frames of calls sent ahead, not written yet: one write for a run of them
  // costs the server one wake-up instead of one each.
  QByteArray keptBack_;
  std::deque<Ahead> ahead_;
  quint64 nextPromise_ = kPromisedHandles;
  std::uint64_t recording_ = 0;  // the command whose record is open on the server
};

// The word processor's application object over `connection`.
Application remoteApplication(const std::shared_ptr<Connection>& connection);

// How many calls this process has sent and waited on the answer of, over
// every connection so far: what automation costs a caller in round trips.
quint64 roundTrips();

// Runs `hook` on the caller's thread each time a call that waited has had its answer, before the
// caller goes on; empty for none. A test's way to end the server at a chosen point of a run of
// calls: between one call and the next.
void setAnsweredHook(std::function<void()> hook);

// Runs `hook` on the caller's thread with the member of each call as the call is made, before it
// leaves for the server; empty for none. A test's way to end the server at a named step of a run
// of calls, wherever that step falls in the run.
void setCallHook(std::function<void(const QString& member)> hook);

}  // namespace word::remote
