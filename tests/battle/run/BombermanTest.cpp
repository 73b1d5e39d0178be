// The bomb-laying challenge (activity 2105: clear in time, condition 206 with 2 s): the hero's attack
// control lays bomb 3033 on its cell after each 2 s it stands on a free cell, with its ground light and
// bar; a bomb lying on the cell holds the count, walking hides the bar, and the count is battle time.
#include <algorithm>

#include "engine/scene/Object.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/present/AttackCtrl_Bomberman.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/weapon/BulletBomberman.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/ActivityModels.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

class BombermanTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(2105);
    ASSERT_NE(row, nullptr);
    Data().ActiveID(2105);
    Data().SetMode(static_cast<GameMode>(row->Type), BattleSource::eActivity);
    HookBuilder();
    Mode()->Init();
    Step(1.5f);
    ASSERT_TRUE(Rooms()->IsBattleLoad());
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    GameLogic::Release()->Game()->SetRunning();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_TRUE(Data().Challenge_BombermanEnable());
    ASSERT_FLOAT_EQ(Data().Challenge_BombermanTime(), 2.0f);
    timer = Hero()->m_AttackCtrl.mBomberman.get();
    ASSERT_NE(timer, nullptr) << "the hero's attack control made no bomb timer";
  }
  static std::vector<BulletBomberman*> Bombs() { return engine::Object::FindObjectsOfType<BulletBomberman>(); }
  bool BarShown() const { return timer->progress && timer->progress->gameObject()->activeSelf(); }
  bool CellFree() const { return Builder()->GetBomb().Bomberman_is_empty(Hero()->position()); }
  void Stand() { Hero()->OnMoveEvent.Invoke(false); }
  void Walk() { Hero()->OnMoveEvent.Invoke(true); }

  AttackCtrl_Bomberman* timer = nullptr;
};

TEST_F(BombermanTest, StandingTwoSecondsOnAFreeCellLaysABombOfAttackTwentyAtTheCellsCentre) {
  EXPECT_TRUE(timer->groundlight) << "the hero's cell light";
  EXPECT_TRUE(timer->progress) << "the hero's bar";
  Stand();
  Step(1.9f);
  EXPECT_TRUE(Bombs().empty());
  EXPECT_TRUE(BarShown());
  EXPECT_TRUE(CellFree());
  Step(0.2f);
  const std::vector<BulletBomberman*> bombs = Bombs();
  ASSERT_EQ(bombs.size(), 1u);
  const engine::Vector3 centre = Builder()->GetWorldPosition(Builder()->GetRoomXY(Hero()->position()));
  EXPECT_NEAR(bombs[0]->transform()->position().x, centre.x, 1e-3);
  EXPECT_NEAR(bombs[0]->transform()->position().z, centre.z, 1e-3);
  ASSERT_NE(bombs[0]->Transmit(), nullptr);
  EXPECT_EQ(bombs[0]->Transmit()->GetAttack(), 20);
  EXPECT_FALSE(CellFree());
  EXPECT_NEAR(timer->groundlight->position().x, centre.x, 1e-3);
}

// Bombs are the hero's only attack here: its attack control asks the run's rules, which forbid shooting.
TEST_F(BombermanTest, TheHerosAttackControlFollowsTheChallengeThatForbidsShooting) {
  EXPECT_FALSE(Data().Challenge_AttackEnable());
  EXPECT_FALSE(AttackControl::Challenge_AttackEnable());
  Data().Challenge()->AttackEnable = true;
  EXPECT_TRUE(AttackControl::Challenge_AttackEnable());
}

TEST_F(BombermanTest, ABombOnTheCellHoldsTheCountAndTheCellFreedStartsAFullInterval) {
  Stand();
  Step(2.05f);
  ASSERT_EQ(Bombs().size(), 1u);
  // While the bomb lies there: no bar, no second bomb.
  float lying = 0.0f;
  while (!CellFree() && lying < 10.0f) {
    Step(0.05f);
    lying += 0.05f;
    EXPECT_FALSE(BarShown());
    EXPECT_LE(Bombs().size(), 1u);
  }
  ASSERT_TRUE(CellFree()) << "the bomb never left its cell";
  // The cell is free again: a whole 2 s from now, not from the last bomb.
  Step(1.9f);
  EXPECT_TRUE(CellFree());
  Step(0.2f);
  EXPECT_FALSE(CellFree()) << "the next bomb after a full interval";
}

TEST_F(BombermanTest, WalkingHidesTheBarAndStoppingStartsANewCount) {
  Stand();
  Step(1.5f);
  EXPECT_TRUE(BarShown());
  Walk();
  Step(1.0f);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(Bombs().empty()) << "a walking hero lays nothing";
  Stand();
  Step(1.9f);
  EXPECT_TRUE(Bombs().empty()) << "the count began again at the stop";
  Step(0.2f);
  EXPECT_EQ(Bombs().size(), 1u);
}

TEST_F(BombermanTest, ThePausedBattleHoldsTheCount) {
  Stand();
  Step(1.0f);
  GameLogic::SetPause(true);
  Step(5.0f);
  GameLogic::SetPause(false);
  EXPECT_TRUE(Bombs().empty());
  Step(1.1f);
  EXPECT_EQ(Bombs().size(), 1u);
}

}  // namespace
