// Coordinate systems assembled in a wordhost of its own, its window shown, each into a fresh
// document as the window's insert does it (built, then stood at the caret): the defaults of the
// first quadrant, types 0 and 1 with 20 ticks an axis (84 pieces each), and a grid of 99 by 99
// ticks (about four hundred pieces); the time and the automation round trips per system: the
// calls waited on, and the waits at the ticks for the calls sent ahead, before messages run.
// bench/compare_coords.py runs it beside the office suite inserting the same 84 shapes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/attached_engine.h"
#include "bench/axes_inputs.h"
#include "bench/wordhost_process.h"
#include "coords/axes_builders.h"
#include "engine/shared_state.h"
#include "platform/word/remote/remote_client.h"

namespace {

using bench::AttachedEngine;
using bench::firstQuadrant;
using bench::WordhostProcess;
using engine::shared;

std::unique_ptr<AttachedEngine> attached;

void measure(benchmark::State& state, const coords::AxesInputs& in, coords::Builder builder) {
  if (!attached) {
    attached = std::make_unique<AttachedEngine>(WordhostProcess::Window::Shown);
    shared().ShapeCounter = 1;
  }
  bench::NoProgress progress;
  quint64 trips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    attached->newDocument();
    state.ResumeTiming();
    const quint64 before = word::remote::roundTrips();
    coords::InsertAxes(builder, in, progress);
    trips += word::remote::roundTrips() - before;
  }
  state.counters["round_trips"] =
      benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
  state.counters["tick_waits"] =
      benchmark::Counter(double(progress.messageRuns), benchmark::Counter::kAvgIterations);
  if (const QString complaint = attached->firstComplaint(); !complaint.isEmpty())
    state.SkipWithError(complaint.toStdString().c_str());
}

// Goal: under 250 ms.
void BM_Type0Defaults(benchmark::State& state) {
  measure(state, firstQuadrant(10), coords::Builder::Type0);
}
BENCHMARK(BM_Type0Defaults)->Unit(benchmark::kMillisecond);

// Goal: at most 100 ms on an idle machine, and 20 times faster than the office suite inserts
// the same shapes (bench/compare_coords.py).
void BM_Type0Ticks20(benchmark::State& state) {
  measure(state, firstQuadrant(20), coords::Builder::Type0);
}
BENCHMARK(BM_Type0Ticks20)->Unit(benchmark::kMillisecond);

void BM_Type1Ticks20(benchmark::State& state) {
  measure(state, firstQuadrant(20), coords::Builder::Type1);
}
BENCHMARK(BM_Type1Ticks20)->Unit(benchmark::kMillisecond);

// Goal: under 3 s.
void BM_Type1Grid99(benchmark::State& state) {
  measure(state, firstQuadrant(99), coords::Builder::Type1);
}
BENCHMARK(BM_Type1Grid99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM, {}, [] { attached.reset(); });
}
