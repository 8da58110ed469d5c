// The upright hetero ring written into a wordhost of its own with its window shown: six single
// sides, all 14 substituents with a label each and an atom on every ring position. The goal is
// at most 50 ms a ring.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/attached_engine.h"
#include "bench/wordhost_process.h"
#include "engine/shared_state.h"
#include "platform/word/remote/remote_client.h"
#include "rings/uc_hx2.h"

namespace {

using bench::WordhostProcess;
using engine::shared;

void BM_LabelledRing(benchmark::State& state) {
  const bench::AttachedEngine attached(WordhostProcess::Window::Shown);
  shared().ChemFontName = QStringLiteral("Times New Roman");
  shared().ChemFontSize = 10.5f;
  shared().ShapeCounter = 1;

  rings::ucHx2 editor;
  const char* const atoms = "NOSPNO";
  for (int n = 1; n <= 6; ++n) editor.HC(n).Deltxt(QString(QChar::fromLatin1(atoms[n - 1])));
  for (int k = 1; k <= 14; ++k) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor.ucZ(k), &press);
    editor.ucTx(k).Deltxt(QStringLiteral("CH3"));
  }
  int drawn = 0;
  quint64 trips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    attached.newDocument();
    const int before = shared().ShapeCounter;
    state.ResumeTiming();
    const quint64 startTrips = word::remote::roundTrips();
    editor.write();
    trips += word::remote::roundTrips() - startTrips;
    drawn = shared().ShapeCounter - before;
  }
  state.counters["shapes"] = drawn;
  state.counters["round_trips"] =
      benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_LabelledRing)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM);
}
