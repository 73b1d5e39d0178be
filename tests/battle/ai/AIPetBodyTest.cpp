// The part bodies on the hero's side in the arena: the plain, orbiting and chasing bodies' attacks and
// a picture of a pet and part bodies beside the hero. AIPetCycleTest.cpp has the bodies raised by the
// hero's skill at a kill.
#include <gtest/gtest.h>

#include "tests/battle/ai/AIPetTestFixture.h"

namespace {

using pet_test::AIPetTest;
using pet_test::kDt;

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
