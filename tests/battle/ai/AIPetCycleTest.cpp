// The pets on the hero's side in the arena, their longest run: a pet's whole cycle (behind a shut door
// it strolls or fights, once the door is open it catches up with the hero first). AIPetTest.cpp,
// AIPetBodyTest.cpp and AIPetRaisedBodyTest.cpp have the rest.
#include <gtest/gtest.h>

#include "tests/battle/ai/AIPetTestFixture.h"

namespace {

using pet_test::AIPetTest;
using pet_test::kDt;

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

}  // namespace
