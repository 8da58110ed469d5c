// Naming shapes and finding them by name must stay near-linear in the
// number of shapes: every drawing window names what it inserts and looks
// its pieces up by name again and again.
#include <benchmark/benchmark.h>

#include "platform/word/api/application.h"

namespace {

void BM_InsertNameAndLookUp(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto model = std::make_shared<word::model::Application>();
    const word::Application app = word::Application::inProcess(model);
    const word::Document doc = app.documents().add();
    const word::Shapes shapes = doc.shapes();
    for (int i = 0; i < count; ++i) {
      shapes.addShape(1, i, 0, 10, 10).setName(QStringLiteral("2026-12-1216:50:31%1").arg(i));
    }
    double sum = 0;
    for (int i = 0; i < count; ++i) {
      sum += shapes.item(QStringLiteral("2026-12-1216:50:31%1").arg(i)).left();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_shape"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertNameAndLookUp)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
