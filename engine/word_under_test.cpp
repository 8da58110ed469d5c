#include "engine/word_under_test.h"

#include <signal.h>
#include <sys/socket.h>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QUuid>

#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_protocol.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

class InProcessWord : public WordUnderTest {
 public:
  explicit InProcessWord(word::InProcessRegistry& registry) : registry_(registry) {}

  word::ApplicationRegistry& registry() override { return registry_; }
  void setState(State state) override { registry_.setState(state); }
  int startCount() const override { return registry_.startCount(); }
  QString dump(const word::Document& doc) override { return word::dump(doc); }

 private:
  word::InProcessRegistry& registry_;
};

// The program's own way to wordhost, counting the instances it starts.
class CountingRegistry : public word::ProcessRegistry {
 public:
  word::Application start() override {
    ++starts;
    return ProcessRegistry::start();
  }
  int starts = 0;
};

// wordhost processes on a socket and with settings of their own, started as
// the program starts them and ended as a crash would end them.
class WordhostWord : public WordUnderTest {
 public:
  explicit WordhostWord(State state) {
    for (const char* name : kVariables) saved_.push_back(qgetenv(name));
    qputenv("CORVANE_WORDHOST_SOCKET",
            (u"engine-test-"_s + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
    qputenv("CORVANE_CONFIG_DIR", folder_.filePath(u"config"_s).toUtf8());
    setState(state);
  }
  ~WordhostWord() override {
    end();
    // Later tests of the process keep the settings folder they had: unsetting it would send
    // them, and the programs they start, to the user's own settings.
    for (size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i].isNull())
        qunsetenv(kVariables[i]);
      else
        qputenv(kVariables[i], saved_[i]);
    }
  }

  word::ApplicationRegistry& registry() override { return registry_; }
  void setState(State state) override {
    // A program that is not there cannot be started.
    qputenv("CORVANE_WORDHOST", state == State::CannotStart
                                    ? folder_.filePath(u"missing"_s).toUtf8()
                                    : QByteArrayLiteral(WORDHOST_PROGRAM));
    if (state != State::Running) return end();
    if (registry_.findMainWindow() != 0) return;
    const word::Application app = registry_.ProcessRegistry::start();
    app.setVisible(true);
    app.documents().add();
  }
  int startCount() const override { return registry_.starts; }
  // What the document holds, read back from a copy saved by the word processor; each dump
  // has a file of its own, since a document keeps the name it was saved under.
  QString dump(const word::Document& doc) override {
    const QString path = folder_.filePath(u"dumped-%1.docx"_s.arg(++dumps_));
    doc.saveAs(path);
    return word::dump(*word::docx::openDocx(path, word::model::ListGalleries()));
  }

 private:
  // Kills the running instance and waits until its socket no longer answers.
  void end() {
    QLocalSocket probe;
    probe.connectToServer(word::remote::socketName());
    if (!probe.waitForConnected(300)) return;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(probe.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
      word::raise(word::err::kCommandFailed, u"The word processor's process is unknown."_s);
    }
    probe.abort();
    ::kill(peer.pid, SIGKILL);
    QElapsedTimer waited;
    waited.start();
    while (registry_.findMainWindow() != 0 && waited.elapsed() < 10000) QThread::msleep(10);
  }

  static constexpr const char* kVariables[] = {"CORVANE_WORDHOST", "CORVANE_WORDHOST_SOCKET",
                                               "CORVANE_CONFIG_DIR"};
  std::vector<QByteArray> saved_;
  QTemporaryDir folder_;
  int dumps_ = 0;
  CountingRegistry registry_;
};

}  // namespace

std::unique_ptr<WordUnderTest> makeWordUnderTest(Provider provider,
                                                 word::InProcessRegistry& registry,
                                                 WordUnderTest::State state) {
  if (provider == Provider::InProcess) return std::make_unique<InProcessWord>(registry);
  return std::make_unique<WordhostWord>(state);
}

}  // namespace engine
