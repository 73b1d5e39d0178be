// The game logic's battle starts: a chapter battle spends keys and draws a transaction, the other modes
// start without a cost, and the game state's end ends the battle.
#include <gtest/gtest.h>

#include "tests/hub/GameLogicTestEnv.h"

namespace {

using namespace game_logic_test;

TEST_F(GameLogicTest, ChapterBattleSpendsKeysAndDrawsATransaction) {
  HoldManager* hold = MakeHolders();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->UserInfo_SetKey(20);
  const uint32_t trans = save->SaveExtra()->mTransID;
  const int32_t cost = GameConfig::GetModeLevelKey();
  engine::LogCapture log;
  BattleStarts::PlayBattle_Main();
  // A plain developer line of its own, without the Debugger's prefix.
  EXPECT_NE(("\n" + log.Text()).find("\n@LOG GameLogic.PlayBattle_Main modeLevelKey:" + std::to_string(cost) + "\n"),
            std::string::npos);
  EXPECT_EQ(save->GetKey(), 20 - cost);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);
  EXPECT_EQ(hold->BattleData()->mMode, 1001);
  EXPECT_EQ(hold->BattleData()->mEnterSource, BattleSource::eWorld);
  EXPECT_EQ(sound.mPlayed, (std::vector<int32_t>{1000003}));
  // The battle-loading window gets its arguments (until its class is built, the loading runs at once).
  auto proxy = Facade::Instance().RetrieveProxy(BattleLoadProxy::NAME);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(std::any_cast<const BattleLoadProxy::BattleLoadData&>(proxy->Data).loadingType,
            BattleLoadProxy::LoadingType::eFirstBattle);
}

TEST_F(GameLogicTest, OtherBattleStarts) {
  hub_fixtures::LoadCoreTables();  // DailyType 302 costs 3 keys
  HoldManager* hold = MakeHolders();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->UserInfo_SetKey(10);
  // The daily mission of the id loses one entry; the battle starts.
  DailyMissionData& daily = *save->mDailyMissionData();
  if (daily.GetMissionData(302) == nullptr) {
    DailyMissionOne mission;
    mission.DailyID = 302;
    daily.ListMission.push_back(mission);
  }
  daily.GetMissionData(302)->Entry = 2;
  BattleStarts::PlayBattle_Daily(302);
  EXPECT_EQ(save->GetKey(), 7);
  EXPECT_EQ(daily.GetMissionData(302)->Entry, 1);
  EXPECT_EQ(hold->BattleData()->dailyID, 302);
  EXPECT_EQ(hold->BattleData()->mMode, 5001);
  BattleStarts::PlayBattle_Tower();
  EXPECT_EQ(hold->BattleData()->mMode, 4001);
  BattleStarts::PlayBattle_TestHero();
  EXPECT_EQ(hold->BattleData()->mMode, 6001);
  EXPECT_EQ(save->GetKey(), 7);  // no cost for those
  EXPECT_EQ(sound.mPlayed.size(), 3u);
}

TEST_F(GameLogicTest, GameStateOverEndsTheBattle) {
  MakeHolders();
  ReleaseManager* release = GameLogic::Release();
  engine::GameObject* joy = engine::GameObject::Create("MoveJoy");
  release->Mode()->MoveJoy = joy;
  CameraControlM* camera = engine::GameObject::Create("CameraControlM")->AddComponent<CameraControlM>();
  camera->SetCameraPosition(1, 0, 2);
  BattleLogic::SetGameState(GameLogic::EGameState::Gaming);
  BattleLogic::SetGameState(GameLogic::EGameState::Over);
  EXPECT_EQ(camera->GetCameraPosition(), engine::Vector3());
  EXPECT_EQ(release->Mode()->MoveJoy.get(), nullptr);
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(engine::GameObject::Find("MoveJoy"), nullptr);
}

}  // namespace
