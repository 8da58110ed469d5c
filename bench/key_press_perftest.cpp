// A key typed into the input line runs, before the line takes it, the translation of the key
// event, the command keys (which ask the word processor for its selection when something changed
// there since the last key), the formula completion over every group, hydrate and alias, and the
// key rules. It must be done far within a frame (16 ms) so that typing never lags. Across
// processes a key asks the word processor at most once, and not at all while nothing changed
// there; beside it, the same keys into a bare line edit, the anchor a key must keep up with.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "bench/wordhost_process.h"
#include "engine/fake_text_box.h"
#include "engine/shared_state.h"
#include "input/formula_completion.h"
#include "input/tavo.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/api/app_registry.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"

namespace {

// Formulas, signs, units and Esc as a user types them, with automatic capitals on.
const QString kTyped = QStringLiteral("ca3po42+6naoh=3ca(oh)2+2na3po4,cuso45\x1b\x1b 0.1moll,kjm.");

std::unique_ptr<QKeyEvent> keyEventFor(QChar c) {
  if (c == u'\x1b') {
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  }
  const int key = c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - u'a') : c.unicode();
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
}

// One key event into the line of the window, as the keyboard sends it, with the word processor
// in this process; the line starts afresh after each pass over the typed text.
void BM_KeyPressIntoTheLine(benchmark::State& state) {
  desktop::FakeDesktop desk;
  word::InProcessRegistry wordProcessor(word::InProcessRegistry::State::Running);
  engine::shared().WordApp = wordProcessor.getRunning();
  input::TAVO window;
  window.SuggestMode = false;
  for (int i = 0; i < state.range(0); ++i) window.List2.AddItem(QStringLiteral("{alias%1}").arg(i));
  window.ConditionResourceCount = int(state.range(0));
  engine::shared().AutoUpperCase = true;
  std::vector<std::unique_ptr<QKeyEvent>> events;
  for (QChar c : kTyped) events.push_back(keyEventFor(c));
  size_t next = 0;
  for (auto _ : state) {
    QCoreApplication::sendEvent(&window.Text1, events[next].get());
    if (++next == events.size()) {
      next = 0;
      window.Text1.setText(QString());
    }
  }
  benchmark::DoNotOptimize(window.Text1.Text());
  engine::shared().WordApp = word::Application();
}
BENCHMARK(BM_KeyPressIntoTheLine)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same keys into the window with a hidden wordhost process behind it, reached over its
// automation socket; counts the round trips a key costs: nearly none, since these keys change
// nothing in the word processor and only the first asks it for its selection.
void BM_KeyPressAcrossProcesses(benchmark::State& state) {
  desktop::FakeDesktop desk;
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::Hidden);
  word::ProcessRegistry registry;
  engine::shared().WordApp = registry.getRunning();
  engine::shared().WordApp.documents().add();
  {
    input::TAVO window;
    window.SuggestMode = false;
    engine::shared().AutoUpperCase = true;
    std::vector<std::unique_ptr<QKeyEvent>> events;
    for (QChar c : kTyped) events.push_back(keyEventFor(c));
    size_t next = 0;
    quint64 trips = 0;
    for (auto _ : state) {
      const quint64 before = word::remote::roundTrips();
      QCoreApplication::sendEvent(&window.Text1, events[next].get());
      trips += word::remote::roundTrips() - before;
      if (++next == events.size()) {
        next = 0;
        window.Text1.setText(QString());
      }
    }
    state.counters["round_trips"] =
        benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
  }
  engine::shared().WordApp = word::Application();
}
BENCHMARK(BM_KeyPressAcrossProcesses)->Unit(benchmark::kMicrosecond);

// The anchor: the same key events into a bare line edit.
void BM_KeyPressIntoABareLineEdit(benchmark::State& state) {
  QLineEdit line;
  std::vector<std::unique_ptr<QKeyEvent>> events;
  for (QChar c : kTyped) events.push_back(keyEventFor(c));
  size_t next = 0;
  for (auto _ : state) {
    QCoreApplication::sendEvent(&line, events[next].get());
    if (++next == events.size()) {
      next = 0;
      line.clear();
    }
  }
  benchmark::DoNotOptimize(line.text());
}
BENCHMARK(BM_KeyPressIntoABareLineEdit)->Unit(benchmark::kMicrosecond);

// The completion alone at the end of a long line where no rule applies: every row is compared.
void BM_CompleteFormulaNoMatch(benchmark::State& state) {
  QStringList aliases;
  for (int i = 0; i < state.range(0); ++i) aliases << QStringLiteral("{alias%1}").arg(i);
  engine::FakeTextBox line(QStringLiteral("2KMnO4+16HCl(浓)=2KCl+2MnCl2+5Cl2↑+8H2O xyz"), 44);
  QString query;
  input::TypingTarget target{line, query, false, [](const QString&) {}};
  input::CompletionState completion;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input::CompleteFormula(target, completion, aliases, 'q'));
  }
}
BENCHMARK(BM_CompleteFormulaNoMatch)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM);
}
