// The pet moves in the arena: the ground walk's drawn stop distance, its slot and its path; the return
// to a spot near the owner; the idle strolls that head back once strayed, their bounds, and an attack
// that holds them; and each without an owner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/PlacedMoveTestSupport.h"

namespace {

using placed_test::kDt;

// A pet that walks and turns as the arena's walker does.
class ArenaPet : public EntityCallBase {
 protected:
  void UpdateProcess(float delta) override {
    EntityBase::UpdateProcess(delta);
    if (!GetIsDead() && AIBase::RoomRunning()) m_AttackCtrl.UpdateProgress(delta);
  }
  void UpdateFixed() override {
    if (!GetIsDead() && AIBase::RoomRunning()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
  }
};

class AIMoveBabyTest : public placed_test::PlacedMoveTest {
 protected:
  ArenaPet* Pet(engine::Vector3 at, EntityBase* owner) {
    auto* p = Jumper<ArenaPet>(at);
    p->SetParent(owner);
    return p;
  }
  static float Between(engine::Vector3 a, engine::Vector3 b) {
    float d = std::fmod(std::abs(Utils::getAngle(a) - Utils::getAngle(b)), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
  }
};

TEST_F(AIMoveBabyTest, TheGroundWalkEndsAtOnceWithinItsDrawnDistanceAndOtherwiseWalksToItsSlot) {
  Hero(Cell(5, 8));
  struct Case {
    float draw;    // the stop distance drawn in [1.6, 2]
    bool walks;
  } cases[] = {{1.9f, false}, {1.6f, true}};
  for (const Case& c : cases) {
    auto* pet = Pet(hero->position() + engine::Vector3(1.7f, 0, 0), hero);
    GameLogic::ScriptedFloat = [&c](float min, float max) { return min == 1.6f ? c.draw : (min + max) * 0.5f; };
    AIMoveBabyGround walk(pet, 1, 1.1f, 2.0f);
    const int32_t updates = RunToEnd(walk, 600);
    EXPECT_NEAR(walk.randomrange, c.draw, 1e-5f);
    if (!c.walks) {
      EXPECT_EQ(updates, 0) << c.draw;
    } else {
      EXPECT_GT(updates, 1) << c.draw;
      EXPECT_FALSE(pet->m_MoveCtrl.GetMoving());
    }
  }
  GameLogic::ScriptedFloat = [](float min, float max) { return (min + max) * 0.5f; };

  // Far off: it walks its grid path toward slot 2 (behind the owner) and stops within the drawn distance.
  auto* far = Pet(Cell(1, 1), hero);
  AIMoveBabyGround walk(far, 2, 1.1f, 2.0f);
  ASSERT_GT(RunToEnd(walk, 900), 0);
  EXPECT_LT(engine::Vector3::Distance(far->position(), hero->position()), walk.randomrange + 0.2f);

  // Without an owner: at once.
  auto* lone = Jumper<ArenaPet>(Cell(2, 12));
  AIMoveBabyGround alone(lone, 0, 1.1f, 2.0f);
  EXPECT_EQ(RunToEnd(alone, 10), 0);
  AIMoveBabyMoveParent back(lone, nullptr, 4);
  EXPECT_EQ(RunToEnd(back, 10), 0);
}

TEST_F(AIMoveBabyTest, TheReturnLandsOnAFlyableCellNearTheOwner) {
  Hero(Cell(5, 8));
  auto* pet = Pet(Cell(1, 13), hero);
  AIMoveBabyMoveParent back(pet, hero, 2);
  ASSERT_GT(RunToEnd(back, 900), 0);
  EXPECT_LT(engine::Vector3::Distance(pet->position(), back.endpos), 0.2f);
  const GridCell spot = creator.GetRoomXY(back.endpos);
  const GridCell owner = creator.GetRoomXY(hero->position());
  EXPECT_LE(std::abs(spot.x - owner.x), 2);
  EXPECT_LE(std::abs(spot.y - owner.y), 2);
  EXPECT_FALSE(pet->m_MoveCtrl.GetMoving());
}

TEST_F(AIMoveBabyTest, StrollsHeadBackWhenStrayedAndKeepTheirBounds) {
  Hero(Cell(5, 8));
  // Six units away with fardis 5: 2 s toward the owner, within 15 degrees of the straight line.
  GameLogic::ScriptedFloat = [](float min, float max) { return min == -15.0f ? 14.0f : (min + max) * 0.5f; };
  auto* pet = Pet(hero->position() + engine::Vector3(-6, 0, 0), hero);
  AIMoveBabyNormal stroll(pet, 1000, 2000, 5.0f);
  const float before = engine::Vector3::Distance(pet->position(), hero->position());
  const engine::Vector3 line = hero->position() - pet->position();
  const int32_t updates = RunToEnd(stroll, 300);
  EXPECT_NEAR(stroll.Move_NextDurationTime, 2.0f, 1e-5f);
  EXPECT_NEAR(updates * kDt, 2.0f, 2 * kDt);
  EXPECT_LE(Between(engine::Vector3(stroll.Move_NextX, 0, stroll.Move_NextY), line), 15.0f);
  EXPECT_LT(engine::Vector3::Distance(pet->position(), hero->position()), before);
  EXPECT_FALSE(pet->m_MoveCtrl.GetMoving());

  // A maximum below the minimum: every stroll lasts the minimum.
  GameLogic::ScriptedFloat = nullptr;
  auto* near = Pet(hero->position() + engine::Vector3(1, 0, 0), hero);
  AIMoveBabyNormal bounded(near, 2000, 1000, 5.0f);
  EXPECT_EQ(bounded.max, 2000);
  for (int32_t run = 0; run < 3; ++run) {
    EXPECT_NEAR(RunToEnd(bounded, 300) * kDt, 2.0f, 2 * kDt) << run;
  }
}

TEST_F(AIMoveBabyTest, AnAttackHoldsTheStrollAndAStrollOutOfTimeEndsInTheFirstFrameAfter) {
  Hero(Cell(5, 8));
  auto* pet = Pet(hero->position() + engine::Vector3(1, 0, 0), hero);
  AIMoveBabyNormal stroll(pet, 1000, 1000, 5.0f);
  Frames(1);
  stroll.Init();
  Frames(1);
  stroll.Update();
  ASSERT_TRUE(pet->m_MoveCtrl.GetMoving());
  // An attack wind-up that outlasts the stroll: the pet stands, the move does not end.
  // The clip the attack state plays now (the weapon's own).
  const std::string windUp = pet->mAniCtrlBase->GetAnimationValue(AnimationCtrlBase::AttackPrev);
  animations[pet]->AddClip(std::make_shared<engine::AnimationClip>(windUp, 1.5f));
  pet->mAniCtrlBase->SendEvent("AttackPrev", true);
  ASSERT_TRUE(pet->m_AttackCtrl.GetAttacking());
  pet->m_MoveCtrl.AIMoving(stroll.m_MoveData);  // the attack stops the stick
  const engine::Vector3 at = pet->position();
  int32_t held = 0;
  for (; held < 300; ++held) {
    Frames(1);
    if (!pet->m_AttackCtrl.GetAttacking()) break;
    stroll.Update();
    ASSERT_FALSE(stroll.IsEnd()) << held;
  }
  EXPECT_GT(held * kDt, 1.4f);
  EXPECT_NEAR(engine::Vector3::Distance(pet->position(), at), 0.0f, 1e-3f);
  stroll.Update();
  EXPECT_TRUE(stroll.IsEnd());
}

}  // namespace
