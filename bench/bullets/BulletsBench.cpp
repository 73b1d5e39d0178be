// The shooting costs: one battle frame with 100 and with 1000 bullets sweeping among 30 monsters in a
// walled room, reported per bullet (the two per-bullet figures should stay close); 600 arrows and 600
// bullets of the behaviour bases (waits, drifts, surges, shots to a point, timed splits, four-way turns)
// among 60 monsters, whose per-bullet figure should stay within 1.5 times the arrows', and 600 of the
// per-id classes (rotating beams measured each frame, weaves, homing shots; and the beams alone) within
// 2 times; 600 arrows of 60 monsters' rings of 8 and rotating crosses, their weapons firing inside the
// timed frames, held to the 1.5 bound; a pooled take and return of a bullet object against
// instantiating and destroying its template; the monsters' volleys from a fresh weapon each attack, and
// the weapon change itself.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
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
#include "engine/scene/Transform.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletFastSlowBase.h"
#include "src/battle/weapon/BulletFlyDivideBase.h"
#include "src/battle/weapon/BulletFlyOffsetBase.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletWaitBase.h"
#include "src/battle/weapon/BulletWaitMove4.h"
#include "src/core/GameNode.h"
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
  // kinds: the bullets are of the behaviour bases by turns, each an object of its own.
  // classes: the per-id classes by turns instead: 1 rotating beams measured each frame, weaves and
  // homing shots, 2 the beams alone.
  explicit Arena(int n, int monsterCount = 30, bool kinds = false, int classes = 0) : mKinds(kinds || classes != 0), mClasses(classes) {
    engine::FrameLoop::ResetForTest();
    release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    release->Game()->SetRunning();
    Wall(0, 8.5f, 14, 1);
    Wall(0, -8.5f, 14, 1);
    Wall(6.5f, 0, 1, 18);
    Wall(-6.5f, 0, 1, 18);
    const int columns = monsterCount > 30 ? 10 : 6;
    const float step = monsterCount > 30 ? 1.15f : 2.0f;
    for (int i = 0; i < monsterCount; ++i) {
      engine::GameObject* o = engine::GameObject::Create("Monster");
      o->SetLayer(LayerManager::Player);
      o->transform()->SetPosition({-5.2f + step * static_cast<float>(i % columns), 0, -6.0f + 2.5f * static_cast<float>(i / columns)});
      EntityBase* m = o->AddComponent<EntityBase>();
      m->m_EntityData = std::make_unique<EntityData>();
      m->m_EntityData->Init(m, 3001);
      o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
      monsters.push_back(m->AddController<HitCounter>());
      bodies.push_back(m);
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
  // A bullet object of the i-th kind of the behaviour bases, with the arrow's collider.
  BulletBase* MakeKind(int i) {
    engine::GameObject* o = engine::GameObject::Create("Bullet");
    o->SetLayer(LayerManager::Bullet);
    o->transform()->SetParent(GameNode::m_PoolParent(), false);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.1f);
    sphere->SetIsTrigger(true);
    if (mClasses != 0) {
      static const char* const kClasses[] = {"Bullet1027", "Bullet5046", "Bullet10051", "Bullet1032"};
      const char* name = mClasses == 2 ? "Bullet1027" : kClasses[i % 4];
      auto* b = static_cast<BulletBase*>(engine::ComponentTypes::Create(name, o));
      b->SetClassName(name);
      return b;
    }
    switch (i % 6) {
      case 0: return o->AddComponent<BulletWaitBase>();
      case 1: return o->AddComponent<BulletFlyOffsetBase>();
      case 2: return o->AddComponent<BulletFastSlowBase>();
      case 3: return o->AddComponent<BulletSlopeBase>();
      case 4: return o->AddComponent<BulletFlyDivideBase>();
      default: return o->AddComponent<BulletWaitMove4>();
    }
  }
  BulletBase* Fire(int i, BulletBase* kind = nullptr) {
    if (mKinds && kind == nullptr) kind = MakeKind(i);
    engine::GameObject* o = kind != nullptr ? kind->gameObject() : BattleLogic::BulletGet(kArrow);
    o->SetActive(true);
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
    if (mClasses != 0) b->Target = bodies[static_cast<size_t>(i) % bodies.size()];
    if (auto* wait = dynamic_cast<BulletWaitBase*>(b)) wait->bStart = true;
    if (auto* turn = dynamic_cast<BulletWaitMove4*>(b)) turn->bStart = true;
    if (auto* drift = dynamic_cast<BulletFlyOffsetBase*>(b)) drift->SetOffset(i % 2 == 0 ? 2.0f : -2.0f, 3.0f);
    if (auto* slope = dynamic_cast<BulletSlopeBase*>(b)) {
      const engine::Vector3 p = o->transform()->position();
      slope->SetEndPos({-p.x, 0.0f, -p.z});
    }
    return b;
  }
  void Refill() {
    if (mKinds && kinds.empty())
      for (BulletBase* b : bullets) kinds.emplace_back(b);
    for (size_t i = 0; i < bullets.size(); ++i) {
      if (mKinds) {
        // A returned object of a base waits among the arrow's idle ones, and the pool destroys what
        // it cannot keep: such a bullet is made anew.
        BulletBase* b = kinds[i].get();
        if (b != nullptr && b->GetInit() && b->bMoveEnable()) continue;
        bullets[i] = Fire(static_cast<int>(i + bullets.size()), b);
        kinds[i] = bullets[i];
        continue;
      }
      if (!bullets[i]->GetInit() || !bullets[i]->bMoveEnable()) {
        if (bullets[i]->GetInit()) bullets[i]->DeInit();
        bullets[i] = Fire(static_cast<int>(i + bullets.size()));
      }
    }
  }
  bool mKinds = false;
  int mClasses = 0;
  std::vector<engine::Ref<BulletBase>> kinds;
  std::vector<EntityBase*> bodies;

  ReleaseManager* release = nullptr;
  std::vector<HitCounter*> monsters;
  std::vector<BulletBase*> bullets;
  WeaponStat row;
};

// Half a second to settle, then one timed frame after another with the ended bullets fired again
// between them, outside the timing; items are bullet frames.
void TimeFrames(benchmark::State& state, Arena& arena, int bullets) {
  for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(kFrame);
  arena.Refill();
  for (auto _ : state) {
    engine::FrameLoop::Step(kFrame);
    state.PauseTiming();
    arena.Refill();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * bullets);
}

void BM_BattleFrameBullets(benchmark::State& state) {
  SetUpEngine();
  const int n = static_cast<int>(state.range(0));
  Arena arena(n);
  TimeFrames(state, arena, n);
  int64_t hits = 0;
  for (const HitCounter* m : arena.monsters) hits += m->hits;
  state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations() + 30);
}
BENCHMARK(BM_BattleFrameBullets)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 600 bullets among 60 monsters: arg 0 arrows, arg 1 the behaviour bases, arg 2 the per-id classes
// (rotating beams, weaves, homing shots), arg 3 the rotating beams alone.
void BM_BattleFrameBaseBullets(benchmark::State& state) {
  SetUpEngine();
  constexpr int n = 600;
  Arena arena(n, 60, state.range(0) == 1, state.range(0) >= 2 ? static_cast<int>(state.range(0)) - 1 : 0);
  TimeFrames(state, arena, n);
}
BENCHMARK(BM_BattleFrameBaseBullets)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// 60 monsters, by turns with the ring of 8 and the rotating cross, fire arrows among the arena's 60
// targets until 600 fly; each shot is made to fly as the arena's arrows do (no side, through bodies and
// walls, no end of range) so that the figure compares with theirs. Then the weapons are put away and the
// frames are timed; a bullet that leaves the room is set back at its shooter between frames, keeping its
// heading. Items are the bullets in flight in each timed frame.
void BM_BattleFrameVolleyBullets(benchmark::State& state) {
  SetUpEngine();
  constexpr size_t kBullets = 600;
  constexpr int kShooters = 60;
  Arena arena(0, 60);
  std::vector<std::unique_ptr<WeaponBase>> weapons;
  std::vector<engine::Vector3> stands;
  for (int i = 0; i < kShooters; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Shooter");
    const engine::Vector3 at(-5.5f + 0.19f * static_cast<float>(i), 0, 7.0f - 2.0f * static_cast<float>(i % 7));
    o->transform()->SetPosition(at);
    stands.push_back(at);
    auto* shooter = o->AddComponent<EntityBase>();
    shooter->m_EntityData = std::make_unique<EntityData>();
    shooter->m_EntityData->Init(shooter, 3001);
    shooter->SetEulerAngles({0, 7.0f * static_cast<float>(i), 0});
    std::unique_ptr<WeaponBase> w = WeaponBase::Registry().Create(i % 2 == 0 ? "Weapon1011" : "Weapon1030");
    w->Init(shooter, kArrow);
    weapons.push_back(std::move(w));
  }
  std::vector<engine::Ref<BulletBase>> flying;
  std::vector<engine::Vector3> origin;
  auto settle = [&] {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit() || !b->bMoveEnable() || b->GetEntity() == nullptr) continue;
      origin.push_back(b->GetEntity()->transform()->position());
      b->m_Entity = nullptr;
      b->m_Data = &arena.row;
      b->mSpeed = 9;
      b->mDistance = arena.row.Distance;
      if (BulletTransmit* payload = b->Transmit()) {
        payload->mThroughEnemy = 1;
        payload->mThroughRatio = 1;
      }
      flying.emplace_back(b);
    }
  };
  for (size_t i = 1; i < weapons.size(); i += 2) weapons[i]->Attack();
  for (int frame = 0; frame < 600 && flying.size() < kBullets; ++frame) {
    if (frame % 6 == 0)
      for (size_t i = 0; i < weapons.size() && flying.size() + 8 <= kBullets; i += 2) weapons[i]->Attack(), settle();
    engine::FrameLoop::Step(kFrame);
    settle();
  }
  for (auto& w : weapons) w->UnInstall();
  settle();
  int64_t items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < flying.size(); ++i) {
      BulletBase* b = flying[i].get();
      if (b == nullptr || !b->GetInit()) continue;
      const engine::Vector3 p = b->transform()->position();
      if (std::fabs(p.z) > 8.0f || std::fabs(p.x) > 6.0f) b->transform()->SetPosition(origin[i]);
      ++items;
    }
    state.ResumeTiming();
    engine::FrameLoop::Step(kFrame);
  }
  state.SetItemsProcessed(items);
  state.counters["bullets_per_frame"] = static_cast<double>(items) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleFrameVolleyBullets)->Unit(benchmark::kMicrosecond);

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

// The monsters' weapons as the behaviour uses them, a fresh weapon for every attack: 60 monsters among
// the walls, half on the boss's aimed sprays (5011), half on its fan bursts (5006), each attacking again
// every 45 frames outside the timing. Items are bullets in flight in a timed frame, so the per-bullet
// figure compares with the arrows' above (within 1.5 times).
constexpr int32_t kSpray = 5011;
constexpr int32_t kFanBurst = 5006;
constexpr int kMonsters = 60;
constexpr int kAttackFrames = 45;

std::vector<EntityBase*> ArenaMonsters() {
  std::vector<EntityBase*> out;
  for (EntityBase* e : engine::Object::FindObjectsOfType<EntityBase>()) out.push_back(e);
  return out;
}

void BM_MonsterVolleyFrame(benchmark::State& state) {
  SetUpEngine();
  Arena arena(0, kMonsters);
  const std::vector<EntityBase*> monsters = ArenaMonsters();
  int frame = 0;
  auto attack = [&] {
    for (size_t i = 0; i < monsters.size(); ++i) {
      if ((frame + static_cast<int>(i)) % kAttackFrames != 0) continue;
      monsters[i]->InitWeapon(i % 2 == 0 ? kSpray : kFanBurst);
      monsters[i]->m_Weapon->Attack();
    }
    ++frame;
  };
  for (int i = 0; i < 120; ++i) {
    attack();
    engine::FrameLoop::Step(kFrame);
  }
  int64_t flying = 0;
  for (auto _ : state) {
    engine::FrameLoop::Step(kFrame);
    state.PauseTiming();
    flying += static_cast<int64_t>(arena.release->Bullet()->OutCount());
    attack();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(flying);
  state.counters["bullets_per_frame"] = static_cast<double>(flying) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MonsterVolleyFrame)->Unit(benchmark::kMicrosecond);

// The weapon change of every attack: 60 monsters each take a new weapon (spray, fan burst, line strike,
// sweep by turns), then a frame. Items are weapon changes; heap_growth_bytes is what the heap grew by
// over the timed repetitions after a warm-up, which should stay near 0.
void BM_MonsterWeaponChange(benchmark::State& state) {
  SetUpEngine();
  Arena arena(0, kMonsters);
  const std::vector<EntityBase*> monsters = ArenaMonsters();
  const int32_t ids[] = {kSpray, kFanBurst, 5045, 5040};
  int round = 0;
  auto change = [&] {
    for (size_t i = 0; i < monsters.size(); ++i) monsters[i]->InitWeapon(ids[(i + static_cast<size_t>(round)) % 4]);
    ++round;
  };
  for (int i = 0; i < 200; ++i) {
    change();
    engine::FrameLoop::Step(kFrame);
  }
  const size_t before = mallinfo2().uordblks;
  for (auto _ : state) {
    change();
    state.PauseTiming();
    engine::FrameLoop::Step(kFrame);
    state.ResumeTiming();
  }
  const size_t after = mallinfo2().uordblks;
  state.SetItemsProcessed(state.iterations() * kMonsters);
  state.counters["heap_growth_bytes"] = static_cast<double>(after) - static_cast<double>(before);
}
BENCHMARK(BM_MonsterWeaponChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
