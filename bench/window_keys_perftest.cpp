// Keys typed into the word processor's own window, measured from outside as a teacher feels them:
// key events sent through the X server (XTest) into a shown wordhost, and the time from each key
// until the window's first and last drawing for it (XDamage). A 10-page and a 100-page document,
// the caret at the end and at the start of the middle paragraph of each, and a 100-page paper in
// two columns with the caret in the right column of its 50th page; 40 keys at each place, the
// places taken in turn round by round so that a change in the machine's load falls on all. Then
// Page Down through each .docx given with --page-down, as many screens as it has pages: the time
// until the first drawing, until the first that covers a quarter of the window (the page shown,
// where the first may be only the scroll bar's), and until the last. Prints medians and 90th
// percentiles of the keys that drew, how many drew nothing, and the machine's load.
//
//     window_keys_perftest [--rounds N] [--page-down FILE.docx]... [--office]
//
// With --office every measurement is taken in the office suite's shown window too, on the same
// documents (ours saved as .docx and opened there), the two programs taken in turn at each place
// of each round; it prints both and the ratio ours / the suite's, and fails when the suite
// cannot be started.
//
// Without a display it runs itself on a virtual X server of its own (xvfb-run); it wants no
// window manager: each window measured is put in front and given the keyboard before its keys.
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/office_window.h"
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
using bench::OfficeWindow;
using bench::percentile;
using bench::XWatcher;

constexpr int kKeysAtAPlace = 40;
// No drawing into the window for this long: what a key set going has ended.
constexpr int kQuietMs = 60;
constexpr int kMaxMs = 3000;
constexpr int kWidth = 1200;
constexpr int kHeight = 950;

// The figures of the keys that drew something; those that drew nothing are counted apart.
std::vector<double> drawn(const std::vector<double>& values) {
  std::vector<double> out;
  std::copy_if(values.begin(), values.end(), std::back_inserter(out),
               [](double v) { return v >= 0; });
  return out;
}

long neverDrawn(const std::vector<double>& values) {
  return long(values.size() - drawn(values).size());
}

void report(const std::string& what, const std::vector<double>& values) {
  std::printf("%-46s median %7.2f ms  p90 %7.2f ms  (%zu", what.c_str(),
              percentile(drawn(values), 0.5), percentile(drawn(values), 0.9), values.size());
  if (neverDrawn(values)) std::printf(", %ld never drawn", neverDrawn(values));
  std::printf(")\n");
}

void compare(const std::string& what, const std::vector<double>& ours,
             const std::vector<double>& theirs) {
  const double medians[] = {percentile(drawn(ours), 0.5), percentile(drawn(theirs), 0.5)};
  const double p90s[] = {percentile(drawn(ours), 0.9), percentile(drawn(theirs), 0.9)};
  std::printf("%-26s wordhost %7.2f /%7.2f ms  office %7.2f /%7.2f ms  ratio %5.2f / %5.2f",
              what.c_str(), medians[0], p90s[0], medians[1], p90s[1], medians[0] / medians[1],
              p90s[0] / p90s[1]);
  if (neverDrawn(ours) || neverDrawn(theirs))
    std::printf("  (never drawn: %ld of %zu here, %ld of %zu there)", neverDrawn(ours), ours.size(),
                neverDrawn(theirs), theirs.size());
  std::printf("\n");
}

// A document of `pages` pages of a teacher's text: paragraphs of Chinese and formulas, about
// eleven a page, in `columns` columns (twice as many paragraphs in two).
word::Document textDocument(const word::Application& app, int pages, int columns = 1) {
  const word::Document doc = app.documents().add();
  const word::Selection sel = app.selection();
  if (columns > 1) doc.pageSetup().textColumns().setCount(columns);
  for (int p = 0; p < pages * 11 * columns; ++p) {
    sel.typeText(QStringLiteral("%1. 氢气在氧气中燃烧生成水，放出大量的热；电解水时正极得到氧气，"
                                "负极得到氢气，体积比约为 1∶2。2H2 + O2 = 2H2O")
                     .arg(p + 1));
    sel.typeParagraph();
  }
  return doc;
}

// The key `keysym` pressed and released: when it was sent and the drawings into `window` for it,
// from the first (however long that took, up to kMaxMs) until the watched windows rest.
std::pair<Clock::time_point, std::vector<bench::Drawing>> pressed(XWatcher& x, XWindowId window,
                                                                  const char* keysym) {
  const auto sent = Clock::now();
  x.key(keysym, true);
  x.key(keysym, false);
  const auto end = sent + std::chrono::milliseconds(kMaxMs);
  std::vector<bench::Drawing> drawings;
  while (Clock::now() < end) {
    const int wait = drawings.empty() ? int(ms(end - Clock::now())) + 1 : kQuietMs;
    const auto drawing = x.nextDrawingAnywhere(wait);
    if (!drawing) break;
    if (drawing->window == window) drawings.push_back(*drawing);
  }
  return {sent, drawings};
}

// The time from the key's press until the window's first and last drawing for it, or negative
// values when it drew nothing.
std::pair<double, double> keyUntilDrawn(XWatcher& x, XWindowId window, const char* keysym) {
  const auto [sent, drawings] = pressed(x, window, keysym);
  if (drawings.empty()) return {-1, -1};
  return {ms(drawings.front().at - sent), ms(drawings.back().at - sent)};
}

double keyUntilLastDrawing(XWatcher& x, XWindowId window, const char* keysym) {
  return keyUntilDrawn(x, window, keysym).second;
}

// A document in one program's window.
struct Shown {
  XWindowId window = 0;
  int pages = 0;  // as the program lays the document out
  // Puts the caret at the start of a paragraph (1 is the first; 0 is the end of the text), in
  // view; the start of that paragraph's text.
  std::function<QString(int paragraph)> caretAt;
};

// Shows `shown`'s document with the caret at `paragraph`, its window in front with the keyboard,
// and waits until the window is drawn.
void goTo(XWatcher& x, const Shown& shown, int paragraph) {
  shown.caretAt(paragraph);
  x.raiseAndFocus(shown.window);
  x.waitQuiet(kQuietMs, kMaxMs);
  // Keys the window answers, so that it has the keyboard and has shown the caret: a step away
  // and back, into the text from its start.
  const bool atStart = paragraph == 1;
  keyUntilLastDrawing(x, shown.window, atStart ? "Right" : "Left");
  keyUntilLastDrawing(x, shown.window, atStart ? "Left" : "Right");
}

// The window at the place and of the size of the measurement, watched.
void placeWindow(XWatcher& x, XWindowId window) {
  x.moveResize(window, 0, 0, kWidth, kHeight);
  x.watch(window);
}

Shown inWordhost(const word::Application& app, const word::Document& doc, XWindowId window) {
  return {window, app.selection().information(word::wdNumberOfPagesInDocument).toInt(),
          [app, doc](int paragraph) {
            doc.activate();
            const int at = paragraph ? doc.paragraphs().item(paragraph).range().start()
                                     : doc.content().end() - 1;
            doc.range(at, at).select();
            app.activeWindow().scrollIntoView(doc.range(at, at));
            app.activate();
            return paragraph ? doc.paragraphs().item(paragraph).range().text() : QString();
          }};
}

// `file` opened in the office suite's window, at the place and of the size of ours; nullopt
// when the suite did not open or show it.
std::optional<Shown> inOffice(XWatcher& x, OfficeWindow& office, const QString& file) {
  const std::optional<int> pages = office.open(file);
  if (!pages) return std::nullopt;
  const std::string title = QFileInfo(file).fileName().toStdString() + " - ";
  const XWindowId window = x.awaitWindowTitled(title, 10000);
  if (!window) return std::nullopt;
  placeWindow(x, window);
  x.raiseAndFocus(window);
  x.waitQuiet(300, 10000);
  return Shown{window, *pages, [&office, file](int paragraph) {
                 return office.caret(file, paragraph).value_or(QString());
               }};
}

struct Place {
  std::string name;
  int paragraph;                             // 0: the end
  std::vector<Shown> shown;                  // in wordhost, then in the office suite
  std::array<std::vector<double>, 2> times;  // until the last drawing
  std::array<std::vector<double>, 2> first;  // until the first
};

// The first paragraph from the middle of a document in two columns that starts in the right
// column of its page.
int inRightColumn(const word::Application& app, const word::Document& doc) {
  const word::Selection sel = app.selection();
  const int count = doc.paragraphs().count();
  const double middle = [&] {
    const word::PageSetup setup = doc.pageSetup();
    return setup.leftMargin() + (setup.pageWidth() - setup.leftMargin() - setup.rightMargin()) / 2;
  }();
  for (int p = count / 2 + 1; p < count; ++p) {
    const int at = doc.paragraphs().item(p).range().start();
    doc.range(at, at).select();
    if (sel.information(word::wdHorizontalPositionRelativeToPage).toDouble() > middle) return p;
  }
  return count / 2 + 1;
}

int run(int rounds, const std::vector<QString>& pageDown, bool withOffice) {
  std::string why;
  std::optional<XWatcher> x = XWatcher::open(why);
  if (!x) {
    std::fprintf(stderr, "window_keys_perftest: %s\n", why.c_str());
    return 2;
  }
  std::unique_ptr<OfficeWindow> office;
  if (withOffice && !(office = OfficeWindow::start(why))) {
    std::fprintf(stderr, "window_keys_perftest: %s\n", why.c_str());
    return 2;
  }
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::OnDisplay);
  word::ProcessRegistry registry;
  const word::Application app = registry.getRunning();
  app.setVisible(true);
  const XWindowId window = x->awaitWindowOfProcess(long(wordhost.processId()), 5000);
  if (!window) {
    std::fprintf(stderr, "window_keys_perftest: the word processor's window is not shown\n");
    return 2;
  }
  placeWindow(*x, window);
  x->waitQuiet(200, 5000);

  QTemporaryDir saved;
  std::vector<Place> places;
  std::vector<word::Document> docs;
  for (const auto& [pages, columns] : {std::pair(10, 1), std::pair(100, 1), std::pair(100, 2)}) {
    const word::Document doc = docs.emplace_back(textDocument(app, pages, columns));
    std::optional<Shown> there;
    if (office) {
      const QString file =
          saved.filePath(QStringLiteral("keys-%1-pages-%2-columns.docx").arg(pages).arg(columns));
      doc.saveAs(file);
      if (!(there = inOffice(*x, *office, file))) {
        std::fprintf(stderr, "window_keys_perftest: the office suite does not show %s\n",
                     qPrintable(file));
        return 2;
      }
    }
    const std::vector<int> at = columns == 1 ? std::vector<int>{0, pages * 11 / 2 + 1}
                                             : std::vector<int>{inRightColumn(app, doc)};
    for (const int paragraph : at) {
      const std::string name = std::to_string(pages) + " pages, " +
                               (columns == 2 ? "2 columns, right"
                                : paragraph  ? "middle"
                                             : "end");
      Place& place = places.emplace_back(Place{name, paragraph, {}, {}, {}});
      place.shown.push_back(inWordhost(app, doc, window));
      if (there) place.shown.push_back(*there);
    }
  }
  // The two programs' carets at the same text: the middle paragraph begins alike in both.
  for (const Place& place : places) {
    if (place.shown.size() < 2 || !place.paragraph) continue;
    const QString ours = place.shown[0].caretAt(place.paragraph).left(12);
    const QString theirs = place.shown[1].caretAt(place.paragraph).left(12);
    if (ours != theirs) {
      std::fprintf(stderr,
                   "window_keys_perftest: %s: paragraph %d begins \"%s\" here, \"%s\" "
                   "in the office suite\n",
                   place.name.c_str(), place.paragraph, qPrintable(ours), qPrintable(theirs));
      return 2;
    }
  }

  const char* keys[] = {"a", "s", "d", "f", "j", "k", "l", "e", "r", "u"};
  const int perRound = std::max(1, kKeysAtAPlace / rounds);
  for (int round = 0; round < rounds; ++round) {
    for (Place& place : places) {
      // Each program first every other round, so that neither always follows the other.
      for (size_t turn = 0; turn < place.shown.size(); ++turn) {
        const size_t program = (turn + size_t(round)) % place.shown.size();
        const Shown& shown = place.shown[program];
        goTo(*x, shown, place.paragraph);
        for (int k = 0; k < perRound; ++k) {
          const auto [first, last] = keyUntilDrawn(*x, shown.window, keys[k % std::size(keys)]);
          place.first[program].push_back(first);
          place.times[program].push_back(last);
        }
      }
    }
  }
  std::printf(
      "key until the window's first and last drawing, %d rounds taken in turn; "
      "load average %s\n",
      rounds, loadAverage().c_str());
  if (office) std::printf("%-26s %s\n", "", "median / p90 each; ratio wordhost / office");
  bool missed = false;
  for (const Place& place : places) {
    for (const auto& [what, times] :
         {std::pair("first", &place.first), std::pair("last", &place.times)}) {
      const std::string name = place.name + ", " + what;
      if (office) {
        compare(name, (*times)[0], (*times)[1]);
      } else {
        report(name, (*times)[0]);
      }
    }
    missed |= neverDrawn(place.times[0]) || neverDrawn(place.times[1]);
  }

  for (const QString& file : pageDown) {
    const QString path = QFileInfo(file).absoluteFilePath();
    const word::Document doc = app.documents().open(path);
    std::vector<Shown> shown{inWordhost(app, doc, window)};
    const int pages = shown[0].pages;
    if (office) {
      const std::optional<Shown> there = inOffice(*x, *office, path);
      if (!there) {
        std::fprintf(stderr, "window_keys_perftest: the office suite does not show %s\n",
                     qPrintable(path));
        return 2;
      }
      shown.push_back(*there);
    }
    // Until the first drawing, the first that covers a quarter of the window or more (the page
    // shown, where the first may be the scroll bar's), and the last.
    std::array<std::vector<double>, 2> first, page, last;
    for (int round = 0; round < rounds; ++round) {
      for (size_t turn = 0; turn < shown.size(); ++turn) {
        const size_t program = (turn + size_t(round)) % shown.size();
        goTo(*x, shown[program], 1);
        // As many screens down in both, as many as our pages.
        for (int p = 1; p < pages; ++p) {
          const auto [sent, drawings] = pressed(*x, shown[program].window, "Next");
          const auto large = std::find_if(drawings.begin(), drawings.end(), [](const auto& d) {
            return d.area * 4 >= long(kWidth) * kHeight;
          });
          first[program].push_back(drawings.empty() ? -1 : ms(drawings.front().at - sent));
          page[program].push_back(large == drawings.end() ? -1 : ms(large->at - sent));
          last[program].push_back(drawings.empty() ? -1 : ms(drawings.back().at - sent));
        }
      }
    }
    const std::string name = QFileInfo(file).fileName().toStdString();
    std::printf("Page Down through %s (%d pages", name.c_str(), pages);
    if (office) std::printf(" here, %d in the office suite", shown[1].pages);
    std::printf("), load average %s\n", loadAverage().c_str());
    const std::pair<const char*, const std::array<std::vector<double>, 2>*> rows[] = {
        {"  until the first drawing", &first},
        {"  until the page is drawn", &page},
        {"  until the last drawing", &last}};
    for (const auto& [what, times] : rows) {
      if (office) {
        compare(what, (*times)[0], (*times)[1]);
      } else {
        report(what, (*times)[0]);
      }
    }
    doc.close(word::wdDoNotSaveChanges);
  }
  for (const word::Document& doc : docs) doc.close(word::wdDoNotSaveChanges);
  return missed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 4;
  std::vector<QString> pageDown;
  bool office = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--office") office = true;
    if (i + 1 == argc) continue;
    if (arg == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--page-down") pageDown.push_back(QString::fromLocal8Bit(argv[i + 1]));
  }
  if (const int ran = bench::runOnOwnScreenUnlessShown(argc, argv, "window_keys_perftest");
      ran >= 0)
    return ran;
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (qEnvironmentVariableIsEmpty("CORVANE_WORDHOST"))
    qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  QApplication app(argc, argv);
  return run(rounds, pageDown, office);
}
