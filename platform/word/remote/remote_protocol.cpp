#include "platform/word/remote/remote_protocol.h"

#include <poll.h>
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <QStandardPaths>
#include <chrono>

namespace word::remote {
namespace {

// Arrays hold plain values; a deeper nesting is no call of ours and would
// only serve to exhaust the reader's stack.
constexpr int kMaxArrayDepth = 8;

Variant readVariant(QDataStream& in, const ObjectCodec& codec, int depth) {
  quint8 type = 0;
  in >> type;
  switch (static_cast<Variant::Type>(type)) {
    case Variant::Type::Empty:
      return {};
    case Variant::Type::Missing:
      return Variant::missing();
    case Variant::Type::Bool: {
      bool b = false;
      in >> b;
      return b;
    }
    case Variant::Type::Int: {
      qint32 i = 0;
      in >> i;
      return int(i);
    }
    case Variant::Type::Double: {
      double d = 0;
      in >> d;
      return d;
    }
    case Variant::Type::String: {
      QString s;
      in >> s;
      return s;
    }
    case Variant::Type::Object: {
      quint64 handle = 0;
      in >> handle;
      return codec.fromHandle(handle);
    }
    case Variant::Type::Array: {
      if (depth >= kMaxArrayDepth) break;
      quint32 n = 0;
      in >> n;
      VariantArray items;
      for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        items.push_back(readVariant(in, codec, depth + 1));
      }
      return items;
    }
  }
  in.setStatus(QDataStream::ReadCorruptData);
  return {};
}

// More members than any object has.
constexpr quint32 kMaxNames = 256;

}  // namespace

void writeNames(QDataStream& out, const QStringList& names) {
  out << quint32(names.size());
  for (const QString& name : names) out << name;
}

QStringList readNames(QDataStream& in) {
  quint32 n = 0;
  in >> n;
  QStringList names;
  if (n > kMaxNames) {
    in.setStatus(QDataStream::ReadCorruptData);
    return names;
  }
  for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    QString name;
    in >> name;
    names << name;
  }
  return names;
}

void writeVariant(QDataStream& out, const Variant& v, const ObjectCodec& codec) {
  out << quint8(v.type());
  switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Missing:
      break;
    case Variant::Type::Bool:
      out << v.toBool();
      break;
    case Variant::Type::Int:
      out << qint32(v.toInt());
      break;
    case Variant::Type::Double:
      out << v.toDouble();
      break;
    case Variant::Type::String:
      out << v.toString();
      break;
    case Variant::Type::Object:
      out << codec.toHandle(v.toObject());
      break;
    case Variant::Type::Array:
      out << quint32(v.toArray().size());
      for (const Variant& item : v.toArray()) writeVariant(out, item, codec);
      break;
  }
}

Variant readVariant(QDataStream& in, const ObjectCodec& codec) { return readVariant(in, codec, 0); }

QByteArray frame(const QByteArray& payload) {
  QByteArray frame;
  QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
  return frame + payload;
}

bool sendFrames(QLocalSocket& socket, const QByteArray& frames) {
  if (socket.state() != QLocalSocket::ConnectedState) return false;
  if (socket.write(frames) != frames.size()) return false;
  socket.flush();  // the peer is waiting for it: do not leave it in the buffer
  return true;
}

std::optional<QByteArray> takeFrame(QLocalSocket& socket) {
  if (socket.bytesAvailable() < 4) return std::nullopt;
  quint32 size = 0;
  QDataStream(socket.peek(4)) >> size;
  if (size > kMaxFrameSize) {
    socket.abort();  // no peer of ours sends this: do not buffer it
    return std::nullopt;
  }
  if (socket.bytesAvailable() < qint64(4 + size)) return std::nullopt;
  socket.read(4);
  return socket.read(size);
}

namespace {

// Whether the processors are all taken: then a wait spent awake takes one from
// whoever needs it, the peer perhaps. Looked at once every quarter second.
bool machineBusy(int processors) {
  using Clock = std::chrono::steady_clock;
  static thread_local Clock::time_point lookedAt;
  static thread_local bool busy = false;
  const auto now = Clock::now();
  if (now - lookedAt < std::chrono::milliseconds(250)) return busy;
  lookedAt = now;
  double load = 0;
  busy = ::getloadavg(&load, 1) == 1 && load >= processors - 0.5;
  return busy;
}

}  // namespace

bool readableSoon(int fd) {
  static const int processors = [] {
    cpu_set_t set;
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  }();
  if (processors < 2 || machineBusy(processors)) return false;
  constexpr auto kAwake = std::chrono::microseconds(200);
  const auto deadline = std::chrono::steady_clock::now() + kAwake;
  pollfd socket{fd, POLLIN, 0};
  do {
    if (::poll(&socket, 1, 0) > 0) return true;
    ::sched_yield();  // whatever else waits for this processor goes first
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

QString socketName() {
  const QString forced = qEnvironmentVariable("CORVANE_WORDHOST_SOCKET");
  if (!forced.isEmpty()) return forced;
  // The user's runtime folder is readable by that user alone, so no other
  // user can listen in their place or reach their documents; the uid keeps
  // the name apart where a shared fallback folder is used.
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/wordhost-%1").arg(::getuid());
}

}  // namespace word::remote
