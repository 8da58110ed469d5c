#include "platform/word/remote/remote_client.h"

#include <atomic>

#include "platform/word/remote/remote_protocol.h"

namespace word::remote {
namespace {

std::atomic<quint64> sentCalls{0};

// An object living in the other process, named by its handle there.
class RemoteDispatch : public Dispatch {
 public:
  RemoteDispatch(std::shared_ptr<Connection> connection, quint64 handle)
      : connection_(std::move(connection)), handle_(handle) {}
  ~RemoteDispatch() override { connection_->release(handle_); }

  Variant invoke(const QString& member, CallKind kind, const Args& args) override {
    return connection_->invoke(handle_, member, kind, args);
  }
  quint64 handle() const { return handle_; }

 private:
  std::shared_ptr<Connection> connection_;
  quint64 handle_;
};

}  // namespace

std::shared_ptr<Connection> Connection::open(const QString& name, int timeoutMs) {
  auto c = std::shared_ptr<Connection>(new Connection);
  c->socket_.connectToServer(name);
  if (!c->socket_.waitForConnected(timeoutMs)) return nullptr;
  return c;
}

Variant Connection::invoke(quint64 handle, const QString& member, CallKind kind, const Args& args) {
  const ObjectCodec codec{[](const DispatchPtr& d) -> quint64 {
                            const auto remote = std::dynamic_pointer_cast<RemoteDispatch>(d);
                            if (!remote)
                              raise(
                                  err::kTypeMismatch,
                                  QStringLiteral("Only objects of this connection can be passed."));
                            return remote->handle();
                          },
                          [self = shared_from_this()](quint64 h) {
                            return DispatchPtr(std::make_shared<RemoteDispatch>(self, h));
                          }};
  QByteArray request;
  QDataStream out(&request, QIODevice::WriteOnly);
  out << quint8(Op::Invoke) << handle << member << quint8(kind) << quint32(args.size());
  for (const Variant& a : args) writeVariant(out, a, codec);
  if (request.size() > qsizetype(kMaxRequestSize))
    raise(err::kBadParameter, QStringLiteral("The call is too large to pass on."));
  if (!sendFrame(socket_, request)) raise(err::kServerGone);
  sentCalls.fetch_add(1, std::memory_order_relaxed);
  std::optional<QByteArray> reply;
  while (!(reply = takeFrame(socket_))) {
    if (!socket_.waitForReadyRead(-1)) raise(err::kServerGone);
  }
  QDataStream in(*reply);
  quint8 status = 0;
  in >> status;
  if (status != 0) {
    qint32 number = 0;
    QString description;
    in >> number >> description;
    raise(number, description);
  }
  return readVariant(in, codec);
}

void Connection::release(quint64 handle) {
  QByteArray request;
  QDataStream(&request, QIODevice::WriteOnly) << quint8(Op::Release) << handle;
  sendFrame(socket_, request);  // a gone server has nothing left to release
}

void Connection::askToActivate() {
  QByteArray request;
  QDataStream(&request, QIODevice::WriteOnly) << quint8(Op::Activate) << quint64(0);
  sendFrame(socket_, request);
  socket_.flush();
  socket_.waitForBytesWritten(1000);
}

Application remoteApplication(const std::shared_ptr<Connection>& connection) {
  return Application(std::make_shared<RemoteDispatch>(connection, 0));
}

quint64 roundTrips() { return sentCalls.load(std::memory_order_relaxed); }

}  // namespace word::remote
