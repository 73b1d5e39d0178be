// The room sequence played headless: the chapter run from the drop-in through doors and a boss room to
// its end, the resume of a cut-off run, the demon chance, the signs over the doors, the map picks and an
// event the chapter generator refuses.
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/LayerManager.h"
#include "src/battle/run/HeroDropCtrl.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave_Extra.h"
#include "tests/battle/run/RoomRunTest.h"

namespace {

TEST_F(RoomRunTest, TheHeroDropsInAndTakesControlAfterTheLanding) {
  StartBattle(GameMode::eLevel);
  ASSERT_NE(Rooms(), nullptr);
  EXPECT_NE(dynamic_cast<RoomGenerateLevel*>(Rooms()), nullptr);
  EXPECT_EQ(Built(), "0:firstroom");
  EXPECT_TRUE(Rooms()->IsDoorOpen());  // room 0 has no enemy: open while it is built
  EXPECT_EQ(SoundsOf(5000008), 1);
  EXPECT_EQ(GameNode::CameraShakeCount(), 0);
  ASSERT_NE(Mode()->GetMoveJoy(), nullptr);
  EXPECT_FALSE(Mode()->GetMoveJoy()->activeSelf());

  engine::FrameLoop::Step(0.05f);  // the queue arms the fall: the first of the three waiting frames
  for (int i = 0; i < 2; ++i) {
    engine::FrameLoop::Step(0.05f);
    EXPECT_FLOAT_EQ(HeroAt().y, 32.5f) << "waiting frame " << i;
  }
  Step(0.15f);
  EXPECT_FLOAT_EQ(HeroAt().y, 32.5f);  // the hold before the curve moves it
  Step(0.05f);
  EXPECT_LT(HeroAt().y, 32.5f);
  Step(0.25f);
  EXPECT_GT(HeroAt().y, 0.0f);
  Step(0.05f);
  EXPECT_FLOAT_EQ(HeroAt().y, 0.0f);
  EXPECT_EQ(SoundsOf(5000005), 1);
  EXPECT_EQ(GameNode::CameraShakeCount(), 0);  // the landing shake plays nothing: the room is not running yet
  EXPECT_NE(GameLogic::Release()->Game()->roomState, RoomState::Runing);
  Step(0.55f);
  EXPECT_NE(GameLogic::Release()->Game()->roomState, RoomState::Runing);
  Step(0.15f);  // 0.6 s after the landing, and the frame the queue takes to run the hand-over
  EXPECT_EQ(GameLogic::Release()->Game()->roomState, RoomState::Runing);
  EXPECT_TRUE(Mode()->GetMoveJoy()->activeSelf());
  EXPECT_TRUE(Mode()->HeroDrop()->Done());
  EXPECT_FALSE(LocalSave::Instance()->BattleIn_GetIn());
}

TEST_F(RoomRunTest, ACurveEndingAboveTheGroundStillLands) {
  auto* curve = const_cast<engine::AnimationCurve*>(LocalModelManager::Instance().CurveModel().GetCurve(100007));
  ASSERT_NE(curve, nullptr);
  const engine::AnimationCurve kept = *curve;
  *curve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
  StartBattle(GameMode::eLevel);
  Step(1.0f);
  EXPECT_FLOAT_EQ(HeroAt().y, 0.0f);
  *curve = kept;
}

TEST_F(RoomRunTest, DoorsOpenOnceAfterTheLastDeathAndTheRunWalksOn) {
  StartBattle(GameMode::eLevel);
  Step(1.5f);
  enemiesPerRoom = 2;
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 1);
  EXPECT_EQ(Built().substr(0, 2), "1:");
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  EXPECT_FLOAT_EQ(HeroAt().z, Rooms()->GetRoom(1)->playery);
  const int32_t shakes = GameNode::CameraShakeCount();
  ASSERT_TRUE(KillOne());
  Rooms()->CheckOpenDoor();
  Step(2.0f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());  // one enemy left
  ASSERT_TRUE(KillOne());
  Rooms()->CheckOpenDoor();
  Step(1.4f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  Step(0.2f);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
  EXPECT_EQ(GameNode::CameraShakeCount(), shakes + 1);
  EXPECT_EQ(Goods(), (std::vector<Good>{{9017, 5, 0}}));  // room 1's door good
  const int32_t doorSounds = SoundsOf(5000008);
  Rooms()->CheckOpenDoor();  // another death after the door began to open
  Step(2.0f);
  EXPECT_EQ(SoundsOf(5000008), doorSounds);
  EXPECT_EQ(Goods().size(), 1u);
  // The snapshot holds room 1 since its door began to open.
  EXPECT_EQ(LocalSave::Instance()->BattleIn_GetRoomID(), 1);
  EXPECT_EQ(LocalSave::Instance()->BattleIn_GetTmxID(), Rooms()->GetRoom(1)->TMXID);
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 2);
}

TEST_F(RoomRunTest, ACutOffRunResumesInItsRoomAtTheDoorEnd) {
  StartBattle(GameMode::eLevel);
  Step(1.5f);
  enemiesPerRoom = 1;
  ASSERT_TRUE(WalkThroughDoor());
  Data().AddGold(25);
  KillAll();
  Step(2.0f);
  const std::string tmx = Rooms()->GetRoom(1)->TMXID;
  const int32_t limit = Data().FragmentLimit();
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());

  // The process ends; the next start offers the run and the battle resumes it.
  GameLogic::Release()->Release();
  LocalSave::ResetForTest();
  LocalSave* save = StartSave();
  save->BattleIn_CheckInit();
  ASSERT_TRUE(save->BattleIn_GetIn());
  StartBattle(GameMode::eLevel);
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 1);
  EXPECT_EQ(Built(), "1:" + tmx);
  EXPECT_FLOAT_EQ(HeroAt().z, -Rooms()->GetRoom(1)->playery);
  EXPECT_FLOAT_EQ(Data().GetGold(), 25.0f);
  EXPECT_EQ(Data().FragmentLimit(), limit);
  Step(1.5f);
  EXPECT_EQ(Data().FragmentLimit(), limit);  // a resumed run keeps its limits
}

TEST_F(RoomRunTest, TheDemonChanceFallsWithEachHitDownToTheFloor) {
  StartBattle(GameMode::eLevel);
  const int32_t expected[] = {100, 80, 60, 40, 30, 30};
  for (int32_t hits = 0; hits < 6; ++hits) {
    EXPECT_EQ(Rooms()->DemonRatio(), expected[hits]) << hits << " hits";
    Rooms()->PlayerHitted(-5);
  }
  Rooms()->PlayerHitted(10);  // a heal changes nothing
  EXPECT_EQ(Rooms()->DemonRatio(), 30);
}

TEST_F(RoomRunTest, ABossRoomGivesTheEncounterUnlessItIsTheLast) {
  StartBattle(GameMode::eLevel);
  Step(1.5f);
  for (int32_t room = 1; room <= 5; ++room) {
    enemiesPerRoom = 1;
    ASSERT_TRUE(WalkThroughDoor());
    KillAll();
    Step(2.0f);
  }
  EXPECT_TRUE(Rooms()->GetRoom(5)->IsBossRoom());
  EXPECT_EQ(Goods(), (std::vector<Good>{{9008, 5, 3}}));  // no hit taken: always the demon, no room-5 goods
  for (int32_t room = 6; room <= 10; ++room) {
    enemiesPerRoom = 1;
    ASSERT_TRUE(WalkThroughDoor());
    KillAll();
    Step(2.0f);
  }
  EXPECT_TRUE(Rooms()->GetRoom(10)->IsBossRoom());
  EXPECT_TRUE(Goods().empty());  // the chapter's last boss gives none
  EXPECT_FALSE(LocalSave::Instance()->SaveExtra()->alreadyRating);
  EXPECT_FALSE(WalkThroughDoor());  // the last door ends the run
  EXPECT_TRUE(Opened(WindowID::WindowID_Rate));
  EXPECT_FALSE(LocalSave::Instance()->BattleIn()->GetHaveBattle());
}

TEST_F(RoomRunTest, SignsOverTheDoors) {
  StartBattle(GameMode::eLevel);
  auto shown = [&] { return std::pair<bool, bool>{Ctrl()->layerObj->activeSelf(), Ctrl()->bossObj->activeSelf()}; };
  auto text = [&] { return Ctrl()->TextsLayer().front()->text; };
  EXPECT_EQ(shown(), (std::pair<bool, bool>{false, false}));  // room 0
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(shown(), (std::pair<bool, bool>{true, false}));
  EXPECT_EQ(text(), "1");
  for (int32_t room = 2; room <= 4; ++room) ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(shown(), (std::pair<bool, bool>{false, true}));  // before the boss room
  for (int32_t room = 5; room <= 10; ++room) ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(shown(), (std::pair<bool, bool>{true, false}));  // the last room
  EXPECT_EQ(text(), "10");
}

TEST_F(RoomRunTest, RandomTmxNeverRepeatsWhileUnpickedIdsRemain) {
  StartBattle(GameMode::eLevel);
  const std::vector<std::string> list = {"Level_N_1_0101", "Level_N_1_0102", "Level_N_1_0201", "nosuchmap"};
  std::vector<std::string> picked;
  for (int i = 0; i < 3; ++i) picked.push_back(Rooms()->RandomTmx(list));
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<std::string>{"Level_N_1_0101", "Level_N_1_0102", "Level_N_1_0201"}));
  // All used: an existing one again, never the missing one; nothing existing: the first room.
  const std::string again = Rooms()->RandomTmx(list);
  EXPECT_TRUE(again == "Level_N_1_0101" || again == "Level_N_1_0102" || again == "Level_N_1_0201") << again;
  EXPECT_EQ(Rooms()->RandomTmx({"nosuchmap", "nomap2"}), "firstroom");
  EXPECT_EQ(Rooms()->RandomTmx({}), "firstroom");
}

TEST_F(RoomRunTest, TheChapterGeneratorRefusesUnknownEvents) {
  StartBattle(GameMode::eLevel);
  try {
    Rooms()->SendEvent("Event_TurnTable_Boss", {});
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "RoomGenerateLevel.OnReceiveEvent Receive [Event_TurnTable_Boss] is not expected!");
  }
}

}  // namespace
