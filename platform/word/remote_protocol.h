#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QLocalSocket>
#include <functional>
#include <optional>

#include "platform/word/dispatch.h"

// The wire format of automation across processes: length-prefixed frames
// over a local socket. Objects travel as handles that the server keeps.
namespace word::remote {

enum class Op : quint8 { Invoke = 1, Release = 2, Activate = 3 };

// How each side turns objects into handles and back.
struct ObjectCodec {
  std::function<quint64(const DispatchPtr&)> toHandle;
  std::function<DispatchPtr(quint64)> fromHandle;
};

void writeVariant(QDataStream& out, const Variant& v, const ObjectCodec& codec);
Variant readVariant(QDataStream& in, const ObjectCodec& codec);

// The largest frame either side accepts: far above any real call, far
// below what would exhaust memory.
constexpr quint32 kMaxFrameSize = 256u << 20;

// Sends one frame; false when the socket is gone.
bool sendFrame(QLocalSocket& socket, const QByteArray& payload);
// Takes one whole frame from what the socket has received, if there is one.
// A frame announced larger than kMaxFrameSize aborts the connection.
std::optional<QByteArray> takeFrame(QLocalSocket& socket);

// The per-user socket, in the user's runtime folder;
// CORVANE_WORDHOST_SOCKET overrides it (tests).
QString socketName();

}  // namespace word::remote
