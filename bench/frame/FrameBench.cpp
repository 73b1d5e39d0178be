// One frame of the scene with many behaviours and live routines, per object, and the heap
// allocations a steady frame makes (the goal is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counts every allocation of the program; the pair below replaces the global allocator.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  long long before = g_allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    engine::FrameLoop::Step(1.0f / 60.0f);
    ++frames;
  }
  long long allocations = g_allocations.load() - before;
  state.SetItemsProcessed(frames * objects);
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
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

}  // namespace

BENCHMARK_MAIN();
