// Every window of the tool bar opened from a click, until it is painted on an X server: the first
// open in a fresh program (cold) and the open after it was closed (warm), beside a bare Qt dialog
// opened from a bare button the same way. Each round of each window runs in a process of its own,
// so that cold is the program's first open; the ratios to the bare dialog are printed at the end.
//
//     window_open_perftest [--rounds N] [--settle MS] [--benchmark_filter=...]
//     window_open_perftest --child NAME [--hold MS]
//
// The second form opens one window (or "bare") on the display it is given, as a round does;
// `--hold` keeps the window shown that long after its first open, for a look at it.
//
// A teacher's first click comes after the start dialog has gone; `--settle` is how long the
// program has been idle before it (1000 ms unless told). Without a display it runs itself on a
// virtual X server of its own (xvfb-run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/corvane/program.h"
#include "bench/own_screen.h"
#include "bench/wordhost_process.h"
#include "platform/forms/form_registry.h"
#include "platform/word/remote/process_registry.h"
#include "shell/start_d.h"
#include "shell/tk_butn.h"
#include "shell/tools.h"
#include "shell/yj_butn.h"

namespace {

using Clock = std::chrono::steady_clock;

// A window of the bar: its name in the registry, and how it is reached.
struct BarWindow {
  const char* name;
  const char* label;
  // The bar button that opens it, or that opens the hover panel holding its button.
  controls::ucButtH shell::Tools::*button;
  // For a window of a hover panel: the panel and its button.
  const char* panel = nullptr;
  controls::ucButtH shell::YjButn::*yjButton = nullptr;
  controls::ucButtH shell::TkButn::*tkButton = nullptr;
};

const BarWindow kWindows[] = {
    {"TAVO", "input line", &shell::Tools::ucButtH1},
    {"frmYJjg", "chain window", &shell::Tools::ucButtH2},
    {"frmYJjg1", "ring window", &shell::Tools::ucButtH2, "YjButn", &shell::YjButn::ucButtH1},
    {"frmYJjg2", "building-block palette", &shell::Tools::ucButtH2, "YjButn",
     &shell::YjButn::ucButtH2},
    {"DzsiYJ", "electron-dot composer", &shell::Tools::ucButtH3},
    {"tavoYZ", "atom structure", &shell::Tools::ucButtH5},
    {"tavoTJ", "reaction conditions", &shell::Tools::ucButtH4},
    {"Dhuaxue", "electrochemistry", &shell::Tools::ucButtH12},
    {"frmYQW", "apparatus palette", &shell::Tools::ucButtH6},
    {"frmYQWo", "resource library", &shell::Tools::ucButtH17},
    {"Form1", "exam paper", &shell::Tools::ucButtH17, "TkButn", nullptr, &shell::TkButn::ucButtH1},
    {"Form2", "formula commands", &shell::Tools::ucButtH17, "TkButn", nullptr,
     &shell::TkButn::ucButtH2},
    {"Ktt", "block diagrams", &shell::Tools::ucButtH13},
    {"C60", "models", &shell::Tools::ucButtH14},
    {"shapeDrLLL", "coordinate systems", &shell::Tools::ucButtH10},
    {"DTny", "reference window", &shell::Tools::ucButtH9},
    {"SetWx", "settings", &shell::Tools::ucButtH16},
};
constexpr const char* kBare = "bare";
constexpr int kOpenTimeoutMs = 60000;
int settleMs = 1000;
int holdMs = 0;
bool anyFailed = false;  // a round whose window did not open and paint

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Which top-level windows have been painted into since the last `clear`.
class PaintSeen : public QObject {
 public:
  bool painted(const QWidget* window) const {
    return std::find(painted_.begin(), painted_.end(), window) != painted_.end();
  }
  bool any() const { return !painted_.empty(); }
  void clear() { painted_.clear(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType())
      painted_.push_back(static_cast<QWidget*>(object)->window());
    return false;
  }

 private:
  std::vector<const QWidget*> painted_;
};

// Presses and releases the left button on `button`, as the mouse does, then runs the event loop
// until `opened()` names a shown window that has been painted; the time from the press until
// then, or empty when no window came.
std::optional<double> clickUntilPainted(PaintSeen& seen, QWidget& button,
                                        const std::function<QWidget*()>& opened) {
  seen.clear();
  const Clock::time_point pressed = Clock::now();
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(4, 4));
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kOpenTimeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QWidget* window = opened();
    if (window && window->isVisible() && seen.painted(window)) return ms(Clock::now() - pressed);
  }
  return std::nullopt;
}

// Settles: the event loop runs until nothing has been painted for `quietMs`.
void settle(PaintSeen& seen, int quietMs) {
  QElapsedTimer quiet;
  quiet.start();
  QElapsedTimer all;
  all.start();
  while (quiet.elapsed() < quietMs && all.elapsed() < 10 * quietMs + 5000) {
    seen.clear();
    QTest::qWait(20);
    if (seen.any()) quiet.restart();
  }
}

// Keeps the window just opened on screen for a look, when asked to.
void hold() {
  if (holdMs <= 0) return;
  std::printf("window-open shown\n");
  std::fflush(stdout);
  QTest::qWait(holdMs);
}

void printResult(std::optional<double> cold, std::optional<double> warm) {
  if (!cold || !warm) {
    std::printf("window-open failed\n");
  } else {
    std::printf("window-open cold=%.3f warm=%.3f\n", *cold, *warm);
  }
  std::fflush(stdout);
}

// The bare dialog: a button on a small window of its own opens a dialog of a label and two
// buttons, which is closed and opened again.
int runBareChild(int settleMs) {
  PaintSeen seen;
  qApp->installEventFilter(&seen);
  QWidget bar;
  bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  auto* layout = new QVBoxLayout(&bar);
  auto* button = new QPushButton(QStringLiteral("打开"), &bar);
  layout->addWidget(button);
  QPointer<QDialog> dialog;
  QObject::connect(button, &QPushButton::pressed, &bar, [&] {
    dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("对话框"));
    auto* lines = new QVBoxLayout(dialog);
    lines->addWidget(new QLabel(QStringLiteral("一个空的对话框"), dialog));
    lines->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog));
    dialog->show();
  });
  bar.move(1400, 300);
  bar.show();
  if (!QTest::qWaitForWindowExposed(&bar)) return 2;
  settle(seen, settleMs);
  const auto opened = [&]() -> QWidget* { return dialog.data(); };
  const std::optional<double> cold = clickUntilPainted(seen, *button, opened);
  hold();
  if (dialog) dialog->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  settle(seen, 300);
  const std::optional<double> warm = clickUntilPainted(seen, *button, opened);
  printResult(cold, warm);
  if (dialog) dialog->close();
  return cold && warm ? 0 : 1;
}

// The program started as a teacher starts it, its start dialog's first button pressed; then the
// window's button, twice, the window closed in between.
int runWindowChild(const BarWindow& w, const QString& programFolder, int settleMs) {
  PaintSeen seen;
  qApp->installEventFilter(&seen);
  word::ProcessRegistry registry;
  forms::ScopedFormRegistry scoped;
  forms::FormRegistry& windows = scoped.registry();
  int status = 0;
  {
    corvane::Program program(windows, registry, programFolder, false);
    if (!program.start()) return 2;
    auto* dialog = dynamic_cast<shell::startD*>(windows.find(QStringLiteral("startD")));
    if (dialog) QTest::mouseClick(&dialog->Command1, Qt::LeftButton);
    auto* tools = dynamic_cast<shell::Tools*>(windows.find(QStringLiteral("Tools")));
    if (!tools || !tools->isVisible()) {
      std::fprintf(stderr, "window_open_perftest: the tool bar did not open\n");
      return 2;
    }
    settle(seen, settleMs);
    const QString name = QString::fromLatin1(w.name);
    const auto opened = [&]() -> QWidget* { return windows.find(name); };
    // The button to click: the bar's own, or the one on the hover panel the bar's button shows.
    const auto button = [&]() -> QWidget* {
      controls::ucButtH& onBar = tools->*w.button;
      if (!w.panel) return &onBar;
      Q_EMIT onBar.MouseMove(0, 0, 1, 1);
      if (w.yjButton) {
        auto* panel = dynamic_cast<shell::YjButn*>(windows.find(QString::fromLatin1(w.panel)));
        return panel ? &(panel->*w.yjButton) : nullptr;
      }
      auto* panel = dynamic_cast<shell::TkButn*>(windows.find(QString::fromLatin1(w.panel)));
      return panel ? &(panel->*w.tkButton) : nullptr;
    };
    std::optional<double> cold;
    std::optional<double> warm;
    if (QWidget* b = button()) cold = clickUntilPainted(seen, *b, opened);
    hold();
    if (forms::Form* form = windows.find(name)) form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle(seen, 300);
    if (QWidget* b = button()) warm = clickUntilPainted(seen, *b, opened);
    printResult(cold, warm);
    status = cold && warm ? 0 : 1;
    if (forms::Form* form = windows.find(name)) form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  windows.End();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}

int runChild(int argc, char** argv, const QString& window, int settleMs) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QTemporaryDir settings;  // the program's settings, fresh for each process
  qputenv("CORVANE_CONFIG_DIR", settings.path().toUtf8());
  QApplication app(argc, argv);
  if (window == QLatin1String(kBare)) return runBareChild(settleMs);
  QTemporaryDir folder;
  for (const char* file : {"tavo.dot", "user.dot", "user.VOK", "book.VOK"}) {
    if (!QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(file),
                     folder.filePath(QString::fromLatin1(file)))) {
      std::fprintf(stderr, "window_open_perftest: %s is missing from %s\n", file, PROGRAM_FOLDER);
      return 2;
    }
  }
  for (const BarWindow& w : kWindows) {
    if (window == QLatin1String(w.name)) return runWindowChild(w, folder.path(), settleMs);
  }
  std::fprintf(stderr, "window_open_perftest: no window %s on the bar\n", qPrintable(window));
  return 2;
}

struct Figures {
  std::vector<double> cold;
  std::vector<double> warm;
};
std::map<std::string, Figures> figures;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One round: the window opened cold and warm in a fresh process of this program.
std::optional<std::pair<double, double>> openInChild(const char* window) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--child"), QString::fromLatin1(window), QStringLiteral("--settle"),
               QString::number(settleMs)});
  if (!child.waitForFinished(180000)) {
    child.kill();
    child.waitForFinished();
    return std::nullopt;
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    double cold = 0;
    double warm = 0;
    if (std::sscanf(line.constData(), "window-open cold=%lf warm=%lf", &cold, &warm) == 2)
      return std::make_pair(cold, warm);
  }
  return std::nullopt;
}

void BM_FirstOpen(benchmark::State& state, const char* window) {
  Figures& f = figures[window];
  for (auto _ : state) {
    const auto opened = openInChild(window);
    if (!opened) {
      anyFailed = true;
      state.SkipWithError("the window did not open and paint");
      return;
    }
    f.cold.push_back(opened->first);
    f.warm.push_back(opened->second);
    state.SetIterationTime(opened->first / 1000);
  }
  state.counters["warm_ms"] = median(f.warm);
  const auto bare = figures.find(kBare);
  if (bare != figures.end() && !bare->second.cold.empty() && window != std::string(kBare)) {
    state.counters["cold_x_bare"] = median(f.cold) / median(bare->second.cold);
    state.counters["warm_x_bare"] = median(f.warm) / median(bare->second.warm);
  }
}

std::string loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return "unknown";
  return file.readLine().trimmed().toStdString();
}

void printTable() {
  const auto bare = figures.find(kBare);
  if (bare == figures.end() || bare->second.cold.empty()) return;
  const double bareCold = median(bare->second.cold);
  const double bareWarm = median(bare->second.warm);
  std::printf(
      "\nFirst open from a click until painted, medians of each window's rounds, every\n"
      "cold round in a fresh process, %d ms idle before the click; load average %s\n",
      settleMs, loadAverage().c_str());
  std::printf("%-24s %-11s %9s %9s %8s %8s\n", "window", "name", "cold ms", "warm ms", "cold/x",
              "warm/x");
  std::printf("%-24s %-11s %9.1f %9.1f %8s %8s\n", "bare Qt dialog", "", bareCold, bareWarm, "1.0",
              "1.0");
  for (const BarWindow& w : kWindows) {
    const auto it = figures.find(w.name);
    if (it == figures.end() || it->second.cold.empty()) continue;
    const double cold = median(it->second.cold);
    const double warm = median(it->second.warm);
    std::printf("%-24s %-11s %9.1f %9.1f %8.1f %8.1f%s\n", w.label, w.name, cold, warm,
                cold / bareCold, warm / bareWarm, cold / bareCold > 8 ? "  (over 8x)" : "");
  }
  std::printf("target: cold at most 8x the bare dialog's cold open\n");
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  QString child;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--settle") settleMs = std::max(0, std::atoi(argv[i + 1]));
    if (arg == "--hold") holdMs = std::max(0, std::atoi(argv[i + 1]));
    if (arg == "--child") child = QString::fromLocal8Bit(argv[i + 1]);
  }
  if (!child.isEmpty()) return runChild(argc, argv, child, settleMs);
  if (const int ran = bench::runOnOwnScreenUnlessShown(argc, argv, "window_open_perftest");
      ran >= 0)
    return ran;
  // Our own arguments are not the benchmark library's.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--rounds" || arg == "--settle") && i + 1 < argc) {
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int restCount = int(rest.size());
  if (qEnvironmentVariableIsEmpty("CORVANE_WORDHOST"))
    qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(restCount, rest.data());
  // One word processor for every round, its window painted offscreen; each program finds it.
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::Shown);
  benchmark::RegisterBenchmark("BM_FirstOpen/bare", BM_FirstOpen, kBare)
      ->UseManualTime()
      ->Iterations(rounds)
      ->Unit(benchmark::kMillisecond);
  for (const BarWindow& w : kWindows) {
    benchmark::RegisterBenchmark((std::string("BM_FirstOpen/") + w.name).c_str(), BM_FirstOpen,
                                 w.name)
        ->UseManualTime()
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  return anyFailed ? 1 : 0;
}
