// Six drawings inserted into a shown wordhost whose document already holds 1, 50 and 300
// drawings (labelled chains, grouped, and apparatus set-ups): a ring with six labelled
// substituents, a 12-atom chain, coordinate systems of type 0 and 1 with 20 by 20 ticks, an
// apparatus set-up and a model. An insertion should cost about the same whatever the document
// already holds: the goal is at most 1.25 times a fresh document's time at 50 and at 300
// drawings, and wordhost's memory growing with what is added, not with what is there. The
// table of times, ratios and resident memory is printed at the end.
//
// The documents stay open side by side, three of each size, each in a wordhost of its own, and
// every round inserts into each of them in turn, a different one first each time: a machine
// whose speed comes and goes over seconds (other work on it, where its processors' time falls)
// weighs on every size alike, where measuring one document's rounds after another's let a slow
// spell fall on one of them. A benchmark's time is that of a round, an insertion into each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bench/attached_engine.h"
#include "bench/axes_inputs.h"
#include "bench/wordhost_process.h"
#include "chains/cell_layout.h"
#include "coords/axes_builders.h"
#include "engine/autotext_insertion.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "palettes/apparatus_items.h"
#include "palettes/model_items.h"
#include "platform/word/base/constants.h"
#include "rings/uc_hx2.h"

namespace {

using bench::WordhostProcess;
using engine::shared;

constexpr std::array<int, 3> kFills = {1, 50, 300};
constexpr int kRounds = 16;  // each into every document
// Documents of each size, each in a wordhost of its own: what one process happens to cost
// (where its memory or its processor fell) weighs on a third of a size's insertions.
constexpr int kCopies = 3;
// How long wordhost is given to show a change before its processor time is read.
constexpr int kSettleMs = 50;
// Square wrapping, as a drop of the shipped drawings leaves them.
constexpr int kWrapSquare = 0;

// Resident memory of a process, in kilobytes; 0 where it cannot be read.
qint64 residentKb(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  }
  return 0;
}

// The processor time a process's threads have had, in nanoseconds; 0 where it cannot be read.
qint64 processorNs(qint64 pid) {
  qint64 total = 0;
  const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
    if (stat.open(QIODevice::ReadOnly)) total += stat.readAll().split(' ').front().toLongLong();
  }
  return total;
}

// A chain of `atoms` labelled cells: the main chain's row east from its first column, then the
// row below from its third column, joined to the main chain there.
chains::ChainStructure labelledChain(int atoms) {
  chains::ChainStructure s;
  std::vector<int> cells;
  for (int column = 1; column <= chains::kColumns && int(cells.size()) < atoms; ++column)
    cells.push_back(chains::cellAt(chains::kMainChainRow, column));
  for (int column = 3; column <= chains::kColumns && int(cells.size()) < atoms; ++column)
    cells.push_back(chains::cellAt(chains::kMainChainRow + 1, column));
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int n = cells[k];
    s.text[std::size_t(n)] = k == 0 ? QStringLiteral("CH3") : QStringLiteral("CH2");
    s.usedCells[std::size_t(n)] = QString::fromLatin1(chains::cellName(n));
    const int east = chains::neighbourOf(n, chains::E);
    if (east != chains::kNoCell && std::find(cells.begin(), cells.end(), east) != cells.end())
      s.bonds[std::size_t(n)][chains::E - 1] = 1;
  }
  if (atoms > chains::kColumns)
    s.bonds[std::size_t(chains::cellAt(chains::kMainChainRow, 3))][chains::S - 1] = 1;
  return s;
}

void writeChain(const chains::ChainStructure& structure) {
  chains::ChainWindowState windowState;
  engine::AnchorShape();
  chains::CellLayout layout(structure, windowState);
  for (const QString& name : structure.usedCells)
    if (!name.isEmpty()) chains::DrawCellByName(layout, name);
  engine::DeleteAnchorShape();
  engine::GroupNewShapes(layout.shapes());
}

// The automation a drop makes for a drawing of the shipped template: inserted at the caret,
// named, wrapped square, shown.
void dropEntry(const QString& entry, bool thinLine) {
  const word::Application& app = shared().WordApp;
  app.setScreenUpdating(false);
  engine::InsertAutoText(app.selection(), shared().TemplatePath, entry);
  const QString name = QStringLiteral("Dr%1").arg(engine::NextShapeNumber());
  const word::Shapes shapes = app.activeDocument().shapes();
  shapes.item(entry).setName(name);
  const word::Shape shape = shapes.item(name);
  shape.incrementLeft(20);
  shape.setWrapType(kWrapSquare);
  if (thinLine) shape.line().setWeight(0.5);
  shape.setVisible(true);
  app.setScreenUpdating(true);
}

// Drawings into the document, each on a paragraph of its own after a line of text: an apparatus
// set-up, then four labelled chains of 8 down to 5 atoms, over and over. Counted from the end, so
// that whatever the document holds, the drawing the insertions follow is the same one.
void fill(int drawings) {
  const word::Selection sel = shared().WordApp.selection();
  for (int k = 0; k < drawings; ++k) {
    const int fromEnd = drawings - 1 - k;
    sel.typeText(QStringLiteral("第%1题 如图所示的装置或结构简式：").arg(k + 1));
    sel.typeParagraph();
    if (fromEnd % 5 == 4) {
      dropEntry(palettes::apparatus::entryName(palettes::apparatus::Pictures::SetUps,
                                               (fromEnd / 5) % palettes::apparatus::kSetUpCount),
                false);
    } else {
      writeChain(labelledChain(5 + fromEnd % 4));
    }
    sel.endKey(word::wdStory);
    sel.typeParagraph();
  }
}

// The six insertions measured.
struct Insertion {
  const char* name;
  std::function<void()> insert;
};

std::unique_ptr<rings::ucHx2> ringEditor;

const std::vector<Insertion>& insertions() {
  static const std::vector<Insertion> all = {
      {"ring_six_labels", [] { ringEditor->write(); }},
      {"chain_12_atoms", [] { writeChain(labelledChain(12)); }},
      {"coords_type0_20x20",
       [] {
         bench::NoProgress progress;
         coords::BuildAxesType0(bench::firstQuadrant(20), progress);
       }},
      {"coords_type1_20x20",
       [] {
         bench::NoProgress progress;
         coords::BuildAxesType1(bench::firstQuadrant(20), progress);
       }},
      {"apparatus_setup",
       [] {
         dropEntry(palettes::apparatus::entryName(palettes::apparatus::Pictures::SetUps, 7), false);
       }},
      {"model", [] { dropEntry(palettes::models::entryName(45), true); }},
  };
  return all;
}

// What the documents of one size held and cost, their wordhosts' memory added up.
struct Level {
  qint64 freshKb = 0;   // wordhost with an empty document
  qint64 filledKb = 0;  // after the fill
  qint64 afterKb = 0;   // after every insertion's rounds
  double fillSeconds = 0;
  std::map<std::string, std::vector<double>> ms;
  std::map<std::string, std::vector<double>> wordhostMs;  // wordhost's processor time
};
std::map<int, Level> levels;

// A document of so many drawings in a wordhost of its own.
struct Station {
  int drawings = 0;
  std::unique_ptr<WordhostProcess> process;  // none for the attached engine's own wordhost
  qint64 processId = 0;
  word::Application app;
};
std::unique_ptr<bench::AttachedEngine> attached;
std::vector<Station> stations;  // the sizes in turn, kCopies times over

// Inserts and takes out again each drawing once, unmeasured: what a first insertion of its
// kind loads once (fonts, the template's entries) is not counted against the fresh document.
void warmUp() {
  const word::Shapes shapes = shared().WordApp.activeDocument().shapes();
  for (const Insertion& insertion : insertions()) {
    const int before = shapes.count();
    shared().WordApp.selection().endKey(word::wdStory);
    insertion.insert();
    for (int n = shapes.count(); n > before; --n) shapes.item(n).remove();
  }
}

// The engine attached to the first wordhost, and the others started, each with its document
// filled.
void setUpStations() {
  if (attached) return;
  attached = std::make_unique<bench::AttachedEngine>(WordhostProcess::Window::Shown);
  shared().ChemFontName = QStringLiteral("Times New Roman");
  shared().ChemFontSize = 10.5f;
  shared().ShapeCounter = 1;
  for (int copy = 0; copy < kCopies; ++copy) {
    for (const int drawings : kFills) {
      Station& station = stations.emplace_back();
      station.drawings = drawings;
      if (stations.size() == 1) {
        station.app = shared().WordApp;
        station.processId = attached->wordhostProcessId();
      } else {
        station.process = std::make_unique<WordhostProcess>(WordhostProcess::Window::Shown);
        station.app = station.process->attach();
        station.app.addIns().add(shared().TemplatePath);
        station.processId = station.process->processId();
      }
      shared().WordApp = station.app;
      station.app.documents().add();
      Level& level = levels[drawings];
      level.freshKb += residentKb(station.processId);
      QElapsedTimer clock;
      clock.start();
      fill(drawings);
      level.fillSeconds += double(clock.elapsed()) / 1000;
      level.filledKb += residentKb(station.processId);
      warmUp();
    }
  }
}

// One insertion into the document of `station`, measured, and taken out again.
void insertOnce(const Station& station, const Insertion& insertion) {
  shared().WordApp = station.app;
  const word::Shapes shapes = station.app.activeDocument().shapes();
  const int before = shapes.count();
  station.app.selection().endKey(word::wdStory);
  QElapsedTimer clock;
  const qint64 processorBefore = processorNs(station.processId);
  clock.start();
  insertion.insert();
  Level& level = levels[station.drawings];
  level.ms[insertion.name].push_back(double(clock.nsecsElapsed()) / 1e6);
  // The window shows the drawing within a frame of the last call: that painting counts.
  QThread::msleep(kSettleMs);
  level.wordhostMs[insertion.name].push_back(
      double(processorNs(station.processId) - processorBefore) / 1e6);
  // Back to the document of that many drawings.
  for (int n = shapes.count(); n > before; --n) shapes.item(n).remove();
  QThread::msleep(kSettleMs);
}

// Each round inserts into every document in turn, a different one first each time.
void measure(benchmark::State& state, const Insertion& insertion) {
  setUpStations();
  std::size_t round = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < stations.size(); ++k)
      insertOnce(stations[(round + k) % stations.size()], insertion);
    ++round;
  }
  for (auto& [drawings, level] : levels) level.afterKb = 0;
  for (const Station& station : stations)
    levels[station.drawings].afterKb += residentKb(station.processId);
  if (const QString complaint = attached->firstComplaint(); !complaint.isEmpty())
    state.SkipWithError(complaint.toStdString().c_str());
}

void registerAll() {
  ringEditor = std::make_unique<rings::ucHx2>();
  for (int k = 1; k <= 6; ++k) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ringEditor->ucZ(k), &press);
    ringEditor->ucTx(k).Deltxt(QStringLiteral("CH3"));
  }
  for (const Insertion& insertion : insertions()) {
    benchmark::RegisterBenchmark(
        (std::string("BM_Insert/") + insertion.name).c_str(),
        [&insertion](benchmark::State& state) { measure(state, insertion); })
        ->Iterations(kRounds)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

void printTable() {
  // The other wordhosts quit before the engine lets go of the first.
  stations.clear();
  attached.reset();
  ringEditor.reset();
  if (levels.empty()) return;
  QFile load(QStringLiteral("/proc/loadavg"));
  const QByteArray loadAverage =
      load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("unknown");
  std::printf("\nLoad average: %s\n", loadAverage.constData());
  const auto table = [](const char* title,
                        std::map<std::string, std::vector<double>> Level::*times) {
    std::printf("%s\n", title);
    std::printf("%-22s %9s %9s %9s %8s %8s\n", "insertion", "1", "50", "300", "50/1", "300/1");
    const auto at = [&](int drawings, const std::string& name) {
      const auto level = levels.find(drawings);
      if (level == levels.end()) return 0.0;
      const auto found = (level->second.*times).find(name);
      if (found == (level->second.*times).end() || found->second.empty()) return 0.0;
      std::vector<double> sorted = found->second;
      std::sort(sorted.begin(), sorted.end());
      return sorted[sorted.size() / 2];
    };
    for (const Insertion& insertion : insertions()) {
      const double one = at(1, insertion.name), fifty = at(50, insertion.name),
                   many = at(300, insertion.name);
      std::printf("%-22s %9.1f %9.1f %9.1f %8.2f %8.2f\n", insertion.name, one, fifty, many,
                  one > 0 ? fifty / one : 0.0, one > 0 ? many / one : 0.0);
    }
  };
  table(QStringLiteral("Median of %1 insertions into a document of 1 / 50 / 300 drawings, ms from "
                       "the call to its return")
            .arg(kRounds * kCopies)
            .toUtf8()
            .constData(),
        &Level::ms);
  table("\nThe same insertions, wordhost's processor time, ms (load-independent)",
        &Level::wordhostMs);
  std::printf("\nwordhost resident memory, MB: empty / filled / after the insertions; fill time\n");
  for (const auto& [drawings, level] : levels) {
    std::printf("%4d drawings: %7.1f %7.1f %7.1f   filled in %.1f s\n", drawings,
                double(level.freshKb) / 1024 / kCopies, double(level.filledKb) / 1024 / kCopies,
                double(level.afterKb) / 1024 / kCopies, level.fillSeconds / kCopies);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM, registerAll, printTable);
}
