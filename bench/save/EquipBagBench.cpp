// The equipment bag's badge counts (what the main screen recounts after every bag change: wearable, new
// and level-up pieces, fuse candidates) over a bag of range(0) entries, per entry; and the cost of
// reading a piece's row through its cache against searching the equipment table each time (ratio).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"

namespace {

struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("dorvelin-bench-bag-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Paths::SetDataDir(path.string());
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// A started save (the shipped tables) whose bag holds count entries: pieces of every wearable row in
// turn, every eighth one a stack of the upgrade scroll.
LocalSave::EquipData& Bag(int64_t count) {
  static Folder folder;
  static bool started = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    LocalModelManager::Instance().Init();
    LocalSave::SetManualWriterForTest(true);
    LocalSave::Instance()->InitData();
    return true;
  }();
  benchmark::DoNotOptimize(started);
  LocalSave::EquipData& bag = *LocalSave::Instance()->mEquip();
  std::vector<int32_t> pieces;
  for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans()) {
    if (row.Overlying == 0) pieces.push_back(row.Id);
  }
  bag.list.clear();
  for (int64_t i = 0; i < count; ++i) {
    LocalSave::EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = i % 8 == 7 ? 30101 : pieces[static_cast<size_t>(i) % pieces.size()];
    one.Count = 1 + static_cast<int32_t>(i % 5);
    one.bNew = i % 3 == 0;
    bag.list[one.UniqueID] = one;
  }
  bag.combine_refresh();
  return bag;
}

void BM_EquipBadgeCounts(benchmark::State& state) {
  LocalSave::EquipData& bag = Bag(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(bag.GetCanWearCount() + bag.GetNewCount() + bag.GetCanUpCount() + bag.combine_can_count());
  }
  // Seconds per bag entry of the four counts together.
  state.counters["per_entry"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every entry's quality read once through its cached row and once by a table search; ratio is the
// search's time over the cache's.
void BM_CachedRowToSearchRatio(benchmark::State& state) {
  LocalSave::EquipData& bag = Bag(state.range(0));
  const EquipStatModel& table = LocalModelManager::Instance().EquipStatModel();
  using Clock = std::chrono::steady_clock;
  Clock::duration cached{}, searched{};
  for (auto _ : state) {
    int64_t sum = 0;
    const auto t0 = Clock::now();
    for (const auto& [key, one] : bag.list) sum += one.Quality();
    const auto t1 = Clock::now();
    for (const auto& [key, one] : bag.list) {
      const EquipStat* row = table.GetBeanById(one.EquipID);
      sum += row ? row->Quality : 0;
    }
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(sum);
    cached += t1 - t0;
    searched += t2 - t1;
  }
  state.counters["ratio"] = std::chrono::duration<double>(searched).count() / std::chrono::duration<double>(cached).count();
}

BENCHMARK(BM_EquipBadgeCounts)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedRowToSearchRatio)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
