#include "platform/word/remote/remote_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/word/base/user_command.h"
#include "platform/word/remote/remote_protocol.h"

namespace word::remote {
namespace {

std::atomic<quint64> sentCalls{0};
std::function<void()> answeredHook;
std::function<void(const QString&)> callHook;

// An object living in the other process, named by its handle there.
class RemoteDispatch : public Dispatch, public std::enable_shared_from_this<RemoteDispatch> {
 public:
  RemoteDispatch(std::shared_ptr<Connection> connection, quint64 handle)
      : connection_(std::move(connection)), handle_(handle) {}
  ~RemoteDispatch() override { connection_->release(handle_); }

  Variant invoke(const QString& member, CallKind kind, const Args& args) override {
    return connection_->invoke(handle_, {}, member, kind, args);
  }
  void post(const QString& member, CallKind kind, const Args& args) override {
    connection_->post(shared_from_this(), handle_, {}, member, kind, args);
  }
  DispatchPtr fetch(const QString& member, const Args& args) override {
    return connection_->fetch(shared_from_this(), handle_, {}, member, args);
  }
  DispatchPtr part(const QString& member) override;
  std::vector<Variant> getAll(const QStringList& members) override {
    return connection_->getAll(handle_, {}, members);
  }
  std::vector<Variant> readTogether(const std::vector<Read>& reads) override {
    return connection_->readTogether(reads);
  }
  std::optional<quint64> changeCount() const override { return connection_->changeCount(); }
  quint64 handle() const { return handle_; }
  const Connection* connection() const { return connection_.get(); }

 private:
  std::shared_ptr<Connection> connection_;
  quint64 handle_;
};

// A part of a remote object (a selection's Font), reached through it at
// each use: fetching it costs no round trip, and nothing is left to release.
class RemotePart : public Dispatch {
 public:
  RemotePart(std::shared_ptr<Connection> connection, DispatchPtr owner, QStringList path)
      : connection_(std::move(connection)), owner_(std::move(owner)), path_(std::move(path)) {}

  Variant invoke(const QString& member, CallKind kind, const Args& args) override {
    return connection_->invoke(root(), path_, member, kind, args);
  }
  void post(const QString& member, CallKind kind, const Args& args) override {
    connection_->post(owner_, root(), path_, member, kind, args);
  }
  DispatchPtr fetch(const QString& member, const Args& args) override {
    return connection_->fetch(owner_, root(), path_, member, args);
  }
  DispatchPtr part(const QString& member) override {
    return std::make_shared<RemotePart>(connection_, owner_, path_ + QStringList{member});
  }
  std::vector<Variant> getAll(const QStringList& members) override {
    return connection_->getAll(root(), path_, members);
  }
  std::vector<Variant> readTogether(const std::vector<Read>& reads) override {
    return connection_->readTogether(reads);
  }
  const Connection* connection() const { return connection_.get(); }
  quint64 root() const { return static_cast<const RemoteDispatch&>(*owner_).handle(); }
  const QStringList& path() const { return path_; }
  // The part as an object of its own, for passing it to a call.
  DispatchPtr resolve() const {
    return connection_
        ->invoke(root(), path_.mid(0, path_.size() - 1), path_.back(), CallKind::Get, {})
        .toObject();
  }

 private:
  std::shared_ptr<Connection> connection_;
  DispatchPtr owner_;  // the RemoteDispatch it is reached from, kept alive
  QStringList path_;
};

DispatchPtr RemoteDispatch::part(const QString& member) {
  return std::make_shared<RemotePart>(connection_, shared_from_this(), QStringList{member});
}

}  // namespace

std::shared_ptr<Connection> Connection::open(const QString& name, int timeoutMs) {
  // The server's socket file: a bare name lies in the temporary folder.
  const QByteArray path =
      QFile::encodeName(name.startsWith(u'/') ? name : QDir::tempPath() + u'/' + name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof(address.sun_path))) return nullptr;
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  // A listening server accepts at once; the wait covers one that is busy.
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return nullptr;
  }
  timeval forever{0, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &forever, sizeof forever);
  // The server's process, whose change page is the one to read.
  ucred server{};
  socklen_t size = sizeof server;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &server, &size) != 0) server.pid = 0;
  return std::shared_ptr<Connection>(new Connection(fd, path, server.pid));
}

Connection::~Connection() {
  if (!keptBack_.isEmpty()) send({});
  ::close(fd_);
}

void Connection::keepBack(const QByteArray& bytes) {
  // Objects let go of since the last call are released with this one.
  for (const quint64 handle : released_) {
    QByteArray release;
    QDataStream(&release, QIODevice::WriteOnly) << quint8(Op::Release) << handle;
    keptBack_ += frame(release);
  }
  released_.clear();
  keptBack_ += bytes;
}

bool Connection::send(const QByteArray& bytes) {
  keepBack(bytes);
  const QByteArray frames = std::exchange(keptBack_, {});
  for (qsizetype sent = 0; sent < frames.size();) {
    const ssize_t n =
        ::send(fd_, frames.constData() + sent, std::size_t(frames.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += n;
  }
  return true;
}

std::optional<QByteArray> Connection::receive() {
  for (;;) {
    const qsizetype ready = in_.size() - taken_;
    if (ready >= 4) {
      const quint32 size = qFromBigEndian<quint32>(in_.constData() + taken_);
      if (size > kMaxFrameSize) return std::nullopt;  // no answer of ours: the connection is over
      if (ready - 4 >= qsizetype(size)) {
        QByteArray frame = in_.mid(taken_ + 4, size);
        taken_ += 4 + size;
        if (taken_ == in_.size()) {
          in_.resize(0);
          taken_ = 0;
        }
        return frame;
      }
    }
    if (taken_ > 0) {
      in_.remove(0, taken_);
      taken_ = 0;
    }
    // One read mostly takes a whole answer, or several.
    constexpr qsizetype kChunk = 64 << 10;
    // An answer waited for may be to a call still kept back.
    if (!keptBack_.isEmpty()) send({});
    if (in_.isEmpty()) readableSoon(fd_);  // the answer mostly comes at once: wait for it awake
    const qsizetype had = in_.size();
    in_.resize(had + kChunk);
    ssize_t n;
    do {
      n = ::recv(fd_, in_.data() + had, std::size_t(kChunk), 0);
    } while (n < 0 && errno == EINTR);
    in_.resize(had + std::max<qsizetype>(n, 0));
    if (n <= 0) return std::nullopt;
  }
}

ObjectCodec Connection::codec(std::vector<DispatchPtr>& fetched) {
  return {[&fetched](const DispatchPtr& d) -> quint64 {
            DispatchPtr object = d;
            // A part passed to a call is fetched first: the call needs its handle.
            if (const auto part = std::dynamic_pointer_cast<RemotePart>(d)) {
              object = fetched.emplace_back(part->resolve());
            }
            const auto remote = std::dynamic_pointer_cast<RemoteDispatch>(object);
            if (!remote) raise(err::kTypeMismatch, QStringLiteral("只能传递本连接的对象。"));
            return remote->handle();
          },
          [self = shared_from_this()](quint64 h) {
            return DispatchPtr(std::make_shared<RemoteDispatch>(self, h));
          }};
}

QByteArray Connection::request(quint8 op, quint64 handle, const QStringList& path,
                               const QString& member, CallKind kind, const Args& args,
                               const ObjectCodec& objects, quint64 promise) {
  if (callHook) callHook(member);
  QByteArray request;
  QDataStream out(&request, QIODevice::WriteOnly);
  out << quint8(op | quint8(path.isEmpty() ? Op::Invoke : Op::InvokeVia)) << handle;
  if (op & kPromised) out << promise;
  if (!path.isEmpty()) writeNames(out, path);
  out << member << quint8(kind) << quint32(args.size());
  for (const Variant& a : args) writeVariant(out, a, objects);
  if (request.size() > qsizetype(kMaxRequestSize))
    raise(err::kBadParameter, QStringLiteral("调用太大，无法传递。"));
  return request;
}

Variant Connection::invoke(quint64 handle, const QStringList& path, const QString& member,
                           CallKind kind, const Args& args) {
  std::vector<DispatchPtr> fetched;  // parts passed to the call, held until it is answered
  const ObjectCodec objects = codec(fetched);
  return roundTrip(request(0, handle, path, member, kind, args, objects), objects);
}

void Connection::post(const DispatchPtr& target, quint64 handle, const QStringList& path,
                      const QString& member, CallKind kind, const Args& args) {
  const ahead::Handler* handler = ahead::Scope::handler();
  if (!handler) {
    invoke(handle, path, member, kind, args);
    return;
  }
  std::vector<DispatchPtr> fetched;
  const ObjectCodec objects = codec(fetched);
  QByteArray call = request(kSentAhead, handle, path, member, kind, args, objects);
  Args held = args;
  for (DispatchPtr& part : fetched) held.emplace_back(std::move(part));
  sendAhead({std::move(call), *handler, target, std::move(held)});
}

DispatchPtr Connection::fetch(const DispatchPtr& target, quint64 handle, const QStringList& path,
                              const QString& member, const Args& args) {
  if (!ahead::Scope::objectsAhead())
    return invoke(handle, path, member, CallKind::Get, args).toObject();
  std::vector<DispatchPtr> fetched;
  const ObjectCodec objects = codec(fetched);
  const quint64 promise = nextPromise_++;
  QByteArray call =
      request(kSentAhead | kPromised, handle, path, member, CallKind::Get, args, objects, promise);
  Args held = args;
  for (DispatchPtr& part : fetched) held.emplace_back(std::move(part));
  sendAhead({std::move(call), ahead::stopAtFailure(), target, std::move(held)});
  return std::make_shared<RemoteDispatch>(shared_from_this(), promise);
}

void Connection::joinCommand() {
  const std::uint64_t command = UserCommand::current();
  if (command == 0 || command == recording_) return;
  recording_ = command;
  QByteArray start;
  QDataStream(&start, QIODevice::WriteOnly)
      << quint8(Op::StartRecord) << quint64(0) << UserCommand::currentName();
  keepBack(frame(start));
  UserCommand::atEnd([connection = weak_from_this()] {
    if (const auto c = connection.lock()) c->endRecord();
  });
}

void Connection::endRecord() {
  const auto close = qScopeGuard([this] {
    recording_ = 0;
    QByteArray end;
    QDataStream(&end, QIODevice::WriteOnly) << quint8(Op::EndRecord) << quint64(0);
    keepBack(frame(end));
    flush();
  });
  // The command's calls sent ahead are answered within its record: a failure among them sends
  // the calls after it again, and they belong to the command too.
  if (!ahead_.empty()) settle();
}

void Connection::sendAhead(Ahead call) {
  joinCommand();
  // Kept back until a call waits or the calls ahead's outermost scope ends, and sent with one
  // write; a long run goes out in parts, so that the server starts on it meanwhile.
  constexpr qsizetype kKeptBackAtMost = 16 << 10;
  keepBack(frame(call.request));
  if (keptBack_.size() >= kKeptBackAtMost && !send({})) {
    // Like a call that waits, it fails at once: after the ones before it.
    lose();
    raise(err::kServerGone);
  }
  ahead_.push_back(std::move(call));
  ahead::outstanding(shared_from_this());
}

void Connection::flush() {
  // A server gone is heard at the next call that waits, which finds it so too.
  if (!keptBack_.isEmpty()) send({});
}

std::vector<Variant> Connection::getAll(quint64 handle, const QStringList& path,
                                        const QStringList& members) {
  std::vector<DispatchPtr> fetched;
  const ObjectCodec objects = codec(fetched);
  QByteArray request;
  QDataStream out(&request, QIODevice::WriteOnly);
  out << quint8(Op::GetAll) << handle;
  writeNames(out, path);
  writeNames(out, members);
  return roundTrip(request, objects).toArray();
}

Variant Connection::roundTrip(const QByteArray& request, const ObjectCodec& objects) {
  return roundTrip(std::vector<QByteArray>{request}, objects).front();
}

std::vector<Variant> Connection::roundTrip(const std::vector<QByteArray>& requests,
                                           const ObjectCodec& objects) {
  joinCommand();
  QByteArray frames;
  for (const QByteArray& request : requests) {
    if (request.size() > qsizetype(kMaxRequestSize))
      raise(err::kBadParameter, QStringLiteral("调用太大，无法传递。"));
    frames += frame(request);
  }
  do {
    if (!send(frames)) {
      lose();
      raise(err::kServerGone);
    }
    sentCalls.fetch_add(1, std::memory_order_relaxed);
  } while (!collectAhead(requests.size()));
  // Every answer is taken before one raises, so that the next call reads its own.
  std::vector<Variant> values;
  std::optional<AutomationError> failure;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const std::optional<QByteArray> reply = receive();
    if (!reply) raise(err::kServerGone);
    QDataStream in(*reply);
    quint8 status = 0;
    in >> status;
    if (Status(status) != Status::Done) {
      qint32 number = 0;
      QString description;
      in >> number >> description;
      if (!failure) failure.emplace(number, description);
      continue;
    }
    values.push_back(readVariant(in, objects));
  }
  if (answeredHook) answeredHook();
  if (failure) throw *failure;
  return values;
}

std::vector<Variant> Connection::readTogether(const std::vector<Read>& reads) {
  std::vector<DispatchPtr> fetched;
  const ObjectCodec objects = codec(fetched);
  std::vector<QByteArray> requests;
  for (const Read& r : reads) {
    if (const auto* remote = dynamic_cast<const RemoteDispatch*>(r.object.get());
        remote && remote->connection() == this) {
      requests.push_back(
          request(0, remote->handle(), {}, r.member, CallKind::Get, r.args, objects));
    } else if (const auto* part = dynamic_cast<const RemotePart*>(r.object.get());
               part && part->connection() == this) {
      requests.push_back(
          request(0, part->root(), part->path(), r.member, CallKind::Get, r.args, objects));
    } else {
      // An object from elsewhere: each is read on its own.
      return readEach(reads);
    }
  }
  return roundTrip(requests, objects);
}

bool Connection::collectAhead(std::size_t waiting) {
  while (!ahead_.empty()) {
    const std::optional<QByteArray> reply = receive();
    if (!reply) {
      lose();
      return true;  // the waiting call finds the server gone too
    }
    Ahead call = std::move(ahead_.front());
    ahead_.pop_front();
    QDataStream in(*reply);
    quint8 status = 0;
    in >> status;
    if (Status(status) == Status::Done) {
      std::vector<DispatchPtr> fetched;
      readVariant(in, codec(fetched));  // an object answered is let go again
      continue;
    }
    qint32 number = 0;
    QString description;
    in >> number >> description;
    std::deque<Ahead> skipped = std::exchange(ahead_, {});
    for (std::size_t i = 0; i < skipped.size() + waiting; ++i) {
      if (!receive()) break;  // gone: what is sent next finds out
    }
    QByteArray resume;
    QDataStream(&resume, QIODevice::WriteOnly) << quint8(Op::Resume) << quint64(0);
    send(frame(resume));
    {
      const ahead::Scope waits(nullptr);  // the handler's own calls wait for their answers
      call.handler(AutomationError(number, description));
    }
    for (Ahead& later : skipped) sendAhead(std::move(later));
    if (waiting > 0) return false;
  }
  return true;
}

void Connection::lose() {
  const ahead::Scope waits(nullptr);
  for (std::deque<Ahead> lost = std::exchange(ahead_, {}); !lost.empty(); lost.pop_front()) {
    lost.front().handler(AutomationError(err::kServerGone, errorDescription(err::kServerGone)));
  }
}

void Connection::settle() { collectAhead(0); }

std::optional<quint64> Connection::changeCount() {
  if (!ahead_.empty()) return std::nullopt;
  // A hung-up server, or bytes no call waits for, make the next call find out what happened.
  pollfd socket{fd_, POLLIN | POLLRDHUP, 0};
  if (::poll(&socket, 1, 0) != 0) return std::nullopt;
  return changes_.count();
}

void Connection::release(quint64 handle) { released_.push_back(handle); }

void Connection::askToActivate() {
  QByteArray request;
  QDataStream(&request, QIODevice::WriteOnly) << quint8(Op::Activate) << quint64(0);
  send(frame(request));
}

Application remoteApplication(const std::shared_ptr<Connection>& connection) {
  return Application(std::make_shared<RemoteDispatch>(connection, 0));
}

quint64 roundTrips() { return sentCalls.load(std::memory_order_relaxed); }

void setAnsweredHook(std::function<void()> hook) { answeredHook = std::move(hook); }

void setCallHook(std::function<void(const QString&)> hook) { callHook = std::move(hook); }

}  // namespace word::remote
