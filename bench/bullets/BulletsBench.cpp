// The shooting costs: one battle frame with 100 and with 1000 bullets sweeping among 30 monsters in a
// walled room, reported per bullet (the two per-bullet figures should stay close), and a pooled take
// and return of a bullet object against instantiating and destroying its template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kArrow = 1001;

// Counts the hits delivered to its monster, which has no life handler and so never dies.
class HitCounter : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction, const CommandData& data) override {
    if (std::holds_alternative<const HitStruct*>(data)) ++hits;
  }
  const char* Name() const override { return "HitCounter"; }
  int64_t hits = 0;
};

void SetUpEngine() {
  static bool done = [] {
    const std::string data = (std::filesystem::temp_directory_path() / "dorvelin-bench-bullets").string();
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Paths::SetDataDir(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::RegisterSceneComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterWeapon});
    LocalModelManager::Instance().Init();
    InstallEngineLinks();
    return true;
  }();
  (void)done;
}

engine::GameObject* Wall(float x, float z, float sx, float sz) {
  engine::GameObject* o = engine::GameObject::Create("Wall");
  o->SetLayer(LayerManager::MapOutWall);
  o->transform()->SetPosition({x, 0, z});
  o->AddComponent<engine::BoxCollider>()->SetSize({sx, 1, sz});
  return o;
}

// A walled room of 12 x 16 with 30 monsters on a grid and n arrows that pass through bodies and walls
// with no end of range, fired from spread points in spread headings; an arrow that leaves the room is
// fired again between frames.
class Arena {
 public:
  explicit Arena(int n) {
    engine::FrameLoop::ResetForTest();
    release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    release->Game()->SetRunning();
    Wall(0, 8.5f, 14, 1);
    Wall(0, -8.5f, 14, 1);
    Wall(6.5f, 0, 1, 18);
    Wall(-6.5f, 0, 1, 18);
    for (int i = 0; i < 30; ++i) {
      engine::GameObject* o = engine::GameObject::Create("Monster");
      o->SetLayer(LayerManager::Player);
      o->transform()->SetPosition({-5.0f + 2.0f * static_cast<float>(i % 6), 0, -6.0f + 2.5f * static_cast<float>(i / 6)});
      EntityBase* m = o->AddComponent<EntityBase>();
      m->m_EntityData = std::make_unique<EntityData>();
      m->m_EntityData->Init(m, 3001);
      o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
      monsters.push_back(m->AddController<HitCounter>());
    }
    row = *LocalModelManager::Instance().WeaponStatModel().GetBeanById(kArrow);
    row.SpecialAttribute = 2;  // through walls: the sweep still meets them, the arrow flies on
    row.bInitSpecial = false;
    row.Ballistic = 0;
    row.Distance = 1e9f;
    for (int i = 0; i < n; ++i) bullets.push_back(Fire(i));
  }
  ~Arena() {
    release->Release();
    engine::FrameLoop::ResetForTest();
  }
  BulletBase* Fire(int i) {
    engine::GameObject* o = BattleLogic::BulletGet(kArrow);
    o->transform()->SetPosition({-5.5f + 0.37f * static_cast<float>(i % 30), 0, -7.5f + 0.53f * static_cast<float>((i / 30) % 30)});
    o->transform()->SetRotation(engine::Quaternion::Euler(0, 37.0f * static_cast<float>(i), 0));
    BulletBase* b = o->GetComponent<BulletBase>();
    b->Init(nullptr, kArrow);  // no side: every monster is an enemy
    b->m_Data = &row;
    auto payload = std::make_unique<BulletTransmit>(nullptr, kArrow, true, false, false);
    payload->attack = 10;
    payload->mThroughEnemy = 1;
    payload->mThroughRatio = 1;
    b->SetBulletAttribute(std::move(payload));
    b->mSpeed = 9;
    return b;
  }
  void Refill() {
    for (size_t i = 0; i < bullets.size(); ++i)
      if (!bullets[i]->GetInit() || !bullets[i]->bMoveEnable()) {
        if (bullets[i]->GetInit()) bullets[i]->DeInit();
        bullets[i] = Fire(static_cast<int>(i + bullets.size()));
      }
  }

  ReleaseManager* release = nullptr;
  std::vector<HitCounter*> monsters;
  std::vector<BulletBase*> bullets;
  WeaponStat row;
};

void BM_BattleFrameBullets(benchmark::State& state) {
  SetUpEngine();
  const int n = static_cast<int>(state.range(0));
  Arena arena(n);
  for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(kFrame);
  arena.Refill();
  for (auto _ : state) {
    engine::FrameLoop::Step(kFrame);
    state.PauseTiming();
    arena.Refill();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);  // items = bullet frames
  int64_t hits = 0;
  for (const HitCounter* m : arena.monsters) hits += m->hits;
  state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations() + 30);
}
BENCHMARK(BM_BattleFrameBullets)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PooledTakeAndReturn(benchmark::State& state) {
  SetUpEngine();
  engine::FrameLoop::ResetForTest();
  BulletManager pool(0);
  pool.Cache(kArrow, pool.Get(kArrow));
  for (auto _ : state) {
    engine::GameObject* o = pool.Get(kArrow);
    pool.Cache(kArrow, o);
  }
  state.SetItemsProcessed(state.iterations());
  pool.Release();
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_PooledTakeAndReturn);

void BM_InstantiateAndDestroy(benchmark::State& state) {
  SetUpEngine();
  engine::FrameLoop::ResetForTest();
  const engine::GameObject* prefab = engine::Resources::LoadPrefab("Game/Bullet/Bullet1001");
  for (auto _ : state) {
    engine::GameObject* o = engine::Object::Instantiate(prefab, static_cast<engine::Transform*>(nullptr));
    engine::Object::DestroyImmediate(o);
    // The game steps its world every frame; left unstepped, the world's pending moves pile up and the
    // figure drifts over the repetitions.
    state.PauseTiming();
    engine::FrameLoop::Step(kFrame);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace

BENCHMARK_MAIN();
