// A key typed into the input line runs, before the line takes it, the translation of the key
// event, the command keys (which ask the word processor for its font at every key), the formula
// completion over every group, hydrate and alias, and the key rules. It must be done far within
// a frame (16 ms) so that typing never lags.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <vector>

#include "engine/fake_text_box.h"
#include "engine/shared_state.h"
#include "input/formula_completion.h"
#include "input/tavo.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/api/app_registry.h"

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
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the window is made of widgets
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
