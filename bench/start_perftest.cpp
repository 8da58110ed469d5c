// How long a teacher waits at the start, measured from outside on an X display: the program
// launched as the desktop launches it, starting its own word processor, until its start dialog
// is drawn; beside it, the office suite launched with a profile of its own until it has a blank
// text document (writer_start.py; the suite installed here may have no window system part, so
// its window is not painted). Rounds are taken in turn; the first of each is the cold start and
// is left out, the rest are warm. Prints medians and the ratio.
//
//     start_perftest [--rounds N] [--trace]
//
// "Drawn" is the first drawing into the start dialog; "settled" is the last drawing of any
// size on the screen before it stays still for a while (a blinking caret's few pixels do not
// count), the program's whole start with the word processor's window painted.
//
// Without a display it runs itself on a virtual X server of its own (xvfb-run). It wants no window
// manager: it watches every top-level window as it is made. The program runs with settings and
// a runtime folder of this run's own, apart from any other copy of it.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/own_screen.h"
#include "bench/x_watcher.h"
#include "platform/word/api/application.h"
#include "platform/word/remote/process_registry.h"

namespace {

using bench::Clock;
using bench::XWatcher;

// No drawing larger than a caret for this long: the start has come to rest.
constexpr int kSettleMs = 1000;
constexpr long kCaretArea = 64;
constexpr int kStartTimeoutMs = 60000;
// Each drawing printed as it comes (--trace).
bool trace = false;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return "unknown";
  return file.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

struct Start {
  double drawn = -1;    // ms from launch to the first drawing into the awaited window
  double settled = -1;  // ms from launch to the screen's last drawing before it rested
};

// Watches the screen from `launched` until the window `awaited` picks is drawn into and then
// until the screen rests.
template <class Awaited>
Start watchStart(XWatcher& x, Clock::time_point launched, Awaited awaited) {
  Start start;
  std::map<XWindowId, bool> known;
  Clock::time_point last = launched;
  const auto deadline = launched + std::chrono::milliseconds(kStartTimeoutMs);
  while (Clock::now() < deadline) {
    const int wait = start.drawn < 0 ? int(ms(deadline - Clock::now())) + 1 : kSettleMs;
    const auto drawing = x.nextDrawingAnywhere(wait);
    if (!drawing) {
      if (start.drawn >= 0) break;
      continue;
    }
    if (trace)
      std::fprintf(stderr, "%8.1f ms  window %#lx  %s  pid %ld  %ld px\n",
                   ms(drawing->at - launched), drawing->window, x.typeOf(drawing->window).c_str(),
                   x.processOf(drawing->window), drawing->area);
    if (drawing->area <= kCaretArea) {
      // A caret blinking: the start has rested once nothing else came for the while.
      if (start.drawn >= 0 && ms(drawing->at - last) > kSettleMs) break;
      continue;
    }
    last = drawing->at;
    auto found = known.find(drawing->window);
    if (found == known.end())
      found = known.emplace(drawing->window, awaited(drawing->window)).first;
    if (found->second && start.drawn < 0) start.drawn = ms(drawing->at - launched);
  }
  if (start.drawn >= 0) start.settled = ms(last - launched);
  return start;
}

// The program as the desktop starts it, finding no word processor running and starting one.
Start startProgram(XWatcher& x, const QProcessEnvironment& env) {
  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const auto launched = Clock::now();
  program.start(QStringLiteral(CORVANE_PROGRAM), {});
  if (!program.waitForStarted(10000)) return {};
  const long pid = long(program.processId());
  const Start start = watchStart(x, launched, [&](XWindowId window) {
    return x.processOf(window) == pid && x.typeOf(window) == "_NET_WM_WINDOW_TYPE_DIALOG";
  });
  program.kill();
  program.waitForFinished(5000);
  // The word processor it started outlives it: its documents closed unsaved, it quits.
  try {
    const word::Application app = word::ProcessRegistry().getRunning();
    while (app.documents().count() > 0) app.activeDocument().close(word::wdDoNotSaveChanges);
    app.quit();
  } catch (const word::AutomationError&) {
    // never started or already gone
  }
  QElapsedTimer waited;
  waited.start();
  while (word::ProcessRegistry().findMainWindow() != 0 && waited.elapsed() < 10000)
    QThread::msleep(20);
  return start;
}

// The office suite started with `profile` until its blank text document is there, as its own
// script times it; negative when it did not say.
double startWriter(const QString& profile) {
  QProcess writer;
  writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  writer.start(QStringLiteral(WRITER_START_SCRIPT), {QStringLiteral("--profile"), profile});
  if (!writer.waitForFinished(600000) || writer.exitCode() != 0) return -1;
  const QList<QByteArray> said = writer.readAllStandardOutput().trimmed().split(' ');
  bool ok = false;
  const double time = said.size() == 2 ? said[1].toDouble(&ok) : 0;
  return ok ? time : -1;
}

void report(const char* what, const std::vector<double>& values) {
  const bool missed = std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
  std::printf("%-52s median %7.0f ms  (", what, median(values));
  for (size_t i = 0; i < values.size(); ++i) std::printf("%s%.0f", i ? " " : "", values[i]);
  std::printf(")%s\n", missed ? " some never drawn" : "");
}

int runOnScreen(int rounds) {
  std::string why;
  std::optional<XWatcher> x = XWatcher::open(why);
  if (!x) {
    std::fprintf(stderr, "start_perftest: %s\n", why.c_str());
    return 2;
  }
  x->watchNewWindows();
  // A folder of the user's own (the settings) and a runtime folder of this run, where the
  // program's single-copy lock and the word processor's socket are, apart from any other copy
  // running for this user.
  QTemporaryDir settings;
  QTemporaryDir runtime;
  QTemporaryDir profile;  // the office suite's
  ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  qunsetenv("CORVANE_WORDHOST_SOCKET");
  qunsetenv("CORVANE_WORDHOST");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CORVANE_CONFIG_DIR"), settings.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

  std::vector<double> oursDrawn, oursSettled, writer;
  for (int round = 0; round <= rounds; ++round) {
    const Start ours = startProgram(*x, env);
    x->waitQuiet(300, 3000);
    const double office = startWriter(profile.path());
    std::fprintf(stderr, "start_perftest: round %d%s: program %.0f/%.0f ms, office %.0f ms\n",
                 round, round == 0 ? " (cold, left out)" : "", ours.drawn, ours.settled, office);
    if (round == 0) continue;
    oursDrawn.push_back(ours.drawn);
    oursSettled.push_back(ours.settled);
    writer.push_back(office);
  }

  std::printf("%d warm starts of each, taken in turn; load average %s\n", rounds,
              loadAverage().c_str());
  report("launch until the start dialog is drawn", oursDrawn);
  report("launch until the program's start has settled", oursSettled);
  report("launch until Writer has a blank document", writer);
  std::printf("%-52s %.2f (target: the dialog drawn within 800 ms)\n",
              "start dialog drawn / Writer's blank document", median(oursDrawn) / median(writer));
  const auto missed = [](const std::vector<double>& v) {
    return std::any_of(v.begin(), v.end(), [](double d) { return d < 0; });
  };
  return missed(oursDrawn) || missed(writer) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  for (int i = 1; i < argc; ++i) trace = trace || std::string(argv[i]) == "--trace";
  if (const int ran = bench::runOnOwnScreenUnlessShown(argc, argv, "start_perftest"); ran >= 0)
    return ran;
  QCoreApplication app(argc, argv);
  return runOnScreen(rounds);
}
