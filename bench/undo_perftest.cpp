// What the undo journal costs: typing formatted runs and writing chemistry
// lines with the journal recording (Arg 1) and switched off (Arg 0). The
// goal is a ratio under 1.2 between the two. And setting one shape's
// property in documents of 10 and of 400 shapes: about the same cost. And a
// line with a condition sign written at the end of a document of 7 and of
// 106 pages of such lines: the goal is at most 1.25 times the cost at 106.
#include <benchmark/benchmark.h>

#include "bench/chemistry_line.h"

namespace {

struct Fixture {
  explicit Fixture(bool journal) {
    if (!journal) model->activeDocument()->journal().stop();
  }
  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  word::Application app = word::Application::inProcess(model);
  word::Document doc = app.documents().add();
  word::Selection sel = app.selection();
};

// The document, and the journal with it, goes away untimed: what is measured is typing.
void BM_TypeRuns(benchmark::State& state) {
  constexpr int kRuns = 5000;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<Fixture>(state.range(0) != 0);
    const word::Font font = f->sel.font();
    state.ResumeTiming();
    for (int i = 0; i < kRuns; ++i) {
      font.setSubscript(i % 2 == 1);
      f->sel.typeText(QStringLiteral("H2"));
    }
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.counters["per_run"] = benchmark::Counter(
      kRuns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChemistryLines(benchmark::State& state) {
  constexpr int kLines = 200;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<Fixture>(state.range(0) != 0);
    state.ResumeTiming();
    for (int i = 0; i < kLines; ++i) {
      chemistryLine(f->sel);
      f->sel.typeParagraph();
    }
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.counters["per_line"] = benchmark::Counter(
      kLines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChemistryLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ShapePropertyAmongShapes(benchmark::State& state) {
  Fixture f(true);
  const word::Shapes shapes = f.doc.shapes();
  for (int i = 0; i < state.range(0); ++i) shapes.addShape(1, i % 400, i / 400, 10, 10);
  const word::Shape shape = shapes.item(1);
  int i = 0;
  for (auto _ : state) shape.setLeft(++i % 100);
}
BENCHMARK(BM_ShapePropertyAmongShapes)->Arg(10)->Arg(400);

// About a page of lines, as the engine writes them one to a paragraph.
constexpr int kLinesPerPage = 40;

void BM_ConditionLineAtEnd(benchmark::State& state) {
  Fixture f(true);
  for (int i = 0; i < state.range(0) * kLinesPerPage; ++i) {
    conditionLine(f.doc, f.sel);
    f.sel.typeParagraph();
  }
  for (auto _ : state) {
    conditionLine(f.doc, f.sel);
    f.sel.typeParagraph();
  }
}
BENCHMARK(BM_ConditionLineAtEnd)->Arg(7)->Arg(106)->Unit(benchmark::kMicrosecond);

}  // namespace
