// Keys typed into the word processor's own window, measured from outside as a teacher feels them:
// key events sent through the X server (XTest) into a shown wordhost, and the time from each key
// until the window's last drawing for it (XDamage). A 10-page and a 100-page document, the caret
// at the end and in the middle of each, 40 keys at each place, the four places taken in turn
// round by round so that a change in the machine's load falls on all. Then Page Down through
// each .docx given with --page-down, from its first page to its last: the time until the first
// drawing and until the last. Prints medians and 90th percentiles, and the machine's load.
//
//     window_keys_perftest [--rounds N] [--page-down FILE.docx]...
//
// Without a display it runs itself on a virtual X server of its own (xvfb-run); it wants no
// window manager.
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/own_screen.h"
#include "bench/screen_figures.h"
#include "bench/wordhost_process.h"
#include "bench/x_watcher.h"
#include "platform/word/base/constants.h"
#include "platform/word/remote/process_registry.h"

namespace {

using bench::Clock;
using bench::loadAverage;
using bench::ms;
using bench::percentile;
using bench::XWatcher;

constexpr int kKeysAtAPlace = 40;
// No drawing into the window for this long: what a key set going has ended.
constexpr int kQuietMs = 60;
constexpr int kMaxMs = 3000;

void report(const std::string& what, const std::vector<double>& values) {
  const bool missed = std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
  std::printf("%-46s median %7.2f ms  p90 %7.2f ms  (%zu%s)\n", what.c_str(),
              percentile(values, 0.5), percentile(values, 0.9), values.size(),
              missed ? ", some never drawn" : "");
}

// A document of `pages` pages of a teacher's text: paragraphs of Chinese and formulas, about
// eleven a page.
word::Document textDocument(const word::Application& app, int pages) {
  const word::Document doc = app.documents().add();
  const word::Selection sel = app.selection();
  for (int p = 0; p < pages * 11; ++p) {
    sel.typeText(QStringLiteral("%1. 氢气在氧气中燃烧生成水，放出大量的热；电解水时正极得到氧气，"
                                "负极得到氢气，体积比约为 1∶2。2H2 + O2 = 2H2O")
                     .arg(p + 1));
    sel.typeParagraph();
  }
  return doc;
}

// The key `keysym` pressed and released; the time from the press until the window's last drawing
// for it, or a negative value when it drew nothing.
double keyUntilLastDrawing(XWatcher& x, XWindowId window, const char* keysym) {
  const auto sent = Clock::now();
  x.key(keysym, true);
  x.key(keysym, false);
  const auto drawings = x.drawingsUntilQuiet(window, kQuietMs, kMaxMs);
  return drawings.empty() ? -1 : ms(drawings.back() - sent);
}

struct Place {
  std::string name;
  word::Document doc;
  bool middle;
  std::vector<double> times;
};

// Shows `place`'s document with the caret at its place, in view, and waits until the window is
// drawn.
void goTo(XWatcher& x, XWindowId window, const word::Application& app, Place& place) {
  place.doc.activate();
  const int length = place.doc.content().end();
  const int at = place.middle ? length / 2 : length - 1;
  place.doc.range(at, at).select();
  app.activeWindow().scrollIntoView(place.doc.range(at, at));
  app.activate();
  x.waitQuiet(kQuietMs, kMaxMs);
  // A key the window answers, so that it has the keyboard and has shown the caret.
  keyUntilLastDrawing(x, window, "Left");
  keyUntilLastDrawing(x, window, "Right");
}

int run(int rounds, const std::vector<QString>& pageDown) {
  std::string why;
  std::optional<XWatcher> x = XWatcher::open(why);
  if (!x) {
    std::fprintf(stderr, "window_keys_perftest: %s\n", why.c_str());
    return 2;
  }
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::OnDisplay);
  word::ProcessRegistry registry;
  const word::Application app = registry.getRunning();
  app.setVisible(true);
  std::vector<Place> places;
  for (const int pages : {10, 100}) {
    const word::Document doc = textDocument(app, pages);
    for (const bool middle : {false, true}) {
      places.push_back(
          {std::to_string(pages) + " pages, " + (middle ? "middle" : "end"), doc, middle, {}});
    }
  }
  XWindowId window = 0;
  for (int tries = 0; tries < 100 && !window; ++tries) {
    window = x->windowOfProcess(long(wordhost.processId()));
    if (!window) QThread::msleep(50);
  }
  if (!window) {
    std::fprintf(stderr, "window_keys_perftest: the word processor's window is not shown\n");
    return 2;
  }
  x->moveResize(window, 0, 0, 1200, 950);
  x->watch(window);
  x->waitQuiet(200, 5000);

  const char* keys[] = {"a", "s", "d", "f", "j", "k", "l", "e", "r", "u"};
  const int perRound = std::max(1, kKeysAtAPlace / rounds);
  for (int round = 0; round < rounds; ++round) {
    for (Place& place : places) {
      goTo(*x, window, app, place);
      for (int k = 0; k < perRound; ++k) {
        place.times.push_back(keyUntilLastDrawing(*x, window, keys[k % std::size(keys)]));
      }
    }
  }
  std::printf("key until the window's last drawing, %d rounds taken in turn; load average %s\n",
              rounds, loadAverage().c_str());
  bool missed = false;
  for (const Place& place : places) {
    report(place.name, place.times);
    missed |= std::any_of(place.times.begin(), place.times.end(), [](double v) { return v < 0; });
  }

  for (const QString& file : pageDown) {
    const word::Document doc = app.documents().open(QFileInfo(file).absoluteFilePath());
    const int pages = app.selection().information(word::wdNumberOfPagesInDocument).toInt();
    std::vector<double> first, last;
    for (int round = 0; round < rounds; ++round) {
      doc.activate();
      doc.range(0, 0).select();
      app.activeWindow().scrollIntoView(doc.range(0, 0));
      app.activate();
      x->waitQuiet(kQuietMs, kMaxMs);
      keyUntilLastDrawing(*x, window, "Right");
      keyUntilLastDrawing(*x, window, "Left");
      for (int p = 1; p < pages; ++p) {
        const auto sent = Clock::now();
        x->key("Next", true);
        x->key("Next", false);
        const auto drawings = x->drawingsUntilQuiet(window, kQuietMs, kMaxMs);
        first.push_back(drawings.empty() ? -1 : ms(drawings.front() - sent));
        last.push_back(drawings.empty() ? -1 : ms(drawings.back() - sent));
      }
    }
    const std::string name = QFileInfo(file).fileName().toStdString();
    std::printf("Page Down through %s (%d pages), load average %s\n", name.c_str(), pages,
                loadAverage().c_str());
    report("  until the first drawing", first);
    report("  until the last drawing", last);
    doc.close(word::wdDoNotSaveChanges);
  }
  for (Place& place : places) {
    if (!place.middle) place.doc.close(word::wdDoNotSaveChanges);
  }
  return missed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 4;
  std::vector<QString> pageDown;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--page-down")
      pageDown.push_back(QString::fromLocal8Bit(argv[i + 1]));
  }
  if (const int ran = bench::runOnOwnScreenUnlessShown(argc, argv, "window_keys_perftest");
      ran >= 0)
    return ran;
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (qEnvironmentVariableIsEmpty("CORVANE_WORDHOST"))
    qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  QApplication app(argc, argv);
  return run(rounds, pageDown);
}
