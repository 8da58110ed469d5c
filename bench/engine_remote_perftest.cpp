// The engine writing chemistry lines into a wordhost of its own, across
// processes, with the window hidden and shown: the time and the automation
// round trips per line. Beside them, the same 22 formatted runs typed
// through the automation interface without the engine (what the office
// suite anchor in compare_lines.sh writes), and one character typed at the
// end of a short and of a long paragraph; and a condition line at the end of
// a 7-page and of a 106-page document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/attached_engine.h"
#include "bench/wordhost_process.h"
#include "engine/chem_writer.h"
#include "engine/shared_state.h"
#include "platform/word/remote/remote_client.h"

namespace {

using bench::WordhostProcess;
using engine::shared;

using bench::AttachedEngine;

// One wordhost at a time, kept from one benchmark to the next while they
// want the same window; both templates loaded, the signs are their entries.
std::unique_ptr<AttachedEngine> attached;
WordhostProcess::Window attachedWindow;

AttachedEngine& attachedTo(WordhostProcess::Window window) {
  if (!attached || attachedWindow != window) {
    attached.reset();
    attached = std::make_unique<AttachedEngine>(window, AttachedEngine::Templates::SharedAndUser);
    attachedWindow = window;
  }
  return *attached;
}

// A document stays about a page long, so that every line is written into
// the same kind of document.
constexpr int kLinesPerDocument = 40;

// Writes one line per iteration with `write`, each in a paragraph of its own;
// counts the round trips of the writing alone.
template <class Write>
void measureLines(benchmark::State& state, WordhostProcess::Window window, Write write) {
  AttachedEngine& engine = attachedTo(window);
  word::Selection sel = engine.newDocument();
  quint64 trips = 0;
  int lines = 0;
  for (auto _ : state) {
    const quint64 before = word::remote::roundTrips();
    write(engine);
    trips += word::remote::roundTrips() - before;
    state.PauseTiming();
    sel.typeText(QStringLiteral("\r"));
    if (++lines % kLinesPerDocument == 0) sel = engine.newDocument();
    state.ResumeTiming();
  }
  state.counters["round_trips"] =
      benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
  if (const QString complaint = engine.firstComplaint(); !complaint.isEmpty())
    state.SkipWithError(complaint.toStdString().c_str());
}

void BM_Line(benchmark::State& state, WordhostProcess::Window window, const QString& line) {
  measureLines(state, window, [&](AttachedEngine& engine) {
    engine.tavo.type(line);
    engine::WriteLineToWord();
  });
}

// The condition line written at the end of a document of `pages` pages of
// such lines (about 40 a page): the cost must not grow with the document.
void BM_LineAtEnd(benchmark::State& state, WordhostProcess::Window window, const QString& line) {
  AttachedEngine& engine = attachedTo(window);
  word::Selection sel = engine.newDocument();
  const auto writeLine = [&] {
    engine.tavo.type(line);
    engine::WriteLineToWord();
    sel.typeText(QStringLiteral("\r"));
  };
  for (int i = 0; i < state.range(0) * kLinesPerDocument; ++i) writeLine();
  for (auto _ : state) writeLine();
  if (const QString complaint = engine.firstComplaint(); !complaint.isEmpty())
    state.SkipWithError(complaint.toStdString().c_str());
}

void BM_ChemText(benchmark::State& state, WordhostProcess::Window window, const QString& text) {
  measureLines(state, window, [&](AttachedEngine&) { engine::WriteChemText(text); });
}

// 22 runs alternating plain, subscript and superscript, as a chemistry line
// types them: the two format switches and the text of each run.
void BM_FormattedRuns(benchmark::State& state, WordhostProcess::Window window) {
  measureLines(state, window, [](AttachedEngine&) {
    const word::Selection sel = shared().WordApp.selection();
    const word::Font font = sel.font();
    for (int run = 0; run < 22; ++run) {
      font.setSubscript(run % 3 == 1);
      font.setSuperscript(run % 3 == 2);
      sel.typeText(run % 3 == 0   ? QStringLiteral("＋Fe")
                   : run % 3 == 1 ? QStringLiteral("2")
                                  : QStringLiteral("3+"));
    }
  });
}

// One character typed at the end of a paragraph `state.range(0)` characters
// long. Every few characters the typed ones are taken away again (untimed),
// so the paragraph keeps its length within a few characters.
void BM_TypeTextAtParagraphEnd(benchmark::State& state, WordhostProcess::Window window) {
  constexpr int kTypedBeforeTakingAway = 8;
  const int length = int(state.range(0));
  const word::Selection sel = attachedTo(window).newDocument();
  const QString sentence = QStringLiteral("氢气在氧气中燃烧生成水：2H2+O2=2H2O. ");
  sel.typeText(sentence.repeated(length / sentence.size() + 1).left(length));
  int typed = 0;
  for (auto _ : state) {
    sel.typeText(QStringLiteral("H"));
    if (++typed % kTypedBeforeTakingAway == 0) {
      state.PauseTiming();
      sel.moveLeft(word::wdCharacter, kTypedBeforeTakingAway, word::wdExtend);
      sel.remove();
      state.ResumeTiming();
    }
  }
  const int kept = shared().WordApp.activeDocument().paragraphs().item(1).range().text().size();
  if (kept < length || kept > length + kTypedBeforeTakingAway + 1)
    state.SkipWithError("the paragraph did not keep its length");
}

struct TypicalLine {
  const char* name;
  QString text;
};

// Counts and a gas sign; a condition over the sign; a reversible sign; two
// conditions with a count in one; a group and a precipitate; charges.
const TypicalLine kTypicalLines[] = {
    {"equation", QStringLiteral("2KClO3=2KCl+3O2↑")},
    {"condition", QStringLiteral("2H2+O2[点燃＝＝]2H2O")},
    {"reversible", QStringLiteral("N2+3H2[KN]2NH3")},
    {"two_conditions", QStringLiteral("2KClO3[MnO2＝＝△]2KCl+3O2↑")},
    {"group", QStringLiteral("CuSO4+2NaOH=Cu(OH)2↓+Na2SO4")},
    {"charges", QStringLiteral("Ba2++SO42-=BaSO4↓")},
};

void registerBenchmarks() {
  for (const auto& [window, shown] : {std::pair{WordhostProcess::Window::Hidden, "hidden"},
                                      {WordhostProcess::Window::Shown, "shown"}}) {
    const std::string suffix = std::string("/") + shown;
    for (const TypicalLine& line : kTypicalLines) {
      benchmark::RegisterBenchmark(("Line/" + std::string(line.name) + suffix).c_str(), BM_Line,
                                   window, line.text)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("LineAtEnd/condition" + suffix).c_str(), BM_LineAtEnd, window,
                                 kTypicalLines[1].text)
        ->Arg(7)
        ->Arg(106)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ChemText/equation" + suffix).c_str(), BM_ChemText, window,
                                 kTypicalLines[0].text)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FormattedRuns/22" + suffix).c_str(), BM_FormattedRuns, window)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("TypeTextAtParagraphEnd" + suffix).c_str(),
                                 BM_TypeTextAtParagraphEnd, window)
        ->Arg(75)
        ->Arg(1200)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM, registerBenchmarks,
                                      [] { attached.reset(); });
}
