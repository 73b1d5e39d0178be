// The other modes' screens: the tower and boss-event skill picks, the trial hero's picker, the match's
// score board and revive countdown, and the tower, boss-event, match and challenge game overs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/EntityHero.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"
#include "src/screens/battle/GameOverModesCtrl.h"
#include "src/screens/battle/TestHeroSkillUICtrl.h"
#include "src/screens/battle/TowerChooseSkillUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"

namespace {

using engine::UiTestDriver;

const std::vector<int32_t> kSix = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006};

template <typename T>
T* Only() {
  std::vector<T*> all = engine::Object::FindObjectsOfType<T>(true);
  return all.empty() ? nullptr : all.front();
}

class ModeScreensTest : public FlowWindowsTest {
 protected:
  void TearDown() override {
    if (row != nullptr) *row = saved;
    FlowWindowsTest::TearDown();
  }
  // The run's tower row, changed for one test and put back after it.
  Tower* TowerRow() {
    if (row == nullptr) {
      row = const_cast<Tower*>(Data().TowerData());
      if (row != nullptr) saved = *row;
    }
    return row;
  }
  static void Tap(engine::Component* c) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(UiTestDriver::Click(PathOf(c->gameObject())));
    Seconds(0.4f);  // the icon's flight
  }
  static std::vector<int32_t> Slots(TowerChooseSkillUICtrl* c) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < c->PickCount(); ++i) out.push_back(c->listChoseSkill[static_cast<size_t>(i)]->skillID);
    return out;
  }
  static bool Covered(const engine::Ref<TowerSkillVO>& vo) { return vo->objCover->activeSelf(); }
  static bool Shown(const engine::Ref<ButtonCtrl>& b) { return b->gameObject()->activeInHierarchy(); }
  static int32_t ActiveCells(engine::RectTransform* content) {
    int32_t n = 0;
    for (int32_t i = 0; i < content->transform()->childCount(); ++i)
      n += content->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  template <typename T>
  T* OpenGameOver(int32_t mode, int32_t daily, int32_t layer, float gold) {
    GameOverModuleMediator::NewRun();
    Data().mMode = mode;
    Data().dailyID = daily;
    Data().layer = layer;
    Data().gold = gold;
    Data().mEquips.clear();
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
    return dynamic_cast<T*>(GameOverModuleMediator::mCurrentModeCtrl.get());
  }

  Tower* row = nullptr;
  Tower saved;
};

TEST_F(ModeScreensTest, TowerPickTakesTwoOfSixTakesBackRefusesAThirdAndTeachesInPickingOrder) {
  EntityHero* hero = PoolHero(kSix);
  Data().mMode = ToId(GameMode::eTower);
  ASSERT_NE(TowerRow(), nullptr);
  TowerRow()->SkillNum = 2;
  WindowUI::ShowWindow(WindowID::WindowID_TowerChooseSkill);
  auto* c = Only<TowerChooseSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  const std::vector<int32_t> offer = c->Offered();
  ASSERT_EQ(offer.size(), 6u);
  EXPECT_EQ(LocalSave::Instance()->BattleIn_GetTowerSelectableSkills().value_or(std::vector<int32_t>{}), offer);
  EXPECT_EQ(c->PickCount(), 2);
  EXPECT_FALSE(c->listChoseSkill[2]->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(c->btnBattle));

  Tap(c->listChooseSkill[0].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[0], 0}));
  EXPECT_FALSE(Shown(c->btnBattle));
  Tap(c->listChooseSkill[1].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[0], offer[1]}));
  EXPECT_TRUE(Shown(c->btnBattle));
  EXPECT_EQ(c->txtInfo->text(), UiTexts::Get("UI_TOWER_CHOOSE_SKILL_TIP2", {0}));
  Shot("TowerChooseSkill");
  // Touching A's slot takes it back; C then fills A's old slot; a third pick is refused.
  Tap(c->listChoseSkill[0].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{0, offer[1]}));
  EXPECT_FALSE(Covered(c->listChooseSkill[0]));
  EXPECT_FALSE(Shown(c->btnBattle));
  Tap(c->listChooseSkill[2].get());
  EXPECT_EQ(Slots(c), (std::vector<int32_t>{offer[2], offer[1]}));
  Tap(c->listChooseSkill[3].get());
  EXPECT_EQ(c->listSelectedSkills, (std::vector<int32_t>{offer[1], offer[2]}));
  EXPECT_FALSE(Covered(c->listChooseSkill[3]));

  // Left unconfirmed (a resume): the same six come back, nothing picked.
  WindowUI::CloseWindow(WindowID::WindowID_TowerChooseSkill);
  Seconds(0.1f);
  WindowUI::ShowWindow(WindowID::WindowID_TowerChooseSkill);
  c = Only<TowerChooseSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Offered(), offer);
  EXPECT_TRUE(c->listSelectedSkills.empty());
  Tap(c->listChooseSkill[4].get());
  Tap(c->listChooseSkill[1].get());
  Tap(c->btnBattle.get());
  EXPECT_EQ(hero->LearnedSkills(), (std::vector<int32_t>{offer[4], offer[1]}));
  EXPECT_TRUE(LocalSave::Instance()->BattleIn_GetTowerChooseSkill());
  EXPECT_FALSE(LocalSave::Instance()->BattleIn_GetTowerSelectableSkills().has_value());
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

TEST_F(ModeScreensTest, PicksAskNoMoreThanIsOfferedAndTheBossEventAsksFive) {
  struct Case {
    const char* name;
    WindowID window;
    std::vector<int32_t> pool;
    int32_t skillNum, picks;
  };
  const Case cases[] = {
      {"tower, two offered for three", WindowID::WindowID_TowerChooseSkill, {1000001, 1000002}, 3, 2},
      {"boss event, six offered", WindowID::WindowID_EventChooseSkill, kSix, 3, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LocalSave::Instance()->BattleIn_UpdateTowerSelectableSkills({});
    EntityHero* hero = PoolHero(k.pool);
    ASSERT_NE(TowerRow(), nullptr);
    TowerRow()->SkillNum = k.skillNum;
    WindowUI::ShowWindow(k.window);
    TowerChooseSkillUICtrl* c = nullptr;
    for (auto* one : engine::Object::FindObjectsOfType<TowerChooseSkillUICtrl>(true))
      if ((dynamic_cast<EventChooseSkillUICtrl*>(one) != nullptr) == (k.window == WindowID::WindowID_EventChooseSkill)) c = one;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PickCount(), k.picks);
    for (size_t i = k.pool.size(); i < 6; ++i) EXPECT_EQ(c->listChooseSkill[i]->skillID, 0);
    for (int32_t i = 0; i < k.picks; ++i) {
      EXPECT_FALSE(Shown(c->btnBattle));
      Tap(c->listChooseSkill[static_cast<size_t>(i)].get());
    }
    EXPECT_TRUE(Shown(c->btnBattle));
    if (k.picks == 5) {
      // One taken back hides the confirm until a fifth is picked again.
      Tap(c->listChoseSkill[2].get());
      EXPECT_FALSE(Shown(c->btnBattle));
      Tap(c->listChooseSkill[5].get());
      EXPECT_TRUE(Shown(c->btnBattle));
      Shot("EventChooseSkill");
    }
    const std::vector<int32_t> picked = c->listSelectedSkills;
    Tap(c->btnBattle.get());
    EXPECT_EQ(hero->LearnedSkills(), picked);
    EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  }
}

TEST_F(ModeScreensTest, TrialPickerTogglesAnyNumberAndSavingTeachesThePicks) {
  EntityHero* hero = PoolHero({});
  WindowUI::ShowWindow(WindowID::WindowID_TestHeroSkill);
  Seconds(0.1f);
  std::vector<TestSkillPoolOne*> items = engine::Object::FindObjectsOfType<TestSkillPoolOne>(false);
  ASSERT_GE(items.size(), 2u);
  std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  TestSkillPoolOne* a = items[0];
  TestSkillPoolOne* b = items[1];
  const int32_t idB = b->ID;
  for (TestSkillPoolOne* item : {a, b, a}) EXPECT_TRUE(UiTestDriver::Click(PathOf(item->gameObject())));
  EXPECT_EQ(LocalModelManager::Instance().TestHeroSkillModel().ListSelectedSkill(), std::vector<int32_t>{idB});
  EXPECT_FALSE(a->Cover->activeSelf());
  EXPECT_TRUE(b->Cover->activeSelf());
  Shot("TestHeroSkill");
  auto* c = Only<TestHeroSkillUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(UiTestDriver::Click(PathOf(c->BtnSave->gameObject())));
  EXPECT_EQ(hero->LearnedSkills(), std::vector<int32_t>{idB});
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  WindowUI::ShowWindow(WindowID::WindowID_TestHeroSkill);
  Seconds(0.1f);
  for (TestSkillPoolOne* item : engine::Object::FindObjectsOfType<TestSkillPoolOne>(false)) EXPECT_FALSE(item->Cover->activeSelf()) << item->ID;
}

TEST_F(ModeScreensTest, ScoreBoardBarsMarkerAndTheLeadersPulse) {
  engine::GameObject* board = engine::Resources::Instantiate(BattleMatchDefenceTimeCtrl::ConditionPath);
  ASSERT_NE(board, nullptr);
  auto* c = board->GetComponent<BattleMatchDefenceTime_ConditionCtrl>();
  ASSERT_NE(c, nullptr);
  const float w = c->allwidth;
  ASSERT_GT(w, 0.0f);
  struct Case {
    int32_t me, other;
    float meWidth, marker;
    bool mePulsing, win;
  };
  const Case cases[] = {
      {0, 0, w / 2, 0, false, false},
      {30, 0, w, w / 2, true, true},
      {30, 10, w * 0.75f, w / 4, true, true},
      {10, 10, w / 2, 0, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.me) + "/" + std::to_string(k.other));
    c->SetMeScore(k.me);
    c->SetOtherScore(k.other);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(c->Progress_Me->sizeDelta().x, k.meWidth);
    EXPECT_FLOAT_EQ(c->Progress_Other->sizeDelta().x, w - k.meWidth);
    EXPECT_FLOAT_EQ(c->Progress_Light->anchoredPosition().x, k.marker);
    EXPECT_EQ(c->t_name.get() == c->Text_Me_Name.get(), k.mePulsing);
    if (!k.mePulsing) {
      EXPECT_FLOAT_EQ(c->Text_Me_Name->transform()->localScale().x, 1.0f);
    }
    EXPECT_EQ(c->isWin(), k.win);
  }
}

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
  Seconds(1.05f);
  EXPECT_EQ(dead->Text_DeadTime->text(), "9");
  Seconds(8.9f);
  EXPECT_EQ(dead->Text_DeadTime->text(), "1");
  EXPECT_EQ(revived, 0);
  Seconds(0.1f);
  EXPECT_EQ(revived, 1);
  EXPECT_FALSE(dead->child->activeSelf());
  GameLogic::SetPause(false);
  engine::Object::Destroy(hud);
}

TEST_F(ModeScreensTest, MatchHudScoresTheGoldAndRevivesTenSecondsAfterADeath) {
  WindowUI::CloseWindow(WindowID::WindowID_Battle);
  StartBattle(GameMode::eMatchDefenceTime);
  auto* hud = dynamic_cast<BattleMatchDefenceTimeCtrl*>(BattleModuleMediator::CurrentModeCtrl());
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->mCtrl);
  EntityHero* hero = BareHero();
  Data().gold = 37.8f;
  Facade::Instance().SendNotification(NotifyConst::BATTLE_GET_GOLD);
  EXPECT_EQ(hud->mCtrl->score_me, 37);
  EXPECT_EQ(hud->mCtrl->Text_Me_Score->text(), "37");
  Seconds(0.2f);
  Shot("BattleMatchDefenceTime");
  hero->m_EntityData->CurrentHP = 0;
  const int pause = GameLogic::Paused() ? 1 : 0;
  Facade::Instance().SendNotification("MatchDefenceTime_me_dead");
  Seconds(0.7f);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_TRUE(hud->mDeadCtrl->child->activeSelf());
  EXPECT_EQ(hud->mDeadCtrl->Text_DeadTime->text(), "10");
  Shot("BattleMatchDefenceTimeDead");
  Seconds(10.1f);
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, pause);
  EXPECT_FALSE(hud->mDeadCtrl->child->activeSelf());
  EXPECT_GT(hero->m_EntityData->CurrentHP, 0);
}

TEST_F(ModeScreensTest, TowerGameOverSpendsATicketOnALossAndGrantsAWonFloorOnce) {
  LocalSave* save = LocalSave::Instance();
  LocalSave::TowerData* tower = save->mTowerData();
  ASSERT_NE(tower, nullptr);
  LocalSave::EquipData& bag = *save->mEquip();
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
    for (ArtifactOne& a : bag.Artifacts) a.IsUnlock = a.IsNew = false;
    tower->CurrentFloorID = 10010000 + k.floor;
    if (k.eleven) {
      ASSERT_NE(TowerRow(), nullptr);
      TowerRow()->Reward = {"1,1,100", "1,2,5", "1,1001,40", "3,1010101,1", "3,30101,2", "3,1010102,1", "3,1010103,1",
                            "3,1010104,1", "3,1010105,1", "3,1010106,1", "3,1010107,1"};
    }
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
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
    EXPECT_EQ(save->GetTowerTicket(), after);
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
}

TEST_F(ModeScreensTest, BossEventGrantsTheRewardsItsDamageEarnedAtTheSettlement) {
  LocalSave* save = LocalSave::Instance();
  // Rows: 0.75 gold 500; 0.5 gold 1000 and 20 gems; 0.25 30 gems; 0 50 gems.
  struct Case {
    const char* name;
    float hp;  // 2: never met; -2: killed with no maximum recorded
    int64_t bossGold, gems;
  };
  const Case cases[] = {{"never met", 2.0f, 0, 0}, {"left at 0.3", 0.3f, 1500, 20}, {"killed", -2.0f, 1500, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Data().BossHPClear();
    if (k.hp == 0.3f) {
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
  for (const Case& c : {Case{"won", first, BattleSource::eActivity, true, first + 1},
                        Case{"lost", first, BattleSource::eActivity, false, first},
                        Case{"not the current one", first + 1, BattleSource::eActivity, true, first},
                        Case{"a stage's challenge", first, BattleSource::eWorld, true, first}}) {
    SCOPED_TRACE(c.what);
    save->mSaveData()->mChallengeData.ChallengeID = first;
    save->mSaveData()->mChallengeData.bFirstIn = false;
    Data().Challenge_UpdateMode(c.played, c.source);
    Data().SetWin(c.win);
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
