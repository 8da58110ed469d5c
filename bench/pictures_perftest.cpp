// Listing a category of the resource library: 100 metafile tiles decoded, the first time
// through the converters, then from the cache.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/pictures/picture.h"
#include "platform/pictures/test_metafiles.h"

namespace {

constexpr int kTiles = 100;

// A category's tiles, each of its own content (so none is cached yet): two-colour drawings
// of slightly different sizes, as WMF or EMF.
std::vector<pictures::Picture> category(bool emf, int round) {
  std::vector<pictures::Picture> tiles;
  for (int i = 0; i < kTiles; ++i) {
    const int w = 200 + i, h = 100 + round % 500;
    const QByteArray bytes =
        emf ? pictures::testing::twoColourEmf(w, h).build(QRect(0, 0, w, h),
                                                          QRect(0, 0, w * 26, h * 26))
            : pictures::testing::twoColourWmf(w, h).placeable(QRect(0, 0, w, h), 96);
    tiles.push_back(pictures::Picture::fromBytes(bytes));
  }
  return tiles;
}

void list(const std::vector<pictures::Picture>& tiles) {
  pictures::decodeAll(tiles);
  for (const pictures::Picture& tile : tiles) benchmark::DoNotOptimize(tile.image());
}

void BM_ListCategoryFirstTime(benchmark::State& state, bool emf) {
  static int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<pictures::Picture> tiles = category(emf, ++round);
    state.ResumeTiming();
    list(tiles);
  }
}
BENCHMARK_CAPTURE(BM_ListCategoryFirstTime, wmf, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_ListCategoryFirstTime, emf, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ListCategoryFromCache(benchmark::State& state) {
  const std::vector<pictures::Picture> tiles = category(false, 0);
  list(tiles);
  for (auto _ : state) {
    // The tiles as a listing reads them again: bytes out of the database, then their images.
    std::vector<pictures::Picture> again;
    for (const pictures::Picture& tile : tiles)
      again.push_back(pictures::Picture::fromBytes(tile.bytes()));
    list(again);
  }
}
BENCHMARK(BM_ListCategoryFromCache)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
