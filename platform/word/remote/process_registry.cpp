/*
 * Finds, launches and attaches to the word processor over its automation socket. An answering
 * socket is the only sign that it runs, so finding, attaching and waiting all come down to opening
 * a connection, with different patience. A launch made ahead is remembered in a flag until start()
 * takes it over.
 */
#include "platform/word/remote/process_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <utility>

#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_protocol.h"

namespace word {

// The result is only a yes or no, 1 or 0, not a real window handle.
qint64 ProcessRegistry::findMainWindow() {
  if (launchedAhead_) return 0;
  return remote::Connection::open(remote::socketName(), 300) ? 1 : 0;
}

Application ProcessRegistry::getRunning() {
  const auto connection = remote::Connection::open(remote::socketName(), 1000);
  if (!connection) raise(err::kCannotCreate);
  return remote::remoteApplication(connection);
}

namespace {

// Started for automation it stays hidden and without documents until told otherwise.
bool launchWordhost() {
  const QString program = ProcessRegistry::wordhostProgram();
  return !program.isEmpty() && QProcess::startDetached(program, {QStringLiteral("--automation")});
}

}  // namespace

void ProcessRegistry::launchAhead() {
  // The flag is tested first because findMainWindow() answers 0 while it is set, which alone would
  // allow a second launch.
  if (launchedAhead_ || findMainWindow() != 0) return;
  launchedAhead_ = launchWordhost();
}

Application ProcessRegistry::start() {
  // Taking the flag also clears it, so a further start() launches anew.
  const bool launched = std::exchange(launchedAhead_, false) || launchWordhost();
  if (!launched) raise(err::kCannotCreate, QStringLiteral("无法启动文字处理程序。"));
  // It listens after about a tenth of a second; asked often, it is
  // attached as soon as it does.
  QElapsedTimer waited;
  waited.start();
  // The limit is tested between tries, so a last try may run slightly past 15 seconds.
  while (waited.elapsed() < 15000) {
    if (const auto connection = remote::Connection::open(remote::socketName(), 200)) {
      return remote::remoteApplication(connection);
    }
    QThread::msleep(5);
  }
  raise(err::kCannotCreate, QStringLiteral("文字处理程序启动后没有应答。"));
}

QString ProcessRegistry::wordhostProgram() {
  const QString forced = qEnvironmentVariable("CORVANE_WORDHOST");
  // Returned without a check: a wrong path shows only when the launch fails.
  if (!forced.isEmpty()) return forced;
  const QString dir = QCoreApplication::applicationDirPath();
  for (const QString& candidate :
       {dir + QStringLiteral("/wordhost"), dir + QStringLiteral("/../wordhost/wordhost")}) {
    if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).absoluteFilePath();
  }
  // An empty path makes launchWordhost() report failure without starting anything.
  return {};
}

}  // namespace word
