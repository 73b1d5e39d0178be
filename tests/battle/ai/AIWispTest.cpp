// The wisps, the hero's flying pets: the five kinds share one behaviour that starts at once with a foot
// circle and the row's weapon; in a room whose door is shut a wisp without an opponent stays where it
// is, and with one it weaves up to it, attacks, and takes it as its target.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIWispBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using AIWispTest = ai_test::AITest;

TEST_F(AIWispTest, TheFiveKindsShareOneBehaviourThatStartsAtOnce) {
  Hero(Cell(5, 12));
  for (int32_t id = 2013; id <= 2017; ++id) {
    SCOPED_TRACE(id);
    EntityBabyBase* pet = Pet(id, Cell(5, 11));
    ASSERT_NE(pet, nullptr);
    auto* ai = dynamic_cast<AIWispBase*>(pet->GetAI());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->ClassName(), "AI" + std::to_string(id));
    EXPECT_FALSE(ai->IsDelayTime);
    EXPECT_EQ(ai->AttackID, pet->m_Data->WeaponID);
    EXPECT_EQ(ai->mParent(), hero);
    EXPECT_NE(pet->transform()->Find("FootCircle"), nullptr);
  }
}

TEST_F(AIWispTest, BehindAShutDoorAWispWaitsForAnOpponentThenWeavesUpToItAndAttacks) {
  Hero(Cell(5, 12));
  EntityBabyBase* pet = Pet(2013, Cell(5, 11));
  ASSERT_NE(pet, nullptr);
  auto* ai = dynamic_cast<AIWispBase*>(pet->GetAI());
  ASSERT_NE(ai, nullptr);
  const engine::Vector3 from = pet->position();
  Frames(60);
  EXPECT_LT((pet->position() - from).magnitude(), 1e-3f) << "no opponent, no open door: it stays";

  auto* monster = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3001", 3001, Cell(5, 3));
  ASSERT_NE(monster, nullptr);
  float nearest = 1e9f;
  bool attacked = false;
  for (int32_t f = 0; f < 600 && !attacked; ++f) {
    Frames(1);
    nearest = std::min(nearest, (pet->position() - monster->position()).magnitude());
    attacked = ai->CurrentAttack() != nullptr;
  }
  EXPECT_EQ(pet->m_HatredTargetRaw(), monster);
  EXPECT_LT(nearest, 2.5f) << "the weave ends within 2 units";
  EXPECT_TRUE(attacked);
}

}  // namespace
