#include "platform/word/remote/remote_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QtEndian>
#include <cerrno>
#include <utility>

#include "platform/word/base/edit_step.h"
#include "platform/word/remote/remote_protocol.h"

namespace word::remote {
namespace {

// What is read from one socket at a time: a turn answers at most this much
// of one caller's calls before the others' are looked at.
constexpr qsizetype kReadAhead = 64 << 10;
// How long one caller is served before the event loop gets its turn: the
// window repaints and other callers are heard at least this often.
constexpr qint64 kTurnMs = 8;

QByteArray errorAnswer(int number, const QString& description) {
  QByteArray reply;
  QDataStream(&reply, QIODevice::WriteOnly)
      << quint8(Status::Failed) << qint32(number) << description;
  return reply;
}

}  // namespace

AutomationServer::AutomationServer(DispatchPtr root, QObject* parent)
    : QObject(parent), root_(std::move(root)) {
  listener_.setSocketOptions(QLocalServer::UserAccessOption);
}

AutomationServer::~AutomationServer() {
  for (auto& [id, caller] : callers_) {
    caller.readable.reset();
    caller.writable.reset();
    ::close(caller.fd);
  }
}

bool AutomationServer::listen(const QString& name) {
  if (listener_.listen(name)) return true;
  // A server that died leaves its socket behind: take it over when nobody answers.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(300)) return false;
  QLocalServer::removeServer(name);
  return listener_.listen(name);
}

qint64 AutomationServer::bufferedBytes() const {
  qint64 held = 0;
  for (const auto& [id, caller] : callers_) held += caller.in.capacity() + caller.out.size();
  return held;
}

void AutomationServer::accept(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  const quint64 id = nextCaller_++;
  Caller& caller = callers_[id];
  caller.fd = fd;
  caller.session = std::make_shared<Session>();
  caller.session->objects[0] = root_;
  caller.readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(caller.readable.get(), &QSocketNotifier::activated, this, [this, id] { serve(id); });
  caller.writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
  caller.writable->setEnabled(false);
  connect(caller.writable.get(), &QSocketNotifier::activated, this, [this, id] {
    const auto it = callers_.find(id);
    if (it != callers_.end() && flush(id, it->second)) serve(id);
  });
}

void AutomationServer::serve(quint64 id) {
  auto it = callers_.find(id);
  if (it == callers_.end()) return;
  if (it->second.serving) {
    // A call of this caller runs a nested event loop (a dialog): its later
    // calls wait until it is answered, and its socket is not watched meanwhile.
    it->second.readable->setEnabled(false);
    return;
  }
  QElapsedTimer turn;
  turn.start();
  bool readable = true;  // the socket said so, or the caller has just been let go on
  for (;;) {
    Caller& caller = it->second;
    // A caller that does not take its answers gets no more until it does:
    // its calls wait unread, and so does the rest of what it sends.
    if (caller.writable->isEnabled()) return;
    const std::optional<QByteArray> call = takeCall(caller);
    if (!call) {
      if (!readable) {
        if (!flush(id, caller)) return;
        if (turn.elapsed() >= kTurnMs || !readableSoon(caller.fd)) return;
      }
      readable = false;
      if (!fill(caller)) {
        if (caller.gone) return drop(id);
        if (!flush(id, caller)) return;
        // Nothing came after all: the notifier will say when something does.
        if (turn.elapsed() >= kTurnMs || !readableSoon(caller.fd)) return;
        readable = true;
      }
      continue;
    }
    caller.serving = true;
    const std::shared_ptr<Session> session = caller.session;
    const QByteArray reply = answer(*session, *call);
    it = callers_.find(id);
    if (it == callers_.end()) return;
    it->second.serving = false;
    if (!it->second.readable->isEnabled() && !it->second.writable->isEnabled()) {
      it->second.readable->setEnabled(true);
    }
    if (!reply.isEmpty()) {
      it->second.out += frame(reply);
      Q_EMIT callAnswered();
      it = callers_.find(id);
      if (it == callers_.end()) return;
    }
    // Answers are written together once the calls that have come are
    // answered, or as soon as they fill a socket's buffer.
    if (it->second.out.size() >= kReadAhead && !flush(id, it->second)) return;
    if (turn.elapsed() >= kTurnMs) {
      // What was read already would not wake the notifier again.
      if (flush(id, it->second)) {
        QMetaObject::invokeMethod(
            this, [this, id] { serve(id); }, Qt::QueuedConnection);
      }
      return;
    }
  }
}

std::optional<QByteArray> AutomationServer::takeCall(Caller& caller) {
  for (;;) {
    const qsizetype ready = caller.in.size() - caller.taken;
    if (caller.unwanted > 0) {
      // What follows of a refused call is read and thrown away, so that the
      // calls after it are understood.
      const qsizetype skipped = qsizetype(std::min<qint64>(caller.unwanted, ready));
      caller.unwanted -= skipped;
      caller.taken += skipped;
      if (caller.unwanted > 0) return std::nullopt;
      continue;
    } else if (!caller.size && ready >= 4) {
      const quint32 size = qFromBigEndian<quint32>(caller.in.constData() + caller.taken);
      caller.taken += 4;
      caller.size = size;
      if (size > kMaxRequestSize) {
        refuse(caller, err::kBadParameter, QStringLiteral("调用太大，无法传递。"));
      }
      continue;
    } else if (caller.size && ready >= qsizetype(*caller.size)) {
      QByteArray call = caller.in.mid(caller.taken, *caller.size);
      caller.taken += *caller.size;
      caller.size.reset();
      // Keep what is left at the start; an emptied buffer keeps its room
      // unless a large call had made it large.
      if (caller.taken == caller.in.size() && caller.in.capacity() > 2 * kReadAhead) {
        caller.in = QByteArray();
        caller.taken = 0;
      } else if (caller.taken * 2 >= caller.in.size()) {
        caller.in.remove(0, caller.taken);
        caller.taken = 0;
      }
      return call;
    }
    return std::nullopt;  // the rest is still to come
  }
}

bool AutomationServer::fill(Caller& caller) {
  if (caller.taken > 0) {
    caller.in.remove(0, caller.taken);
    caller.taken = 0;
  }
  const qsizetype had = caller.in.size();
  caller.in.resize(had + kReadAhead);
  ssize_t n;
  do {
    n = ::recv(caller.fd, caller.in.data() + had, std::size_t(kReadAhead), 0);
  } while (n < 0 && errno == EINTR);
  caller.in.resize(had + std::max<qsizetype>(n, 0));
  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) caller.gone = true;
  if (n <= 0) return false;
  if (caller.size) {
    caller.lastArrival = ++arrivals_;
    keepWithinBudget(caller);
  }
  return true;
}

bool AutomationServer::flush(quint64 id, Caller& caller) {
  qsizetype sent = 0;
  while (sent < caller.out.size()) {
    const ssize_t n = ::send(caller.fd, caller.out.constData() + sent,
                             std::size_t(caller.out.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) {  // the caller hung up: what it sent is of no use any more
      caller.out.clear();
      caller.gone = true;
      if (!caller.serving) {
        QMetaObject::invokeMethod(
            this, [this, id] { drop(id); }, Qt::QueuedConnection);
      }
      return false;
    }
    sent += n;
  }
  caller.out.remove(0, sent);
  const bool done = caller.out.isEmpty();
  // Switching a notifier wakes the event loop: only when it changes.
  if (caller.writable->isEnabled() == done) caller.writable->setEnabled(!done);
  const bool read = done && !caller.serving;
  if (caller.readable->isEnabled() != read) caller.readable->setEnabled(read);
  return done;
}

// Over the budget, the callers that have gone longest without sending lose
// the calls they are sending: a call that stalls cannot keep the room that
// calls still arriving need.
void AutomationServer::keepWithinBudget(const Caller& arriving) {
  const auto arrivingBytes = [this] {
    qint64 held = 0;
    for (const auto& [id, caller] : callers_) {
      if (caller.size) held += caller.in.capacity();
    }
    return held;
  };
  while (arrivingBytes() > kArrivingBudget) {
    std::pair<const quint64, Caller>* stalest = nullptr;
    for (auto& entry : callers_) {
      const Caller& caller = entry.second;
      if (&caller != &arriving && caller.size && caller.in.capacity() > 0 &&
          (!stalest || caller.lastArrival < stalest->second.lastArrival)) {
        stalest = &entry;
      }
    }
    if (!stalest) return;
    Caller& dropped = stalest->second;
    refuse(dropped, err::kCommandFailed, QStringLiteral("同时到达的调用太多：这一个被放弃了。"));
    dropped.in = QByteArray();
    dropped.taken = 0;
    flush(stalest->first, dropped);
  }
}

void AutomationServer::refuse(Caller& caller, int number, const QString& description) {
  caller.unwanted = qint64(*caller.size) - (caller.in.size() - caller.taken);
  caller.size.reset();
  caller.taken = caller.in.size();
  caller.out += frame(errorAnswer(number, description));
}

void AutomationServer::drop(quint64 id) {
  const auto it = callers_.find(id);
  if (it == callers_.end() || it->second.serving) return;
  Caller caller = std::move(it->second);
  callers_.erase(it);
  // The notifier may be the one whose signal got here.
  for (auto* notifier : {caller.readable.release(), caller.writable.release()}) {
    notifier->setEnabled(false);
    notifier->deleteLater();
  }
  ::close(caller.fd);
  // A program that went away in the middle of a command leaves its step whole.
  if (caller.session->edits.recordLevel > 0) {
    const EditContext::Use gone(caller.session->edits);
    undo_record::endAll();
  }
  if (callers_.empty()) Q_EMIT lastCallerLeft();
}

void AutomationServer::record(Session& session, const QString& member, const Args& args) {
  const EditContext::Use caller(session.edits);
  try {
    root_->fetch(QStringLiteral("UndoRecord"), {})->invoke(member, CallKind::Call, args);
  } catch (const AutomationError&) {
    // The word processor is quitting: there is nothing left to group.
  }
}

QByteArray AutomationServer::answer(Session& session, const QByteArray& request) {
  auto& objects = session.objects;
  const ObjectCodec codec{[&session](const DispatchPtr& d) {
                            const quint64 handle = session.next++;
                            session.objects[handle] = d;
                            return handle;
                          },
                          [&objects](quint64 handle) {
                            const auto it = objects.find(handle);
                            return it == objects.end() ? DispatchPtr() : it->second;
                          }};
  QDataStream in(request);
  quint8 code = 0;
  quint64 handle = 0;
  in >> code >> handle;
  const bool sentAhead = code & kSentAhead;
  const bool promised = code & kPromised;
  const Op op = Op(code & ~(kSentAhead | kPromised));
  quint64 promise = 0;  // the handle the caller named the result by
  if (promised) in >> promise;
  if (op == Op::Release) {
    if (handle != 0) objects.erase(handle);
    return {};
  }
  if (op == Op::Activate) {
    Q_EMIT activateRequested();
    return {};
  }
  if (op == Op::Resume) {
    session.skipping = false;
    return {};
  }
  // Not skipped: a record is never sent again, and the calls a failure held back were sent
  // within it.
  if (op == Op::StartRecord) {
    QString name;
    in >> name;
    record(session, QStringLiteral("StartCustomRecord"), {name});
    return {};
  }
  if (op == Op::EndRecord) {
    record(session, QStringLiteral("EndCustomRecord"), {});
    return {};
  }
  // The caller has yet to hear of a call sent ahead that failed: what it
  // sent after that waits until it has.
  if (session.skipping) return QByteArray(1, char(Status::Skipped));
  QStringList path;
  if (op == Op::InvokeVia || op == Op::GetAll) path = readNames(in);
  QStringList members;  // read by GetAll
  QString member;
  quint8 kind = 0;
  Args args;
  if (op == Op::GetAll) {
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
        (op != Op::Invoke && op != Op::InvokeVia && op != Op::GetAll) ||
        (sentAhead && op == Op::GetAll) ||
        (promised && (!sentAhead || !(promise & kPromisedHandles) || objects.count(promise))))
      raise(err::kInvalidCall, QStringLiteral("调用格式错误。"));
    const auto it = objects.find(handle);
    if (it == objects.end() || !it->second) raise(err::kObjectNotSet);
    const EditContext::Use caller(session.edits);
    const EditStep step;  // one step for undo, as an in-process call is
    // Hold the object: a call may release handles of this connection.
    DispatchPtr target = it->second;
    for (const QString& part : path) target = target->part(part);
    const Variant result = op == Op::GetAll ? Variant(target->getAll(members))
                                            : target->invoke(member, CallKind(kind), args);
    out << quint8(Status::Done);
    if (promised) {
      // A result that is no object leaves the handle unset: calls on it fail.
      if (result.type() == Variant::Type::Object && result.toObject()) {
        objects[promise] = result.toObject();
      }
      writeVariant(out, Variant(), codec);
    } else {
      writeVariant(out, result, codec);
    }
    if (reply.size() > qsizetype(kMaxFrameSize))
      raise(err::kCommandFailed, QStringLiteral("应答太大，无法传递。"));
  } catch (const AutomationError& e) {
    reply = errorAnswer(e.number(), e.description());
    session.skipping = sentAhead;
  } catch (const std::exception& e) {
    reply = errorAnswer(err::kUnspecified,
                        errorDescription(err::kUnspecified) +
                            QStringLiteral("（%1）").arg(QString::fromUtf8(e.what())));
    session.skipping = sentAhead;
  }
  return reply;
}

}  // namespace word::remote
