// Coordinate systems assembled in a wordhost of its own, its window shown, each into a fresh
// document as the window's insert does it (built, then stood at the caret): the defaults of the
// first quadrant, types 0 and 1 with 20 ticks an axis (84 pieces each), and a grid of 99 by 99
// ticks (about four hundred pieces); the time and the automation round trips per system: the
// calls waited on, and the waits at the ticks for the calls sent ahead, before messages run.
// bench/compare_coords.py runs it beside the office suite inserting the same 84 shapes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench/wordhost_process.h"
#include "coords/axes_builders.h"
#include "engine/fake_windows.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"

namespace {

using bench::WordhostProcess;
using engine::shared;

// A build's progress, which nobody watches here.
struct NoProgress : coords::BuildProgress {
  void start(int) override {}
  void setValue(int) override {}
  void letMessagesRun() override {
    ++messageRuns;
    QCoreApplication::processEvents();
  }
  int messageRuns = 0;
};

// The engine attached to a shown wordhost with the shipped templates loaded.
class Attached {
 public:
  Attached() : wordhost_(WordhostProcess::Window::Shown) {
    shared() = engine::SharedState{};
    shared().TemplatePath = folder_.filePath(QStringLiteral("tavo.dot"));
    QFile::copy(QStringLiteral(TEMPLATE_DIR "/tavo.dot"), shared().TemplatePath);
    shared().WordApp = registry_.getRunning();
    shared().WordApp.addIns().add(shared().TemplatePath);
    shared().ShapeCounter = 1;
  }
  ~Attached() { shared() = engine::SharedState{}; }

  void newDocument() const {
    const word::Application& app = shared().WordApp;
    if (app.documents().count() > 0) app.activeDocument().close(word::wdDoNotSaveChanges);
    app.documents().add();
  }
  QString firstComplaint() const {
    if (!msgB_.shown.empty()) return msgB_.shown.front();
    if (!desktop_.messageBoxes.shown.empty()) return desktop_.messageBoxes.shown.front().prompt;
    return {};
  }

 private:
  WordhostProcess wordhost_;
  QTemporaryDir folder_;
  word::ProcessRegistry registry_;
  engine::FakeMsgB msgB_;
  engine::FakeStartD startD_;
  engine::FakeTAVO tavo_;
  desktop::FakeDesktop desktop_;
  engine::ScopedWiring wiring_{{&registry_, folder_.path(), &msgB_, &startD_, &tavo_, nullptr}};
};

std::unique_ptr<Attached> attached;

coords::AxesInputs firstQuadrant(int ticks) {
  coords::AxesInputs in;
  in.px = in.py = ticks;
  in.xLabels = in.yLabels = {QString()};
  for (int k = 1; k <= ticks; ++k) {
    in.xLabels << QString::number(k);
    in.yLabels << QString::number(k);
  }
  return in;
}

void measure(benchmark::State& state, const coords::AxesInputs& in, coords::Builder builder) {
  if (!attached) attached = std::make_unique<Attached>();
  NoProgress progress;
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
