// The entities on the hero's side in the arena: a pet's whole cycle (behind a shut door it strolls or
// fights, once the door is open it catches up with the hero first), each pet and part-body kind's tree
// and what it does, a mode that forbids attacks, and part bodies raised by the hero's skill at a kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBabyBase.h"
#include "src/battle/ai/AIBabyGroundBase.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"
#include "tests/battle/ai/ArenaDoor.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int32_t kPartSkill = 1100003;  // the part-body skill (its arguments set by the test)

class AIPetTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    door.Install(release, &creator);
  }
  void TearDown() override {
    door.Remove(release);
    BattleLogic::RunData()->mChallenge.reset();
    AITest::TearDown();
  }

  // A part body the hero raises at a place, without a life time.
  EntityBase* Body(int32_t id, engine::Vector3 at) { return hero->CreatePartBody(id, at, 0.0f); }
  // A shipped monster, the opponent of the hero's side; a tough one outlives every shot of a test.
  EntityMonsterBase* Opponent(engine::Vector3 at, bool tough = false) {
    EntityMonsterBase* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3001", 3001, at);
    if (m != nullptr && tough) {
      m->m_EntityData->ExcuteAttributes("HPMax", 1000000);
      m->m_EntityData->CurrentHP = m->m_EntityData->MaxHP;
    }
    return m;
  }
  static AIBase* AIOf(EntityBase* e) {
    auto* called = dynamic_cast<EntityCallBase*>(e);
    return called != nullptr ? called->GetAI() : nullptr;
  }
  static void Kill(EntityBase* e) {
    e->m_EntityData->CurrentHP = 0;
    e->DeInit();
  }
  // The node of that kind the AI runs now; none when it runs another or has not started it.
  template <typename T>
  static T* Running(const AIBase* ai) {
    auto* n = dynamic_cast<T*>(ai_test::ActiveLeaf(ai));
    return n != nullptr && n->isInit && !n->IsEnd() ? n : nullptr;
  }
  // The frames until the entity attacks; -1 when it does not within n frames.
  static int32_t UntilAttack(EntityBase* e, int32_t n) {
    for (int32_t f = 0; f < n; ++f) {
      if (e->m_AttackCtrl.GetAttacking()) return f;
      Frames(1);
    }
    return -1;
  }

  // The living part body of the scene; none when there is none.
  static EntityBase* RaisedBody() {
    EntityBase* found = nullptr;
    engine::Scene::ForEachObject([&found](engine::GameObject* o) {
      auto* body = o->GetComponent<EntityPartBodyBase>();
      if (found == nullptr && body != nullptr && !body->GetIsDead()) found = body;
    });
    return found;
  }

  ai_test::ScopedBehaviours family{RegisterAI1801_2012};
  ai_test::ArenaDoor door;
};

// The pet's cycle step by step: the follow is skipped while the door is shut; without an opponent it
// strolls slowly; with one it attacks three times, waits and comes back beside the hero; once the door
// is open it first runs after the hero at one and a half times the hero's speed.
TEST_F(AIPetTest, APetStrollsOrFightsBehindAShutDoorAndCatchesUpWithTheHeroOnceItOpens) {
  Hero(Cell(5, 12));
  EntityBabyBase* pet = Pet(2001, Cell(4, 11));
  ASSERT_NE(pet, nullptr);
  auto* ai = dynamic_cast<AIBabyBase*>(pet->GetAI());
  ASSERT_NE(ai, nullptr);
  const int32_t w = pet->m_Data->WeaponID;
  ASSERT_GT(w, 0);
  EXPECT_EQ(ai_test::DescribeList(ai), "Loop(Seq([if] Move1010(5); ChooseIf{[if] Seq([if] Attack " + std::to_string(w) + "; [if] Attack " +
                                           std::to_string(w) + "; [if] Attack " + std::to_string(w) +
                                           "; Wait 100; MoveBabyMoveParent(4)) | MoveBabyNormal(1000-2000, 5)}))");
  EXPECT_FALSE(ai->IsDelayTime);
  EXPECT_EQ(ai->AttackID, w);
  EXPECT_EQ(pet->m_Weapon != nullptr ? pet->m_Weapon->m_Data->WeaponID : 0, w);
  EXPECT_NE(pet->transform()->Find("FootCircle"), nullptr);

  // Door shut, no opponent: strolls at a tenth of its speed (steps of the physics clock), never the follow.
  const float slow = pet->m_EntityData->GetSpeed() * 0.1f * std::max(kDt, engine::Time::fixedDeltaTime());
  float fastest = 0;
  bool followed = false;
  engine::Vector3 last = pet->position();
  for (int32_t f = 0; f < 180; ++f) {
    Frames(1);
    fastest = std::max(fastest, (pet->position() - last).magnitude());
    last = pet->position();
    followed |= dynamic_cast<AIMove1010*>(ai_test::ActiveLeaf(ai)) != nullptr;
  }
  EXPECT_FALSE(followed);
  EXPECT_GT(fastest, 0.0f);
  EXPECT_LE(fastest, slow * 1.05f);
  EXPECT_EQ(ai->CurrentAttack(), nullptr);

  // An opponent far off: three attacks in a row, then the way back to a cell near the hero.
  EntityMonsterBase* monster = Opponent(Cell(5, 2), true);
  ASSERT_NE(monster, nullptr);
  int32_t attacks = 0;
  bool wasAttacking = false;
  AIMoveBabyMoveParent* back = nullptr;
  for (int32_t f = 0; f < 1200 && back == nullptr; ++f) {
    Frames(1);
    const bool attacking = pet->m_AttackCtrl.GetAttacking();
    attacks += attacking && !wasAttacking ? 1 : 0;
    wasAttacking = attacking;
    back = dynamic_cast<AIMoveBabyMoveParent*>(ai_test::ActiveLeaf(ai));
  }
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(attacks, 3);
  EXPECT_EQ(pet->m_HatredTargetRaw(), monster);
  for (int32_t f = 0; f < 600 && ai_test::ActiveLeaf(ai) == back; ++f) Frames(1);
  EXPECT_LT((pet->position() - back->endpos).magnitude(), 0.2f + 1e-3f);
  const GridCell spot = creator.GetRoomXY(back->endpos), owner = creator.GetRoomXY(hero->position());
  EXPECT_LE(std::max(std::abs(spot.x - owner.x), std::abs(spot.y - owner.y)), 4);

  // The opponent gone, the door opens and the hero stands far off: the pet runs after it first.
  Kill(monster);
  hero->m_EntityData->ExcuteAttributes("MoveSpeed", 400);
  ASSERT_GT(hero->m_EntityData->GetSpeed(), 0.0f);
  hero->SetPosition(Cell(9, 2));
  door.Open(true);
  AIMove1010* follow = nullptr;
  for (int32_t f = 0; f < 600 && follow == nullptr; ++f) {
    Frames(1);
    follow = dynamic_cast<AIMove1010*>(ai_test::ActiveLeaf(ai));
  }
  ASSERT_NE(follow, nullptr);
  EXPECT_NEAR(follow->speed, 1.5f * hero->m_EntityData->GetSpeed() / pet->m_EntityData->GetSpeed(), 1e-4f);
  float nearest = 1e9f;
  for (int32_t f = 0; f < 900 && ai_test::ActiveLeaf(ai) == follow; ++f) {
    Frames(1);
    nearest = std::min(nearest, (pet->position() - hero->position()).magnitude());
  }
  EXPECT_NE(ai_test::ActiveLeaf(ai), follow);
  EXPECT_LT(nearest, 2.5f);
  EXPECT_GT(nearest, 2.0f) << "the run ends as soon as it is within 2.5 units";
}

// One row per kind: the tree its class builds, and what it does in the arena with an opponent at hand.
TEST_F(AIPetTest, EachKindBuildsItsTreeAndActsOnIt) {
  LocalModelManager& m = LocalModelManager::Instance();
  auto weapon = [&m](int32_t id) { return std::to_string(m.CharacterStatModel().GetBeanById(id)->WeaponID); };
  struct Case {
    int32_t id;
    bool pet;
    std::string tree;
  } cases[] = {
      {1801, false, "Loop(Seq([if] AttackSpecial " + weapon(1801) + "; WaitRandom 500-500))"},
      {10010, false, "Loop(Seq([if] AttackSpecial 10011; WaitRandom 500-500))"},
      {10120, false, "Loop(Seq([if] AttackSpecial 10121; WaitRandom 500-500))"},
      {1802, false, "Loop(Move1003; Move1005)"},
      {1803, false, "Loop(Wait 1000; Do; Move1017(600, 1000); Move1012; Do)"},  // the list built again
      {1804, false, "Loop(Seq([if] Attack " + weapon(1804) + "; WaitRandom 500-500))"},
      {1805, false, "Loop([if] Seq(Attack " + weapon(1805) + "); WaitRandom 400-600)"},
      {1807, false, "Loop([if] Seq(Attack " + weapon(1807) + "); WaitRandom 400-600)"},
      {2004, true, "Loop(Seq(MoveBabyGround(0, 1.1, 2); [if] Wait 500; Wait 100; [if] Attack " + weapon(2004) + "))"},
      {2007, true, "Loop(Seq(MoveBabyGround(2, 1.1, 2); [if] Wait 500; Wait 100; [if] Attack " + weapon(2007) + "))"},
  };
  Hero(Cell(5, 12));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EntityBase* e = c.pet ? static_cast<EntityBase*>(Pet(c.id, Cell(3, 9))) : Body(c.id, Cell(3, 9));
    ASSERT_NE(e, nullptr);
    ASSERT_NE(AIOf(e), nullptr);
    EXPECT_EQ(AIOf(e)->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(ai_test::DescribeList(AIOf(e)), c.tree);
    Kill(e);
    Frames(1);
  }
}

// The plain part body waits exactly half a second after each attack, and without an opponent only waits.
TEST_F(AIPetTest, ThePlainPartBodyRestsHalfASecondBetweenAttacksAndOnlyWaitsWithoutATarget) {
  Hero(Cell(5, 12));
  EntityBase* body = Body(10010, Cell(5, 9));
  ASSERT_NE(body, nullptr);
  AIBase* ai = AIOf(body);
  Frames(120);
  EXPECT_EQ(ai->CurrentAttack(), nullptr) << "no opponent: no attack";
  EXPECT_EQ(body->position(), Cell(5, 9)) << "it never moves";

  EntityMonsterBase* monster = Opponent(Cell(5, 3));
  ASSERT_NE(monster, nullptr);
  ASSERT_GE(UntilAttack(body, 120), 0);
  // Each rest between two attacks: the wait node's run, in frames.
  std::vector<int32_t> rests;
  int32_t attacks = 0, restFrom = -1;
  bool attacking = true;
  for (int32_t f = 0; f < 400; ++f) {
    Frames(1);
    const bool now = body->m_AttackCtrl.GetAttacking();
    attacks += now && !attacking ? 1 : 0;
    attacking = now;
    const bool resting = Running<AIBase::ActionWaitRandom>(ai) != nullptr;
    if (resting && restFrom < 0) restFrom = f;
    if (!resting && restFrom >= 0) {
      rests.push_back(f - restFrom);
      restFrom = -1;
    }
  }
  EXPECT_GE(attacks, 2);
  ASSERT_GE(rests.size(), 2u);
  for (int32_t r : rests) EXPECT_NEAR(r * kDt, 0.5f, 1.5f * kDt);
  EXPECT_EQ(body->position(), Cell(5, 9));
}

// The orbiting body keeps to its slot around the hero until it has a target, then backs off and charges.
TEST_F(AIPetTest, TheOrbitingBodyKeepsItsSlotUntilItHasATargetThenCharges) {
  Hero(Cell(5, 12));
  EntityBase* body = Body(1802, Cell(5, 10));
  ASSERT_NE(body, nullptr);
  AIBase* ai = AIOf(body);
  Frames(120);
  auto* orbit = dynamic_cast<AIMove1003*>(ai_test::ActiveLeaf(ai));
  ASSERT_NE(orbit, nullptr) << "no target: on its slot";
  EXPECT_LT((body->position() - orbit->endpos).magnitude(), 1.0f);

  EntityMonsterBase* monster = Opponent(Cell(5, 3));
  ASSERT_NE(monster, nullptr);
  AIMove1005* charge = nullptr;
  for (int32_t f = 0; f < 300 && charge == nullptr; ++f) {
    Frames(1);
    charge = dynamic_cast<AIMove1005*>(ai_test::ActiveLeaf(ai));
  }
  EXPECT_NE(charge, nullptr);
}

// The chasing body waits a second before its colliders come on in its first pass only; from the second
// pass on its list starts with the chase.
TEST_F(AIPetTest, TheChasingBodyWaitsBeforeItsCollidersInItsFirstPassOnly) {
  Hero(Cell(5, 12));
  EntityMonsterBase* monster = Opponent(Cell(5, 3));
  ASSERT_NE(monster, nullptr);
  EntityBase* body = Body(1803, Cell(5, 9));
  ASSERT_NE(body, nullptr);
  AIBase* ai = AIOf(body);
  const int32_t off = body->collidercount;
  int32_t waitFrom = -1, onAt = -1;
  for (int32_t f = 0; f < 300 && onAt < 0; ++f) {
    Frames(1);
    if (waitFrom < 0 && Running<ActionBasic::ActionWait>(ai) != nullptr) waitFrom = f;
    if (body->collidercount != off) onAt = f;
  }
  ASSERT_GE(waitFrom, 0);
  ASSERT_GE(onAt, 0);
  EXPECT_NEAR((onAt - waitFrom) * kDt, 1.0f, 2 * kDt) << "a second's wait, then the colliders";
  const int32_t on = body->collidercount;
  EXPECT_GT(on, off);
  for (int32_t f = 0; f < 600 && ai_test::DescribeList(ai).rfind("Loop(Wait", 0) == 0; ++f) Frames(1);
  EXPECT_EQ(ai_test::DescribeList(ai), "Loop(Move1017(600, 1000); Move1012; Do)") << "later passes start with the chase";
  Frames(240);
  EXPECT_EQ(body->collidercount, on) << "switched on once";
}

// The ground pets walk to their own slots: slot 0 on the hero's -x side, slot 2 on its -z side.
TEST_F(AIPetTest, TheTwoGroundPetsWalkToDifferentPlacesBesideTheHero) {
  Hero(Cell(5, 7));
  EntityBabyBase* left = Pet(2004, Cell(1, 13));
  EntityBabyBase* behind = Pet(2007, Cell(9, 13));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(behind, nullptr);
  Frames(600);
  const engine::Vector3 a = left->position() - hero->position(), b = behind->position() - hero->position();
  EXPECT_LT(a.x, -0.5f);
  EXPECT_LT(b.z, -0.5f);
  EXPECT_GT((left->position() - behind->position()).magnitude(), 1.0f);
  EXPECT_LT(a.magnitude(), 3.0f);
  EXPECT_LT(b.magnitude(), 3.0f);
}

// A ground pet whose class leaves its slot unset reports it and walks to slot 0.
TEST_F(AIPetTest, AGroundPetWithoutASlotReportsItAndUsesTheFirst) {
  Hero(Cell(5, 7));
  ai_test::ScopedBehaviours plain{[](engine::ClassRegistry<AIBase>& r) { AIBase::RegisterClass<AIBabyGroundBase>(r, "AI2004"); }};
  engine::LogCapture log;
  EntityBabyBase* pet = Pet(2004, Cell(5, 10));
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(log.Contains("AIBabyGroundBase[AI2004] groundIndex == -1")) << log.Text();
  EXPECT_EQ(ai_test::DescribeList(pet->GetAI()).substr(0, 32), "Loop(Seq(MoveBabyGround(-1, 1.1,");
}

// The set-up steps: a pet that carries its own skill, and one whose bullets pass through enemies with
// its weapon built after the change; both taken back with the AI.
TEST_F(AIPetTest, SetUpStepsGiveTheSkillAndThePassThroughAndTheAIsEndTakesThemBack) {
  Hero(Cell(5, 12));
  EntityBabyBase* carrier = Pet(2005, Cell(4, 11));
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->skillsList.count(1100012), 1u);
  ASSERT_NE(LocalModelManager::Instance().SkillBattleModel().GetBeanById(1100012), nullptr);

  EntityBabyBase* through = Pet(2008, Cell(6, 11));
  ASSERT_NE(through, nullptr);
  EXPECT_EQ(through->m_EntityData->mThroughEnemy, 1) << "one source more than its row";
  EXPECT_FLOAT_EQ(through->m_EntityData->mThroughRatio, 1.0f);
  ASSERT_NE(through->m_Weapon, nullptr);
  EXPECT_EQ(through->m_Weapon->m_Data->WeaponID, through->m_Data->WeaponID);
  through->GetAI()->DeInit();
  EXPECT_EQ(through->m_EntityData->mThroughEnemy, 0);
}

// In a mode that forbids attacks a pet with an opponent at hand only follows and strolls.
TEST_F(AIPetTest, InAModeThatForbidsAttacksAPetOnlyFollowsAndStrolls) {
  struct NoAttacks : ChallengeModeBase {
    NoAttacks() { AttackEnable = false; }
  };
  BattleLogic::RunData()->mChallenge = std::make_unique<NoAttacks>();
  Hero(Cell(5, 12));
  EntityMonsterBase* monster = Opponent(Cell(5, 3));
  ASSERT_NE(monster, nullptr);
  for (int32_t id : {2001, 2007}) {
    SCOPED_TRACE(id);
    EntityBabyBase* pet = Pet(id, Cell(4, 11));
    ASSERT_NE(pet, nullptr);
    const std::string tree = ai_test::DescribeList(pet->GetAI());
    EXPECT_EQ(tree.find("Attack"), std::string::npos) << tree;
    EXPECT_EQ(UntilAttack(pet, 300), -1);
    Kill(pet);
  }
}

// The hero's part skill: a kill raises a body where the enemy fell, owned by the hero; it attacks, and
// its life time or the room change ends it with the hero's count back to 0.
TEST_F(AIPetTest, AKillRaisesAPartBodyThatFightsAndGoesByItsLifeTimeOrTheRoomChange) {
  // The part skill's row, its arguments as the hero's own part skill writes them.
  auto* row = const_cast<SkillBattle*>(LocalModelManager::Instance().SkillBattleModel().GetBeanById(kPartSkill));
  ASSERT_NE(row, nullptr);
  const std::vector<std::string> shipped = row->Args;
  row->Args = {"CallID + 10010", "Time + 5000", "Weight + 100"};
  Hero(Cell(5, 12));
  hero->AddSkill(kPartSkill);
  struct Case {
    const char* name;
    bool roomChange;
  } cases[] = {{"life time", false}, {"room change", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityMonsterBase* fallen = Opponent(Cell(3, 6));
    EntityMonsterBase* next = Opponent(Cell(7, 2), true);
    ASSERT_NE(fallen, nullptr);
    ASSERT_NE(next, nullptr);
    const engine::Vector3 at = fallen->position();
    hero->OnMonsterDeadAction(fallen);  // the hero's kill
    Kill(fallen);
    ASSERT_EQ(hero->GetPartBodyData(10010)->alivecount, 1);
    EntityBase* raw = RaisedBody();
    ASSERT_NE(raw, nullptr);
    engine::Ref<EntityBase> body(raw);
    EXPECT_EQ((raw->position() - at).magnitude(), 0.0f);
    EXPECT_EQ(raw->m_Type, EntityType::PartBody);
    EXPECT_EQ(dynamic_cast<EntityCallBase*>(raw)->GetParent(), hero);
    const int32_t waited = UntilAttack(raw, 120);
    EXPECT_GE(waited, 0) << "it attacks the opponent left";
    if (c.roomChange) {
      release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());
      Frames(1);
      EXPECT_FALSE(body) << "the room change ends it";
    } else {
      Frames(static_cast<int32_t>(4.8f / kDt) - std::max(waited, 0));
      EXPECT_TRUE(body) << "alive before its 5 s";
      Frames(static_cast<int32_t>(0.4f / kDt));
      EXPECT_FALSE(body) << "gone after its 5 s";
    }
    EXPECT_EQ(hero->GetPartBodyData(10010)->alivecount, 0);
    Kill(next);
    Frames(1);
  }
  row->Args = shipped;
}

// The picture: a pet and two part bodies beside the hero, an opponent up the room.
TEST_F(AIPetTest, ThePictureOfAPetAndPartBodiesBesideTheHero) {
  DrawArena();
  Hero(Cell(5, 11));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  EntityMonsterBase* monster = Opponent(Cell(5, 3), true);
  ASSERT_NE(monster, nullptr);
  ASSERT_NE(Pet(2001, Cell(4, 12)), nullptr);
  ASSERT_NE(Pet(2004, Cell(6, 13)), nullptr);
  ASSERT_NE(Body(10010, Cell(3, 9)), nullptr);
  ASSERT_NE(Body(1804, Cell(7, 9)), nullptr);
  Frames(90);
  EXPECT_TRUE(battle_test::SaveArenaPicture("PetsAndPartBodies.png"));
}

}  // namespace
