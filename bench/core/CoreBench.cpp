// The frame updater's dispatch and the action queue, per registered callback: one frame with N
// callbacks registered, reported as items (callbacks) per second, so that the cost per callback and its
// growth with N can be read off directly. The frame loop's own fixed cost is measured alone as well.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "src/core/ActionBasic.h"
#include "src/core/Updater.h"

namespace {

struct Counter {
  int64_t calls = 0;
  void Tick(float) { ++calls; }
};

void Reset() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
}

// An empty frame: what every measurement below carries on top of its callbacks.
void BM_EmptyFrame(benchmark::State& state) {
  Reset();
  Updater::GetUpdater();
  for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
  Reset();
}
BENCHMARK(BM_EmptyFrame);

// N member callbacks on the scaled list.
void BM_UpdaterDispatch(benchmark::State& state) {
  Reset();
  const int n = static_cast<int>(state.range(0));
  std::vector<Counter> counters(n);
  for (Counter& c : counters) Updater::AddUpdate("bench", UpdateCallback::Of<&Counter::Tick>(&c), false);
  for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
  benchmark::DoNotOptimize(counters.front().calls);
  Reset();
}
BENCHMARK(BM_UpdaterDispatch)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);

// Adding and removing one callback while N others stay registered (the lists are copied on change).
void BM_UpdaterAddRemove(benchmark::State& state) {
  Reset();
  const int n = static_cast<int>(state.range(0));
  std::vector<Counter> counters(n + 1);
  for (int i = 0; i < n; ++i) Updater::AddUpdate("bench", UpdateCallback::Of<&Counter::Tick>(&counters[i]), false);
  UpdateCallback extra = UpdateCallback::Of<&Counter::Tick>(&counters[n]);
  for (auto _ : state) {
    Updater::AddUpdate("bench", extra, false);
    Updater::RemoveUpdate("bench", extra);
  }
  Reset();
}
BENCHMARK(BM_UpdaterAddRemove)->Arg(10)->Arg(1000);

// N action queues, each holding a long wait: every frame each queue steps its running action.
void BM_ActionQueueStep(benchmark::State& state) {
  Reset();
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<ActionBasic>> queues;
  for (int i = 0; i < n; ++i) {
    auto q = std::make_unique<ActionBasic>();
    q->Init(false);
    q->AddActionWait(1e9f);
    queues.push_back(std::move(q));
  }
  for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
  queues.clear();
  Reset();
}
BENCHMARK(BM_ActionQueueStep)->Arg(1)->Arg(100)->Arg(1000);

// N queues running callback actions: each frame every queue starts, runs and removes one callback.
void BM_ActionQueueCallbacks(benchmark::State& state) {
  Reset();
  const int n = static_cast<int>(state.range(0));
  int64_t calls = 0;
  std::vector<std::unique_ptr<ActionBasic>> queues;
  for (int i = 0; i < n; ++i) {
    auto q = std::make_unique<ActionBasic>();
    q->Init(false);
    queues.push_back(std::move(q));
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& q : queues) q->AddActionDelegate([&calls] { ++calls; });
    state.ResumeTiming();
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(calls);
  queues.clear();
  Reset();
}
BENCHMARK(BM_ActionQueueCallbacks)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
