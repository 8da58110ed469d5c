#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QUuid>

#include "platform/word/application_object.h"
#include "platform/word/constants.h"
#include "platform/word/remote_client.h"
#include "platform/word/remote_protocol.h"
#include "platform/word/remote_server.h"
#include "platform/word/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A word processor serving automation from its own thread, as wordhost
// does from its own process.
class ServedModel {
 public:
  ServedModel() : name_(u"wordhost-test-"_s + QUuid::createUuid().toString(QUuid::Id128)) {
    anchor_.moveToThread(&thread_);  // calls queued to the anchor run in the server's thread
    thread_.start();
    QMetaObject::invokeMethod(
        &anchor_,
        [this] {
          server_ = new remote::AutomationServer(std::make_shared<ApplicationObject>(model_));
          listening_ = server_->listen(name_);
        },
        Qt::BlockingQueuedConnection);
  }
  ~ServedModel() { stop(); }

  void stop() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(
        &anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  const QString& name() const { return name_; }
  bool listening() const { return listening_; }
  const std::shared_ptr<model::Application>& model() const { return model_; }

 private:
  std::shared_ptr<model::Application> model_ = std::make_shared<model::Application>();
  QString name_;
  QThread thread_;
  QObject anchor_;
  remote::AutomationServer* server_ = nullptr;
  bool listening_ = false;
};

void typeSample(const Application& app) {
  const Document doc = app.documents().add();
  const Selection sel = app.selection();
  sel.typeText(u"2H"_s);
  sel.font().setSubscript(true);
  sel.typeText(u"2"_s);
  sel.font().setSubscript(false);
  sel.typeText(u"＋O"_s);
  sel.font().setSuperscript(true);
  sel.insertSymbol(-4051, u"Symbol"_s, true);
  sel.font().setSuperscript(false);
  sel.fields().add(sel.range(), u"AUTONUM"_s);
  sel.typeText(u"．"_s);
}

TEST(RemoteTest, CallsOverTheSocketActAsInProcess) {
  ServedModel served;
  ASSERT_TRUE(served.listening());
  const auto connection = remote::Connection::open(served.name(), 2000);
  ASSERT_TRUE(connection);
  const Application remote = remote::remoteApplication(connection);
  typeSample(remote);

  WordFixture local;
  typeSample(local.app);
  EXPECT_EQ(dump(*served.model()->activeDocument()), dump(*local.model->activeDocument()));

  // Objects passed back as arguments, and values that come as arrays.
  const Shapes shapes = remote.activeDocument().shapes();
  shapes.addShape(1, 0, 0, 10, 10).setName(u"a"_s);
  shapes.addShape(1, 20, 0, 10, 10).setName(u"b"_s);
  EXPECT_EQ(shapes.range({u"a"_s, u"b"_s}).group().groupItems().count(), 2);
}

TEST(RemoteTest, ErrorsComeBackWithTheirNumbers) {
  ServedModel served;
  const Application remote =
      remote::remoteApplication(remote::Connection::open(served.name(), 2000));
  try {
    remote.activeDocument();
    FAIL() << "no document is open";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kNoDocument);
    EXPECT_EQ(e.description(), errorDescription(err::kNoDocument));
  }
  try {
    remote.get(u"NoSuchMember"_s);
    FAIL();
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kNotSupported);
  }
}

TEST(RemoteTest, ALostConnectionRaises462) {
  auto served = std::make_unique<ServedModel>();
  const Application remote =
      remote::remoteApplication(remote::Connection::open(served->name(), 2000));
  const Documents documents = remote.documents();
  EXPECT_EQ(documents.count(), 0);
  served.reset();  // the word processor goes away
  try {
    documents.count();
    FAIL() << "the server is gone";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kServerGone);
    // The text callers tell a lost word processor by.
    EXPECT_EQ(e.description(), u"远程服务器不存在或不能使用。"_s);
  }
  EXPECT_FALSE(remote::Connection::open(u"wordhost-test-nobody"_s, 200));
}

// A caller that speaks the wire format directly, to send what a well-behaved
// client never would.
class RawCaller {
 public:
  explicit RawCaller(const QString& name) {
    socket_.connectToServer(name);
    connected_ = socket_.waitForConnected(2000);
  }
  bool connected() const { return connected_; }

  // Sends one frame; the answer's status and, for objects, the handle.
  std::optional<std::pair<quint8, quint64>> send(const QByteArray& frame) {
    socket_.write(frame);
    socket_.flush();
    std::optional<QByteArray> reply;
    while (!(reply = remote::takeFrame(socket_))) {
      if (!socket_.waitForReadyRead(5000)) return std::nullopt;
    }
    QDataStream in(*reply);
    quint8 status = 0;
    quint8 type = 0;
    quint64 handle = 0;
    in >> status >> type >> handle;
    return std::pair{status, handle};
  }

  // Invoke(handle, member, kind) with `args` already encoded.
  std::optional<std::pair<quint8, quint64>> call(quint64 handle, const QString& member,
                                                 CallKind kind, quint32 count = 0,
                                                 const QByteArray& args = {}) {
    QByteArray payload;
    QDataStream(&payload, QIODevice::WriteOnly)
        << quint8(1) << handle << member << quint8(kind) << count;
    payload += args;
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
    return send(frame + payload);
  }

  QLocalSocket& socket() { return socket_; }

 private:
  QLocalSocket socket_;
  bool connected_ = false;
};

bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QThread::msleep(10);
  }
  return true;
}

// Objects a caller holds are let go when it goes, released or not.
TEST(RemoteTest, ACallerThatEndsWithoutReleasingKeepsNothingAlive) {
  ServedModel served;
  std::weak_ptr<model::Document> closed;
  {
    RawCaller caller(served.name());
    ASSERT_TRUE(caller.connected());
    const auto documents = caller.call(0, u"Documents"_s, CallKind::Get);
    ASSERT_TRUE(documents && documents->first == 0);
    const auto added = caller.call(documents->second, u"Add"_s, CallKind::Call);
    ASSERT_TRUE(added && added->first == 0);
    closed = served.model()->documents().at(0);  // the server waits for the next call
    QByteArray dontSave;
    QDataStream(&dontSave, QIODevice::WriteOnly)
        << quint8(Variant::Type::Int) << qint32(wdDoNotSaveChanges);
    ASSERT_EQ(caller.call(added->second, u"Close"_s, CallKind::Call, 1, dontSave)->first, 0);
    EXPECT_FALSE(closed.expired());  // the caller still holds it
  }
  EXPECT_TRUE(waitFor([&] { return closed.expired(); }));
}

// Calls no client of ours would send: the server answers them with an error
// or drops that connection, and goes on serving everyone else.
TEST(RemoteTest, MalformedCallsNeverBringTheServerDown) {
  ServedModel served;
  {
    // Arrays nested a million deep.
    QByteArray deep;
    deep.reserve(5'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
      deep.append(char(Variant::Type::Array));
      deep.append("\0\0\0\1", 4);  // one item
    }
    deep.append(char(Variant::Type::Empty));
    RawCaller caller(served.name());
    const auto answer = caller.call(0, u"Caption"_s, CallKind::Put, 1, deep);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, 1);  // an error
  }
  {
    // A frame that announces 3 GB.
    RawCaller caller(served.name());
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(3'000'000'000u);
    EXPECT_FALSE(caller.send(frame + QByteArray(1024, 'x')));
    EXPECT_EQ(caller.socket().state(), QLocalSocket::UnconnectedState);
  }
  {
    // An unknown handle, and a call cut short.
    RawCaller caller(served.name());
    EXPECT_EQ(caller.call(4711, u"Count"_s, CallKind::Get)->first, 1);
    EXPECT_EQ(caller.call(0, u"Caption"_s, CallKind::Put, 3)->first, 1);
  }
  const Application remote =
      remote::remoteApplication(remote::Connection::open(served.name(), 2000));
  EXPECT_EQ(remote.documents().count(), 0);
}

// The socket sits where only its user can reach it.
TEST(RemoteTest, TheSocketIsTheUsersAlone) {
  const QByteArray forced = qgetenv("CORVANE_WORDHOST_SOCKET");
  qunsetenv("CORVANE_WORDHOST_SOCKET");
  const QString name = remote::socketName();
  if (!forced.isEmpty()) qputenv("CORVANE_WORDHOST_SOCKET", forced);
  const QFileInfo folder(QFileInfo(name).path());
  ASSERT_TRUE(QFileInfo(name).isAbsolute()) << name.toStdString();
  ASSERT_TRUE(folder.isDir()) << name.toStdString();
  EXPECT_EQ(folder.ownerId(), ::getuid());
  constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(folder.permissions() & kOthers, QFile::Permissions());
}

}  // namespace
}  // namespace word
