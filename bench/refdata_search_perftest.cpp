// A search in the reference window over the shipped book.VOK: every row whose field holds the
// text is found, listed in the sorted result list and the first one shown, as one press of the
// search button does. It must be done well within 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "refdata/dt_ny.h"
#include "refdata/refdata_windows.h"

namespace {

// The field by its place in the choice box, and the text typed.
void BM_SearchShippedBook(benchmark::State& state, int field, const QString& text) {
  desktop::FakeDesktop desk;
  engine::Wiring wiring;
  wiring.programFolder = QStringLiteral(DATABASE_DIR);
  engine::ScopedWiring wired(wiring);
  forms::ScopedFormRegistry forms;
  refdata::defineRefdataWindows(forms.registry());
  auto* window = forms.registry().touch<refdata::DTny>(QStringLiteral("DTny"));
  if (!window || !window->BookRecords) {
    state.SkipWithError("book.VOK did not open");
    return;
  }
  window->Combo1.setListIndex(field);
  for (auto _ : state) {
    window->Combo2.setText(text);
    window->SearchRecords();
  }
  state.counters["found"] = window->List1.ListCount();
  forms.registry().End();
}
BENCHMARK_CAPTURE(BM_SearchShippedBook, name_suan, 0, QStringLiteral("酸"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchShippedBook, name_none, 0, QStringLiteral("不存在的物质"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchShippedBook, formula_h, 3, QStringLiteral("h"))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the window is made of widgets
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
