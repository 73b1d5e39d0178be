// The AI-driven hero: its headings turn back into the room on every border, a border is redrawn once on
// entering it, its move lengths split about 80 / 20, its behaviour's wander keeps one length, its first
// attack comes only once it stands with a target, and in the arena it wanders and shoots with no report.
#include <gtest/gtest.h>


#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AIHero.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityHeroAI.h"
#include "src/core/Updater.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

// Tests the AI hero on a fixed arena, partly by calling its steering methods directly and partly
// by letting frames run. The steering tests overwrite the hero's move fields between calls, so
// each check starts from a known heading, length and previous cell. The attack test drives a
// control by hand on a plain walker, while the last test runs the whole hero against a target.
// Tests that draw random numbers seed the generator before spawning, which keeps their draws
// repeatable.
class AIHeroTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    // The arena picture is 11 cells wide and 15 deep.
    creator.width = 11;
    creator.height = 15;
  }
  EntityHeroAI* AIHeroAt(engine::Vector3 at) { return Spawn<EntityHeroAI>("Game/Soldier/SoldierNode3901", 3901, at); }
};

TEST_F(AIHeroTest, BorderHeadingsPointBackIntoTheRoom) {
  engine::Random::InitState(11);
  EntityHeroAI* e = AIHeroAt(Cell(5, 7));
  ASSERT_NE(e, nullptr);
  Frames(1);
  // These are the last column and row indices, not counts: 11 by 15 cells give 10 and 14, the
  // border values used in the table below.
  ASSERT_EQ(e->width, 10);
  ASSERT_EQ(e->height, 14);
  struct Case {
    int32_t x, y;
    // Degrees, with lo included and hi excluded. Heading 90 points to higher columns and 180 to
    // higher rows, so corner (0, 0) allows only 90 to 180. The last row uses -90 to 90, so a
    // negative angle is valid here.
    float lo, hi;
  } cases[] = {{0, 7, 0, 180},    {0, 0, 90, 180},    {0, 14, 0, 90},   {10, 7, 180, 360}, {10, 0, 180, 270},
               {10, 14, 270, 360}, {5, 14, -90, 90}, {5, 0, 90, 270}, {5, 7, 0, 360}};
  for (const Case& c : cases) {
    e->SetPosition(Cell(c.x, c.y));
    for (int i = 0; i < 200; ++i) {
      e->RandomMove();
      EXPECT_GE(e->mMoveStartAngle, c.lo) << c.x << "," << c.y;
      EXPECT_LT(e->mMoveStartAngle, c.hi) << c.x << "," << c.y;
    }
  }
}

TEST_F(AIHeroTest, EnteringABorderRedrawsOnceAndMoveLengthsSplitEightyTwenty) {
  engine::Random::InitState(5);
  EntityHeroAI* e = AIHeroAt(Cell(5, 7));
  ASSERT_NE(e, nullptr);
  Frames(1);
  // From column 1 onto column 0, heading left: turned back into the room at once, the move's length kept.
  e->mMoveTime = Updater::AliveTime();
  // Far longer than the move has run, so the turn can only come from the border. It also lies
  // outside the drawn range of 0.3 to 1, so a redrawn length would show.
  e->mNextMoveMaxTime = 10.0f;
  // The previous cell is set by hand to column 1, so the next check sees the hero arrive on column
  // 0.
  e->mPrevV = {1, 7};
  e->SetPosition(Cell(0, 7));
  e->mMoveStartAngle = 270.0f;
  e->CheckJoyMove();
  EXPECT_GE(e->mMoveStartAngle, 0.0f);
  EXPECT_LT(e->mMoveStartAngle, 180.0f);
  EXPECT_FLOAT_EQ(e->mNextMoveMaxTime, 10.0f);
  // Staying on column 0 draws nothing more.
  e->mMoveStartAngle = 270.0f;
  e->CheckJoyMove();
  // A redraw on this column would give a heading below 180, so an unchanged 270 proves there was
  // none.
  EXPECT_FLOAT_EQ(e->mMoveStartAngle, 270.0f);

  int32_t shorter = 0;
  const int32_t n = 4000;
  for (int32_t i = 0; i < n; ++i) {
    e->mNextMoveMaxTime = 0.0f;
    e->mMoveTime = Updater::AliveTime() - 1.0f;
    e->RandomMove();
    ASSERT_GE(e->mNextMoveMaxTime, 0.3f);
    ASSERT_LT(e->mNextMoveMaxTime, 1.0f);
    if (e->mNextMoveMaxTime < 0.6f) ++shorter;
  }
  // About 3200 of the 4000 lengths should fall below 0.6; 3080 to 3320 pass, which leaves room for
  // random spread.
  EXPECT_NEAR(static_cast<double>(shorter) / n, 0.8, 0.03);
}

TEST_F(AIHeroTest, TheWanderKeepsOneLengthBetween50And149Ms) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    ai_test::ArenaEntity* e = Walker(Cell(5, 7));
    auto* ai = Bind(std::make_unique<AIHero>(), e);
    Frames(1);
    EXPECT_GE(ai->WanderMs(), 50);
    EXPECT_LT(ai->WanderMs(), 150);
    EXPECT_EQ(ai->ClassName(), "AIHero");
    EXPECT_EQ(ai->ClassID(), 0);
    Drop(ai);
    // Switched off before the next seed places another walker on the same cell.
    e->gameObject()->SetActive(false);
  }
}

TEST_F(AIHeroTest, TheFirstAttackWaitsForAStandingHeroWithATarget) {
  ai_test::ArenaEntity* e = Walker(Cell(5, 7));
  AIHeroAttackControl control;
  control.Init(e);
  control.UpdateProgress();
  EXPECT_EQ(control.attackState, 0);  // no target
  Hero(Cell(8, 12));
  e->m_HatredTarget(hero);
  // The target is already set, so movement is the only thing left holding the attack back.
  e->m_MoveCtrl.SetMovingInternal(true);
  control.UpdateProgress();
  EXPECT_EQ(control.attackState, 0);  // moving
  e->m_MoveCtrl.SetMovingInternal(false);
  control.UpdateProgress();
  EXPECT_EQ(control.attackState, 1);
  // The frame limit stops an attack that never finishes from hanging the test; the state check
  // after the loop then fails.
  for (int i = 0; i < 120 && control.attackState == 1; ++i) {
    Frames(1);
    control.UpdateProgress();
  }
  EXPECT_EQ(control.attackState, 2);
  for (int i = 0; i < 10; ++i) control.UpdateProgress();
  EXPECT_EQ(control.attackState, 2);  // once per hero
}

TEST_F(AIHeroTest, InTheArenaItWandersAndShootsWithNoReport) {
  engine::Random::InitState(3);
  // Capturing starts before anything is spawned, so errors logged during setup count too.
  engine::LogCapture capture;
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  EntityHeroAI* e = AIHeroAt(Cell(5, 3));
  ASSERT_NE(e, nullptr);
  e->m_HatredTarget(hero);
  Draw(e->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.95f, 0.8f, 0.2f, 1), "Effect");
  EXPECT_EQ(EntityHeroAI::mHeroAI(), e);
  const engine::Vector3 from = e->position();
  bool attacked = false;
  float farthest = 0.0f;
  for (int32_t f = 0; f < 600; ++f) {
    Frames(1);
    const auto* s = e->mAniCtrlBase != nullptr ? e->mAniCtrlBase->GetCurrentState() : nullptr;
    if (s != nullptr && s->name == "AttackPrev") attacked = true;
    // Keeps the greatest distance reached, since a wandering hero may end up back near its start.
    farthest = std::max(farthest, (e->position() - from).magnitude());
  }
  EXPECT_NE(e->AI(), nullptr);
  EXPECT_GT(farthest, 1.0f);
  EXPECT_TRUE(attacked);
  const GridCell at = creator.GetRoomXY(e->position());
  EXPECT_TRUE(at.x >= 0 && at.x <= 10 && at.y >= 0 && at.y <= 14) << at.x << "," << at.y;
  EXPECT_TRUE(battle_test::SaveArenaPicture("AIHeroWanders.png"));
  EXPECT_EQ(capture.ErrorCount(), 0) << capture.Text();
}

}  // namespace
