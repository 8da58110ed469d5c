// Finding rows with "=" and "like" must grow with the rows no faster than
// linearly, and opening a database must take well under 20 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/db/record_set.h"

namespace {

// A database of `rows` equations in a temporary folder.
struct Equations {
  explicit Equations(int rows) {
    db::Database made = db::Database::create(path, QStringLiteral("pw"));
    made.execute(
        QStringLiteral("CREATE TABLE Fc_W (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "w_fcs TEXT)"));
    made.execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < rows; ++i) {
      made.execute(QStringLiteral("INSERT INTO Fc_W (w_fcs) VALUES ('%1H2+O2=%1H2O')").arg(i));
    }
    made.execute(QStringLiteral("COMMIT"));
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("user.VOK"));
};

// Every row that meets a criterion, as the equation list's queries walk them.
void BM_FindAll(benchmark::State& state, const QString& criterion) {
  Equations equations(int(state.range(0)));
  db::Database db = db::Database::open(equations.path, QStringLiteral(";Pwd =pw"));
  db::RecordSet set = db::RecordSet::open(db, QStringLiteral("SELECT * FROM Fc_W"));
  for (auto _ : state) {
    int found = 0;
    for (set.findFirst(criterion); !set.noMatch(); set.findNext(criterion)) ++found;
    benchmark::DoNotOptimize(found);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_FindAll, equals, QStringLiteral("w_fcs = '77H2+O2=77H2O'"))
    ->Range(1000, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindAll, like, QStringLiteral("w_fcs like '*77H2*'"))
    ->Range(1000, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The file alone, and with the record set the windows open on it.
void BM_Open(benchmark::State& state) {
  Equations equations(int(state.range(0)));
  for (auto _ : state) {
    db::Database db = db::Database::open(equations.path, QStringLiteral(";Pwd =pw"));
    if (state.range(1) != 0) {
      db::RecordSet set = db::RecordSet::open(db, QStringLiteral("SELECT * FROM Fc_W"));
      benchmark::DoNotOptimize(set.recordCount());
    }
  }
}
BENCHMARK(BM_Open)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
