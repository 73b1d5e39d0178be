// The attack controllers in the arena: the plain press along the facing, the aimed shot's timeline
// (lines and a following aim for 0.65 s, the shot at 1 s of the entity's own time), the fans of the
// variants, an aimed shot taken back early, an id without a class, and an attack node waiting for it.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/ai/RegisterAI.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/core/Registries.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

class EntityAttackTest : public ai_test::AITest {
 protected:
  // An entity at (5, 2) facing 90 degrees, the hero at (5, 12) (toward +z... the room's bottom rows).
  EntityBase* Shooter() {
    Hero(Cell(5, 12));
    EntityBase* e = Walker(Cell(5, 2));
    e->m_AttackCtrl.SetRotate(90);
    return e;
  }
};

TEST_F(EntityAttackTest, APlainAttackWithoutRotationPressesAlongTheFacing) {
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  ai->Attack(1001, false);
  ASSERT_NE(ai->CurrentAttack(), nullptr);
  EXPECT_FLOAT_EQ(ai->CurrentAttack()->m_AttackData.angle, 90.0f);
  EXPECT_NEAR(ai->CurrentAttack()->m_AttackData.direction.x, 1.0f, 1e-5f);
  EXPECT_TRUE(ai->CurrentAttack()->bEnd);  // released within its start
  EXPECT_EQ(e->mAniCtrlBase->GetCurrentState()->name, "AttackPrev");
  EXPECT_FLOAT_EQ(e->m_AttackCtrl.GetCurrentAngle(), 90.0f);  // not turned toward the hero
  EXPECT_FALSE(ai->GetAttackEnd());                          // the attack states hold the node
  // Aimed at the hero, it turns the stick toward it instead.
  ai->Attack(1001, true);
  const engine::Vector3 d = hero->position() - e->position();
  EXPECT_NEAR(ai->CurrentAttack()->m_AttackData.angle, Utils::getAngle(d), 0.01f);
}

TEST_F(EntityAttackTest, AnAimedShotFollowsForItsLineTimeThenFiresTheLockedAim) {
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  const float t0 = e->AliveTime;
  ai->AttackSpecial(1007, true);
  EntityAttackBase* shot = ai->CurrentAttack();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->ClassName(), "EntityAttack1007");
  EXPECT_FALSE(shot->bEnd);
  EXPECT_EQ(e->m_AniCtrl->GetAnimationValue("Skill"), "AttackPrevReady");
  ASSERT_NE(EntityAttackLines(shot), nullptr);
  float aimAt06 = 0, fired = -1;
  for (int i = 0; i < 90; ++i) {
    if (i == 18) hero->SetPosition(Cell(9, 12));  // moves while the aim follows
    if (i == 45) hero->SetPosition(Cell(1, 12));  // moves after the aim is locked
    Frames(1);
    const float t = e->AliveTime - t0;
    const bool lines = EntityAttackLines(shot) != nullptr;
    if (t < 0.64f) {
      EXPECT_TRUE(lines) << t;
    }
    if (t > 0.67f) {
      EXPECT_FALSE(lines) << t;
    }
    if (t < 0.6f + 1e-3f && t > 0.59f) aimAt06 = shot->m_AttackData.angle;
    if (fired < 0 && shot->bEnd) fired = t;
    if (t < 0.99f) {
      EXPECT_FALSE(ai->GetAttackEnd()) << t;
    }
  }
  EXPECT_NEAR(aimAt06, Utils::getAngle(Cell(9, 12) - e->position()), 0.5f);
  EXPECT_FLOAT_EQ(shot->m_AttackData.angle, aimAt06);  // locked after 0.65 s
  EXPECT_GE(fired, 1.0f - 1e-4f);
  EXPECT_LT(fired, 1.0f + 4.5f / 60.0f);  // the entity's queue takes one step a frame: wait, clip, shot
  EXPECT_EQ(e->m_AniCtrl->GetAnimationValue("Skill"), "Skill");  // the remembered clip is back
}

TEST_F(EntityAttackTest, TheAimedVariantsSpreadTheirLines) {
  struct Case {
    int32_t id;
    std::vector<float> offsets;
    int32_t rebound;
  } cases[] = {{1007, {0}, 0}, {1013, {0}, 2}, {1078, {60, 0, -60}, 0}, {5012, {0}, 2}, {5013, {45, 0, -45}, 1}, {5014, {0}, 2}};
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  for (const Case& c : cases) {
    ai->RemoveAttack();
    ai->AttackSpecial(c.id, true);
    const RedLinesCtrl* lines = EntityAttackLines(ai->CurrentAttack());
    ASSERT_NE(lines, nullptr) << c.id;
    EXPECT_EQ(lines->Offsets(), c.offsets) << c.id;
    EXPECT_EQ(lines->ReboundCount(), c.rebound) << c.id;
  }
}

TEST_F(EntityAttackTest, AShortLineTimeFiresWhileTheLinesAreShownAndFiringRemovesThem) {
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  GameLogic::ScriptedFloat = [](float, float max) { return max; };  // 0.5 s
  ai->AttackSpecial(5012, true);
  EntityAttackBase* shot = ai->CurrentAttack();
  Frames(29);
  EXPECT_FALSE(shot->bEnd);
  EXPECT_NE(EntityAttackLines(shot), nullptr);
  Frames(6);
  EXPECT_TRUE(shot->bEnd);
  EXPECT_EQ(EntityAttackLines(shot), nullptr);
}

TEST_F(EntityAttackTest, AnAimedShotTakenBackEarlyFiresNothingAndRestoresTheClip) {
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  ai->AttackSpecial(1007, true);
  Frames(18);
  ai->RemoveAttack();
  EXPECT_EQ(ai->CurrentAttack(), nullptr);
  EXPECT_EQ(e->m_AniCtrl->GetAnimationValue("Skill"), "Skill");
  const auto trace = Run(e, 60);
  EXPECT_EQ(FirstIn(trace, "AttackPrev"), -1);  // no shot
}

TEST_F(EntityAttackTest, AnIdWithoutAControllerIsReportedAndAttacksPlainly) {
  EntityBase* e = Shooter();
  TreeAI* ai = Tree(e, nullptr);
  engine::LogCapture capture;
  ai->AttackSpecial(1001, true);
  EXPECT_TRUE(capture.Contains("AIBase"));
  ASSERT_NE(ai->CurrentAttack(), nullptr);
  EXPECT_TRUE(ai->CurrentAttack()->bEnd);
  EXPECT_EQ(e->mAniCtrlBase->GetCurrentState()->name, "AttackPrev");
}

TEST_F(EntityAttackTest, AnAttackNodeTurnsAttacksAndEndsWhenTheAttackStatesAreLeft) {
  EntityBase* e = Shooter();
  int32_t waitFrame = -1;
  std::shared_ptr<AIBase::ActionAttack> attack;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    attack = a.GetActionAttack("attack", 1001, true);
    auto wait = t.Wait(10000);
    wait->ConditionBase = [&] {
      if (waitFrame < 0) waitFrame = engine::Time::frameCount();
      return true;
    };
    t.Loop({attack, wait});
  });
  const auto trace = Run(e, 90);
  const int32_t prev = FirstIn(trace, "AttackPrev");
  ASSERT_GT(prev, 0);
  EXPECT_TRUE(attack->bPlayAttack);
  // The node waited through AttackPrev and AttackEnd before the wait started.
  int32_t left = -1;
  for (const auto& f : trace) {
    if (f.frame > prev && f.state != "AttackPrev" && f.state != "AttackEnd") {
      left = f.frame;
      break;
    }
  }
  ASSERT_GT(left, prev);
  EXPECT_GE(waitFrame, left);
  EXPECT_LE(waitFrame, left + 1);
}

}  // namespace

namespace {

TEST(EntityAttackRegistryTest, EveryControllerIdHasItsClassUnderItsOwnName) {
  Registries::Game().Fill({RegisterAIBases});
  std::vector<int32_t> ids = {1007, 1013, 1023, 1040, 1078, 5012, 5013, 5014, 5038};
  for (int32_t id = 10011; id <= 10121; id += 10) ids.push_back(id);
  for (int32_t id : ids) {
    const std::string name = "EntityAttack" + std::to_string(id);
    auto attack = EntityAttackBase::Registry().Create(name);
    ASSERT_NE(attack, nullptr) << name;
    EXPECT_EQ(attack->ClassName(), name);
  }
  EXPECT_EQ(ids.size(), 21u);
}

}  // namespace
