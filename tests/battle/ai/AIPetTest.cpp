// The pets on the hero's side in the arena: each pet and part-body kind's tree and what it does, the
// ground pets' slots, the set-up steps and a mode that forbids attacks. AIPetCycleTest.cpp has a pet's
// whole cycle behind a door.
#include <gtest/gtest.h>

#include "tests/battle/ai/AIPetTestFixture.h"

namespace {

using pet_test::AIPetTest;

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
