// The main thread's save cost per frame on a 64 kB main save while the save writer runs: a frame that
// grants a dozen rewards (each one a change of the account record) and then takes its save step,
// against serialising the record once per change. The 99th percentile and the longest single frame are
// reported beside the average ("p99_frame_us", "max_frame_us"), as a player feels the worst frames, not
// the mean.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"

namespace {

constexpr int kChangesPerFrame = 12;

// A started save whose main file holds about 64 kB of JSON, loaded with the writer thread running.
LocalSave* BigSave() {
  static LocalSave* save = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("dorvelin-bench-stall-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Paths::SetDataDir(dir.string());
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    LocalSave::SaveData data;
    data.userInfo.isInit = true;
    for (int n = 0; FileUtils::SerializeObject(data)->size() < 64 * 1024; ++n) {
      data.mPurchase.mList.push_back("com.dorvelin.gems;GPA.3312-" + std::to_string(100000 + n) + ";07/01/2024");
    }
    FileUtils::WriteXmlThread("localsave.txt", data);
    LocalSave::SetWriterIdleMsForTest(1);
    LocalSave* s = LocalSave::Instance();
    s->InitData();
    return s;
  }();
  return save;
}

template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  frame();  // the first frame after the load grows the buffers once
  // The frame a player waits for is wall time: a wait on the writer counts.
  std::vector<double> frames;
  frames.reserve(1 << 16);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (!frames.empty()) {
    std::sort(frames.begin(), frames.end());
    state.counters["p99_frame_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_frame_us"] = frames.back();
  }
  state.counters["per_change"] = benchmark::Counter(static_cast<double>(state.iterations() * kChangesPerFrame),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The game: changes mark the record dirty; the frame's save step serialises it once.
void BM_FrameOfGrantsMarkedDirty(benchmark::State& state) {
  LocalSave* save = BigSave();
  MeasureFrames(state, [save] {
    for (int i = 0; i < kChangesPerFrame; ++i) {
      save->userInfo->Gold += 1;
      save->userInfo->Refresh();
    }
    save->SaveDirtyFiles();
  });
}

// The same frame if every change serialised the whole record at once.
void BM_FrameOfGrantsSerialisedEach(benchmark::State& state) {
  LocalSave* save = BigSave();
  MeasureFrames(state, [save] {
    for (int i = 0; i < kChangesPerFrame; ++i) {
      save->userInfo->Gold += 1;
      benchmark::DoNotOptimize(FileUtils::SerializeObject(*save->mSaveData()));
    }
  });
}

BENCHMARK(BM_FrameOfGrantsMarkedDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfGrantsSerialisedEach)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
