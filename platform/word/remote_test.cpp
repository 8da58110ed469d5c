#include <gtest/gtest.h>

#include <QThread>
#include <QUuid>

#include "platform/word/application_object.h"
#include "platform/word/remote_client.h"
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
  }
  EXPECT_FALSE(remote::Connection::open(u"wordhost-test-nobody"_s, 200));
}

}  // namespace
}  // namespace word
