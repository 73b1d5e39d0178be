// The cost of saving the main save file: serialising the record (done on the main thread at the save
// step), enciphering it and writing it atomically (done by the save writer), per kilobyte of JSON, and the
// ratio of the whole save to writing the same number of bytes plainly. Also the main thread's cost of
// granting a reward list, per reward (each grant is a save step); and, with the save writer running, the
// longest time the main thread is held by one save step on a 64 kB save, by the number of grants per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "bench/common/AllocationCount.h"
#include "engine/scene/FrameLoop.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/PassWordHelper.h"
#include "src/tables/LocalModelManager.h"

namespace {

struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("dorvelin-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Paths::SetDataDir(path.string());
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

// A main save grown to about kilobytes of JSON: cards, chapter chests, room visits and a purchase log.
LocalSave::SaveData MainSave(int64_t kilobytes) {
  LocalSave::SaveData data;
  data.userInfo.Gold = 123456;
  data.userInfo.UserName = "Mira";
  for (int32_t id = 101; id < 131; ++id) {
    LocalSave::CardOne& card = data.mCardData.mList[id];
    card.CardID = id;
    card.level = id % 7;
    card.HaveCount = 1;
  }
  for (int32_t id = 1; id <= 48; ++id) data.mBoxChapter.listBoxes.push_back({1000 + id, id % 3 == 0});
  for (int32_t room = 1; room <= 50; ++room) data.mExtra.list[room] = room % 2;
  for (int n = 0; FileUtils::SerializeObject(data)->size() < static_cast<size_t>(kilobytes * 1024); ++n) {
    data.mPurchase.mList.push_back("com.dorvelin.gems;GPA.3312-" + std::to_string(100000 + n) + ";07/01/2024 10:00:00");
  }
  return data;
}

void PerKilobyte(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  // Seconds per kilobyte of JSON.
  state.counters["per_kB"] = benchmark::Counter(static_cast<double>(state.iterations() * bytes) / 1024.0,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Main thread: the copy the writer gets.
void BM_SerializeMainSave(benchmark::State& state) {
  TheFolder();
  const auto data = MainSave(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    auto json = FileUtils::SerializeObject(data);
    bytes = json->size();
    benchmark::DoNotOptimize(json);
  }
  PerKilobyte(state, bytes);
}

// Writer thread: the cipher alone.
void BM_EncipherMainSave(benchmark::State& state) {
  TheFolder();
  const std::string json = *FileUtils::SerializeObject(MainSave(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(NetEncrypt::Encrypt_UTF8(json, FileUtils::EncryptKey()));
  PerKilobyte(state, json.size());
}

// The whole save of one main file: serialise, encipher, write atomically.
void BM_SaveMainFile(benchmark::State& state) {
  const std::string path = (TheFolder().path / "localsave.txt").string();
  const auto data = MainSave(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    auto json = FileUtils::SerializeObject(data);
    bytes = json->size();
    benchmark::DoNotOptimize(FileUtils::WriteRecordText(path, *json));
  }
  PerKilobyte(state, bytes);
}

// The same number of bytes written plainly through the same atomic write.
void BM_PlainWrite(benchmark::State& state) {
  const std::string path = (TheFolder().path / "plain.txt").string();
  const std::string bytes(FileUtils::SerializeObject(MainSave(state.range(0)))->size(), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomic(path, bytes));
  PerKilobyte(state, bytes.size());
}

// Both, alternately, so that the ratio compares like with like on the same disk.
void BM_SaveToPlainRatio(benchmark::State& state) {
  const std::string savePath = (TheFolder().path / "localsave.txt").string();
  const std::string plainPath = (TheFolder().path / "plain.txt").string();
  const auto data = MainSave(state.range(0));
  const std::string plain(FileUtils::SerializeObject(data)->size(), 'x');
  using Clock = std::chrono::steady_clock;
  Clock::duration save{}, write{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    FileUtils::WriteRecordText(savePath, *FileUtils::SerializeObject(data));
    auto t1 = Clock::now();
    engine::Files::WriteAtomic(plainPath, plain);
    auto t2 = Clock::now();
    save += t1 - t0;
    write += t2 - t1;
  }
  state.counters["ratio"] = std::chrono::duration<double>(save).count() / std::chrono::duration<double>(write).count();
}

// A reward list granted on a started save (the shipped tables), per concrete reward granted: expansion
// and merging, the wallet and bag rules, and the save step of each grant. Gold and gems merge into one
// grant each; every piece is one grant.
void BM_GrantRewards(benchmark::State& state) {
  TheFolder();
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  static bool started = [] {
    LocalModelManager::Instance().Init();
    LocalSave::SetManualWriterForTest(true);
    LocalSave::Instance()->InitData();
    return true;
  }();
  benchmark::DoNotOptimize(started);
  std::vector<std::string> rewards;
  rewards.push_back("1,1,10");
  rewards.push_back("1,2,1");
  for (int64_t i = 2; i < state.range(0); ++i) rewards.push_back("3,1010101,1");
  LocalSave* save = LocalSave::Instance();
  size_t grants = 0;
  for (auto _ : state) {
    grants = save->GetDropFromString(rewards, true, "Bench").size();
    state.PauseTiming();
    save->GetEquips()->list.clear();  // the bag stays the size of one grant
    state.ResumeTiming();
  }
  state.counters["per_grant"] = benchmark::Counter(static_cast<double>(state.iterations() * grants),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SerializeMainSave)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncipherMainSave)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveMainFile)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToPlainRatio)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrantRewards)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

// Grants (currency changes, each a save step) made in frames of the game with the save writer thread
// running, on a main save grown to 64 kB: every grant and every frame step timed on its own, so that the
// longest main-thread stall is seen wherever the save's work lands (at the change or later in the frame).
// range(0) grants per frame. longest_stall_ms is the slowest single grant or frame step of the run;
// main_ms_per_frame the main thread's whole time per frame; us_per_grant that over the grants.
void BM_SaveStallWhileWriting(benchmark::State& state) {
  TheFolder();
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  static bool tables = [] {
    LocalModelManager::Instance().Init();
    return true;
  }();
  benchmark::DoNotOptimize(tables);
  LocalSave::ResetForTest();
  LocalSave::SetManualWriterForTest(false);
  LocalSave::SetWriterIdleMsForTest(1);
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  LocalSave::SaveData* data = save->mSaveData();
  for (int n = 0; FileUtils::SerializeObject(*data)->size() < 64 * 1024; ++n) {
    data->mPurchase.mList.push_back("com.dorvelin.gems;GPA.3312-" + std::to_string(100000 + n) + ";07/01/2024 10:00:00");
  }
  const int64_t grantsPerFrame = state.range(0);
  using Clock = std::chrono::steady_clock;
  Clock::duration longest{}, total{};
  int64_t frames = 0;
  benchsupport::AllocationScope allocations;
  for (auto _ : state) {
    for (int64_t g = 0; g < grantsPerFrame; ++g) {
      const auto t0 = Clock::now();
      save->Modify_Gold(1, false, "Bench");
      const auto spent = Clock::now() - t0;
      longest = std::max(longest, spent);
      total += spent;
    }
    const auto t0 = Clock::now();
    engine::FrameLoop::Step(1.0f / 60.0f);
    const auto spent = Clock::now() - t0;
    longest = std::max(longest, spent);
    total += spent;
    ++frames;
  }
  const double perFrame = std::chrono::duration<double>(total).count() / static_cast<double>(frames);
  state.counters["longest_stall_ms"] = std::chrono::duration<double, std::milli>(longest).count();
  state.counters["main_ms_per_frame"] = 1e3 * perFrame;
  state.counters["us_per_grant"] = 1e6 * perFrame / static_cast<double>(grantsPerFrame);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.count()) / static_cast<double>(frames);
  LocalSave::ResetForTest();
  LocalSave::SetWriterIdleMsForTest(2000);
}
BENCHMARK(BM_SaveStallWhileWriting)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
