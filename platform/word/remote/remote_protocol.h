#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QLocalSocket>
#include <functional>
#include <optional>

#include "platform/word/base/dispatch.h"

// The wire format of automation across processes: length-prefixed frames
// over a local socket. Objects travel as handles that the server keeps.
namespace word::remote {

// InvokeVia calls a member of an object reached from a handle through a path
// of members without arguments (a selection's Font), fetched on the way;
// GetAll reads several members of such an object, answered as one array.
// StartRecord (with a name) and EndRecord open and close the caller's custom
// undo record, as Application.UndoRecord's StartCustomRecord and
// EndCustomRecord do; like Release, they are not answered, so that grouping
// a command's calls costs it no round trip.
enum class Op : quint8 {
  Invoke = 1,
  Release = 2,
  Activate = 3,
  InvokeVia = 4,
  GetAll = 5,
  Resume = 6,
  StartRecord = 7,
  EndRecord = 8
};
// Set on an Invoke or InvokeVia sent ahead, whose caller does not wait for
// its answer (calls_ahead.h). When one fails, the server runs no call after
// it, answering each with kSkipped, until the caller sends Resume.
constexpr quint8 kSentAhead = 0x80;
// Set, with kSentAhead, on a call whose result is an object the caller
// names itself: the handle after the call's own, one of kPromisedHandles,
// stands for that object in the calls that follow.
constexpr quint8 kPromised = 0x40;
constexpr quint64 kPromisedHandles = quint64(1) << 63;
// Whether the server answers a request of `code` (its first byte, flag bits included): every
// request but a release, an activation, a resume and the two ends of a record.
constexpr bool isAnswered(quint8 code) {
  const Op op = Op(code & ~(kSentAhead | kPromised));
  return op != Op::Release && op != Op::Activate && op != Op::Resume && op != Op::StartRecord &&
         op != Op::EndRecord;
}
// What an answer starts with.
enum class Status : quint8 { Done = 0, Failed = 1, Skipped = 2 };

// How each side turns objects into handles and back.
struct ObjectCodec {
  std::function<quint64(const DispatchPtr&)> toHandle;
  std::function<DispatchPtr(quint64)> fromHandle;
};

void writeVariant(QDataStream& out, const Variant& v, const ObjectCodec& codec);
Variant readVariant(QDataStream& in, const ObjectCodec& codec);

// Member names (a path, the members read together), one after the other
// as they arrive: a count no call of ours sends marks the stream corrupt
// before anything is set aside for it.
void writeNames(QDataStream& out, const QStringList& names);
QStringList readNames(QDataStream& in);

// The largest answer a client accepts: far above any real answer (a whole
// document's text), far below what would exhaust memory.
constexpr quint32 kMaxFrameSize = 256u << 20;
// The largest call the server accepts. Calls carry a run of text, a field
// code or the path of a file, never a file itself: 4 million characters of
// text is far above any real call, and typing them all still answers
// within a fraction of a second, so the callers waiting behind it do too.
constexpr quint32 kMaxRequestSize = 8u << 20;

// One frame: the payload after its length.
QByteArray frame(const QByteArray& payload);
// Sends frames (one or several, as frame() makes them) at once; false when
// the socket is gone.
bool sendFrames(QLocalSocket& socket, const QByteArray& frames);
// Sends one frame; false when the socket is gone.
inline bool sendFrame(QLocalSocket& socket, const QByteArray& payload) {
  return sendFrames(socket, frame(payload));
}
// Takes one whole frame from what the socket has received, if there is one.
// A frame announced larger than kMaxFrameSize aborts the connection.
std::optional<QByteArray> takeFrame(QLocalSocket& socket);

// Waits awake, for at most a fifth of a millisecond, for `fd` to have
// something to read (or to be hung up), and says whether it has. The other
// side mostly answers within microseconds; sleeping until then costs two
// wake-ups of tens of microseconds each on a virtual machine. With a single
// processor the other side cannot run meanwhile, nor when every processor is
// taken (the load average): then it does not wait awake.
bool readableSoon(int fd);

// The per-user socket, in the user's runtime folder;
// CORVANE_WORDHOST_SOCKET overrides it (tests).
QString socketName();

}  // namespace word::remote
