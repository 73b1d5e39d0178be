// The skill objects: the contact objects' registry, hits and room changes, the boss landing, the debuff
// area, the timed clouds and the masteries.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace {

// Hands a collider to a behaviour's trigger calls, as the physics contacts do.
struct Contact : engine::Behaviour {
  // Naming the method through Contact, a derived class, gives access to it even if it is
  // protected. The pointer still belongs to engine::Behaviour, so it can be called on any
  // behaviour, and the call reaches that object's own override.
  static void Enter(engine::Behaviour* b, engine::Collider* c) { (b->*(&Contact::OnTriggerEnter))(c); }
  static void Exit(engine::Behaviour* b, engine::Collider* c) { (b->*(&Contact::OnTriggerExit))(c); }
};

class SkillObjectsTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    // The registry of contact objects is static and would carry entries from one test to the next.
    // It is opened after the kit is up and closed before the kit goes down.
    SkillAloneAttrGoodBase::InitData();
  }
  void TearDown() override {
    // The room change test has already called this itself, so a second call in a row must do no
    // harm.
    SkillAloneAttrGoodBase::DeInitData();
    SkillTest::TearDown();
  }
  // An entity with a body collider on the entity layer and a recorder of its commands.
  // A hero (type 1) is the battle's hero.
  EntityBase* Body(int32_t type, engine::Vector3 at) {
    // The casts give both branches the one pointer type that the conditional needs, as Fighter
    // returns different classes here.
    EntityBase* e = type == 1 ? static_cast<EntityBase*>(Fighter<entity_test::TestHero>(type, at))
                              : static_cast<EntityBase*>(Fighter(type, at));
    e->gameObject()->SetLayer(LayerManager::Player);
    colliders[e] = e->gameObject()->AddComponent<engine::SphereCollider>();
    recorders[e] = e->AddController<RecordingCtrl>();
    // Everything but the hero is entered in the registry by hand.
    if (type != 1) Registry()->Add(e);
    return e;
  }
  // The damage values in the order they arrived. A hit that takes life is negative: 20 damage is
  // listed as -20.
  std::vector<int64_t> Hits(EntityBase* e) {
    std::vector<int64_t> out;
    for (const HitStruct& h : recorders[e]->hits) out.push_back(h.before_hit);
    return out;
  }
  // Lookups by entity for the collider that Contact hands over and the recorder that Hits reads.
  // The pointers are not owned and hold only while the entities exist.
  std::map<EntityBase*, engine::Collider*> colliders;
  std::map<EntityBase*, RecordingCtrl*> recorders;
};

TEST_F(SkillObjectsTest, ContactObjectsHitOncePerEntryAndSpareTheTeam) {
  EntityBase* hero = Body(1, {});
  EntityBase* monster = Body(11, {1, 0, 0});
  EntityBase* pet = Body(31, {2, 0, 0});
  // The parent is what puts the pet on the hero's team; without it the type 31 entity would have
  // no tie to the hero.
  static_cast<entity_test::TestEntity*>(pet)->parent = hero;
  engine::GameObject* o = engine::GameObject::Create("Ring");
  auto* good = o->AddComponent<SkillAloneAttrGoodBase>();
  // Add returns the members it registered. The object carries one contact component, so the list
  // has one entry, and it is empty for a repeated or null object.
  ASSERT_EQ(SkillAloneAttrGoodBase::Add(hero, o, true, {0.5f}).size(), 1u);
  EXPECT_TRUE(SkillAloneAttrGoodBase::Add(hero, o, true, {}).empty()) << "already registered";
  EXPECT_TRUE(SkillAloneAttrGoodBase::Add(hero, nullptr, true, {}).empty());

  // The monster leaves and enters again, which makes two entries and two hits. The pet and the
  // hero enter as well, but the owner and the owner's team are spared.
  Contact::Enter(good, colliders[monster]);
  Contact::Exit(good, colliders[monster]);
  Contact::Enter(good, colliders[monster]);
  Contact::Enter(good, colliders[pet]);
  Contact::Enter(good, colliders[hero]);
  // An owner without a weapon hits with attack 20 (the base ratio 1 of the plain member).
  EXPECT_EQ(Hits(monster), (std::vector<int64_t>{-20, -20})) << "walked through twice: hit twice";
  EXPECT_TRUE(Hits(pet).empty());
  EXPECT_TRUE(Hits(hero).empty());
  good->AttackByArg(monster);
  // AttackByArg uses the 0.5 given to Add as its ratio: 20 times 0.5 is 10. The contact hits above
  // ignored that argument.
  EXPECT_EQ(Hits(monster).back(), -10);

  EXPECT_TRUE(SkillAloneAttrGoodBase::Remove(o));
  EXPECT_FALSE(SkillAloneAttrGoodBase::Remove(o));
}

TEST_F(SkillObjectsTest, RoomChangesEndRoomBoundObjectsAndBlinkTheOthers) {
  EntityBase* hero = Body(1, {});
  engine::GameObject* bound = BattleLogic::EffectGet("Effect/Boss/BossJumpHit5005");
  ASSERT_NE(bound, nullptr);
  engine::GameObject* follow = engine::GameObject::Create("Follow");
  follow->AddComponent<SkillAloneAttrGoodBase>();
  // The third argument decides what a room change does: true binds the object to its room, so it
  // is unregistered and pooled; false keeps it registered and only hides it for a moment.
  SkillAloneAttrGoodBase::Add(hero, bound, true, {1});
  SkillAloneAttrGoodBase::Add(hero, follow, false, {});
  SkillAloneAttrGoodBase::OnGotoNextRoom();
  EXPECT_FALSE(SkillAloneAttrGoodBase::Has(bound));
  EXPECT_FALSE(bound->activeSelf()) << "back in the pool";
  EXPECT_TRUE(SkillAloneAttrGoodBase::Has(follow));
  EXPECT_FALSE(follow->activeSelf()) << "blinks out";
  // The object is still hidden after 6 frames and back after 16, which brackets the 0.2 seconds.
  Frames(6);
  EXPECT_FALSE(follow->activeSelf());
  Frames(10);
  EXPECT_TRUE(follow->activeSelf()) << "shown again after 0.2 s";
  // The pooled object registers and initialises again when reused.
  engine::GameObject* again = BattleLogic::EffectGet("Effect/Boss/BossJumpHit5005");
  // The same pointer shows that the pool handed the old object back. Add would return an empty
  // list if the room change had left its entry behind, as it does for an object already
  // registered.
  EXPECT_EQ(again, bound);
  EXPECT_EQ(SkillAloneAttrGoodBase::Add(hero, again, true, {1}).size(), 1u);
  SkillAloneAttrGoodBase::DeInitData();
  EXPECT_EQ(SkillAloneAttrGoodBase::Count(), 0u);
}

TEST_F(SkillObjectsTest, BossLandingIsABodyHitOnTheBossAttack) {
  EntityBase* boss = Body(21, {});
  EntityBase* hero = Body(1, {1, 0, 0});
  boss->m_EntityData->ExcuteAttributes("Attack", 100);
  engine::GameObject* o = BattleLogic::EffectGet("Effect/Boss/BossJumpHit5005");
  auto* land = o->GetComponent<SkillAloneAttrGoodBase>();
  ASSERT_NE(land, nullptr);
  // Init is called directly, without Add, so the landing has its owner and its ratio 1.5 but no
  // place in the registry.
  land->Init(boss, {1.5f});
  Contact::Enter(land, colliders[hero]);
  ASSERT_EQ(recorders[hero]->hits.size(), 1u);
  const HitStruct& h = recorders[hero]->hits[0];
  // The cast drops the fraction before the sign is applied, so 1.5 times an attack of 101 would be
  // expected as -151.
  EXPECT_EQ(h.before_hit, -static_cast<int64_t>(1.5 * static_cast<double>(boss->m_EntityData->GetAttack(200))));
  EXPECT_EQ(h.soundid, 4100001);
}

TEST_F(SkillObjectsTest, AreaSendsItsDebuffsEveryFrameForItsTime) {
  // The 3 in the skill row's arguments is the area's time in seconds, and the effect row carries
  // the debuff 1018. That buff stacks and has no end of its own, so the number of instances tells
  // how often it was sent.
  Rows({"9800040|0|1|||||0|0;3|"}, {"9900040|area||1018|0||"});
  EntityBase* hero = Body(1, {});
  EntityBase* monster = Body(11, {1, 0, 0});
  EntityBase* friendPet = Body(31, {2, 0, 0});
  static_cast<entity_test::TestEntity*>(friendPet)->parent = hero;
  // Filled by hand from the two rows instead of being installed by a skill. The area gets a
  // pointer to it, so it has to live as long as the area runs.
  SkillAloneBase alone;
  alone.m_Data(LocalModelManager::Instance().SkillAloneModel().GetBeanById(9900040));
  alone.m_SkillData(LocalModelManager::Instance().SkillBattleModel().GetBeanById(9800040));
  engine::GameObject* o = engine::GameObject::Create("Area");
  auto* area = o->AddComponent<SkillAloneGoodCtrlBase>();
  int ended = 0;
  area->OnGoodDeInit.Add([&](SkillAloneGoodCtrlBase*) { ++ended; });
  area->Init(hero, &alone);
  Contact::Enter(area, colliders[monster]);
  Contact::Enter(area, colliders[friendPet]);
  // Both entered, but only the monster is kept inside; the hero's pet is turned away at the entry.
  EXPECT_EQ(area->InsideCount(), 1u);
  const float start = Updater::AliveTime();
  int frames = 0;
  // The limit of 400 frames makes an area that never ends fail the test below instead of looping
  // forever.
  while (ended == 0 && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(Updater::AliveTime() - start, 3.0f, 0.05f);
  // A stacking debuff gains an instance every frame, the frame in which the area ends included.
  EXPECT_EQ(static_cast<int>(Buffs(monster)->OverBuffCount()), frames);
  EXPECT_EQ(Buffs(friendPet)->OverBuffCount(), 0u);
  Frames(5);
  // Five frames after the end the count is unchanged: the area sends nothing more, and what it
  // sent stays on the monster.
  EXPECT_EQ(static_cast<int>(Buffs(monster)->OverBuffCount()), frames);
}

TEST_F(SkillObjectsTest, ThunderCloudStrikesTheOwnersNearestEnemyAtMostFiveTimes) {
  EntityBase* hero = Body(1, {});
  hero->m_EntityData->ExcuteAttributes("Attack", 100);
  EntityBase* near = Body(11, {3, 0, 0});
  EntityBase* far = Body(11, {6, 0, 0});
  engine::GameObject* o = BattleLogic::EffectGet("Game/SkillPrefab/SkillCreate1003");
  ASSERT_NE(o, nullptr);
  // Far from both monsters, so a strike on the near one can only come from measuring the distance
  // from the owner.
  o->transform()->SetPosition({20, 0, 20});  // wherever the cloud stands
  auto* cloud = o->GetComponent<SkillCreateBase>();
  int calls = 0;
  // The callback is told that the time is up and ends the cloud itself; calls checks that this
  // happens once.
  cloud->SetTimeCallback([&](SkillCreateBase* c) {
    ++calls;
    c->Deinit();
  });
  // In order: 5 seconds of life, a strike every second, half the attack and a range of 4. The
  // monster at distance 3 is within reach, the one at 6 is not.
  cloud->Init(hero, {"5", "1", "0.5", "4"});
  // Seven seconds, to run past the end of the cloud's five and catch any strike or callback that
  // comes too late.
  Frames(60 * 7);
  EXPECT_EQ(calls, 1);
  const size_t strikes = recorders[near]->hits.size();
  // Four or five, because a strike due just as the time ends may or may not still happen.
  EXPECT_GE(strikes, 4u);
  EXPECT_LE(strikes, 5u);
  EXPECT_EQ(recorders[near]->hits[0].before_hit, -static_cast<int64_t>(0.5 * hero->m_EntityData->GetAttackBase()));
  EXPECT_TRUE(recorders[far]->hits.empty());

  // Nobody in range: no strike.
  engine::GameObject* o2 = BattleLogic::EffectGet("Game/SkillPrefab/SkillCreate1003");
  // The same monster at distance 3 is now out of reach, as the range is 1.
  o2->GetComponent<SkillCreateBase>()->Init(hero, {"3", "1", "0.5", "1"});
  // Drops the first cloud's strikes, which would otherwise be counted against this one.
  recorders[near]->hits.clear();
  Frames(60 * 4);
  EXPECT_TRUE(recorders[near]->hits.empty());

  // A time of 0 is reported.
  engine::LogCapture log;
  // The first argument is the time; the log capture has to be in place before this call.
  BattleLogic::EffectGet("Game/SkillPrefab/SkillCreate1003")->GetComponent<SkillCreateBase>()->Init(hero, {"0", "1", "1", "1"});
  EXPECT_TRUE(log.Contains("SkillCreateBase:Init SkillCreate1003 time is 0"));
}

TEST_F(SkillObjectsTest, BuffCloudBuffsEnemiesOnEveryEntryNeverAllies) {
  EntityBase* hero = Body(1, {});
  EntityBase* monster = Body(11, {1, 0, 0});
  EntityBase* pet = Body(31, {2, 0, 0});
  static_cast<entity_test::TestEntity*>(pet)->parent = hero;
  engine::GameObject* o = BattleLogic::EffectGet("Game/SkillPrefab/SkillCreate1022");
  ASSERT_NE(o, nullptr);
  auto* cloud = o->GetComponent<SkillCreateBase>();
  ASSERT_NE(o->transform()->Find("child/cloud"), nullptr);
  cloud->Init(hero, {"5"});
  // Two entries without an exit between them: the cloud keeps no note of whom it has buffed
  // already, so the monster gets buff 1031 twice.
  for (int i = 0; i < 2; ++i) {
    Contact::Enter(cloud, colliders[monster]);
    Contact::Enter(cloud, colliders[pet]);
  }
  int monsterBuffs = 0, petBuffs = 0;
  // The comparison adds 1 for a match and 0 otherwise, so buffs from other sources don't count.
  for (const auto& b : recorders[monster]->buffs) monsterBuffs += b.buffId == 1031;
  for (const auto& b : recorders[pet]->buffs) petBuffs += b.buffId == 1031;
  EXPECT_EQ(monsterBuffs, 2);
  EXPECT_EQ(petBuffs, 0);
}

TEST_F(SkillObjectsTest, MasteriesByTheirThreeDigitId) {
  engine::LogCapture log;
  std::unique_ptr<SkillMasteryBase> m = SkillMasteryBase::Create(nullptr, "101sword");
  ASSERT_NE(m, nullptr);
  // The first three characters are the id and the rest is the mastery's data: "101sword" splits
  // into 101 and "sword".
  EXPECT_EQ(m->mData, "sword");
  EXPECT_TRUE(log.Contains("武器精通"));
  EXPECT_EQ(SkillMasteryBase::Create(nullptr, "999x"), nullptr);
  // Two characters are too short to hold an id, so nothing is created.
  EXPECT_EQ(SkillMasteryBase::Create(nullptr, "ab"), nullptr);
  EXPECT_TRUE(log.Contains("SkillMasteryBase:no class SkillMastery999"));
}

}  // namespace

namespace {

// Draws a scene for a person to look at. Nothing is compared with a stored picture; the test fails
// only if an effect can't be fetched or the file can't be saved.
TEST_F(SkillObjectsTest, PictureOfAShieldACloudAndALanding) {
  engine::Screen::SetSize(1080, 1920);
  // Reloaded after the screen size is set, so that the settings are read with the new size in
  // place.
  engine::WorldSettings::Reload();
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(6.0f);
  camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
  EntityBase* shielded = Build(3001, {-2.5f, 0, -2});
  shielded->AddSkillOverLying(1100001);
  EntityBase* struck = Build(3001, {2.5f, 0, 2});
  engine::GameObject* cloud = BattleLogic::EffectGet("Game/SkillPrefab/SkillCreate1003");
  ASSERT_NE(cloud, nullptr);
  // The cloud and the landing are only placed, without Init, so they have no owner here and serve
  // as pictures.
  cloud->transform()->SetPosition(struck->position());
  engine::GameObject* land = BattleLogic::EffectGet("Effect/Boss/BossJumpHit5005");
  ASSERT_NE(land, nullptr);
  land->transform()->SetPosition({2.5f, 0, -3});
  // Two steps of 0.05 seconds, so that the effects have moved past their first moment before the
  // frame is drawn.
  Frames(2, 0.05f);
  engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  // The name is fixed, so each run replaces the last picture. The path is printed below for
  // whoever wants to open it.
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-skill-objects.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "skill objects picture: " << path << "\n";
}

}  // namespace
