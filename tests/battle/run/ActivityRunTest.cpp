// The activity, challenge, dodge and defence-match runs played headless on the shipped activities: gold
// waves, the chest wheel's two outcomes, the bomb-dodge start maps, waves on clearing, and the match's
// seeded waves.
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/run/EventChest1Proxy.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RoomGenerateActivity.h"
#include "src/core/XRandom.h"
#include "src/tables/models/ActivityModels.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowID.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

class ActivityRunTest : public RunTest {
 protected:
  void StartActivity(int32_t activity) {
    const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(activity);
    ASSERT_NE(row, nullptr);
    Data().ActiveID(activity);
    Data().SetMode(static_cast<GameMode>(row->Type), BattleSource::eActivity);
    HookBuilder();
    Mode()->Init();
  }
  bool WalkThroughDoor() {
    if (!Rooms()->IsBattleLoad()) return false;
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    GameLogic::Release()->Game()->SetRunning();
    return true;
  }
  void KillAll() {
    while (KillOne()) Rooms()->CheckOpenDoor();
  }
  // Waits and asks for the door until it opens (at most the given seconds).
  void OpenAfterWaves(float seconds) {
    for (float t = 0; t < seconds && !Rooms()->IsDoorOpen(); t += 0.1f) {
      Step(0.1f);
      Rooms()->CheckOpenDoor();
    }
  }
};

TEST_F(ActivityRunTest, GoldRoomsBuildTheirNumbersMapForEveryWaveAndOpenOnlyAfterTheLast) {
  StartActivity(1001);  // layers of three waves, 2 s apart
  ASSERT_NE(dynamic_cast<RoomGenerateGold1*>(Rooms()), nullptr);
  Step(1.5f);
  for (int32_t room = 1; room <= 2; ++room) {
    ASSERT_TRUE(WalkThroughDoor());
    OpenAfterWaves(10.0f);
    ASSERT_TRUE(Rooms()->IsDoorOpen()) << "room " << room;
  }
  ASSERT_TRUE(WalkThroughDoor());
  ASSERT_EQ(Rooms()->GetCurrentRoomID(), 3);
  EXPECT_FALSE(Rooms()->IsDoorOpen());  // shut on arrival, though its map is empty of enemies
  std::vector<std::string> waves;
  std::string last = Built();
  for (float t = 0; t < 4.4f; t += 0.1f) {
    Step(0.1f);
    if (Built() != last || waves.empty()) waves.push_back(last = Built());
    Rooms()->CheckOpenDoor();
    EXPECT_FALSE(Rooms()->IsDoorOpen()) << t;
  }
  EXPECT_EQ(std::set<std::string>(waves.begin(), waves.end()), std::set<std::string>{"3:03"});
  // The last wave came at 4 s: the door rule answers only once more than 1 s has passed.
  Step(0.5f);
  Rooms()->CheckOpenDoor();
  Step(1.6f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  Step(0.1f);
  Rooms()->CheckOpenDoor();
  Step(1.6f);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
}

TEST_F(ActivityRunTest, ALivingEnemyKeepsTheGoldDoorShutAfterTheWaves) {
  StartActivity(1001);
  Step(1.5f);
  enemiesPerRoom = 1;
  ASSERT_TRUE(WalkThroughDoor());
  Step(8.0f);
  Rooms()->CheckOpenDoor();
  Step(2.0f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  KillAll();
  Step(1.6f);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
}

TEST_F(ActivityRunTest, TheChestWheelDecidesBetweenABossWaveAndAnOpenDoor) {
  StartActivity(1011);  // rows of three Args: one wave, the third entry the wheel's drop
  Step(1.5f);
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Built(), "1:0_0001");
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  auto* chest = dynamic_cast<RoomGenerateChest1*>(Rooms());
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->ChestWheelArgs(), (std::vector<std::string>{"1001", "1002", "1003"}));
  EXPECT_EQ(std::any_cast<int32_t>(Rooms()->GetEvent("GetEvent_TurnTable_DropID", {})), 1003);
  // The wheel's stand in the middle of the room, and the two pieces it shows handed to its window.
  EXPECT_EQ(Goods(), (std::vector<Good>{{9002, 5, 10}}));
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EventChest1Proxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* shown = std::any_cast<std::vector<std::string>>(&proxy->Data);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(*shown, (std::vector<std::string>{"1001", "1002"}));

  // A boss result: one wave 0.5 s after the spin, its monsters boss-room monsters; the door by the rule.
  enemiesPerRoom = 1;
  Rooms()->SendEvent("Event_TurnTable_Boss", {});
  Rooms()->EventClose({static_cast<int32_t>(WindowID::WindowID_EventChect1), TurnTableType::Boss});
  Step(0.45f);
  EXPECT_EQ(Built(), "1:0_0001");
  Step(0.1f);
  EXPECT_EQ(Built(), "1:Chest_B_0001");
  EXPECT_EQ(Builder()->mRoomType, RoomGenerateBase::RoomType::eBoss);
  Step(1.0f);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  KillAll();
  Step(1.6f);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
  Step(5.0f);
  EXPECT_EQ(Built(), "1:Chest_B_0001");  // one wave only

  // Any other result opens the next room's door at once, before any fight.
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  Rooms()->EventClose({static_cast<int32_t>(WindowID::WindowID_EventChect1), TurnTableType::Gold});
  EXPECT_TRUE(Rooms()->IsDoorOpen());
  EXPECT_THROW(Rooms()->SendEvent("Mode_Adventure_CreateNextWave", {}), std::runtime_error);
}

TEST_F(ActivityRunTest, BombDodgeStartsInOneOfItsTwoMapsWithTheDoorShut) {
  std::set<std::string> starts;
  for (int32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    StartActivity(2102);
    starts.insert(Built());
    EXPECT_FALSE(Rooms()->IsDoorOpen());
    GameLogic::Release()->Release();
    MakeHolders();
  }
  EXPECT_EQ(starts, (std::set<std::string>{"0:bombdodge01", "0:bombdodge02"}));
}

TEST_F(ActivityRunTest, Challenge103BringsTheNextWaveHalfASecondAfterAClear) {
  StartActivity(2103);
  enemiesPerRoom = 1;
  Step(0.45f);
  EXPECT_EQ(Built(), "0:firstroom");
  Step(0.1f);
  EXPECT_EQ(Built(), "0:Y101");
  Step(1.0f);
  ASSERT_EQ(Enemies(), 1);
  Step(5.0f);
  EXPECT_EQ(Built(), "0:Y101");  // no clock: only a clear brings a wave
  KillAll();
  Step(0.45f);
  EXPECT_EQ(Built(), "0:Y101");
  Step(0.1f);
  EXPECT_EQ(Built(), "0:Y102");
  Step(1.0f);
  KillAll();
  Step(3.0f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 0);
}

TEST_F(ActivityRunTest, Challenge102AddsWavesOnItsTimerWhetherOrNotTheRoomIsClear) {
  StartActivity(2104);  // every layer: 4 s before its wave
  enemiesPerRoom = 50;
  Step(3.9f);
  EXPECT_EQ(Built(), "0:firstroom");
  Step(0.2f);
  EXPECT_EQ(Built(), "0:Z101");
  Step(2.0f);
  const int32_t first = Enemies();
  ASSERT_GE(first, 1);
  Step(2.0f);
  EXPECT_EQ(Built(), "0:Z102");  // the first wave still stands
  Step(4.0f);
  EXPECT_EQ(Built(), "0:Z103");
  EXPECT_GT(Enemies(), first);
  Step(10.0f);
  EXPECT_EQ(Built(), "0:Z103");  // past the last layer no wave comes
  KillAll();
  Step(2.0f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
}

// The defence match's maps of its first waves, with a seed sent to its rules.
class MatchRunTest : public ActivityRunTest {
 protected:
  std::vector<std::string> PlayWaves(int64_t seed, int32_t waves) {
    StartActivity(3101);
    Data().Challenge_SendEvent("MatchDefenceTime_set_random_seed", seed);
    enemiesPerRoom = 1;
    std::vector<std::string> maps;
    Step(4.9f);
    EXPECT_EQ(Rooms()->GetCurrentRoomID(), 0);  // layer 0's row: the first wave after 5 s
    Step(0.2f);
    for (int32_t i = 0; i < waves; ++i) {
      maps.push_back(Built());
      Step(1.0f);
      KillAll();  // the next wave at once
    }
    return maps;
  }
};

TEST_F(MatchRunTest, TwoRunsWithOneSeedDrawTheSameMaps) {
  engine::Random::InitState(3);
  const std::vector<std::string> first = PlayWaves(77, 5);
  GameLogic::Release()->Release();
  MakeHolders();
  engine::Random::InitState(91);
  const std::vector<std::string> second = PlayWaves(77, 5);
  EXPECT_EQ(first, second);
  ASSERT_EQ(first.size(), 5u);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(first[i].substr(0, 2), std::to_string(i + 1) + ":");
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  GameLogic::Release()->Release();
  MakeHolders();
  EXPECT_NE(PlayWaves(78, 5), first);  // the seed, not the engine's generator, draws them
}

TEST_F(MatchRunTest, WithoutRulesNoWaveComesAndAClearAsksAgain) {
  StartActivity(3101);
  Data().Challenge_DeInit();  // no rules to answer the row
  enemiesPerRoom = 1;
  engine::LogCapture log;
  Step(5.5f);
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 0);
  EXPECT_EQ(Built(), "0:firstroom");
  EXPECT_TRUE(log.Contains("get_random_roomid_row[null] is invalid.")) << log.Text();
  const int32_t errors = log.ErrorCount();
  Rooms()->CheckOpenDoor();
  EXPECT_GT(log.ErrorCount(), errors);
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 0);
}

}  // namespace
