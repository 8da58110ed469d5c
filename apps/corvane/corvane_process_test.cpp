// The program as its users start it: separate processes beside a wordhost process.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>

#include "engine/word_under_test.h"
#include "platform/word/remote/process_registry.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

class CorvaneProcessTest : public ::testing::Test {
 protected:
  CorvaneProcessTest()
      : wordProcessor(engine::makeWordUnderTest(engine::Provider::Wordhost, unused,
                                                word::InProcessRegistry::State::NotRunning)) {
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ~CorvaneProcessTest() override {
    for (auto& copy : copies) {
      copy->kill();
      copy->waitForFinished();
    }
  }

  // Starts a copy of the program; all copies of a test are the same user's.
  QProcess& startCopy() {
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    copy->setProcessEnvironment(env);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QStringLiteral(CORVANE_PROGRAM), {});
    EXPECT_TRUE(copy->waitForStarted());
    copies.push_back(std::move(copy));
    return *copies.back();
  }

  // Waits up to 20 s for `done`, asking the word processor; false when it never came.
  bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
      try {
        if (wordProcessor->registry().findMainWindow() != 0 && done()) return true;
      } catch (const word::AutomationError&) {
      }
      QThread::msleep(50);
    }
    return false;
  }

  word::Application word() { return wordProcessor->running(); }

  // How many word processors run for this test: started from its program, with its socket.
  static int wordProcessorsOfThisTest() {
    const QString program = QFileInfo(qEnvironmentVariable("CORVANE_WORDHOST")).canonicalFilePath();
    const QByteArray socket = "CORVANE_WORDHOST_SOCKET=" + qgetenv("CORVANE_WORDHOST_SOCKET");
    int count = 0;
    const QDir processes(u"/proc"_s);
    for (const QString& pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      bool number = false;
      pid.toInt(&number);
      if (!number || QFileInfo(processes.filePath(pid + u"/exe"_s)).canonicalFilePath() != program)
        continue;
      QFile environment(processes.filePath(pid + u"/environ"_s));
      if (environment.open(QIODevice::ReadOnly) &&
          environment.readAll().split('\0').contains(socket))
        ++count;
    }
    return count;
  }

  QTemporaryDir runtime;
  word::InProcessRegistry unused;
  std::unique_ptr<engine::WordUnderTest> wordProcessor;
  std::vector<std::unique_ptr<QProcess>> copies;
};

// The first copy starts the word processor and loads the templates into it; a second copy only
// brings the word processor to the front and ends.
TEST_F(CorvaneProcessTest, ASecondCopyOnlyBringsTheWordProcessorToTheFront) {
  QProcess& first = startCopy();
  ASSERT_TRUE(waitFor(
      [&] { return word().caption() == u"Corvane2012-A"_s && word().addIns().count() == 2; }));
  word().setWindowState(word::wdWindowStateMinimize);

  QProcess& second = startCopy();
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(word().windowState(), word::wdWindowStateMaximize);
  EXPECT_EQ(first.state(), QProcess::Running);
}

// The word processor launched ahead, as the first copy does before it makes its windows, is not
// found running (the start-up would take it for the user's and maximize it); start() attaches to
// it, launching no second one, which would have asked it to the front.
TEST_F(CorvaneProcessTest, AWordProcessorLaunchedAheadCountsAsStarted) {
  word::ProcessRegistry registry;
  registry.launchAhead();
  ASSERT_TRUE(waitFor([] { return true; })) << "it answers at its socket";
  EXPECT_EQ(registry.findMainWindow(), 0);

  const word::Application app = registry.start();
  // A second one launched would be running now, under load all the more: it is under way before
  // start() returns, and lives on until it has asked the first to the front. Whatever it would
  // do, it has done once it ends.
  EXPECT_EQ(wordProcessorsOfThisTest(), 1) << "start() launched a second word processor";
  QElapsedTimer waited;
  waited.start();
  while (wordProcessorsOfThisTest() > 1 && waited.elapsed() < 20000) QThread::msleep(20);
  EXPECT_NE(registry.findMainWindow(), 0);
  EXPECT_FALSE(app.visible());
  EXPECT_EQ(app.documents().count(), 0);
}

// A copy that crashed leaves nothing behind that keeps the next one out.
TEST_F(CorvaneProcessTest, ACrashedCopyDoesNotKeepTheNextOneOut) {
  QProcess& first = startCopy();
  ASSERT_TRUE(waitFor([&] { return word().caption() == u"Corvane2012-A"_s; }));
  first.kill();
  ASSERT_TRUE(first.waitForFinished());
  word().setCaption(u"wordhost"_s);

  // A copy kept out would only bring the word processor to the front and end, before it sets the
  // caption: the caption shows it went on as the first copy.
  QProcess& next = startCopy();
  ASSERT_TRUE(waitFor([&] { return word().caption() == u"Corvane2012-A"_s; }));
  EXPECT_EQ(next.state(), QProcess::Running);
}

}  // namespace
}  // namespace corvane
