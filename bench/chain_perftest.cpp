// A chain structure written into a wordhost of its own with its window shown: the whole lattice,
// 35 labels and 42 bonds, laid out from the anchor, grouped and set in line. The goal is at most
// 150 ms a structure.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/attached_engine.h"
#include "bench/wordhost_process.h"
#include "chains/cell_layout.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "platform/word/remote/remote_client.h"

namespace {

using bench::WordhostProcess;
using engine::shared;

// Every cell a carbon; every row bonded along, and the rows joined at the first column and the
// main chain's first five cells to the rows beside it.
chains::ChainStructure fullLattice() {
  chains::ChainStructure s;
  for (int n = 1; n <= chains::kCells; ++n) {
    s.text[std::size_t(n)] = QStringLiteral("CH2");
    s.usedCells[std::size_t(n)] = QString::fromLatin1(chains::cellName(n));
    if (chains::neighbourOf(n, chains::E) != chains::kNoCell) s.bonds[std::size_t(n)][2] = 1;
  }
  for (int column = 1; column <= 5; ++column) {
    s.bonds[std::size_t(chains::cellAt(3, column))][0] = 1;  // north
    s.bonds[std::size_t(chains::cellAt(3, column))][4] = 2;  // south
  }
  s.bonds[std::size_t(chains::cellAt(2, 1))][0] = 1;
  s.bonds[std::size_t(chains::cellAt(4, 1))][4] = 3;
  return s;
}

void BM_FullLattice(benchmark::State& state) {
  const bench::AttachedEngine attached(WordhostProcess::Window::Shown);
  shared().ChemFontName = QStringLiteral("Times New Roman");
  shared().ChemFontSize = 10.5f;
  shared().ShapeCounter = 1;
  const chains::ChainStructure structure = fullLattice();
  int drawn = 0;
  quint64 trips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    attached.newDocument();
    chains::ChainWindowState windowState;
    state.ResumeTiming();
    const quint64 before = word::remote::roundTrips();
    engine::AnchorShape();
    chains::CellLayout layout(structure, windowState);
    for (const QString& name : structure.usedCells) chains::DrawCellByName(layout, name);
    engine::DeleteAnchorShape();
    engine::GroupNewShapes(layout.shapes());
    drawn = int(layout.shapes().size());
    trips += word::remote::roundTrips() - before;
  }
  state.counters["shapes"] = drawn;
  state.counters["round_trips"] =
      benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_FullLattice)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM);
}
