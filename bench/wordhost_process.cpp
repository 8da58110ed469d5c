/*
 * Starts a wordhost process for a benchmark, ties its life to an object, and wraps the benchmark
 * library's run in a Qt application. The constructor puts a fresh socket name into both this
 * process's environment and the child's, then blocks until the registry finds the child's main
 * window. The destructor connects over that same socket to close the documents and quit, and kills
 * a child that outstays its wait.
 */
#include "bench/wordhost_process.h"

#include <benchmark/benchmark.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <csignal>

#include "platform/word/api/application.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"

namespace bench {

WordhostProcess::WordhostProcess(Window window)
    : socket_(QStringLiteral("wordhost-bench-") + QUuid::createUuid().toString(QUuid::Id128)) {
  qputenv("CORVANE_WORDHOST_SOCKET", socket_.toUtf8());  // where the registry looks
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CORVANE_WORDHOST_SOCKET"), socket_);
  env.insert(QStringLiteral("CORVANE_CONFIG_DIR"), settings_.path());
  // Hidden and Shown both get the offscreen platform; OnDisplay keeps whatever this process's
  // environment says.
  if (window != Window::OnDisplay)
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A benchmark that dies takes its wordhost with it.
  process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  QStringList args;
  if (window == Window::Hidden) args << QStringLiteral("--automation");
  process_.start(word::ProcessRegistry::wordhostProgram(), args);

  QElapsedTimer waited;
  waited.start();
  word::ProcessRegistry registry;
  while (registry.findMainWindow() == 0) {
    // A child that exits early ends the wait at once, not after the full 15 seconds.
    if (waited.elapsed() > 15000 || process_.state() == QProcess::NotRunning)
      qFatal("wordhost did not start serving automation");
    QThread::msleep(50);
  }
}

word::Application WordhostProcess::attach() const {
  const auto connection = word::remote::Connection::open(socket_, 1000);
  if (!connection) word::raise(word::err::kCannotCreate);
  return word::remote::remoteApplication(connection);
}

WordhostProcess::~WordhostProcess() {
  try {
    const word::Application app = attach();
    while (app.documents().count() > 0) app.activeDocument().close(word::wdDoNotSaveChanges);
    app.quit();
  } catch (const word::AutomationError&) {
    // already gone: nothing to quit
  }
  // Also false when the child has already ended; kill then has nothing to do.
  if (!process_.waitForFinished(10000)) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

int RunWordhostBenchmarks(int argc, char** argv, const char* wordhostProgram,
                          const std::function<void()>& beforeRun,
                          const std::function<void()>& afterRun) {
  // Must precede QApplication, which picks its platform plugin while being constructed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("CORVANE_WORDHOST")) qputenv("CORVANE_WORDHOST", wordhostProgram);
  QApplication app(argc, argv);
  // Runs before RunSpecifiedBenchmarks, so benchmarks registered here are included.
  if (beforeRun) beforeRun();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (afterRun) afterRun();
  return 0;
}

}  // namespace bench
