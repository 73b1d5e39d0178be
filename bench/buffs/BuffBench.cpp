// The buff handlers of 200 arena entities over steady frames: with three ticking buffs each (a burn, a
// wound and an aura's burn, refreshed every half second so that they never run out) and, side by side,
// the same handlers holding no buff. Items are buff updates, so the per-item time of the first is the cost of one buff's
// update and the ratio of the two frame times is the buffs' weight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/core/GameLogic.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"

namespace {

constexpr int kEntities = 200;
// Shipped rows that tick: the burn, the wound, the aura's burn (the shortest, 1 s).
constexpr int32_t kBuffs[] = {1001, 1006, 1010};
constexpr int kRefreshFrames = 30;

// Counts the ticks' hits in place of the life handler, so the entities never die.
class HitCounter : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction action, const CommandData&) override {
    if (action == EBattleAction::EBattle_Action_Hitted_Once) ++hits;
  }
  const char* Name() const override { return "HitCounter"; }
  int64_t hits = 0;
};

struct BenchEntity {
  EntityBase* entity = nullptr;
  HitCounter* counter = nullptr;
};

void LoadShippedTables() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / "dorvelin-bench-buffs-none").string());
  LocalModelManager::Instance().Init();
}

void RunFrames(benchmark::State& state, bool withBuffs) {
  LoadShippedTables();
  engine::FrameLoop::ResetForTest();
  GameLogic::ResetForTest();
  std::vector<BenchEntity> entities;
  for (int i = 0; i < kEntities; ++i) {
    EntityBase* e = engine::GameObject::Create("Arena")->AddComponent<EntityBase>();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->m_Entity = e;
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 1000000;
    e->m_EntityData->attribute.AttackValue.InitValueCount(100);
    entities.push_back({e, e->AddController<HitCounter>()});
    e->AddController<BuffCtrl>();
  }
  int64_t frame = 0;
  for (auto _ : state) {
    if (withBuffs && frame % kRefreshFrames == 0)
      for (const BenchEntity& e : entities)
        for (int32_t id : kBuffs) BattleLogic::SendBuff(e.entity, e.entity, id, {});
    ++frame;
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
  int64_t hits = 0;
  for (const BenchEntity& e : entities) {
    hits += e.counter->hits;
    e.entity->RemoveControllers();
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.SetItemsProcessed(state.iterations() * kEntities * (withBuffs ? 3 : 1));
  engine::FrameLoop::ResetForTest();
}

void BM_BuffFrame_ThreeTickingBuffs(benchmark::State& state) { RunFrames(state, true); }
void BM_BuffFrame_NoBuffs(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

BENCHMARK(BM_BuffFrame_NoBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuffFrame_ThreeTickingBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
