#include "platform/word/remote/remote_server.h"

#include <QLocalSocket>
#include <QPointer>
#include <utility>

#include "platform/word/base/edit_step.h"
#include "platform/word/remote/remote_protocol.h"

namespace word::remote {
namespace {

// What a connection's socket reads ahead of the server: a turn of the event
// loop answers at most this much of one caller's calls before the others'.
constexpr qint64 kReadAhead = 64 << 10;

QByteArray errorAnswer(int number, const QString& description) {
  QByteArray reply;
  QDataStream(&reply, QIODevice::WriteOnly) << quint8(1) << qint32(number) << description;
  return reply;
}

}  // namespace

AutomationServer::AutomationServer(DispatchPtr root, QObject* parent)
    : QObject(parent), root_(std::move(root)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &AutomationServer::accept);
}

bool AutomationServer::listen(const QString& name) {
  if (server_.listen(name)) return true;
  // A server that died leaves its socket behind: take it over when nobody answers.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(300)) return false;
  QLocalServer::removeServer(name);
  return server_.listen(name);
}

qint64 AutomationServer::bufferedBytes() const {
  qint64 held = arriving_;
  for (const auto& [socket, caller] : callers_) {
    held += socket->bytesAvailable() + socket->bytesToWrite();
  }
  return held;
}

void AutomationServer::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setReadBufferSize(kReadAhead);
    Caller& caller = callers_[socket];
    caller.handles = std::make_shared<Handles>();
    caller.handles->objects[0] = root_;
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
    // Queued: the socket signals from inside the write that sends an answer.
    connect(
        socket, &QLocalSocket::bytesWritten, this,
        [this, alive = QPointer(socket)] {
          if (alive && alive->bytesToWrite() == 0) serve(alive);
        },
        Qt::QueuedConnection);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      const auto it = callers_.find(socket);
      if (it != callers_.end()) {
        dropReceived(it->second);
        callers_.erase(it);
      }
      socket->deleteLater();
      if (callers_.empty()) Q_EMIT lastCallerLeft();
    });
  }
}

void AutomationServer::serve(QLocalSocket* socket) {
  // A call may run a nested event loop in which the caller disconnects and
  // its socket is deleted.
  const QPointer<QLocalSocket> alive(socket);
  // A caller that does not take its answers gets no more until it does: its
  // calls wait unread, and so does the rest of what it sends.
  while (alive && socket->bytesToWrite() == 0) {
    const auto request = receive(socket);
    const auto it = callers_.find(socket);
    if (!request || it == callers_.end()) return;
    const std::shared_ptr<Handles> handles = it->second.handles;
    const QByteArray reply = answer(*handles, *request);
    if (reply.isEmpty()) continue;
    if (alive) sendFrame(*socket, reply);
    Q_EMIT callAnswered();
  }
}

std::optional<QByteArray> AutomationServer::receive(QLocalSocket* socket) {
  const auto it = callers_.find(socket);
  if (it == callers_.end()) return {};
  Caller& caller = it->second;
  while (!caller.size) {
    // What follows of a refused call is read and thrown away, so that the
    // calls after it are understood.
    caller.unwanted -= socket->skip(std::min(caller.unwanted, socket->bytesAvailable()));
    if (caller.unwanted > 0 || socket->bytesAvailable() < 4) return {};
    quint32 size = 0;
    QDataStream(socket->read(4)) >> size;
    caller.size = size;
    if (size > kMaxRequestSize) {
      refuse(socket, caller, err::kBadParameter,
             QStringLiteral("The call is too large to pass on."));
    }
  }
  const qint64 missing = qint64(*caller.size) - caller.received.size();
  const QByteArray more = socket->read(std::min(missing, socket->bytesAvailable()));
  if (more.size() == missing) {
    caller.size.reset();
    if (caller.received.isEmpty()) return more;  // all of it came at once
    arriving_ -= caller.received.capacity();
    QByteArray whole = std::exchange(caller.received, QByteArray());
    return whole += more;
  }
  if (!more.isEmpty()) {
    arriving_ -= caller.received.capacity();
    caller.received += more;
    arriving_ += caller.received.capacity();
    caller.lastArrival = ++arrivals_;
    keepWithinBudget(socket);
  }
  return {};
}

// Over the budget, the callers that have gone longest without sending lose
// the calls they are sending: a call that stalls cannot keep the room that
// calls still arriving need.
void AutomationServer::keepWithinBudget(QLocalSocket* arriving) {
  while (arriving_ > kArrivingBudget) {
    std::pair<QLocalSocket* const, Caller>* stalest = nullptr;
    for (auto& entry : callers_) {
      const Caller& c = entry.second;
      if (entry.first != arriving && c.received.capacity() > 0 &&
          (!stalest || c.lastArrival < stalest->second.lastArrival)) {
        stalest = &entry;
      }
    }
    if (!stalest) return;
    refuse(stalest->first, stalest->second, err::kCommandFailed,
           QStringLiteral("Too many calls are arriving at once: this one was dropped."));
  }
}

void AutomationServer::refuse(QLocalSocket* socket, Caller& caller, int number,
                              const QString& description) {
  caller.unwanted = qint64(*caller.size) - caller.received.size();
  caller.size.reset();
  dropReceived(caller);
  sendFrame(*socket, errorAnswer(number, description));
}

void AutomationServer::dropReceived(Caller& caller) {
  arriving_ -= caller.received.capacity();
  caller.received = QByteArray();
}

QByteArray AutomationServer::answer(Handles& handles, const QByteArray& request) {
  const ObjectCodec codec{[&handles](const DispatchPtr& d) {
                            const quint64 handle = handles.next++;
                            handles.objects[handle] = d;
                            return handle;
                          },
                          [&handles](quint64 handle) {
                            const auto it = handles.objects.find(handle);
                            return it == handles.objects.end() ? DispatchPtr() : it->second;
                          }};
  QDataStream in(request);
  quint8 op = 0;
  quint64 handle = 0;
  in >> op >> handle;
  if (Op(op) == Op::Release) {
    if (handle != 0) handles.objects.erase(handle);
    return {};
  }
  if (Op(op) == Op::Activate) {
    Q_EMIT activateRequested();
    return {};
  }
  QStringList path;
  if (Op(op) == Op::InvokeVia || Op(op) == Op::GetAll) path = readNames(in);
  QStringList members;  // read by GetAll
  QString member;
  quint8 kind = 0;
  Args args;
  if (Op(op) == Op::GetAll) {
    members = readNames(in);
  } else {
    quint32 count = 0;
    in >> member >> kind >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
      args.push_back(readVariant(in, codec));
    }
  }
  QByteArray reply;
  QDataStream out(&reply, QIODevice::WriteOnly);
  try {
    if (in.status() != QDataStream::Ok ||
        (Op(op) != Op::Invoke && Op(op) != Op::InvokeVia && Op(op) != Op::GetAll))
      raise(err::kInvalidCall, QStringLiteral("Malformed call."));
    const auto it = handles.objects.find(handle);
    if (it == handles.objects.end() || !it->second) raise(err::kObjectNotSet);
    const EditStep step;  // one step for undo, as an in-process call is
    // Hold the object: a call may release handles of this connection.
    DispatchPtr target = it->second;
    for (const QString& part : path) target = target->part(part);
    const Variant result = Op(op) == Op::GetAll ? Variant(target->getAll(members))
                                                : target->invoke(member, CallKind(kind), args);
    out << quint8(0);
    writeVariant(out, result, codec);
    if (reply.size() > qsizetype(kMaxFrameSize))
      raise(err::kCommandFailed, QStringLiteral("The answer is too large to pass on."));
  } catch (const AutomationError& e) {
    reply = errorAnswer(e.number(), e.description());
  } catch (const std::exception& e) {
    reply = errorAnswer(err::kUnspecified, QString::fromUtf8(e.what()));
  }
  return reply;
}

}  // namespace word::remote
