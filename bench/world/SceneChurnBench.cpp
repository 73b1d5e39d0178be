// The scene runtime under a battle's churn: pooled objects switched off, handed to their pool's parent,
// taken out again and switched on every frame among many that only update, and updater steps added and
// taken back among many that stay. Figures are per object and per change; they should not grow with
// the number of objects around them (a pass that rescans, copies or searches its lists would).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/core/Updater.h"

namespace {

struct Ticker : engine::Behaviour {
  int64_t ticks = 0;
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
};

// N objects, each with a ticking behaviour and two children; a tenth of them cycle through the pool
// every frame.
void BM_PooledObjectsCycle(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  const int n = static_cast<int>(state.range(0));
  engine::Transform* room = engine::GameObject::Create("Room")->transform();
  engine::Transform* pool = engine::GameObject::Create("Pool")->transform();
  pool->gameObject()->SetActive(false);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* o = engine::GameObject::Create("o", room);
    o->AddComponent<Ticker>();
    engine::GameObject::Create("model", o->transform())->AddComponent<Ticker>();
    engine::GameObject::Create("shadow", o->transform());
    objects.push_back(o);
  }
  engine::FrameLoop::Step(1.0f / 60.0f);
  const int cycled = n / 10;
  size_t next = 0;
  for (auto _ : state) {
    for (int k = 0; k < cycled; ++k) {
      engine::GameObject* o = objects[next];
      next = (next + 7919) % objects.size();
      o->SetActive(false);
      o->transform()->SetParent(pool, false);
      o->transform()->SetParent(room, false);
      o->SetActive(true);
    }
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["ns_per_object"] = benchmark::Counter(frames * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["objects"] = n;
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_PooledObjectsCycle)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// N steps on the updater; each iteration takes back the oldest and adds a new one, as ended arrows
// hand back their actions and new ones start; a frame's dispatch runs every 64 changes.
void BM_UpdaterStepsComeAndGo(benchmark::State& state) {
  engine::FrameLoop::ResetForTest();
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<UpdaterRegistration>> steps(static_cast<size_t>(n));
  for (auto& r : steps) {
    r = std::make_unique<UpdaterRegistration>("step", [](float) {});
    r->Add(false);
  }
  size_t oldest = 0;
  int64_t changes = 0;
  for (auto _ : state) {
    steps[oldest] = std::make_unique<UpdaterRegistration>("step", [](float) {});
    steps[oldest]->Add(false);
    oldest = (oldest + 1) % steps.size();
    if (++changes % 64 == 0) {
      state.PauseTiming();
      engine::FrameLoop::Step(1.0f / 60.0f);
      state.ResumeTiming();
    }
  }
  state.counters["steps"] = n;
  steps.clear();
  Updater::UpdaterDeinit();
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_UpdaterStepsComeAndGo)->Arg(1000)->Arg(16000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
