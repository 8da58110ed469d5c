// Typing a long text in one call and laying it out with the installed fonts'
// metrics, as the window does after every automation call. Other callers
// wait meanwhile, so the largest call the server takes (4 million
// characters) must be done in well under a second: about 100 ns a character.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/word/document/application_model.h"
#include "platform/word/document/document_model.h"
#include "platform/word/layout/layout.h"
#include "platform/word/text/font_metrics_measurer.h"

namespace {

// Chinese and Latin text with the digits of formulas, in one paragraph.
QString longText(int size) {
  const QString sample =
      QStringLiteral("电解水生成氢气和氧气：2H2O ＝ 2H2↑ ＋ O2↑，体积比约为 2∶1。");
  QString text;
  text.reserve(size);
  while (text.size() < size) text += sample;
  text.truncate(size);
  return text;
}

void BM_TypeAndLayOutOneCall(benchmark::State& state) {
  const QString text = longText(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_shared<word::model::Application>();
    model->measurer = std::make_shared<word::model::FontMetricsMeasurer>();
    const auto doc = model->addDocument();
    state.ResumeTiming();
    doc->selection().typeText(text);
    benchmark::DoNotOptimize(doc->layoutFor(doc->mainStory()).pageCount());
  }
  state.counters["per_char"] =
      benchmark::Counter(double(text.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeAndLayOutOneCall)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts want a GUI application
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
