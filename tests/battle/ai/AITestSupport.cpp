/*
 * Sets up and tears down a small headless battle for behaviour tests: a room read from a text
 * picture, a hero, walkers, pets, and the AIs the fixture owns. SetUp has to run before any of the
 * makers, which lean on the classes it registers and the room it loads. Hero comes before Pet,
 * which uses the stored hero, and before Tree when the AI should have the hero as its target. Run
 * then steps the battle and returns a trace that FirstIn can search.
 */
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ArenaPicture.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIFindPath.h"
#include "src/battle/ai/RegisterAI.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/battle/room/HookedEntityMaker.h"

namespace ai_test {

AITest::AITest() = default;
AITest::~AITest() = default;

void AITest::SetUp() {
  MonsterTest::SetUp();
  // The monsters get their behaviours from each test's own registry: the families stay out of the game's.
  // The skill objects' component types are there before a move's effect template is first read: a
  // template is read once and kept, and one read without them would lack its ground hits for good.
  Registries::Game().Fill({RegisterWeapon, RegisterAIBases, RegisterSkill});
  LoadRoom("ArenaRoom.txt");
  creator.SetEntityMaker(&maker);
  MapCreator::SetCurrent(&creator);
  // The clock an entity's own wait actions run on.
  CoreLinks::Get().Entity_AliveTime = [](EntityBase* e) { return e->AliveTime; };
}

void AITest::TearDown() {
  // DeInit runs on all AIs before the first one is destroyed, and both steps precede the base
  // teardown, so an AI lets go while the battle around it still stands.
  for (auto& ai : ais) ai->DeInit();
  ais.clear();
  // The current creator is a member of this fixture, so the global pointer must not outlive it.
  MapCreator::SetCurrent(nullptr);
  MonsterTest::TearDown();
}

void AITest::LoadRoom(const std::string& file) {
  std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/ai/" + file);
  std::vector<std::string> picture;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) picture.push_back(line);
  }
  // A missing file yields no lines and is caught here. The assertion returns from LoadRoom alone;
  // the caller carries on.
  ASSERT_FALSE(picture.empty()) << file;
  creator.GetGrids() = room_test::GridsOf(picture);
  // The path finder is built from the creator's grid, so this must follow the assignment above.
  path.Init(creator.GetFindPathRect());
}

// Works on its own copy of the map. A clip that already has one of the bow's names gets the new
// length, and without a bow row the map comes back unchanged.
std::map<std::string, float> AITest::WithBowClips(std::map<std::string, float> clips, float length) {
  if (const WeaponStat* bow = LocalModelManager::Instance().WeaponStatModel().GetBeanById(kBow)) {
    for (const std::string& name : {bow->AttackPrevString, bow->AttackEndString})
      if (!name.empty()) clips[name] = length;
  }
  return clips;
}

// The bow's clips go in at creation because InitWeapon, at the end, switches the attack states to
// them. The default turn of 720 degrees per second is 12 degrees in a 1/60 s frame, so a half turn
// takes 15 frames.
ArenaEntity* AITest::Walker(engine::Vector3 at, float clip, int32_t rotateSpeed) {
  auto* e = Make<ArenaEntity>(11, at, 100, WithBowClips(entity_test::AllClips(clip), clip));
  e->m_EntityData->ExcuteAttributes("MoveSpeed", 300);
  e->m_EntityData->ExcuteAttributes("RotateSpeed", rotateSpeed);
  StartMachine(e);
  e->m_MoveCtrl.Init(e);
  e->m_AttackCtrl.Init(e);
  e->m_MoveCtrl.Start();
  e->m_AttackCtrl.Start();
  e->InitWeapon(kBow);
  return e;
}

entity_test::TestHero* AITest::Hero(engine::Vector3 at) {
  hero = Make<entity_test::TestHero>(1, at);
  return hero;
}

// Needs Hero to have been called, since the pet is attached to the stored hero. Returns null when
// no template exists for the id.
EntityBabyBase* AITest::Pet(int32_t id, engine::Vector3 at) {
  engine::GameObject* o = engine::Resources::Instantiate("Game/Baby/BabyNode" + std::to_string(id));
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(at);
  auto* pet = o->GetComponent<EntityBabyBase>();
  pet->SetParent(hero);
  pet->Init(id);
  hero->m_EntityData->AddBaby(pet);
  return pet;
}

// The builder and the delay flag are set before Bind, because Bind starts the AI at once.
TreeAI* AITest::Tree(EntityBase* e, std::function<void(TreeAI&)> build, bool delay) {
  auto ai = std::make_unique<TreeAI>();
  ai->build = std::move(build);
  ai->IsDelayTime = delay;
  return Bind(std::move(ai), e);
}

// A pointer the fixture does not hold is ignored. After a match the AI is destroyed, so the
// caller's pointer must not be used again.
void AITest::Drop(AIBase* ai) {
  for (auto it = ais.begin(); it != ais.end(); ++it) {
    if (it->get() == ai) {
      ai->DeInit();
      ais.erase(it);
      return;
    }
  }
}

Counters AITest::CountersOf(EntityBase* e) {
  Counters c;
  c.collider = e->collidercount;
  c.hp = e->showhpcount;
  c.mesh = e->showmeshcount;
  c.superArmor = e->mSuperArmor;
  c.trigger = e->mTriggerCount;
  // Without an animation control these fields keep their defaults, so two snapshots of such an
  // entity still compare equal in them.
  if (AnimationCtrlBase* m = e->mAniCtrlBase.get()) {
    c.runSpeed = m->GetState("Run")->speed_in;
    c.skillSpeed = m->GetState("Skill")->speed_in;
    c.skillClip = m->GetAnimationValue("Skill");
    c.revert = m->GetAnimationRevert("Run");
  }
  c.height = e->position().y;
  return c;
}

void AITest::DrawArena() {
  battle_test::PhoneCamera((Cell(0, 0) + Cell(10, 14)) * 0.5f, 10.5f, engine::Color(0.18f, 0.2f, 0.15f, 1));
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 11; ++x) {
      const int32_t goods = creator.GetFindPathRect().at(x, y);
      engine::GameObject* c = engine::GameObject::Create("Cell");
      c->transform()->SetPosition(Cell(x, y));
      const engine::Color color = goods == 0      ? engine::Color(0.32f, 0.4f, 0.28f, 1)
                                  : goods == 1006 ? engine::Color(0.2f, 0.4f, 0.75f, 1)
                                                  : engine::Color(0.45f, 0.42f, 0.4f, 1);
      Draw(c, engine::DrawnBody::Shape::Box, {0.94f, 1, 1.16f}, color, "Ground");
    }
  }
}

// Each entry is taken after its step, so the first one shows the entity one frame after the call.
// The entity must outlive all n frames.
std::vector<Frame> AITest::Run(EntityBase* e, int32_t n) {
  std::vector<Frame> trace;
  for (int32_t i = 0; i < n; ++i) {
    Frames(1);
    Frame f;
    f.frame = engine::Time::frameCount();
    f.position = e->position();
    f.moving = e->m_MoveCtrl.GetMoving();
    if (e->mAniCtrlBase != nullptr && e->mAniCtrlBase->GetCurrentState() != nullptr)
      f.state = e->mAniCtrlBase->GetCurrentState()->name;
    f.facing = e->m_AttackCtrl.GetCurrentAngle();
    trace.push_back(f);
  }
  return trace;
}

// Gives the engine's frame number, not an index: in a trace that starts at frame 101, a state
// first seen in the third entry returns 103.
int32_t AITest::FirstIn(const std::vector<Frame>& trace, const std::string& state) {
  for (const Frame& f : trace) {
    if (f.state == state) return f.frame;
  }
  return -1;
}

}  // namespace ai_test
