// What a teacher feels at the keyboard, measured from outside: keys sent through the X server as
// the keyboard sends them, and the time until the window's pixels change. The program's input
// window drives a wordhost process shown on the same display; beside it, a bare line edit takes
// the same keys, in rounds taken in turn. Then Enter in the input window, until the line shows in
// the word processor's window. Two key sets: lower-case letters into the suggestion row's query,
// then, the row switched off (F4), a formula typed into the line with capitals (Shift), digits,
// "+" and "=". Prints medians and 90th percentiles.
//
//     key_paint_perftest [--rounds N]
//
// Without a display it runs itself on a virtual X server of its own (xvfb-run). It wants no window
// manager: it gives the keyboard to each window itself and finds the word processor's window
// among the screen's top-level windows.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "apps/corvane/program.h"
#include "bench/own_screen.h"
#include "bench/screen_figures.h"
#include "bench/wordhost_process.h"
#include "bench/x_watcher.h"
#include "input/tavo.h"
#include "platform/forms/form_registry.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"
#include "shell/start_d.h"
#include "shell/tools.h"

namespace {

using bench::Clock;
using bench::loadAverage;
using bench::ms;
using bench::percentile;
using bench::XWatcher;

// A key as the keyboard sends it: its key, with Shift held for it or not.
struct Key {
  const char* keysym;
  bool shift;
};

// The keys of one round, typed into each window in turn. With the suggestion row on: lower-case
// letters and digits of a formula, and the space that puts what the row took into the line. With
// the row off: a formula as a teacher types it into the line, capitals with Shift, digits, "+"
// (Shift with "=") and "=". Enter then writes the line.
const Key kQueryKeys[] = {{"n", false}, {"a", false}, {"o", false}, {"h", false}, {"h", false},
                          {"2", false}, {"s", false}, {"o", false}, {"4", false}, {"space", false}};
const Key kFormulaKeys[] = {{"2", false}, {"h", true},  {"2", false},     {"equal", true},
                            {"o", true},  {"2", false}, {"equal", false}, {"2", false},
                            {"h", true},  {"2", false}, {"o", true}};
// No window drawn into for this long: whatever a key set going has ended.
constexpr int kQuietMs = 40;
constexpr int kKeyTimeoutMs = 2000;

// Runs `call` on the application's thread and waits for it.
void onGuiThread(const std::function<void()>& call) {
  QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
}

struct Window {
  const char* name;
  QLineEdit* line;
  XWindowId id;
  // ms from each key's first event to the first drawing into the window, with the suggestion
  // row on and with the formula keys and the row off
  std::vector<double> queryKeys;
  std::vector<double> formulaKeys;
};

// Gives the keyboard to `window`'s line and waits until it has it and nothing is drawn any more.
bool focus(XWatcher& x, const Window& window) {
  onGuiThread([&] {
    window.line->window()->activateWindow();
    window.line->setFocus();
  });
  QElapsedTimer waited;
  waited.start();
  bool has = false;
  while (!has && waited.elapsed() < 5000) {
    onGuiThread([&] {
      has = QApplication::focusWidget() == window.line && window.line->window()->isActiveWindow();
    });
    if (!has) QThread::msleep(5);
  }
  x.waitQuiet(kQuietMs, 2000);
  return has;
}

// One key pressed and released, Shift pressed before it and released after it when the key
// wants it; the time from the first press until `window` is drawn into, or a negative value when
// it never is.
double typeKey(XWatcher& x, XWindowId window, const Key& key) {
  const auto sent = Clock::now();
  if (key.shift) x.key("Shift_L", true);
  x.key(key.keysym, true);
  const auto drawn = x.nextDrawing(window, kKeyTimeoutMs);
  x.key(key.keysym, false);
  if (key.shift) x.key("Shift_L", false);
  x.waitQuiet(kQuietMs, 2000);
  return drawn ? ms(*drawn - sent) : -1;
}

struct Figures {
  Window ours;
  Window bare;
  std::vector<double> enterFirst;  // ms from Enter to the word processor's first drawing
  std::vector<double> enterLast;   // ... to its last, the line whole on the screen
  quint64 trips = 0;               // with the suggestion row on
  int oursKeys = 0;
  bool failed = false;
};

quint64 roundTrips() {
  quint64 trips = 0;
  onGuiThread([&] { trips = word::remote::roundTrips(); });
  return trips;
}

// One round of `keys` into `window`, each key's time kept in `times`.
template <size_t N>
void typeRound(XWatcher& x, const Window& window, const Key (&keys)[N],
               std::vector<double>& times) {
  for (const Key& key : keys) times.push_back(typeKey(x, window.id, key));
}

// Enter writes the input window's line; the time until the word processor's window is drawn
// into, first and last. A second Enter then gives the next line a paragraph of its own.
void enterLine(XWatcher& x, Figures& f, XWindowId wordhost) {
  const auto sent = Clock::now();
  x.key("Return", true);
  x.key("Return", false);
  const auto drawings = x.drawingsUntilQuiet(wordhost, 150, 3000);
  f.enterFirst.push_back(drawings.empty() ? -1 : ms(drawings.front() - sent));
  f.enterLast.push_back(drawings.empty() ? -1 : ms(drawings.back() - sent));
  x.key("Return", true);
  x.key("Return", false);
  x.waitQuiet(kQuietMs, 2000);
}

// The measuring side: its own connection to the X server, on a thread of its own while the
// application's thread handles the events as the program does. Rounds are taken in turn, the
// input window's and the bare line edit's, so that a change in the machine's load falls on both.
void measure(XWatcher& x, Figures& f, XWindowId wordhost, int rounds) {
  x.watch(f.ours.id);
  x.watch(f.bare.id);
  x.watch(wordhost);
  const auto focusOrFail = [&](const Window& window) {
    if (focus(x, window)) return true;
    std::fprintf(stderr, "key_paint_perftest: the %s never got the keyboard\n", window.name);
    f.failed = true;
    return false;
  };
  for (int round = 0; round < rounds; ++round) {
    if (!focusOrFail(f.ours)) return;
    const quint64 before = roundTrips();
    typeRound(x, f.ours, kQueryKeys, f.ours.queryKeys);
    f.trips += roundTrips() - before;
    f.oursKeys += int(std::size(kQueryKeys));
    enterLine(x, f, wordhost);

    if (!focusOrFail(f.bare)) return;
    typeRound(x, f.bare, kQueryKeys, f.bare.queryKeys);
    onGuiThread([&] { f.bare.line->clear(); });
    x.waitQuiet(kQuietMs, 2000);
  }
  // F4 switches the suggestion row off: what is typed goes into the line as it is typed.
  if (!focusOrFail(f.ours)) return;
  x.key("F4", true);
  x.key("F4", false);
  x.waitQuiet(kQuietMs, 2000);
  for (int round = 0; round < rounds; ++round) {
    if (!focusOrFail(f.ours)) return;
    typeRound(x, f.ours, kFormulaKeys, f.ours.formulaKeys);
    enterLine(x, f, wordhost);

    if (!focusOrFail(f.bare)) return;
    typeRound(x, f.bare, kFormulaKeys, f.bare.formulaKeys);
    onGuiThread([&] { f.bare.line->clear(); });
    x.waitQuiet(kQuietMs, 2000);
  }
}

void report(const char* what, const std::vector<double>& values) {
  const bool missed = std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
  std::printf("%-44s median %7.2f ms  p90 %7.2f ms  (%zu%s)\n", what, percentile(values, 0.5),
              percentile(values, 0.9), values.size(), missed ? ", some never drawn" : "");
}

// The two windows' times for one key set, and their ratios.
void compare(const std::vector<double>& ours, const std::vector<double>& bare) {
  report("key until painted, input window", ours);
  report("key until painted, bare line edit", bare);
  std::printf("%-44s median %7.2f     p90 %7.2f     (target at most 1.5)\n",
              "input window / bare line edit", percentile(ours, 0.5) / percentile(bare, 0.5),
              percentile(ours, 0.9) / percentile(bare, 0.9));
}

int runOnScreen(int rounds) {
  std::string why;
  std::optional<XWatcher> x = XWatcher::open(why);
  if (!x) {
    std::fprintf(stderr, "key_paint_perftest: %s\n", why.c_str());
    return 2;
  }
  // A blinking cursor would draw into both lines between keys.
  QApplication::setCursorFlashTime(0);
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::OnDisplay);
  QTemporaryDir folder;
  for (const char* name : {"tavo.dot", "user.dot", "user.VOK"}) {
    if (!QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                     folder.filePath(QString::fromLatin1(name)))) {
      std::fprintf(stderr, "key_paint_perftest: %s is missing from %s\n", name, PROGRAM_FOLDER);
      return 2;
    }
  }
  word::ProcessRegistry registry;
  forms::ScopedFormRegistry scoped;
  forms::FormRegistry& windows = scoped.registry();
  Figures f;
  {
    corvane::Program program(windows, registry, folder.path(), false);
    if (!program.start()) return 2;
    // The start window's first button, then the tool bar's button of the input window, as a
    // teacher starts writing.
    auto* dialog = dynamic_cast<shell::startD*>(windows.find(QStringLiteral("startD")));
    if (dialog) QTest::mouseClick(&dialog->Command1, Qt::LeftButton);
    auto* tools = dynamic_cast<shell::Tools*>(windows.find(QStringLiteral("Tools")));
    if (tools) Q_EMIT tools->ucButtH1.MouseDown(1, 0, 1, 1);
    auto* input = dynamic_cast<input::TAVO*>(windows.find(QStringLiteral("TAVO")));
    if (!dialog || !tools || !input || !input->isVisible()) {
      std::fprintf(stderr, "key_paint_perftest: the input window did not open\n");
      return 2;
    }
    QLineEdit bare;
    bare.setFont(input->Text1.font());
    bare.resize(input->Text1.size());
    bare.setWindowTitle(QStringLiteral("bare line edit"));
    bare.move(input->Text1.mapToGlobal(QPoint(0, 0)) - QPoint(0, 3 * input->height()));
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) {
      std::fprintf(stderr, "key_paint_perftest: the bare line edit is not shown\n");
      return 2;
    }
    QTest::qWait(300);

    const XWindowId wordhostWindow = x->awaitWindowOfProcess(long(wordhost.processId()), 5000);
    if (!wordhostWindow) {
      std::fprintf(stderr, "key_paint_perftest: the word processor's window is not shown\n");
      return 2;
    }
    // Above the program's windows, where nothing covers it.
    x->moveResize(wordhostWindow, 0, 0, input->screen()->geometry().width() * 3 / 4,
                  bare.frameGeometry().top() - 40);
    QTest::qWait(300);

    f.ours = {"input window", &input->Text1, XWindowId(input->winId()), {}, {}};
    f.bare = {"bare line edit", &bare, XWindowId(bare.winId()), {}, {}};
    std::thread measuring([&] {
      measure(*x, f, wordhostWindow, rounds);
      // exit, not quit: quitting first asks every window to close, and the program's refuse.
      QMetaObject::invokeMethod(
          qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    measuring.join();
  }
  windows.End();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (f.failed) return 1;

  std::printf("%d rounds of each key set into each window, taken in turn; load average %s\n",
              rounds, loadAverage().c_str());
  std::printf("Suggestion row on, lower-case letters, digits and space (%zu keys a round):\n",
              std::size(kQueryKeys));
  compare(f.ours.queryKeys, f.bare.queryKeys);
  std::printf("%-44s %.2f\n", "round trips per key, input window",
              f.oursKeys ? double(f.trips) / f.oursKeys : 0.0);
  std::printf(
      "Suggestion row off, \"2H2+O2=2H2O\": capitals with Shift, digits, + and = "
      "(%zu keys a round):\n",
      std::size(kFormulaKeys));
  compare(f.ours.formulaKeys, f.bare.formulaKeys);
  // Each key of the formula apart: a Shift that costs shows on its keys alone.
  for (size_t k = 0; k < std::size(kFormulaKeys); ++k) {
    std::vector<double> ours, bare;
    for (size_t i = k; i < f.ours.formulaKeys.size(); i += std::size(kFormulaKeys)) {
      ours.push_back(f.ours.formulaKeys[i]);
      if (i < f.bare.formulaKeys.size()) bare.push_back(f.bare.formulaKeys[i]);
    }
    std::printf(
        "  key %2zu %-14s median %6.2f ms, bare line edit %6.2f ms\n", k + 1,
        (std::string(kFormulaKeys[k].shift ? "Shift+" : "") + kFormulaKeys[k].keysym).c_str(),
        percentile(ours, 0.5), percentile(bare, 0.5));
  }
  report("Enter until the word processor draws", f.enterFirst);
  report("Enter until the line is drawn whole", f.enterLast);
  const auto missed = [](const std::vector<double>& values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
  };
  return missed(f.ours.queryKeys) || missed(f.bare.queryKeys) || missed(f.ours.formulaKeys) ||
                 missed(f.bare.formulaKeys) || missed(f.enterLast)
             ? 1
             : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 20;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  if (const int ran = bench::runOnOwnScreenUnlessShown(argc, argv, "key_paint_perftest"); ran >= 0)
    return ran;
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (qEnvironmentVariableIsEmpty("CORVANE_WORDHOST"))
    qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  QTemporaryDir settings;  // the program's settings, fresh for each run
  qputenv("CORVANE_CONFIG_DIR", settings.path().toUtf8());
  QApplication app(argc, argv);
  return runOnScreen(rounds);
}
