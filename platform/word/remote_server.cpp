/*
 * Turns frames arriving on a local socket into calls on automation objects and sends the results
 * back. Each accepted connection gets its own handle table with the root object at 0. Incoming
 * data drives a loop that takes one frame at a time, decodes and runs it against that table, and
 * writes the reply before taking the next. Objects in a result enter the table as new handles,
 * which later frames can name.
 */
#include "platform/word/remote_server.h"

#include <QLocalSocket>
#include <QPointer>

#include "platform/word/remote_protocol.h"

namespace word::remote {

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

void AutomationServer::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    auto handles = std::make_shared<Handles>();
    handles->objects[0] = root_;
    connections_[socket] = std::move(handles);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      // Drops the map's share of the handles; a call still running holds its own. The socket is
      // emitting this signal, so its deletion has to wait for the event loop.
      connections_.erase(socket);
      socket->deleteLater();
    });
  }
}

void AutomationServer::serve(QLocalSocket* socket) {
  // A call may run a nested event loop in which the caller disconnects and
  // its socket is deleted.
  const QPointer<QLocalSocket> alive(socket);
  // One readyRead can cover several frames, so keep going until no whole frame is left.
  while (alive) {
    const auto request = takeFrame(*socket);
    // Looked up after takeFrame, which can abort the connection and so remove this entry.
    const auto it = connections_.find(socket);
    if (!request || it == connections_.end()) return;
    const std::shared_ptr<Handles> handles = it->second;
    const QByteArray reply = answer(*handles, *request);
    // Release and Activate give no reply: nothing is sent and callAnswered stays silent.
    if (reply.isEmpty()) continue;
    if (alive) sendFrame(*socket, reply);
    Q_EMIT callAnswered();
  }
}

QByteArray AutomationServer::answer(Handles& handles, const QByteArray& request) {
  const ObjectCodec codec{[&handles](const DispatchPtr& d) {
                            // An object returned twice gets two handles, say 1 and 2; releasing 1
                            // leaves 2 valid.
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
    // Handle 0 stays, so the connection can always reach the root.
    if (handle != 0) handles.objects.erase(handle);
    return {};
  }
  if (Op(op) == Op::Activate) {
    Q_EMIT activateRequested();
    return {};
  }
  QString member;
  quint8 kind = 0;
  quint32 count = 0;
  in >> member >> kind >> count;
  Args args;
  // The status check ends the loop early when the count promises more arguments than the frame
  // holds.
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    args.push_back(readVariant(in, codec));
  }
  QByteArray reply;
  QDataStream out(&reply, QIODevice::WriteOnly);
  try {
    if (in.status() != QDataStream::Ok) raise(err::kInvalidCall, QStringLiteral("Malformed call."));
    const auto it = handles.objects.find(handle);
    if (it == handles.objects.end() || !it->second) raise(err::kObjectNotSet);
    // Hold the object: a call may release handles of this connection.
    const DispatchPtr target = it->second;
    const Variant result = target->invoke(member, CallKind(kind), args);
    out << quint8(0);
    writeVariant(out, result, codec);
    // Raised inside the try, so the caller gets an error in place of the oversized reply.
    if (reply.size() > qsizetype(kMaxFrameSize))
      raise(err::kCommandFailed, QStringLiteral("The answer is too large to pass on."));
  } catch (const AutomationError& e) {
    // Part of a success reply may already be written. A fresh stream starts at the beginning,
    // where `out` would go on from its old position.
    reply.clear();
    QDataStream error(&reply, QIODevice::WriteOnly);
    error << quint8(1) << qint32(e.number()) << e.description();
  } catch (const std::exception& e) {
    reply.clear();
    QDataStream error(&reply, QIODevice::WriteOnly);
    error << quint8(1) << qint32(err::kUnspecified) << QString::fromUtf8(e.what());
  }
  return reply;
}

}  // namespace word::remote
