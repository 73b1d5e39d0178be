// Monster AI costs: one frame of 300 arena monsters ticking plain trees (waits, random choices, callbacks,
// a sequence), per AI tick, side by side with 300 empty callbacks on the same scaled list, with the heap
// allocations a steady tick makes (the goal is none); and one path search across a 15 x 25 room against
// rebuilding that room's grid.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/common/AllocationCount.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIFindPath.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGrids.h"
#include "src/core/Updater.h"
#include "src/hub/HoldManager.h"

namespace {

constexpr int kMonsters = 300;
constexpr float kDt = 1.0f / 60.0f;

// A plain monster tree: Loop(WaitRandom 300-800; Random{3 Seq(Wait 200; Do), 1 Wait 400}; Do).
class PlainAI : public AIBase {
 public:
  // Raised by both Do callbacks: a round of the loop adds 2 when the random choice takes the
  // sequence, 1 when it takes the plain wait.
  int32_t calls = 0;

 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.WaitRandom(300, 800), t.Random({{3, t.Seq({t.Wait(200), t.Do([this] { ++calls; })})}, {1, t.Wait(400)}}),
            t.Do([this] { ++calls; })});
  }
};

void Battle() {
  // The benchmark library may call a benchmark function several times while it settles on an
  // iteration count, and two benchmarks use this setup, so it runs once per process.
  static bool made = false;
  if (made) return;
  made = true;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / "dorvelin-bench-ai").string());
  engine::FrameLoop::ResetForTest();
  engine::GameObject* root = engine::GameObject::Create("GameRoot");
  root->AddComponent<HoldManager>();
  root->AddComponent<ReleaseManager>()->Game()->SetRunning();
}

// Monsters whose own frame work is switched off, so that both sides measure only their callbacks.
std::vector<EntityBase*> Monsters() {
  std::vector<EntityBase*> list;
  for (int i = 0; i < kMonsters; ++i) {
    EntityBase* e = engine::GameObject::Create("Monster")->AddComponent<EntityBase>();
    e->m_Type = EntityType::Soldier;
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, &none);
    e->m_EntityData->ExcuteAttributes("HPMax", 100);
    e->SetEnabled(false);
    list.push_back(e);
  }
  return list;
}

// Averages over iterations times monsters: 0.3 s over 1000 frames is 300000 ticks, or 1000 ns
// each. Call it after the measuring loop, when the iteration count is final.
void Report(benchmark::State& state, double seconds, int64_t allocations) {
  state.counters["ns_per_tick"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * kMonsters);
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kMonsters);
  state.SetItemsProcessed(state.iterations() * kMonsters);
}

void BM_AITick_PlainTrees(benchmark::State& state) {
  Battle();
  std::vector<EntityBase*> monsters = Monsters();
  // Held by pointer because the tree's callbacks capture the address of their AI; growing the
  // vector must not move it.
  std::vector<std::unique_ptr<PlainAI>> ais;
  for (EntityBase* e : monsters) {
    auto ai = std::make_unique<PlainAI>();
    ai->IsDelayTime = false;
    ai->SetEntity(e);
    ai->Init(false);
    ais.push_back(std::move(ai));
  }
  for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kDt);  // trees built and running
  // The counters come from these sums, taken around Step alone, and not from the library's own
  // timing of the loop.
  double cpu = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadSeconds();
    benchsupport::AllocationScope scope;
    engine::FrameLoop::Step(kDt);
    allocations += scope.count();
    cpu += benchsupport::ThreadSeconds() - t0;
  }
  Report(state, cpu, allocations);
  // The AIs let go before the monsters they were given are destroyed. The cleanup matters because
  // a later call makes 300 monsters of its own, and leftovers would add to its frames.
  for (auto& ai : ais) ai->DeInit();
  for (EntityBase* e : monsters) engine::Object::Destroy(e->gameObject());
  engine::FrameLoop::Step(kDt);
}

// The baseline for the trees: it makes the same monsters and steps the same frame, so the
// difference in ns_per_tick is what a tree costs beyond a bare callback.
void BM_AITick_EmptyCallbacks(benchmark::State& state) {
  Battle();
  std::vector<EntityBase*> monsters = Monsters();
  int64_t sink = 0;
  std::vector<std::unique_ptr<UpdaterRegistration>> steps;
  for (int i = 0; i < kMonsters; ++i) {
    // The callback holds a reference to sink, which is declared before steps and therefore
    // outlives the registrations.
    steps.push_back(std::make_unique<UpdaterRegistration>("Empty", [&sink](float) { ++sink; }));
    steps.back()->Add(false);
  }
  // The same warm-up as for the trees, 120 steps of 1/60 s or two seconds of game time, so that
  // both sides are measured from a like state.
  for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kDt);
  double cpu = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadSeconds();
    benchsupport::AllocationScope scope;
    engine::FrameLoop::Step(kDt);
    allocations += scope.count();
    cpu += benchsupport::ThreadSeconds() - t0;
  }
  benchmark::DoNotOptimize(sink);
  Report(state, cpu, allocations);
  steps.clear();
  for (EntityBase* e : monsters) engine::Object::Destroy(e->gameObject());
  engine::FrameLoop::Step(kDt);
}

// A 15 x 25 room with a few stone blocks; the search crosses it corner to corner.
CellGrid<int32_t> Room() {
  CellGrid<int32_t> g(15, 25);
  for (int32_t y = 4; y < 21; y += 5) {
    for (int32_t x = 2; x < 13; ++x) {
      // Walls stand at y = 4, 9, 14 and 19 across x = 2 to 12, with a gap at x = 4 in even rows
      // and x = 10 in odd ones. Columns 0, 1, 13 and 14 stay open as well.
      if (x != 7 + (y % 2 ? 3 : -3)) g.at(x, y) = 1001;
    }
  }
  return g;
}

void BM_FindingPath_15x25(benchmark::State& state) {
  const CellGrid<int32_t> room = Room();
  ai::FindPath finder;
  // The grid is built once outside the loop, so only the search is timed; BM_GridInit_15x25 times
  // the building.
  finder.Init(room);
  size_t steps = 0;
  for (auto _ : state) steps += finder.FindingPath(finder.grid.at(0, 0), finder.grid.at(14, 24)).size();
  benchmark::DoNotOptimize(steps);
  // Average length of the returned path, which shows whether a change in time comes with a change
  // in the path.
  state.counters["path_cells"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

void BM_GridInit_15x25(benchmark::State& state) {
  const CellGrid<int32_t> room = Room();
  ai::FindPath finder;
  for (auto _ : state) {
    finder.Init(room);
    benchmark::DoNotOptimize(finder.grid.w);
  }
}

}  // namespace

BENCHMARK(BM_AITick_PlainTrees);
BENCHMARK(BM_AITick_EmptyCallbacks);
BENCHMARK(BM_FindingPath_15x25);
BENCHMARK(BM_GridInit_15x25);
BENCHMARK_MAIN();
