// The casts in place in the arena: the aimed laser's line, aim, hold, shot and end, and its waiting
// without a target; the meteors' spacing and a cast cut short; the barrage's thirty bullets; the fire
// rain's two animations; none of them moves its entity and each gives its clips back.
#include <gtest/gtest.h>

#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/ai/PlacedMoveTestSupport.h"

namespace {

using placed_test::kDt;
using placed_test::Track;

// Most tests here drive a move by hand: Init() at t0, then one Frames(1) and one Update() per
// turn, so an event's time is known only to the frame and the bounds are given in kDt.
class AIMoveCastsTest : public placed_test::PlacedMoveTest {
 protected:
  // A caster whose table row names weapon 1001 (its charge effect is that weapon's).
  ai_test::ArenaEntity* Caster(engine::Vector3 at, float skill = 1.0f) {
    auto* e = Jumper(at, skill);
    e->m_Data = LocalModelManager::Instance().CharacterStatModel().GetBeanById(1);
    return e;
  }
};

TEST_F(AIMoveCastsTest, TheLaserAimsBehindItsLineHoldsThenFiresOnceAndEnds) {
  Hero(Cell(8, 12));
  auto* e = Caster(Cell(3, 3));
  AIMove1051 laser(e, 1.0f, 0.4f);
  Frames(1);
  const float t0 = Updater::AliveTime();
  laser.Init();
  EXPECT_NE(laser.effect.get(), nullptr);
  const size_t out = BulletsOut();
  // The -1 marks a moment that has not come; one that never comes fails its time check below.
  float lineFrom = -1, shot = -1, end = -1;
  float wantedAt1 = 0, wantedAt1_3 = 0;
  bool lineAtShot = true;
  for (int32_t i = 0; i < 200 && !laser.IsEnd(); ++i) {
    Frames(1);
    const float t = Updater::AliveTime() - t0;
    // At 60 frames a second this is 0.52 s, inside the 1 s of aim; the move at i == 65 falls at
    // 1.1 s, inside the hold that lasts until 1.4 s.
    if (i == 30) hero->SetPosition(Cell(1, 12));  // followed while aiming
    if (i == 65) hero->SetPosition(Cell(9, 1));   // not while holding
    laser.Update();
    if (lineFrom < 0 && laser.mLineCtrl != nullptr && laser.mLineCtrl->IsShown()) lineFrom = t;
    // The half-frame window picks a single frame near the end of the aim; the one at 1.3 s comes
    // after the hero's second move, so equal angles show that the hold ignores it.
    if (std::abs(t - 0.98f) < kDt / 2) wantedAt1 = e->m_AttackCtrl.GetHeroRotate();
    if (std::abs(t - 1.3f) < kDt / 2) wantedAt1_3 = e->m_AttackCtrl.GetHeroRotate();
    // The line is looked at in the very frame of the first bullet, since it has to be gone by the
    // shot and not just by the end.
    if (shot < 0 && BulletsOut() > out) {
      shot = t;
      lineAtShot = laser.mLineCtrl != nullptr;
    }
    if (laser.IsEnd()) end = t;
  }
  EXPECT_NEAR(lineFrom, 0.2f + kDt, 1.5f * kDt);
  EXPECT_NEAR(wantedAt1, Utils::getAngle(Cell(1, 12) - e->position()), 0.5f);
  EXPECT_EQ(wantedAt1_3, wantedAt1);
  // 1.0 s of aim and 0.4 s of hold make 1.4 s.
  EXPECT_GT(shot, 1.4f);
  EXPECT_LT(shot, 1.4f + 1.5f * kDt);
  EXPECT_FALSE(lineAtShot);
  EXPECT_EQ(BulletsOut() - out, 1u);
  EXPECT_GT(end, 1.8f);
  EXPECT_LT(end, 1.8f + 1.5f * kDt);
  EXPECT_EQ(laser.effect.get(), nullptr);

  // Aiming shorter than the line's delay: no line at all.
  AIMove1051 quick(e, 0.1f, 0.2f);
  bool anyLine = false;
  Frames(1);
  quick.Init();
  for (int32_t i = 0; i < 60 && !quick.IsEnd(); ++i) {
    Frames(1);
    quick.Update();
    // Gathered over every frame, because a line that came and went would not show after the end.
    anyLine = anyLine || quick.mLineCtrl != nullptr;
  }
  EXPECT_TRUE(quick.IsEnd());
  EXPECT_FALSE(anyLine);
}

TEST_F(AIMoveCastsTest, TheLaserWithoutATargetWaitsWithItsChargeUntilItsAIEndsIt) {
  auto* e = Caster(Cell(3, 3));  // no opponent in the room
  AIMove1051 laser(e, 1.0f, 0.4f);
  const size_t out = BulletsOut();
  // A negative result stands for a run that did not end in its 300 frames, far beyond the 1.8 s
  // the same laser takes with a target.
  EXPECT_LT(RunToEnd(laser, 300), 0);
  EXPECT_NE(laser.effect.get(), nullptr);
  EXPECT_EQ(BulletsOut(), out);
  laser.ForceEnd();
  EXPECT_EQ(laser.effect.get(), nullptr);
}

TEST_F(AIMoveCastsTest, VolleysFireTheirCountOnTheirStepsAndACutDropsTheRest) {
  Hero(Cell(8, 12));
  struct Case {
    const char* id;
    // Builds a fresh move for each run, one to play out and one to be cut.
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    size_t count;
    float first, step;  // s: the first bullet and the gap between two (each step may add two frames)
  } cases[] = {
      {"1038", [](EntityBase* e) { return std::make_shared<AIMove1038>(e); }, 8, 0.3f, 0.3f},
      {"1041", [](EntityBase* e) { return std::make_shared<AIMove1041>(e); }, 30, 0.0f, 0.1f},
  };
  for (const Case& c : cases) {
    auto* e = Caster(Cell(3, 3));
    // Taken before the move is built, so a change left by its constructor would show as well.
    const placed_test::Kept before = KeptOf(e);
    const engine::Vector3 at = e->position();
    auto move = c.make(e);
    std::vector<float> fired;
    Frames(1);
    const float t0 = Updater::AliveTime();
    move->Init();
    // Counted after Init(), so a bullet fired inside Init() would be missing from the total; the
    // 1041's first, due at 0 s, has to come from an Update() or a frame.
    size_t seen = BulletsOut();
    for (int32_t i = 0; i < 600 && !move->IsEnd(); ++i) {
      Frames(1);
      move->Update();
      // Notes one time per bullet: two in the same frame give a gap of 0 and fail the spacing
      // check. The count must not drop when a bullet disappears, or later shots would be missed.
      for (; seen < BulletsOut(); ++seen) fired.push_back(Updater::AliveTime() - t0);
    }
    ASSERT_TRUE(move->IsEnd()) << c.id;
    // Has to stop the test on a mismatch, as front() on an empty list is undefined.
    ASSERT_EQ(fired.size(), c.count) << c.id;
    EXPECT_NEAR(fired.front(), c.first, 3 * kDt) << c.id;
    for (size_t i = 1; i < fired.size(); ++i) {
      EXPECT_GE(fired[i] - fired[i - 1], c.step - kDt / 2) << c.id << " " << i;
      EXPECT_LE(fired[i] - fired[i - 1], c.step + 2.5f * kDt) << c.id << " " << i;
    }
    EXPECT_EQ(e->position().x, at.x) << c.id;
    EXPECT_EQ(KeptOf(e), before) << c.id;

    // Cut after the third bullet: no more come.
    auto cut = c.make(e);
    Frames(1);
    cut->Init();
    seen = BulletsOut();
    size_t got = 0;
    for (int32_t i = 0; i < 600 && got < 3; ++i) {
      Frames(1);
      cut->Update();
      got = BulletsOut() - seen;
    }
    // The cut comes through the entity's stun, not a call on the move. Update() is not called
    // after it, so a further bullet could only come from something the move left running, such as
    // a timer.
    e->OnDizzy(true);
    const size_t after = BulletsOut();
    for (int32_t i = 0; i < 200; ++i) {
      Frames(1);
      BulletsOut();
    }
    EXPECT_EQ(BulletsOut(), after) << c.id;
    EXPECT_EQ(KeptOf(e), before) << c.id;
  }
}

TEST_F(AIMoveCastsTest, TheFireRainStrikesAfterItsWindUpAndEndsWithTheSecondAnimation) {
  Hero(Cell(8, 12));
  auto* e = Caster(Cell(3, 3), 0.5f);
  // The entity's own clip, read before Init() replaces it, to compare with at the end.
  const std::string clip = e->mAniCtrlBase->GetAnimationValue("Skill");
  AIMove1037 rain(e);
  const size_t out = BulletsOut();
  Frames(1);
  const float t0 = Updater::AliveTime();
  rain.Init();
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Skill"), "FireAttackPrev1");
  float struck = -1;
  std::string strikeClip;
  for (int32_t i = 0; i < 200 && !rain.IsEnd(); ++i) {
    Frames(1);
    // The move can end during the frame itself, and an ended move must not be updated.
    if (!rain.IsEnd()) rain.Update();
    if (struck < 0 && BulletsOut() > out) {
      struck = Updater::AliveTime() - t0;
      strikeClip = e->mAniCtrlBase->GetAnimationValue("Skill");
    }
  }
  const float end = Updater::AliveTime() - t0;
  EXPECT_TRUE(rain.IsEnd());
  EXPECT_EQ(BulletsOut() - out, 3u);
  // Each of the two animations lasts the caster's 0.5 s: the strike comes as the first gives way
  // to the second, and the end at 0.5 + 0.5 = 1.0 s.
  EXPECT_NEAR(struck, 0.5f, 3 * kDt);
  EXPECT_EQ(strikeClip, "FireAttackEnd1");
  EXPECT_NEAR(end, 1.0f, 5 * kDt);
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Skill"), clip);
  // A handler left here would be called by the entity's next skill, after this move is gone.
  EXPECT_EQ(e->OnSkillActionEnd.Count(), 0u);
}

}  // namespace
