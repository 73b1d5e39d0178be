/*
 * Starts a fresh battle before each entity test, clears it away afterwards, and makes entities at
 * different levels of completeness. SetUp first neutralises state that outlives one test (links,
 * run record, joystick events), then registers the component types, and only then creates the
 * ReleaseManager whose entity registry the other helpers reach. SetUpBare, BareHero and SetUpMade
 * fill in an entity's numbers by hand, while Build instantiates a prefab and runs its Init.
 * SetUpMade may leave a clip component in the animations map, which StartMachine looks up later,
 * so it has to run first.
 */
#include "tests/battle/entity/EntityTestSupport.h"

#include <memory>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/tables/TablesTestSupport.h"

EntityTest::EntityTest() = default;
EntityTest::~EntityTest() = default;

void EntityTest::SetUp() {
  HubTest::SetUp();
  tables_test::LoadShippedTables();
  // Links an earlier test of the process installed start neutral again.
  BattleLinks::Get().BattleDataReset();  // the run's record: no challenge, no enemy bonus, no gold
  BattleLinks::Reset();
  // The lambda captures this fixture, so it is installed after the Reset above, and the Reset in
  // TearDown must drop it before the fixture dies.
  BattleLinks::Get().Sound = [this]() -> SoundManager* { return &sound; };
  // The weapons' entity rows of the battle's install answer for entities that these tests build only
  // in part (an attack's clips, the animator): the tests start from the neutral ones.
  // The joystick's events outlive the scene: a hero an earlier test's scene freed without its teardown
  // must not hear this test's touches.
  ScrollCircle::On_JoyTouchStart.Clear();
  ScrollCircle::On_JoyTouching.Clear();
  ScrollCircle::On_JoyTouchEnd.Clear();
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterWorldComponents();
  Registries::Game().Fill({RegisterEntity});
  engine::GameObject* root = engine::GameObject::Create("GameRoot");
  release = root->AddComponent<ReleaseManager>();
  release->Game()->SetRunning();
}

void EntityTest::TearDown() {
  // Tests script the random draws with lambdas that may capture their own fixture; these hooks are
  // static, so they are emptied before that fixture is destroyed.
  GameLogic::ScriptedRange = nullptr;
  GameLogic::ScriptedFloat = nullptr;
  BattleLinks::Reset();
  ForbidHealing(false);
  BattleLinks::Get().BattleDataReset();
  HubTest::TearDown();
}

EntityManager* EntityTest::Registry() { return release->Entity(); }

void EntityTest::ForbidHealing(bool forbid) {
  // Only RecoverHP differs from the base rules. The run owns the challenge, so a repeated call
  // replaces the earlier object and reset() deletes it.
  struct NoHealChallenge : ChallengeModeBase {
    NoHealChallenge() { RecoverHP = false; }
  };
  BattleModuleData& run = *BattleLogic::RunData();
  if (forbid)
    run.mChallenge = std::make_unique<NoHealChallenge>();
  else
    run.mChallenge.reset();
}

// CurrentHP is written after HPMax so that hp is the value that stands: Bare(100, 50) ends at 50
// of 100. The type is set before Init runs.
void EntityTest::SetUpBare(EntityBase* e, int64_t maxHP, int64_t hp, EntityType type) {
  e->m_Type = type;
  e->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;
  e->m_EntityData->Init(e, 0, &none);
  e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
  e->m_EntityData->CurrentHP = hp;
  e->AddController<EntityLifeCtrl>();
}

EntityHero* EntityTest::BareHero(int64_t maxHP, int64_t hp) {
  EntityHero* hero = engine::GameObject::Create("Hero")->AddComponent<EntityHero>();
  // A later call hands the registry the newer hero, which lets a test loop over cases with a new
  // hero each time.
  GameLogic::Release()->Entity()->SetSelf(hero);
  hero->m_Type = EntityType::Hero;
  hero->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;
  hero->m_EntityData->Init(hero, 0, &none);
  hero->m_EntityData->ExcuteAttributes("HPMax", maxHP);
  hero->m_EntityData->CurrentHP = hp;
  hero->AddController<EntityLifeCtrl>();
  return hero;
}

EntityBase* EntityTest::Build(int32_t id, engine::Vector3 position) {
  const std::string content = engine::Paths::ContentDir();
  // The content directory is global, so it points at the fixtures for this one load only and is
  // put back before Init, which may load from the usual place.
  engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/battle");
  engine::GameObject* o = engine::Resources::Instantiate("TestEntity");
  engine::Paths::SetContentDir(content);
  o->transform()->SetPosition(position);
  EntityBase* e = o->GetComponent<EntityBase>();
  e->Init(id);
  return e;
}

void EntityTest::SetUpMade(EntityBase* e, int32_t type, engine::Vector3 at, int64_t maxHP,
                           const std::map<std::string, float>& clips) {
  e->m_Type = static_cast<EntityType>(type);
  e->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;
  // Only type 1, the one the tests give their heroes, passes an attribute base; every other type
  // passes null.
  e->m_EntityData->Init(e, 0, type == 1 ? &none : nullptr);
  e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
  e->m_EntityData->CurrentHP = maxHP;
  engine::GameObject* model = engine::GameObject::Create("Model", e->gameObject()->transform());
  e->child = model;
  if (!clips.empty()) {
    auto* ani = model->AddComponent<engine::Animation>();
    // Automatic play is off, so no clip starts by itself; the first one waits for the Idle event
    // from StartMachine.
    ani->playAutomatically = false;
    for (const auto& [name, length] : clips) ani->AddClip(std::make_shared<engine::AnimationClip>(name, length));
    animations[e] = ani;
  }
  e->SetPosition(at);
}

void EntityTest::MakeBattleHero(EntityHero* hero) { Registry()->SetSelf(hero); }

// An entity made without clips still gets its animator, but no clip component and no Idle event.
void EntityTest::StartMachine(EntityBase* e) {
  e->m_AniCtrl = std::make_unique<AnimatorBase>();
  e->m_AniCtrl->Init(e);
  if (auto it = animations.find(e); it != animations.end()) {
    e->mAniCtrlBase->SetAnimation(it->second);
    e->mAniCtrlBase->SendEvent("Idle", true);
  }
}

// Runs whole engine frames, not just one entity: Frames(25) at the default step advances the scene
// by about 0.417 s.
void EntityTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine::FrameLoop::Step(dt);
}

namespace entity_test {

// The clips are found by these names, and all share one length: at 0.3 s each lasts 18 frames of
// 1/60 s.
std::map<std::string, float> AllClips(float length) {
  std::map<std::string, float> clips;
  for (const char* s : {"Idle", "Run", "Hitted", "AttackPrev", "AttackEnd", "Dead", "Call", "Skill", "Continuous",
                        "Dizzy", "SkillEnd"}) {
    clips[s] = length;
  }
  return clips;
}

}  // namespace entity_test
