// Typing formatted runs through the automation interface must cost the same
// per run however long the document already is, at its end and in its middle.
#include <benchmark/benchmark.h>

#include "platform/word/api/application.h"

namespace {

struct Fixture {
  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  word::Application app = word::Application::inProcess(model);
  word::Document doc = app.documents().add();
  word::Selection sel = app.selection();
};

// One short run: a format switch and two characters, as a chemistry line types.
void typeRuns(const word::Selection& sel, int runs) {
  const word::Font font = sel.font();
  for (int i = 0; i < runs; ++i) {
    font.setSubscript(i % 2 == 1);
    sel.typeText(QStringLiteral("H2"));
  }
}

void BM_TypeRunsAtEnd(benchmark::State& state) {
  const int runs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fixture f;
    state.ResumeTiming();
    typeRuns(f.sel, runs);
    benchmark::DoNotOptimize(f.doc.characters().count());
  }
  state.counters["per_run"] = benchmark::Counter(
      runs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeRunsAtEnd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TypeRunsInMiddle(benchmark::State& state) {
  const int runs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Fixture f;
    for (int i = 0; i < 2000; ++i) {
      f.sel.typeText(QStringLiteral("一段已有的文字，用来把插入点放在文档中间。"));
      f.sel.typeParagraph();
    }
    const int middle = f.doc.characters().count() / 2;
    f.doc.range(middle, middle).select();
    state.ResumeTiming();
    typeRuns(f.sel, runs);
    benchmark::DoNotOptimize(f.doc.characters().count());
  }
  state.counters["per_run"] = benchmark::Counter(
      runs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeRunsInMiddle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
