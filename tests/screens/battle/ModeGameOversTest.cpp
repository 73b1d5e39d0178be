// The match's revive countdown and its HUD, and the other modes' game overs: the tower's tickets and won
// floors, the boss event's rewards for its damage, the match's result, the challenge that settles nothing
// and the won ladder challenge.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/GameOverModesCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/ModeScreensTestEnv.h"

namespace {

using engine::UiTestDriver;
using mode_screens::kSix;
using mode_screens::Only;

// Pausing before the panel is shown is the point here: a count fed by game time would stand at 10
// for good. The waits add up to 10.05 s, so the callback is due once, inside the last one.
TEST_F(ModeScreensTest, ReviveCountdownRunsOnRealTimeWhileThePauseHolds) {
  engine::GameObject* hud = engine::Resources::Instantiate("UIPanel/BattleUI/BattleMatchDefenceTime");
  ASSERT_NE(hud, nullptr);
  auto* dead = hud->GetComponentInChildren<BattleMatchDefenceTime_DeadCtrl>(true);
  ASSERT_NE(dead, nullptr);
  GameLogic::SetPause(true);
  int32_t revived = 0;
  dead->Show(true);
  dead->SetTime(10, [&revived] { ++revived; });
  EXPECT_EQ(dead->Text_DeadTime->text(), "10");
  // The label rounds the time left up. After 1.05 s, 8.95 s remain and it reads 9; after 9.95 s,
  // 0.05 s remain and it still reads 1, with no revive yet.
  Seconds(1.05f);
  EXPECT_EQ(dead->Text_DeadTime->text(), "9");
  Seconds(8.9f);
  EXPECT_EQ(dead->Text_DeadTime->text(), "1");
  EXPECT_EQ(revived, 0);
  Seconds(0.1f);
  EXPECT_EQ(revived, 1);
  EXPECT_FALSE(dead->child->activeSelf());
  // The pause was taken by this test, so the test gives it back; it is static state that would
  // outlast the panel.
  GameLogic::SetPause(false);
  engine::Object::Destroy(hud);
}

// Gold drives the score through one notification and the death drives the revive panel through
// another, so the test sends both itself instead of playing a fight.
TEST_F(ModeScreensTest, MatchHudScoresTheGoldAndRevivesTenSecondsAfterADeath) {
  // The fixture's battle window goes first, so that CurrentModeCtrl() afterwards belongs to the
  // match; the cast and the assertion below confirm it.
  WindowUI::CloseWindow(WindowID::WindowID_Battle);
  StartBattle(GameMode::eMatchDefenceTime);
  auto* hud = dynamic_cast<BattleMatchDefenceTimeCtrl*>(BattleModuleMediator::CurrentModeCtrl());
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->mCtrl);
  EntityHero* hero = BareHero();
  // A fraction above one half tells truncation from rounding: 37.8 must score 37, not 38.
  Data().gold = 37.8f;
  Facade::Instance().SendNotification(NotifyConst::BATTLE_GET_GOLD);
  EXPECT_EQ(hud->mCtrl->score_me, 37);
  EXPECT_EQ(hud->mCtrl->Text_Me_Score->text(), "37");
  Seconds(0.2f);
  Shot("BattleMatchDefenceTime");
  // Health is emptied by hand because the notification only announces the death. The last check,
  // health above 0, then proves that the revive refilled it.
  hero->m_EntityData->CurrentHP = 0;
  // The state before the death is remembered and compared at the end, so the test holds whether or
  // not the battle was already paused.
  const int pause = GameLogic::Paused() ? 1 : 0;
  Facade::Instance().SendNotification("MatchDefenceTime_me_dead");
  Seconds(0.7f);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_TRUE(hud->mDeadCtrl->child->activeSelf());
  EXPECT_EQ(hud->mDeadCtrl->Text_DeadTime->text(), "10");
  Shot("BattleMatchDefenceTimeDead");
  // With the 0.7 s above this makes 10.8 s since the death, enough for ten full seconds even if
  // the count started a little after the notification.
  Seconds(10.1f);
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, pause);
  EXPECT_FALSE(hud->mDeadCtrl->child->activeSelf());
  EXPECT_GT(hero->m_EntityData->CurrentHP, 0);
}

// Each case opens the game over with a floor and a layer; a layer above 0 is what counts as a win.
// The settlement happens during the opening, so tickets, floor and artifact are checked before any
// time passes.
TEST_F(ModeScreensTest, TowerGameOverSpendsATicketOnALossAndGrantsAWonFloorOnce) {
  LocalSave* save = LocalSave::Instance();
  LocalSave::TowerData* tower = save->mTowerData();
  ASSERT_NE(tower, nullptr);
  LocalSave::EquipData& bag = *save->mEquip();
  // Tickets are stocked first, so the lost case has one to give up.
  save->Modify_TowerTicket(5, true);
  struct Case {
    const char* name;
    int32_t floor, layer, artifact;
    bool eleven;
  };
  const Case cases[] = {
      {"lost floor 7", 7, 0, 0, false},
      {"won floor 10", 10, 1, 5, false},
      {"won floor 25", 25, 1, 2, false},
      {"won floor 1, eleven rewards", 1, 1, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Flags are cleared through a reference for each case, so an unlocked artifact seen later was
    // granted by this case and not by an earlier one or by the save.
    for (ArtifactOne& a : bag.Artifacts) a.IsUnlock = a.IsNew = false;
    // The ID carries the floor number in its last digits: 10010007 is shown as 7, and winning
    // 10010010 moves the save to 10010011.
    tower->CurrentFloorID = 10010000 + k.floor;
    if (k.eleven) {
      // TowerRow() keeps the first row it gets for the whole test, so it is asked for in one case
      // only, after that case's floor is set. The fixture's TearDown puts the changed row back.
      ASSERT_NE(TowerRow(), nullptr);
      // Two entries are traced below: "1,1,100" must add 100 gold and "1,1001,40" must give 40
      // experience. The number of entries, eleven, is what the cell count is compared with.
      TowerRow()->Reward = {"1,1,100", "1,2,5", "1,1001,40", "3,1010101,1", "3,30101,2", "3,1010102,1", "3,1010103,1",
                            "3,1010104,1", "3,1010105,1", "3,1010106,1", "3,1010107,1"};
    }
    // Both balances are read before the opening, since the opening itself changes them. The run
    // brings 0 gold, so a gain can come only from the row's rewards.
    const int32_t tickets = save->GetTowerTicket();
    const int64_t gold = save->GetGold();
    auto* c = OpenGameOver<GameOverTowerCtrl>(ToId(GameMode::eTower), 0, k.layer, 0.0f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txtCurrentFloor->text(), std::to_string(k.floor));
    const bool won = k.layer > 0;
    EXPECT_EQ(save->GetTowerTicket(), tickets - (won ? 0 : 1));
    EXPECT_EQ(tower->CurrentFloorID, 10010000 + k.floor + (won ? 1 : 0));
    EXPECT_EQ(c->wins[0]->activeSelf(), won);
    EXPECT_EQ(c->loses[0]->activeSelf(), !won);
    if (k.artifact != 0) {
      EXPECT_TRUE(bag.ArtifactGetByID(k.artifact)->IsUnlock);
    }
    if (k.eleven) {
      EXPECT_EQ(save->GetGold(), gold + 100);
      EXPECT_EQ(c->getExp, 40);
    }
    Seconds(2.3f);  // the ticket mark: 0.2 s after the end step, for 1 s
    if (!won) {
      EXPECT_TRUE(c->objTicket->activeSelf());
      Shot("GameOverTowerLost");
    }
    // By now 10.3 s have passed: the ticket mark has come and gone, and all eleven cells have had
    // time to appear.
    Seconds(8.0f);
    EXPECT_FALSE(c->objTicket->activeSelf());
    EXPECT_EQ(ActiveCells(c->mScrollContent.get()), k.eleven ? 11 : 0);
    if (k.eleven) {
      EXPECT_FLOAT_EQ(c->mScrollContent->sizeDelta().y, 390.0f);
      EXPECT_TRUE(c->viewpoint->enabled());
      Shot("GameOverTower");
    }
    EXPECT_TRUE(c->Button_Close->gameObject()->activeSelf());
    // A second opening for the same run shows the floor again and settles nothing more.
    const int32_t after = save->GetTowerTicket();
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
    // ShowWindow is called directly because OpenGameOver would start with NewRun() and make this a
    // new run, which may settle again.
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
    EXPECT_EQ(save->GetTowerTicket(), after);
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
}

// The share of health left picks the rewards, and each threshold the boss was brought down to adds
// its own. The three cases cover no threshold, some of them and all of them.
TEST_F(ModeScreensTest, BossEventGrantsTheRewardsItsDamageEarnedAtTheSettlement) {
  LocalSave* save = LocalSave::Instance();
  // Rows: 0.75 gold 500; 0.5 gold 1000 and 20 gems; 0.25 30 gems; 0 50 gems.
  struct Case {
    const char* name;
    float hp;  // 2: never met; -2: killed with no maximum recorded
    int64_t bossGold, gems;
  };
  // At 0.3 the rows 0.75 and 0.5 are passed: 500 + 1000 gold and 20 gems. A kill passes all four:
  // the same 1500 gold and 20 + 30 + 50 = 100 gems.
  const Case cases[] = {{"never met", 2.0f, 0, 0}, {"left at 0.3", 0.3f, 1500, 20}, {"killed", -2.0f, 1500, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The boss's health record lives in the run's data, so the previous case's damage has to be
    // wiped.
    Data().BossHPClear();
    if (k.hp == 0.3f) {
      // A maximum of 10 less 7 leaves 3 of 10, the 0.3 of this case.
      Data().AddBossMaxHP(10);
      Data().BossChangeHP(-7);
    }
    if (k.hp < 0) Data().AddKillBoss(5047);
    const int64_t gold = save->GetGold(), diamonds = save->GetDiamond();
    auto* c = OpenGameOver<GameOverBossEvent>(ToId(GameMode::eDaily), ToId(DailyTypeEnum::Event), 3, 12.0f);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->bossHP, k.hp, 1e-4);
    EXPECT_EQ(c->getgem, k.gems);
    // Gold and gems reach the save at the settlement: a quit on this screen keeps them.
    EXPECT_EQ(save->GetGold(), gold + 12 + k.bossGold);
    EXPECT_EQ(save->GetDiamond(), diamonds + k.gems);
    Seconds(8.0f);
    // The marker values 2 and -2 lie outside the slider's range, so it ends full at 1 for a boss
    // never met and empty at 0 for a killed one.
    EXPECT_NEAR(c->BossHPSlider->value(), std::clamp(k.hp, 0.0f, 1.0f), 1e-3);
    if (k.hp == 0.3f) Shot("GameOverBossEvent");
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
}

TEST_F(ModeScreensTest, MatchShowsItsResultAndTheChallengeSettlesNothing) {
  LocalSave* save = LocalSave::Instance();
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    Data().SetWin(win);
    const int64_t gold = save->GetGold();
    // The run carries 30 gold on purpose: the save must stay as it was, won or lost. OpenGameOver
    // leaves the win flag alone, so the value set above decides the text.
    auto* c = OpenGameOver<GameOverMatchDefenceTimeCtrl>(ToId(GameMode::eMatchDefenceTime), 0, 2, 30.0f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Text_Result->text(), win ? "You win!" : "You loss.");
    EXPECT_FALSE(c->mCloseCtrl->child->activeSelf());
    Seconds(1.1f);
    EXPECT_TRUE(c->mCloseCtrl->child->activeSelf());
    EXPECT_EQ(save->GetGold(), gold);
    if (!win) Shot("GameOverMatchDefenceTime");
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
  const int64_t gold = save->GetGold();
  // Here too the run has gold, 25, and none of it may be counted or saved.
  auto* c = OpenGameOver<GameOverLevelCtrl>(ToId(GameMode::eChallenge101), 0, 4, 25.0f);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getgold, 0);
  EXPECT_EQ(save->GetGold(), gold);
  WindowUI::CloseWindow(WindowID::WindowID_GameOver);
}

// Only a won run of the ladder's current challenge, started from the challenge window, advances the
// ladder, and once per run however often its game over opens.
TEST_F(ModeScreensTest, AWonLadderChallengeAdvancesTheLadderOnce) {
  LocalSave* save = LocalSave::Instance();
  const int32_t first = ToId(GameMode::eChallenge101);
  struct Case {
    const char* what;
    int32_t played;
    BattleSource source;
    bool win;
    int32_t expected;
  };
  // Each case after the first changes one condition of the winning one: the result, the challenge
  // played, or where it was started from. Each such change must leave the ladder where it was.
  for (const Case& c : {Case{"won", first, BattleSource::eActivity, true, first + 1},
                        Case{"lost", first, BattleSource::eActivity, false, first},
                        Case{"not the current one", first + 1, BattleSource::eActivity, true, first},
                        Case{"a stage's challenge", first, BattleSource::eWorld, true, first}}) {
    SCOPED_TRACE(c.what);
    // The first case moves the ladder on, so both fields are put back every time; starting from
    // false lets the later check tell that an advance set the flag.
    save->mSaveData()->mChallengeData.ChallengeID = first;
    save->mSaveData()->mChallengeData.bFirstIn = false;
    Data().Challenge_UpdateMode(c.played, c.source);
    Data().SetWin(c.win);
    // OpenGameOver writes the mode it is given, so it gets the one Challenge_UpdateMode just
    // stored and the run stays as set up.
    auto* over = OpenGameOver<GameOverLevelCtrl>(Data().mMode, 0, 1, 0.0f);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(save->Challenge_GetID(), c.expected);
    EXPECT_EQ(save->Challenge_IsFirstIn(), c.expected != first);
    // A second settlement of the same run adds nothing.
    over->Open();
    EXPECT_EQ(save->Challenge_GetID(), c.expected);
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
}

}  // namespace
