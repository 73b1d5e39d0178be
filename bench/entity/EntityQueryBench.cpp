// The registry's target queries over 60 opposing entities around the hero: the nearest target, the
// round query (a new list per call, as its callers keep it) and the sector query (a reused list).
// Reports the cost per query and per entity scanned, and the heap allocations per query (none for the
// nearest and sector queries).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/common/AllocationCount.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"

namespace {

constexpr int kEntities = 60;

struct Arena {
  Arena() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::FrameLoop::ResetForTest();
    auto make = [](int32_t type, engine::Vector3 at) {
      engine::GameObject* o = engine::GameObject::Create("e");
      EntityBase* e = type == 1 ? o->AddComponent<EntityHero>() : o->AddComponent<EntityBase>();
      e->m_Type = static_cast<EntityType>(type);
      e->m_EntityData = std::make_unique<EntityData>();
      e->m_EntityData->CurrentHP = 100;
      e->SetPosition(at);
      return e;
    };
    hero = static_cast<EntityHero*>(make(1, {}));
    registry.SetSelf(hero);
    for (int i = 0; i < kEntities; ++i) {
      const float a = static_cast<float>(i) * 0.7f;
      const float r = 1.0f + static_cast<float>(i % 10);
      registry.Add(make(11, {std::sin(a) * r, 0.0f, std::cos(a) * r}));
    }
  }
  EntityManager registry;
  EntityHero* hero = nullptr;
};

Arena& World() {
  static Arena arena;
  return arena;
}

template <typename Query>
void Run(benchmark::State& state, Query query) {
  Arena& w = World();
  int64_t allocations = 0;
  for (auto _ : state) {
    benchsupport::AllocationScope scope;
    query(w);
    allocations += scope.count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_query"] = static_cast<double>(allocations) / n;
  state.counters["entities_per_s"] = benchmark::Counter(n * kEntities, benchmark::Counter::kIsRate);
}

void BM_NearTarget(benchmark::State& state) {
  Run(state, [](Arena& w) { benchmark::DoNotOptimize(w.registry.GetNearTarget(w.hero)); });
}
void BM_RoundEntities(benchmark::State& state) {
  Run(state, [](Arena& w) { benchmark::DoNotOptimize(w.registry.GetRoundEntities(w.hero, 6.0f, false)); });
}
void BM_SectorEntities(benchmark::State& state) {
  Run(state, [](Arena& w) {
    benchmark::DoNotOptimize(w.registry.GetSectorEntities(w.hero, 8.0f, 350.0f, 30.0f, false).size());
  });
}

BENCHMARK(BM_NearTarget);
BENCHMARK(BM_RoundEntities);
BENCHMARK(BM_SectorEntities);

}  // namespace

BENCHMARK_MAIN();
