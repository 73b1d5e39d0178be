// One frame of the scene with many behaviours and live routines, per object, and the heap
// allocations a steady frame makes (the goal is none); spawning and destroying objects beside few and
// many siblings.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/AllocationCount.h"

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"


namespace {

// A monster-like behaviour: moves and turns each frame, reads its parent's world place.
struct Mover : engine::Behaviour {
  float phase = 0.0f;
  void Update() override {
    engine::Transform* t = transform();
    t->Translate({0.0f, 0.0f, 0.1f});
    t->Rotate({0.0f, 1.0f, 0.0f});
    phase += t->position().x * 0.0001f;
  }
  void LateUpdate() override { benchmark::DoNotOptimize(transform()->forward()); }
};

// The frame's own cost per behaviour: an Update that does almost nothing.
struct Counter : engine::Behaviour {
  int frames = 0;
  void Update() override { ++frames; }
};

// A behaviour with no per-frame calls of its own: its routines do the work.
struct Ticker : engine::Behaviour {
  int ticks = 0;
  engine::Routine EveryFrame() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
  engine::Routine Sleeper() {
    for (;;) co_await engine::WaitForSeconds{0.5f};
  }
};

void SetUpScene(int movers, int routines, int counters = 0) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  engine::Transform* room = engine::GameObject::Create("Room")->transform();
  for (int i = 0; i < movers; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Monster", room);
    object->AddComponent<Mover>();
    engine::GameObject::Create("HpBar", object->transform());
  }
  for (int i = 0; i < counters; ++i) engine::GameObject::Create("Counter", room)->AddComponent<Counter>();
  for (int i = 0; i < routines; ++i) {
    auto* ticker = engine::GameObject::Create("Ticker", room)->AddComponent<Ticker>();
    ticker->StartCoroutine(i % 2 == 0 ? ticker->EveryFrame() : ticker->Sleeper());
  }
  // Warm up: Start calls, list sizing, first resumes.
  for (int i = 0; i < 3; ++i) engine::FrameLoop::Step(1.0f / 60.0f);
}

void RunFrames(benchmark::State& state, int objects) {
  benchsupport::AllocationScope allocations;
  int64_t frames = 0;
  for (auto _ : state) {
    engine::FrameLoop::Step(1.0f / 60.0f);
    ++frames;
  }
  state.SetItemsProcessed(frames * objects);
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations.count()) / frames : 0.0;
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(frames * objects),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::FrameLoop::ResetForTest();
}

void BM_FrameBehaviours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SetUpScene(n, 0);
  RunFrames(state, n);
}
BENCHMARK(BM_FrameBehaviours)->Arg(100)->Arg(1000)->Arg(5000);

void BM_FrameOverheadPerBehaviour(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SetUpScene(0, 0, n);
  RunFrames(state, n);
}
BENCHMARK(BM_FrameOverheadPerBehaviour)->Arg(1000)->Arg(10000);

void BM_FrameRoutines(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0));
  SetUpScene(0, m);
  RunFrames(state, m);
}
BENCHMARK(BM_FrameRoutines)->Arg(100)->Arg(1000)->Arg(5000);

void BM_FrameMixed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SetUpScene(n, n);
  RunFrames(state, 2 * n);
}
BENCHMARK(BM_FrameMixed)->Arg(500)->Arg(2000);

// Spawning and destroying objects under a parent of 200 children and under one of 4,000, side by side
// in one run, per object: every round spawns a batch under each parent and destroys as many of its
// children spread over the whole list (old and new alike, as bullets and monsters die in any order),
// then steps the frame that carries the destroys out. ratio is the cost beside 4,000 over the cost beside
// 200 (the goal: within 20%), in the thread's CPU time.
void BM_SpawnDestroyBySiblings(benchmark::State& state) {
  constexpr int kFew = 200;
  constexpr int kMany = 4000;
  constexpr int kBatch = 50;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  engine::Transform* parents[2] = {engine::GameObject::Create("Few")->transform(),
                                   engine::GameObject::Create("Many")->transform()};
  const int sizes[2] = {kFew, kMany};
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < sizes[p]; ++i) engine::GameObject::Create("Bullet", parents[p]);
  }
  engine::FrameLoop::Step(1.0f / 60.0f);
  double spent[2] = {};
  int64_t allocations[2] = {};
  std::vector<engine::GameObject*> doomed;
  int64_t round = 0;
  for (auto _ : state) {
    for (int p = 0; p < 2; ++p) {
      engine::Transform* parent = parents[p];
      benchsupport::AllocationScope counted;
      const double t0 = benchsupport::ThreadSeconds();
      for (int i = 0; i < kBatch; ++i) engine::GameObject::Create("Bullet", parent);
      doomed.clear();
      const int count = parent->childCount();
      for (int i = 0; i < kBatch; ++i) {
        doomed.push_back(parent->GetChild(static_cast<int32_t>((i * count / kBatch + round) % count))->gameObject());
      }
      for (engine::GameObject* object : doomed) engine::Object::Destroy(object);
      engine::FrameLoop::Step(1.0f / 60.0f);
      spent[p] += benchsupport::ThreadSeconds() - t0;
      allocations[p] += counted.count();
    }
    ++round;
  }
  const double objects = static_cast<double>(state.iterations()) * kBatch;
  const double few = spent[0] / objects;
  const double many = spent[1] / objects;
  state.counters["us_per_object_200"] = 1e6 * few;
  state.counters["us_per_object_4000"] = 1e6 * many;
  state.counters["ratio"] = many / few;
  state.counters["allocs_per_object"] = static_cast<double>(allocations[0] + allocations[1]) / (2.0 * objects);
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_SpawnDestroyBySiblings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
