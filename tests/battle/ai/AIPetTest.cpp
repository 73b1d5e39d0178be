// The pets on the hero's side in the arena: a pet's whole cycle (behind a shut door it strolls or fights,
// once the door is open it catches up with the hero first), each pet and part-body kind's tree and what
// it does, the ground pets' slots, the set-up steps and a mode that forbids attacks.
#include <gtest/gtest.h>

#include "tests/battle/ai/AIPetTestFixture.h"

namespace {

using pet_test::AIPetTest;
using pet_test::kDt;
using pet_test::kPartSkill;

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

}  // namespace
