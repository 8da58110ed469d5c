#include "platform/word/remote_server.h"

#include <QLocalSocket>

#include "platform/word/remote_protocol.h"

namespace word::remote {

AutomationServer::AutomationServer(DispatchPtr root, QObject* parent) : QObject(parent) {
  handles_[0] = std::move(root);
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
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void AutomationServer::serve(QLocalSocket* socket) {
  while (const auto request = takeFrame(*socket)) {
    const QByteArray reply = answer(*request);
    if (reply.isEmpty()) continue;
    sendFrame(*socket, reply);
    Q_EMIT callAnswered();
  }
}

QByteArray AutomationServer::answer(const QByteArray& request) {
  const ObjectCodec codec{[this](const DispatchPtr& d) {
                            const quint64 handle = nextHandle_++;
                            handles_[handle] = d;
                            return handle;
                          },
                          [this](quint64 handle) {
                            const auto it = handles_.find(handle);
                            return it == handles_.end() ? DispatchPtr() : it->second;
                          }};
  QDataStream in(request);
  quint8 op = 0;
  quint64 handle = 0;
  in >> op >> handle;
  if (Op(op) == Op::Release) {
    if (handle != 0) handles_.erase(handle);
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
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    args.push_back(readVariant(in, codec));
  }
  QByteArray reply;
  QDataStream out(&reply, QIODevice::WriteOnly);
  try {
    if (in.status() != QDataStream::Ok) raise(err::kInvalidCall, QStringLiteral("Malformed call."));
    const auto it = handles_.find(handle);
    if (it == handles_.end() || !it->second) raise(err::kObjectNotSet);
    const Variant result = it->second->invoke(member, CallKind(kind), args);
    out << quint8(0);
    writeVariant(out, result, codec);
  } catch (const AutomationError& e) {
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
