// Sends the input to a freshly served word processor as a client's stream of
// requests: frames, each a big-endian 32-bit length and that many bytes (the
// last one takes what is left). The server decodes and runs each request
// against its application object; it must answer every request the protocol
// says it answers, a last malformed one included.
#include <QCoreApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/qt_app.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/remote/remote_protocol.h"
#include "platform/word/remote/remote_server.h"

namespace {

using word::remote::Op;

QTemporaryDir* folder = nullptr;

// The frames of the input.
std::vector<QByteArray> framesOf(const uint8_t* data, size_t size) {
  std::vector<QByteArray> frames;
  size_t at = 0;
  while (at < size) {
    size_t length = size - at;
    if (length >= 4) {
      length = std::min(length - 4, size_t(data[at]) << 24 | size_t(data[at + 1]) << 16 |
                                        size_t(data[at + 2]) << 8 | data[at + 3]);
      at += 4;
    }
    frames.emplace_back(reinterpret_cast<const char*>(data + at), qsizetype(length));
    at += length;
  }
  return frames;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "The server %s.\n", what);
  std::abort();
}

// Waiting for an answer to a request the server leaves unanswered would wait for good; an
// empty one is malformed, and answered.
bool answered(const QByteArray& request) {
  return request.isEmpty() || word::remote::isAnswered(quint8(request[0]));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQtApp();
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString name = folder->filePath(QStringLiteral("socket"));
  word::remote::AutomationServer server(
      std::make_shared<word::ApplicationObject>(std::make_shared<word::model::Application>()));
  if (!server.listen(name)) fail("cannot listen");
  QLocalSocket client;
  client.connectToServer(name);
  if (!client.waitForConnected(1000)) fail("cannot connect");

  std::vector<QByteArray> requests = framesOf(data, size);
  requests.emplace_back(1, char(Op::Invoke));  // names no object: answered with an error
  int expected = 0;
  for (const QByteArray& request : requests) {
    if (!word::remote::sendFrame(client, request)) fail("closed the connection while called");
    if (answered(request)) ++expected;
  }
  while (expected > 0 && client.state() == QLocalSocket::ConnectedState) {
    if (word::remote::takeFrame(client)) {
      --expected;
    } else {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  if (expected > 0) fail("closed the connection before answering");
  return 0;
}
