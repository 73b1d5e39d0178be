// 200 effect sounds a frame (the bullets fired, wall hits and bodies hit of a busy room) through the
// sound manager: through warm pools, where every call takes an idle object of its clip, against the
// first calls of a battle, which load the clip and make every object. Per call, with allocations; the
// ratio cold / warm is what the pools save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/common/AllocationCount.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"

namespace {

constexpr int kSoundsPerFrame = 200;
// The effects of a busy room: an arrow's hit, a wall hit, a body hit, a coin.
constexpr int32_t kIds[] = {1001, 2, 1002, 8};

SoundManager* Manager() {
  static SoundManager* manager = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / "dorvelin-bench-present").string());
    engine::Audio::InitSilent();
    ConfigManager::Instance().LoadAllConfigLocal();
    LocalModelManager::Instance().Init();
    engine::GameObject::Create("HoldManager")->AddComponent<HoldManager>();
    return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  }();
  return manager;
}

// One frame of calls; the ids alternate as a room's sounds do.
void PlayFrame(SoundManager* sound) {
  for (int i = 0; i < kSoundsPerFrame; ++i) {
    const int32_t id = kIds[i % 4];
    engine::GameObject* o = i % 4 == 1 ? sound->PlayBulletHitWall(id, {0, 0, 0}) : sound->PlayHitted(id, {0, 0, 0}, -1.0f);
    benchmark::DoNotOptimize(o);
  }
}

void Report(benchmark::State& state, int64_t allocations) {
  state.SetItemsProcessed(state.iterations() * kSoundsPerFrame);
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kSoundsPerFrame));
}

void BM_SoundsWarmPools(benchmark::State& state) {
  SoundManager* sound = Manager();
  sound->DeInit();
  engine::FrameLoop::Step(1.0f / 60.0f);
  PlayFrame(sound);  // the pools hold one object per sound of a frame
  engine::FrameLoop::Step(1.0f / 60.0f);
  int64_t allocations = 0;
  for (auto _ : state) {
    benchsupport::AllocationScope scope;
    PlayFrame(sound);
    allocations += scope.count();
    state.PauseTiming();
    engine::FrameLoop::Step(1.0f / 60.0f);  // every clip has run out: back to the pools
    state.ResumeTiming();
  }
  Report(state, allocations);
}
BENCHMARK(BM_SoundsWarmPools);

void BM_SoundsFirstCalls(benchmark::State& state) {
  SoundManager* sound = Manager();
  int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sound->DeInit();  // a battle's teardown: clips and objects gone
    engine::FrameLoop::Step(1.0f / 60.0f);
    state.ResumeTiming();
    benchsupport::AllocationScope scope;
    PlayFrame(sound);
    allocations += scope.count();
  }
  Report(state, allocations);
}
BENCHMARK(BM_SoundsFirstCalls);

}  // namespace

BENCHMARK_MAIN();
