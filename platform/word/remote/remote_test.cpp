#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtEndian>

#include "platform/word/api/test_fixture.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/user_command.h"
#include "platform/word/remote/change_page.h"
#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_protocol.h"
#include "platform/word/remote/remote_server.h"
#include "platform/word/remote/served_model.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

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

// Parts and properties read together act as the objects and reads they
// stand for: a part passed to a call is fetched first, its errors come at
// its use, and a read together gives each value or the first error.
TEST(RemoteTest, PartsAndReadsTogetherActAsTheCallsTheySave) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  const Selection sel = remote.selection();
  sel.typeText(u"H"_s);
  sel.font().setSubscript(true);
  sel.paragraphFormat().setAlignment(1);
  sel.typeText(u"2"_s);
  EXPECT_EQ(dump(*served.model()->activeDocument()), u"¶{align=1} \"H\" {sub}\"2\""_s);

  const Range content(remote.activeDocument().part(u"Content"_s));
  sel.fields().add(content, u"AUTONUM"_s);  // a part passed to a call
  EXPECT_EQ(remote.activeDocument().fields().count(), 1);

  try {
    Object(sel.part(u"NoSuchPart"_s)).get(u"Name"_s);
    FAIL() << "the part does not exist";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kNotSupported);
  }

  const std::vector<Variant> format = sel.font().getAll({u"Size"_s, u"Subscript"_s, u"Name"_s});
  ASSERT_EQ(format.size(), 3u);
  EXPECT_EQ(format[0].toDouble(), 10.5);
  EXPECT_EQ(format[1].toInt(), vbTrue);
  EXPECT_EQ(format[2].toString(), sel.font().name());
  try {
    sel.font().getAll({u"Size"_s, u"NoSuchMember"_s});
    FAIL() << "one of the members does not exist";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kNotSupported);
  }
}

TEST(RemoteTest, ErrorsComeBackWithTheirNumbers) {
  ServedModel served;
  const Application remote = served.connect();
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

// Every call waits on one answer, an error too; letting an object go
// waits on none. A part of an object (a selection's Font) is reached
// through its owner where it is used, so it costs no call of its own, and
// several properties read together are one call.
TEST(RemoteTest, EachCallIsOneRoundTrip) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  const Selection sel = remote.selection();
  const struct {
    const char* name;
    std::function<void()> call;
    quint64 trips;
  } cases[] = {
      {"a property read", [&] { sel.start(); }, 1},
      {"a text typed", [&] { sel.typeText(u"H"_s); }, 1},
      {"an object fetched, set and let go", [&] { Range(sel.range()).setText(u"H"_s); }, 2},
      {"a part set", [&] { sel.font().setBold(true); }, 1},
      {"a part of a part read", [&] { sel.paragraphFormat().tabStops().count(); }, 1},
      {"a format read together",
       [&] {
         sel.font().getAll({u"Size"_s, u"Bold"_s, u"Name"_s});
       },
       1},
      {"a call answered with an error",
       [&] {
         try {
           remote.get(u"NoSuchMember"_s);
         } catch (const AutomationError&) {
         }
       },
       1},
  };
  for (const auto& c : cases) {
    const quint64 before = remote::roundTrips();
    c.call();
    EXPECT_EQ(remote::roundTrips() - before, c.trips) << c.name;
  }
}

// A user's command is one step in the word processor across processes: its first call opens
// a custom record there and its end closes it, both carried with its calls, so the command
// costs no round trip more than its calls. Calls sent ahead are answered within the record.
TEST(RemoteTest, AUserCommandIsOneStepAndCostsNoRoundTripOfItsOwn) {
  ServedModel served;
  const Application remote = served.connect();
  const Document doc = remote.documents().add();
  const Selection sel = remote.selection();
  sel.typeText(u"before "_s);
  const QString before = dump(*served.model()->activeDocument());
  quint64 trips = 0;
  {
    const UserCommand command(u"化学式"_s);
    const quint64 start = remote::roundTrips();
    sel.typeText(u"H"_s);
    sel.font().setSubscript(true);
    sel.typeText(u"2"_s);
    sel.font().setSubscript(false);
    {
      const ahead::Scope goAhead(&ahead::stopAtFailure());
      sel.typeText(u"O"_s);  // sent ahead, answered when the command ends
    }
    trips = remote::roundTrips() - start;
    EXPECT_TRUE(remote.undoRecord().isRecordingCustomRecord());
    EXPECT_EQ(remote.undoRecord().customRecordName(), u"化学式"_s);
  }
  EXPECT_EQ(trips, 4u);
  EXPECT_FALSE(remote.undoRecord().isRecordingCustomRecord());
  EXPECT_EQ(dump(*served.model()->activeDocument()), u"\"before H\" {sub}\"2\" \"O\""_s);
  EXPECT_TRUE(doc.undo());
  EXPECT_EQ(dump(*served.model()->activeDocument()), before);
}

// Calls across the socket type as the window's keys do: TypeText calls one after another are one
// step, which one Undo takes back whole and one Redo brings back; a command's TypeText, carried
// in its custom record, is a step of its own.
TEST(RemoteTest, TypeTextCallsInARowAreOneStep) {
  ServedModel served;
  const Application remote = served.connect();
  const Document doc = remote.documents().add();
  const Selection sel = remote.selection();
  for (const QString& key : {u"氢"_s, u"气"_s, u"H"_s, u"2"_s}) sel.typeText(key);
  {
    const UserCommand command;
    sel.typeText(u"。"_s);
  }
  const auto dumped = [&] { return dump(*served.model()->activeDocument()); };
  EXPECT_TRUE(doc.undo());
  EXPECT_EQ(dumped(), u"\"氢气H2\""_s);
  EXPECT_TRUE(doc.undo());
  EXPECT_EQ(dumped(), u""_s);
  EXPECT_TRUE(doc.redo());
  EXPECT_EQ(dumped(), u"\"氢气H2\""_s);
}

// A program that goes away in the middle of a command leaves its step closed: a command that
// took away what it put in leaves the history as it was, and the next undo undoes the typing
// before it.
TEST(RemoteTest, ARecordLeftOpenByAProgramThatWentAwayIsClosed) {
  ServedModel served;
  const Application user = served.connect();
  const Document doc = user.documents().add();
  user.selection().typeText(u"typed"_s);
  {
    const UserCommand command;
    const auto connection = remote::Connection::open(served.name(), 2000);
    const Application gone = remote::remoteApplication(connection);
    const Shapes shapes = gone.activeDocument().shapes();
    shapes.addShape(1, 5, 5, 10, 10).remove();
  }                      // the connection ends before the command does
  QThread::msleep(300);  // the server hears of it at once, while this caller is quiet
  EXPECT_TRUE(doc.undo());
  EXPECT_EQ(dump(*served.model()->activeDocument()), u""_s);
}

// Calls whose result nobody reads go ahead where a handler is in scope, and
// end as they would have had each waited: a failure reaches its handler
// before the next call that waits returns, and the calls sent after the
// failed one run after the handler, so what the handler types comes before
// them. A run of calls sent ahead costs no round trip of its own.
TEST(RemoteTest, CallsSentAheadEndAsTheyWouldHaveHadTheyWaited) {
  const auto write = [](const Application& app, int* failedAtRead) {
    app.documents().add();
    const Selection sel = app.selection();
    std::vector<int> failures;
    const ahead::Handler handler = [&](const AutomationError& e) {
      failures.push_back(e.number());
      sel.typeText(u"!"_s);
    };
    // Each call a step of its own, as the engine makes them.
    const auto step = [&](const std::function<void()>& call) {
      const ahead::Scope scope(&handler);
      try {
        call();
      } catch (const AutomationError& e) {
        handler(e);
      }
    };
    step([&] { sel.typeText(u"H"_s); });
    step([&] { sel.font().setSubscript(true); });
    step([&] { sel.dispatch()->post(u"NoSuchMember"_s, CallKind::Put, {1}); });
    step([&] { sel.typeText(u"2"_s); });
    step([&] { sel.font().setSubscript(false); });
    step([&] { sel.dispatch()->post(u"NoSuchMember"_s, CallKind::Call, {}); });
    step([&] { sel.typeText(u"O"_s); });
    *failedAtRead = int(failures.size());
    EXPECT_EQ(sel.start(), 5);
    EXPECT_EQ(failures, (std::vector<int>{err::kNotSupported, err::kNotSupported}));
  };
  ServedModel served;
  int remoteFailuresBeforeTheRead = -1;
  write(served.connect(), &remoteFailuresBeforeTheRead);
  EXPECT_EQ(remoteFailuresBeforeTheRead, 0) << "nothing waited for the calls sent ahead";
  WordFixture local;
  int localFailures = -1;
  write(local.app, &localFailures);
  EXPECT_EQ(dump(*served.model()->activeDocument()), dump(*local.model->activeDocument()));
  EXPECT_EQ(dump(*local.model->activeDocument()), u"\"H\" {sub}\"!2\" \"!O\""_s);

  const Application remote = served.connect();
  const Selection sel = remote.selection();
  const ahead::Handler none = [](const AutomationError& e) { ADD_FAILURE() << e.number(); };
  const quint64 before = remote::roundTrips();
  {
    const ahead::Scope scope(&none);
    for (int i = 0; i < 10; ++i) {
      sel.font().setBold(i % 2 == 0);
      sel.typeText(u"x"_s);
    }
    EXPECT_EQ(sel.start(), 15);
  }
  EXPECT_EQ(remote::roundTrips() - before, 1u);
}

// In a run that stops at its first failure, the objects it fetches to call
// on go ahead with the calls: a run over shapes found by name costs one round
// trip, its last read. A fetch that fails stops the run there: nothing sent
// after it runs, and its error comes at the next call that waits.
TEST(RemoteTest, ObjectsFetchedAheadStopTheRunAtAFailure) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  const Shapes shapes = remote.activeDocument().shapes();
  shapes.addShape(1, 0, 0, 10, 10).setName(u"a"_s);
  shapes.addShape(1, 20, 0, 10, 10).setName(u"b"_s);
  const quint64 before = remote::roundTrips();
  {
    const ahead::Scope scope(&ahead::stopAtFailure());
    shapes.item(u"a"_s).setLeft(5);
    shapes.item(u"b"_s).setTop(7);
    shapes.item(u"a"_s).setName(u"c"_s);
    EXPECT_EQ(shapes.item(u"c"_s).left(), 5);
  }
  EXPECT_EQ(remote::roundTrips() - before, 1u);
  EXPECT_EQ(shapes.item(u"b"_s).top(), 7);

  int raised = 0;
  try {
    const ahead::Scope scope(&ahead::stopAtFailure());
    shapes.item(u"b"_s).setLeft(40);
    shapes.item(u"missing"_s).setLeft(1);
    shapes.item(u"b"_s).setTop(70);
    shapes.item(u"c"_s).setName(u"d"_s);
    ahead::settle();
  } catch (const AutomationError& e) {
    raised = e.number();
  }
  EXPECT_EQ(raised, err::kNoSuchMember);
  EXPECT_EQ(shapes.item(u"b"_s).left(), 40) << "what came before the failure ran";
  EXPECT_EQ(shapes.item(u"b"_s).top(), 7) << "nothing after it did";
  EXPECT_EQ(shapes.item(u"c"_s).left(), 5);
}

// Reads of several objects (shapes, the selection, a part of it) made together cost one round
// trip and give what each read alone gives; a read that fails raises its error once every
// answer is in, so the next call reads its own; an object from elsewhere among them is read on
// its own; and a read together behind calls sent ahead that failed is sent again after the
// failure's handler, as a single read is.
TEST(RemoteTest, ReadsOfSeveralObjectsTogetherActAsEachReadAlone) {
  const auto readsOf = [](const Application& app) {
    const Document doc = app.activeDocument();
    const Shapes shapes = doc.shapes();
    shapes.addShape(1, 0, 0, 10, 12).setName(u"a"_s);
    shapes.addShape(1, 20, 0, 30, 12).setName(u"b"_s);
    const Selection sel = app.selection();
    sel.typeText(u"one two"_s);
    return std::vector<Read>{{shapes.item(u"a"_s).dispatch(), u"Width"_s},
                             {shapes.item(u"b"_s).dispatch(), u"Left"_s},
                             {sel.dispatch(), u"Information"_s, {wdFirstCharacterColumnNumber}},
                             {sel.font().dispatch(), u"Size"_s},
                             {doc.shapes().dispatch(), u"Count"_s}};
  };
  const auto numbers = [](const std::vector<Variant>& values) {
    std::vector<double> n;
    for (const Variant& v : values) n.push_back(v.toDouble());
    return n;
  };
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  const std::vector<Read> reads = readsOf(remote);
  WordFixture local;
  const std::vector<Read> localReads = readsOf(local.app);
  const std::vector<double> expected{10, 20, 8, 10.5, 2};
  EXPECT_EQ(numbers(readEach(localReads)), expected);

  quint64 before = remote::roundTrips();
  EXPECT_EQ(numbers(readTogether(reads)), expected);
  EXPECT_EQ(remote::roundTrips() - before, 1u);

  const Read failing{reads[0].object, u"NoSuchMember"_s};
  EXPECT_EQ(errorOf([&] { readTogether({reads[0], failing, reads[1]}); }), err::kNotSupported);
  EXPECT_EQ(Shape(reads[1].object).left(), 20) << "the next call reads its own answer";

  EXPECT_EQ(numbers(readTogether({reads[0], localReads[1], reads[2]})),
            (std::vector<double>{10, 20, 8}));

  std::vector<int> failures;
  const ahead::Handler handler = [&](const AutomationError& e) { failures.push_back(e.number()); };
  {
    const ahead::Scope scope(&handler);
    reads[0].object->post(u"NoSuchMember"_s, CallKind::Put, {1});
    Shape(reads[0].object).setWidth(15);
    before = remote::roundTrips();
    EXPECT_EQ(numbers(readTogether({reads[0], reads[1]})), (std::vector<double>{15, 20}));
  }
  EXPECT_EQ(failures, std::vector<int>{err::kNotSupported});
  EXPECT_EQ(remote::roundTrips() - before, 2u) << "sent once more after the handler";
}

// A listener that takes one caller's connection and answers nothing: what the caller sends, and
// when, is read off the accepted socket.
struct SilentServer {
  SilentServer() {
    const QString name = u"wordhost-test-"_s + QUuid::createUuid().toString(QUuid::Id128);
    listening = server.listen(name);
    connection = remote::Connection::open(name, 2000);
    if (connection && server.waitForNewConnection(2000)) {
      accepted.reset(server.nextPendingConnection());
    }
  }

  QLocalServer server;
  bool listening = false;
  std::shared_ptr<remote::Connection> connection;
  std::unique_ptr<QLocalSocket> accepted;
};

// Calls sent ahead to a word processor that goes away before answering
// them: each hears so, in the order they were sent, and so do the calls
// after them.
TEST(RemoteTest, CallsSentAheadHearOfALostWordProcessorInOrder) {
  SilentServer silent;
  ASSERT_TRUE(silent.listening);
  ASSERT_TRUE(silent.connection);
  ASSERT_TRUE(silent.accepted);
  const std::unique_ptr<QLocalSocket>& accepted = silent.accepted;
  const Application app = remote::remoteApplication(silent.connection);
  QStringList heard;
  const ahead::Handler first = [&](const AutomationError& e) {
    heard << u"first %1"_s.arg(e.number());
  };
  const ahead::Handler second = [&](const AutomationError& e) {
    heard << u"second %1"_s.arg(e.number());
  };
  {
    const ahead::Scope scope(&first);
    app.setCaption(u"a"_s);
  }
  {
    const ahead::Scope scope(&second);
    app.setCaption(u"b"_s);
  }
  EXPECT_TRUE(heard.isEmpty());
  accepted->abort();
  ahead::settle();
  EXPECT_EQ(heard, (QStringList{u"first 462"_s, u"second 462"_s}));
  EXPECT_EQ(errorOf([&] { app.caption(); }), err::kServerGone);
}

// Calls sent ahead go out together, as one write when the outermost scope
// sending them ahead ends (or the outermost KeepBack) or a call waits: the
// word processor is woken once for a run of them, not once a call.
TEST(RemoteTest, CallsSentAheadGoOutTogetherWhenTheirScopeEnds) {
  SilentServer silent;
  ASSERT_TRUE(silent.listening);
  ASSERT_TRUE(silent.connection);
  ASSERT_TRUE(silent.accepted);
  const std::unique_ptr<QLocalSocket>& accepted = silent.accepted;
  const Application app = remote::remoteApplication(silent.connection);
  // The frames that have come, once `count` of them have or no more come.
  const auto frames = [&](int count) {
    QByteArray got;
    QList<QByteArray> taken;
    while (taken.size() < count) {
      if (accepted->bytesAvailable() == 0 && !accepted->waitForReadyRead(1000)) break;
      got += accepted->readAll();
      while (got.size() >= 4 && got.size() >= 4 + qFromBigEndian<quint32>(got.constData())) {
        const quint32 size = qFromBigEndian<quint32>(got.constData());
        taken << got.mid(4, size);
        got.remove(0, 4 + size);
      }
    }
    return taken;
  };
  const ahead::Handler ignore = [](const AutomationError&) {};
  {
    const ahead::Scope outer(&ignore);
    app.setCaption(u"a"_s);
    {
      const ahead::Scope inner(&ignore);
      app.setCaption(u"b"_s);
    }
    EXPECT_FALSE(accepted->waitForReadyRead(100)) << "sent before the outer scope ended";
  }
  EXPECT_EQ(frames(2).size(), 2);
  EXPECT_FALSE(accepted->waitForReadyRead(100));
  // While a KeepBack lives, the scopes of a run of steps end without sending; it sends them.
  {
    const ahead::KeepBack keepBack;
    for (const QString& caption : {u"c"_s, u"d"_s}) {
      const ahead::Scope step(&ignore);
      app.setCaption(caption);
    }
    EXPECT_FALSE(accepted->waitForReadyRead(100)) << "sent when a step's scope ended";
  }
  EXPECT_EQ(frames(2).size(), 2);
  EXPECT_FALSE(accepted->waitForReadyRead(100));
  // Never answered: they hear of the word processor gone, and let go of what they hold.
  accepted->abort();
  ahead::settle();
}

TEST(RemoteTest, ALostConnectionRaises462) {
  auto served = std::make_unique<ServedModel>();
  const Application remote = served->connect();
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
    const std::optional<QByteArray> reply = answer();
    if (!reply) return std::nullopt;
    QDataStream in(*reply);
    quint8 status = 0;
    quint8 type = 0;
    quint64 handle = 0;
    in >> status >> type >> handle;
    return std::pair{status, handle};
  }

  // Sends the start of a call announced as `size` bytes long: `sent` bytes of it.
  void sendPart(quint32 size, qint64 sent) {
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << size;
    socket_.write(frame + QByteArray(sent, '\0'));
    while (socket_.bytesToWrite() > 0 && socket_.waitForBytesWritten(5000)) {
    }
  }

  // The next answer, as it came.
  std::optional<QByteArray> answer() {
    std::optional<QByteArray> reply;
    while (!(reply = remote::takeFrame(socket_))) {
      if (!socket_.waitForReadyRead(5000)) return std::nullopt;
    }
    return reply;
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

// The number and description of an error answer.
std::pair<qint32, QString> errorIn(const QByteArray& reply) {
  QDataStream in(reply);
  quint8 status = 0;
  qint32 number = 0;
  QString description;
  in >> status >> number >> description;
  EXPECT_EQ(status, 1) << "not an error";
  return {number, description};
}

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
// Objects a caller lets go of are released with its next call, not each
// with a message of its own; until then the server still holds them.
TEST(RemoteTest, ReleasesTravelWithTheNextCall) {
  ServedModel served;
  const Application remote = served.connect();
  std::weak_ptr<model::Document> closed;
  {
    const Document doc = remote.documents().add();
    closed = served.model()->documents().at(0);
    doc.close(wdDoNotSaveChanges);
  }
  EXPECT_EQ(served.answered(), 3);  // the server has heard all there is
  EXPECT_FALSE(closed.expired());
  EXPECT_EQ(remote.documents().count(), 0);
  EXPECT_TRUE(waitFor([&] { return closed.expired(); }));
}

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
    // An unknown handle, and a call cut short.
    RawCaller caller(served.name());
    EXPECT_EQ(caller.call(4711, u"Count"_s, CallKind::Get)->first, 1);
    EXPECT_EQ(caller.call(0, u"Caption"_s, CallKind::Put, 3)->first, 1);
  }
  const Application remote = served.connect();
  EXPECT_EQ(remote.documents().count(), 0);
}

// A call announced larger than any real one is answered with an error as
// soon as its length is in, and what follows of it is thrown away unread:
// once it is all through, the same connection is served again. Our own
// client does not send one at all. Everyone else goes on being served.
TEST(RemoteTest, ACallTooLargeIsRefusedBeforeItArrives) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  struct Case {
    quint32 size;
    qint64 sent;
  };
  for (const Case c : {Case{remote::kMaxRequestSize + 1, remote::kMaxRequestSize + 1},
                       Case{3'000'000'000u, 12 << 20}}) {
    SCOPED_TRACE(c.size);
    RawCaller caller(served.name());
    caller.sendPart(c.size, c.sent);
    const auto reply = caller.answer();
    ASSERT_TRUE(reply);
    const auto [number, description] = errorIn(*reply);
    EXPECT_EQ(number, err::kBadParameter);
    EXPECT_EQ(description, u"调用太大，无法传递。"_s);
    EXPECT_LT(served.bufferedBytes(), 1 << 20);
    if (c.sent == c.size) {
      EXPECT_EQ(caller.call(0, u"Caption"_s, CallKind::Get)->first, 0);
    }
    EXPECT_EQ(remote.documents().count(), 1);
  }
  try {
    remote.selection().typeText(QString(remote::kMaxRequestSize / 2, u'a'));
    ADD_FAILURE() << "the call is too large";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kBadParameter);
  }
  EXPECT_EQ(remote.activeDocument().characters().count(), 1);
}

// Callers that stop halfway through their calls hold no more than the
// budget between them, whatever their number. When room is needed, the
// one that has waited longest is told its call is dropped; callers that
// send whole calls are answered all along, the largest call included.
TEST(RemoteTest, CallsLeftUnfinishedHoldNoMoreThanTheBudget) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  constexpr qint64 kSlack = 1 << 20;  // what sockets read ahead of the server
  std::vector<std::unique_ptr<RawCaller>> stalled;
  for (int i = 0; i < 12; ++i) {  // 60 MB of unfinished calls
    stalled.push_back(std::make_unique<RawCaller>(served.name()));
    ASSERT_TRUE(stalled.back()->connected());
    stalled.back()->sendPart(remote::kMaxRequestSize, 5 << 20);
    EXPECT_EQ(remote.documents().count(), 1);
  }
  EXPECT_LE(served.bufferedBytes(), remote::AutomationServer::kArrivingBudget + kSlack);

  const QString text(remote::kMaxRequestSize / 2 - 100, u'氢');
  remote.selection().typeText(text);
  EXPECT_EQ(remote.activeDocument().characters().count(), text.size() + 1);
  EXPECT_LE(served.bufferedBytes(), remote::AutomationServer::kArrivingBudget + kSlack);

  const auto reply = stalled.front()->answer();
  ASSERT_TRUE(reply) << "the longest waiting is dropped first";
  EXPECT_EQ(errorIn(*reply).first, err::kCommandFailed);
  EXPECT_FALSE(stalled.back()->socket().waitForReadyRead(100)) << "the latest is kept";
}

// Answers a caller leaves unread are not piled up, nor is what it goes on
// sending: its next calls wait until it takes its answers, and then are
// all answered.
TEST(RemoteTest, ACallerThatTakesNoAnswersGetsNoMoreUntilItDoes) {
  ServedModel served;
  const Application remote = served.connect();
  remote.documents().add();
  remote.selection().typeText(QString(500'000, u'a'));  // a 1 MB answer

  RawCaller caller(served.name());
  const auto doc = caller.call(0, u"ActiveDocument"_s, CallKind::Get);
  ASSERT_TRUE(doc && doc->first == 0);
  const auto content = caller.call(doc->second, u"Content"_s, CallKind::Get);
  ASSERT_TRUE(content && content->first == 0);
  constexpr int kCalls = 64;
  QByteArray payload;
  QDataStream(&payload, QIODevice::WriteOnly) << quint8(remote::Op::Invoke) << content->second
                                              << u"Text"_s << quint8(CallKind::Get) << quint32(0);
  QByteArray calls;
  QDataStream(&calls, QIODevice::WriteOnly) << quint32(payload.size());
  calls = (calls + payload).repeated(kCalls);
  // Then the start of a large call.
  QByteArray large;
  QDataStream(&large, QIODevice::WriteOnly) << remote::kMaxRequestSize;
  calls += large + QByteArray(6 << 20, '\0');

  // Written past the socket's own buffer, which would take the answers in
  // while it writes.
  const int fd = int(caller.socket().socketDescriptor());
  qint64 most = 0;
  for (int i = 0; i < 50; ++i) {
    const auto sent = ::send(fd, calls.constData(), calls.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) calls.remove(0, sent);
    most = std::max(most, served.bufferedBytes());
    QThread::msleep(10);
  }
  EXPECT_LT(most, 4 << 20);
  EXPECT_EQ(remote.documents().count(), 1);
  for (int i = 0; i < kCalls; ++i) {
    const auto reply = caller.answer();
    ASSERT_TRUE(reply) << i;
    EXPECT_EQ(quint8(reply->at(0)), 0);
  }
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

// A caller reads the count of changes its server publishes without a call: fetching the
// selection leaves it, a change by any caller moves it.
TEST(RemoteTest, TheChangeCountIsReadWithoutACall) {
  ServedModel served;
  served.publishChanges();
  const Application remote = served.connect();
  remote.documents().add();
  const std::optional<quint64> before = remote.changeCount();
  ASSERT_TRUE(before);
  const quint64 trips = remote::roundTrips();
  EXPECT_EQ(remote.changeCount(), before);
  EXPECT_EQ(remote::roundTrips(), trips);
  remote.selection();
  EXPECT_EQ(remote.changeCount(), before);
  served.connect().selection().typeText(u"x"_s);
  EXPECT_NE(remote.changeCount(), before);
  // Calls sent ahead and not answered yet may change something still.
  const ahead::Handler none = [](const AutomationError& e) { ADD_FAILURE() << e.number(); };
  const ahead::Scope scope(&none);
  remote.selection().typeText(u"y"_s);
  EXPECT_FALSE(remote.changeCount());
  ahead::settle();
  EXPECT_TRUE(remote.changeCount());
}

// Without its server's own page, or once the server has gone, a caller cannot tell whether
// anything changed.
TEST(RemoteTest, NoChangeCountWithoutTheServersPageOrTheServer) {
  ServedModel served;
  const Application remote = served.connect();
  EXPECT_FALSE(remote.changeCount());
  // A page left by a server in another process.
  QFile left(
      QString::fromLocal8Bit(remote::changePagePath(QFile::encodeName(served.socketPath()))));
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  remote::ChangePage page;
  page.pid = ::getpid() + 1;
  left.write(reinterpret_cast<const char*>(&page), sizeof page);
  left.close();
  EXPECT_FALSE(remote.changeCount());
  // Its own page, published late, is found.
  served.publishChanges();
  EXPECT_TRUE(remote.changeCount());
  served.stop();
  EXPECT_FALSE(remote.changeCount());
  EXPECT_EQ(errorOf([&] { remote.selection(); }), err::kServerGone);
}

// A server's page replaces the one left beside the socket, made whole before anyone can open
// it, and goes with its server unless a later server's has replaced it.
TEST(RemoteTest, APageGoesWithItsServer) {
  QTemporaryDir folder;
  const QString socket = folder.filePath(u"socket"_s);
  const QString path = QString::fromLocal8Bit(remote::changePagePath(QFile::encodeName(socket)));
  {
    auto first = std::make_unique<remote::PublishedChanges>();
    ASSERT_TRUE(first->publish(socket));
    remote::PublishedChanges second;
    std::atomic<quint64>* count = second.publish(socket);
    ASSERT_TRUE(count);
    count->store(7);
    first.reset();  // the first server ends after the second has taken its place
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    remote::ChangePage read;
    ASSERT_EQ(page.read(reinterpret_cast<char*>(&read), sizeof read), qint64(sizeof read));
    EXPECT_EQ(read.count.load(), 7u);
    EXPECT_EQ(read.pid, ::getpid());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

// A page cut short under a caller, by anyone who can write its file, is no page: the caller
// asks by calls instead of reading past the file's end.
TEST(RemoteTest, APageCutShortIsNoPage) {
  ServedModel served;
  served.publishChanges();
  const Application remote = served.connect();
  ASSERT_TRUE(remote.changeCount());
  const QByteArray path = remote::changePagePath(QFile::encodeName(served.socketPath()));
  ASSERT_EQ(::truncate(path.constData(), 0), 0);
  EXPECT_FALSE(remote.changeCount());
  ASSERT_EQ(::truncate(path.constData(), 4), 0);
  EXPECT_FALSE(remote.changeCount());
  EXPECT_NO_THROW(remote.documents().add());  // and the caller carries on by calls
}

// On a full file system the page cannot be made, and the server carries on without one
// instead of dying at its first write to it. Tried in a child with a file system of its own
// (a full one-page tmpfs), mounted where only it sees it.
TEST(RemoteTest, NoPageOnAFullFileSystem) {
  QTemporaryDir mountPoint;
  ASSERT_TRUE(mountPoint.isValid());
  const QByteArray folder = QFile::encodeName(mountPoint.path());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int alone = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(alone) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=4k") != 0) {
      ::_exit(77);  // no file system of our own here
    }
    const QByteArray filler = folder + "/filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
    const char block[512] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
    remote::PublishedChanges changes;
    const bool published = changes.publish(QFile::decodeName(folder + "/socket"));
    ::_exit(published ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mounts here";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a page was made on a full file system";
}

}  // namespace
}  // namespace word
