/*
 * Drives a helper process over its standard input and output, one line of text each way per
 * request. Opening a document and placing the caret both go through ask, which blocks until a line
 * arrives, the wait times out or the helper is gone, so requests never overlap.
 */
#include "bench/office_window.h"

namespace bench {

namespace {

// A cold start, or a long document's layout, on a loaded machine can take minutes.
constexpr int kAnswerMs = 300000;

}  // namespace

std::unique_ptr<OfficeWindow> OfficeWindow::start(std::string& why) {
  std::unique_ptr<OfficeWindow> office(new OfficeWindow);
  office->helper_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  office->helper_.start(
      QStringLiteral("/usr/bin/python3"),
      {QStringLiteral(OFFICE_WINDOW_SCRIPT), QStringLiteral("--profile"), office->profile_.path()});
  if (!office->helper_.waitForStarted(10000)) {
    why = "python3 cannot be started for the office suite's bridge";
    return nullptr;
  }
  // An empty command sends nothing and only waits for the greeting the helper prints by itself.
  if (!office->ask({}, QStringLiteral("ready"))) {
    why = "the office suite cannot be started with its window shown";
    return nullptr;
  }
  return office;
}

OfficeWindow::~OfficeWindow() {
  // The end of its input tells the helper to finish; it is killed only if it still runs a minute
  // later.
  helper_.closeWriteChannel();
  if (!helper_.waitForFinished(60000)) {
    helper_.kill();
    helper_.waitForFinished(5000);
  }
}

std::optional<int> OfficeWindow::open(const QString& file) {
  const auto pages = ask(QStringLiteral("open ") + file, QStringLiteral("opened"));
  bool ok = false;
  // Without an answer ok stays false, so one test covers both silence and a count that is no
  // number.
  const int count = pages ? pages->toInt(&ok) : 0;
  return ok ? std::optional<int>(count) : std::nullopt;
}

std::optional<QString> OfficeWindow::caret(const QString& file, int paragraph) {
  // The number goes before the path, which may hold spaces itself.
  return ask(QStringLiteral("caret ") + QString::number(paragraph) + u' ' + file,
             QStringLiteral("at"));
}

std::optional<QString> OfficeWindow::ask(const QString& command, const QString& answer) {
  if (!command.isEmpty()) {
    helper_.write((command + u'\n').toUtf8());
    helper_.waitForBytesWritten(kAnswerMs);
  }
  while (!helper_.canReadLine()) {
    if (helper_.state() != QProcess::Running || !helper_.waitForReadyRead(kAnswerMs))
      return std::nullopt;
  }
  const QString line = QString::fromUtf8(helper_.readLine()).chopped(1);
  if (line != answer && !line.startsWith(answer + u' ')) return std::nullopt;
  // "opened 12" gives "12"; a bare "ready" gives an empty string, which still counts as an answer.
  return line.mid(answer.size() + 1);
}

}  // namespace bench
