// One bullet hit through the whole pipeline (sender, command delivery, the life handler's intake,
// shields, rebound checks, hit boosts, the HP change and its events) against the plain HP change it
// ends in, per hit: the ratio is what the pipeline costs over the arithmetic.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/core/GameLogic.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

void LoadShippedTables() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / "dorvelin-bench-entity").string());
  ConfigManager::Instance().LoadAllConfigLocal();
  LocalModelManager::Instance().Init();
}

constexpr int64_t kHP = 1000000000;

EntityBase* MakeEntity(const char* name) {
  EntityBase* e = engine::GameObject::Create(name)->AddComponent<EntityBase>();
  e->m_Type = EntityType::Soldier;
  e->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;  // no table row: the plain set
  e->m_EntityData->Init(e, 0, &none);
  e->m_EntityData->ExcuteAttributes("HPMax", kHP);
  e->AddController<EntityLifeCtrl>();
  return e;
}

struct Pair {
  EntityBase* source;
  EntityBase* target;
  WeaponStat weapon;
  HitBulletStruct bullet;
};

Pair& Fighters() {
  static Pair pair = [] {
    LoadShippedTables();
    // No battle registry: no hero, no pools, so a hit shows no number (the hub's half of GameLogic is
    // linked through this call).
    benchmark::DoNotOptimize(BattleLogic::Self());
    Pair p{MakeEntity("Source"), MakeEntity("Target"), {}, {}};
    if (const WeaponStat* row = LocalModelManager::Instance().WeaponStatModel().GetBeanById(4001)) p.weapon = *row;
    p.weapon.HittedEffectID = 0;  // no hit effect: nothing but the numbers
    p.bullet.weaponStat = &p.weapon;
    return p;
  }();
  return pair;
}

void BM_HitThroughPipeline(benchmark::State& state) {
  Pair& p = Fighters();
  for (auto _ : state) {
    BattleLogic::SendHit_Bullet(p.target, p.source, -1, HitType::Normal, &p.bullet, 0);
    if (p.target->m_EntityData->CurrentHP < 10) p.target->m_EntityData->CurrentHP = kHP;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PlainChangeHP(benchmark::State& state) {
  Pair& p = Fighters();
  for (auto _ : state) {
    p.target->m_EntityData->ChangeHP(p.source, -1);
    if (p.target->m_EntityData->CurrentHP < 10) p.target->m_EntityData->CurrentHP = kHP;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_HitThroughPipeline);
BENCHMARK(BM_PlainChangeHP);
BENCHMARK_MAIN();
