// Building every table model from the loaded shipped tables (what LocalModelManager.Init adds to the
// table load at launch); and rolling the shipped drops, per roll, against parsing the
// same rows' drop items (the ratio shows what keeping the roll data per drop id saves).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/DropModel.h"

namespace {

// The shipped tables in the app's registry (the load benchmarks use registries of their own and leave
// the loaded flag set).
void LoadShippedTables() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / "dorvelin-bench-models-none").string());
  if (!ConfigManager::Instance().configLogic) ConfigManager::SetIsLoadedConfigLocal(false);
  ConfigManager::Instance().LoadAllConfigLocal();
}

void BM_BuildAllModels(benchmark::State& state) {
  LoadShippedTables();
  for (auto _ : state) {
    LocalModelManager models;
    LocalModelManager::SetInstanceForTest(&models);
    models.Init();
    LocalModelManager::SetInstanceForTest(nullptr);
    benchmark::DoNotOptimize(&models);
  }
}

void BM_RollShippedDrops(benchmark::State& state) {
  LoadShippedTables();
  LocalModelManager models;
  LocalModelManager::SetInstanceForTest(&models);
  models.Init();
  engine::Random::InitState(3);
  DropModel& drop = models.DropModel();
  int64_t rolls = 0;
  for (auto _ : state) {
    for (const Drop& row : drop.GetAllBeans()) {
      benchmark::DoNotOptimize(drop.GetDropList(row.DropID));
      ++rolls;
    }
  }
  LocalModelManager::SetInstanceForTest(nullptr);
  state.SetItemsProcessed(rolls);
}

// The same rows' items parsed anew at every roll: what a roll would cost without the kept roll data.
void BM_ParseShippedDropItems(benchmark::State& state) {
  LoadShippedTables();
  int64_t rows = 0;
  for (auto _ : state) {
    for (const ConfigDropRecord& record : ConfigManager::Instance().configDrop->GetAllConfig()) {
      for (const std::string* cell : {&record.Fixed, &record.Rand1, &record.Rand2, &record.Rand3}) {
        for (const std::string& item : SplitList(TrimQuotes(*cell), ';')) benchmark::DoNotOptimize(DropModel::GetDropOne(item));
      }
      ++rows;
    }
  }
  state.SetItemsProcessed(rows);
}

BENCHMARK(BM_BuildAllModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RollShippedDrops)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseShippedDropItems)->Unit(benchmark::kMicrosecond);

}  // namespace
