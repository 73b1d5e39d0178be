// The action-state machine: which events interrupt which states, the attack cycle's timing from its
// clips, stun, skills, and the speed rules.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/core/SdkManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

using entity_test::AllClips;

// Puts one entity into a chosen state, sends events through m_AniCtrl and reads the resulting
// state back from mAniCtrlBase. Timed tests step at 60 frames a second, so 15 frames are 0.25 s.
class ActionStateTest : public entity_test::EntityTest {
 protected:
  // The weapon and its two listeners are attached before StartMachine. The listeners write to the
  // fixture, so entities made in one test share both counters, and a test that makes several must
  // reset them between cases.
  EntityBase* Soldier(const std::map<std::string, float>& clips = AllClips()) {
    EntityBase* e = Make(11, {}, 100, clips);
    e->m_Weapon = std::make_unique<entity_test::CountingWeapon>();
    e->m_Weapon->OnAttackEndEndAction.Add([this] { ++attackEnds; });
    e->m_Weapon->OnAttackInterruptAction.Add([this] { ++interrupts; });
    StartMachine(e);
    return e;
  }
  static std::string State(EntityBase* e) { return e->mAniCtrlBase->GetCurrentState()->name; }
  int attackEnds = 0, interrupts = 0;
};

// Each row gets a fresh entity, so the outcome of one event cannot leak into the next. An unknown
// event name leaves the state as it was, even when forced.
TEST_F(ActionStateTest, ForceRulesByState) {
  struct Case {
    const char* from;
    const char* event;
    bool force;
    const char* expected;
  } cases[] = {
      {"AttackPrev", "Idle", true, "AttackPrev"},  // a forced stand does not cut the wind-up
      {"AttackPrev", "Run", true, "Run"},          // a forced run does, through the table
      {"AttackPrev", "Hitted", false, "AttackPrev"},
      {"AttackPrev", "AttackEnd", false, "AttackEnd"},
      {"AttackEnd", "Skill", false, "AttackEnd"},
      {"Dead", "Idle", true, "Dead"},
      {"Dead", "Run", false, "Dead"},
      {"Dead", "Dead", false, "Dead"},
      {"Idle", "Run", false, "Run"},
      {"Dizzy", "Idle", false, "Dizzy"},
      {"Dizzy", "Idle", true, "Idle"},
      {"SkillEnd", "Skill", false, "Skill"},
      {"SkillEnd", "Dizzy", false, "SkillEnd"},
      {"Hitted", "Idle", false, "Hitted"},
      {"Idle", "Nonsense", true, "Idle"},
  };
  for (const Case& c : cases) {
    EntityBase* e = Soldier();
    // ChangeState sets the starting state directly; only the SendEvent that follows is put through
    // the rules under test.
    e->mAniCtrlBase->ChangeState(e->mAniCtrlBase->GetState(c.from));
    e->m_AniCtrl->SendEvent(c.event, c.force);
    EXPECT_EQ(State(e), c.expected) << c.from << " + " << c.event << (c.force ? " forced" : "");
  }
}

// The squash callback is independent of the state change: it runs although the wind-up refuses the
// hit, and once reactions are off even a forced hit does not run it. Reborn leaves Dead, which a
// forced Idle cannot.
TEST_F(ActionStateTest, HitSquashPlaysUnlessReactionsAreOffAndRebornLeavesDeath) {
  EntityBase* e = Soldier();
  int squashes = 0;
  e->mAniCtrlBase->SetHittedCallBack([&] { ++squashes; });
  e->m_AniCtrl->SendEvent("AttackPrev");
  e->m_AniCtrl->SendEvent("Hitted");
  EXPECT_EQ(State(e), "AttackPrev");
  EXPECT_EQ(squashes, 1);  // refused by the attack, squashed all the same
  e->mAniCtrlBase->SetDontPlayHittedAction();
  e->m_AniCtrl->SendEvent("Hitted", true);
  EXPECT_EQ(squashes, 1);
  EXPECT_EQ(State(e), "AttackPrev");
  e->m_AniCtrl->SendEvent("Dead");
  e->m_AniCtrl->Reborn();
  EXPECT_EQ(State(e), "Idle");
}

TEST_F(ActionStateTest, AttackCycleTakesItsClipTimesAndFiresOnce) {
  EntityBase* e = Soldier({{"Idle", 1}, {"Run", 1}, {"AttackPrev", 0.3f}, {"AttackEnd", 0.2f}});
  int onAttack = 0;
  e->Event_OnAttack.Add([&] { ++onAttack; });
  e->m_AniCtrl->SendEvent("AttackPrev");
  Frames(15);  // 0.25 s
  EXPECT_EQ(State(e), "AttackPrev");
  Frames(6);   // 0.35 s: the wind-up has played, the shot is out
  EXPECT_EQ(State(e), "AttackEnd");
  EXPECT_EQ(entity_test::Attacks(e), 1);
  EXPECT_EQ(onAttack, 1);
  Frames(14);  // 0.58 s: the follow-through has played
  EXPECT_EQ(State(e), "Idle");
  EXPECT_EQ(attackEnds, 1);
}

TEST_F(ActionStateTest, StunDuringFollowThroughEndsTheAttackAndHoldsUntilItsEnd) {
  for (bool held : {false, true}) {
    EntityBase* e = Soldier();
    attackEnds = 0;
    // The held stick decides where the stun leads once DizzyEnd is called: Run when held, Idle
    // otherwise.
    e->m_AniCtrl->SetTouchMoveJoy(held);
    e->mAniCtrlBase->ChangeState(e->mAniCtrlBase->GetState("AttackEnd"));
    e->m_AniCtrl->SendEvent("Dizzy");
    EXPECT_EQ(State(e), "Dizzy");
    EXPECT_EQ(attackEnds, 1);
    Frames(60);
    EXPECT_EQ(State(e), "Dizzy");
    EXPECT_EQ(attackEnds, 1);  // the cleared follow-through never completes
    e->mAniCtrlBase->DizzyEnd();
    EXPECT_EQ(State(e), held ? "Run" : "Idle");
  }
  // A stun without an attack still raises the attack-end completion.
  EntityBase* idle = Soldier();
  // The last pass of the loop left the shared counter at 1, so without this reset the check below
  // would read 2.
  attackEnds = 0;
  idle->m_AniCtrl->SendEvent("Dizzy");
  EXPECT_EQ(attackEnds, 1);
}

// A cut attack raises both the interrupt and the end, once each.
TEST_F(ActionStateTest, RunningCutsTheAttack) {
  EntityBase* e = Soldier();
  e->m_AniCtrl->SendEvent("AttackPrev");
  e->m_AniCtrl->SendEvent("Run");
  EXPECT_EQ(State(e), "Run");
  EXPECT_EQ(interrupts, 1);
  EXPECT_EQ(attackEnds, 1);
  Frames(60);
  EXPECT_EQ(entity_test::Attacks(e), 0);  // the shot of a cut wind-up never leaves
}

TEST_F(ActionStateTest, SkillReturnsDirectlyOrThroughItsEndClip) {
  for (bool endClip : {false, true}) {
    std::map<std::string, float> clips = AllClips(0.2f);
    // The clip is present in both passes, so its presence alone does not lead to SkillEnd; the
    // SetString mapping does. Each clip lasts 0.2 s, or 12 frames: frame 15 falls after the skill
    // and frame 30 after the end clip.
    clips["skill_end"] = 0.2f;
    EntityBase* e = Soldier(clips);
    int skillEnds = 0;
    e->OnSkillActionEnd.Add([&] { ++skillEnds; });
    if (endClip) e->m_AniCtrl->SetString("SkillEnd", "skill_end");
    e->m_AniCtrl->SendEvent("Skill");
    Frames(15);
    EXPECT_EQ(skillEnds, 1);
    EXPECT_EQ(State(e), endClip ? "SkillEnd" : "Idle");
    Frames(15);
    EXPECT_EQ(State(e), "Idle");
  }
}

// The expected factors fit 1 + buff below zero and 1 / (1 - buff) above it, held between 0.01 and
// 100: -0.3 gives 0.7, 0.5 gives 1 / 0.5 = 2. Opposite buffs therefore multiply to 1, even at the
// limits, where 100 x 0.01 = 1.
TEST_F(ActionStateTest, SpeedRules) {
  struct Case {
    float buff;
    float factor;
  } cases[] = {{0.0f, 1.0f}, {-0.3f, 0.7f}, {0.5f, 2.0f}, {1.0f, 100.0f}, {1.2f, 100.0f}, {-1.2f, 0.01f}};
  for (const Case& c : cases) EXPECT_NEAR(AnimationCtrlBase::WeaponSpeedFactor(c.buff), c.factor, 1e-3f) << c.buff;
  // A buff over the pole and its removal stay inverse.
  EntityBase* e = Soldier();
  e->mAniCtrlBase->UpdateWeaponSpeed(1.5f);
  e->mAniCtrlBase->UpdateWeaponSpeed(-1.5f);
  EXPECT_NEAR(e->mAniCtrlBase->GetAnimationSpeed("AttackPrev"), 1.0f, 1e-4f);
}

TEST_F(ActionStateTest, RowSpeedsAndAZeroSpeedAttackThatStillEnds) {
  // A row of two speeds: Idle 1.2, Run 1.5, every other state at 1 (reported).
  CharacterStat row;
  row.CharID = 777;
  row.ActionSpeed = {1.2f, 1.5f};
  EntityBase* bat = Make(11, {}, 100, AllClips());
  // The row is assigned before StartMachine, and its speeds are expected right after it.
  bat->m_Data = &row;
  StartMachine(bat);
  EXPECT_FLOAT_EQ(bat->mAniCtrlBase->GetAnimationSpeed("Idle"), 1.2f);
  EXPECT_FLOAT_EQ(bat->mAniCtrlBase->GetAnimationSpeed("Run"), 1.5f);
  EXPECT_FLOAT_EQ(bat->mAniCtrlBase->GetAnimationSpeed("Dizzy"), 1.0f);
  bat->m_AniCtrl->SendEvent("Run");
  // Checks that the speed reached the engine's own animation state, beyond the number the
  // controller reports.
  EXPECT_FLOAT_EQ(animations[bat]->GetState("Run")->speed(), 1.5f);
  // The row is local to this test, so the entity must not keep a pointer to it past the end of the
  // body.
  bat->m_Data = nullptr;

  EntityBase* e = Soldier({{"Idle", 1}, {"AttackPrev", 0.01f}, {"AttackEnd", 0.01f}});
  // Without a least speed, 0.01 s divided by 0 would never finish and no shot would leave. The 90
  // frames below are 1.5 s, enough for the 1 s wait.
  e->mAniCtrlBase->UpdateAnimationSpeed("AttackPrev", -1.0f);  // speed 0
  e->m_AniCtrl->SendEvent("AttackPrev");
  Frames(90);  // 0.01 s at the least speed 0.01 waits 1 s
  EXPECT_EQ(entity_test::Attacks(e), 1);
}

}  // namespace
