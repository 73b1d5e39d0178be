// Wave rooms played headless on the shipped wave tower floor (three monster waves, 20 s apart; its map
// T601 has "layer1" and three wave layers): the hero's crossing starts them, a clear brings the next at
// once, the timer otherwise, the counter, the door after the last, a resumed room and an event room.
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/run/RunMaps.h"
#include "src/tables/LocalModelManager.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/models/TowerModels.h"
#include "tests/battle/run/RunTestSupport.h"
#include "tests/ui/NoteRecorder.h"

namespace {

class WaveRoomTest : public RunTest {
 protected:
  static constexpr int32_t kWaveFloor = 10010006;

  void StartTower() {
    LocalSave::Instance()->mTowerData()->CurrentFloorID = kWaveFloor;
    Data().SetMode(GameMode::eTower, BattleSource::eWorld);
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
  // The hero walks up to the room's middle line.
  void CrossTheMiddle() {
    Hero()->SetPosition(engine::Vector3(0, 0, 0.5f));
    Hero()->Event_PositionBy.Invoke(engine::Vector3(0, 0, 0.1f));
  }
  std::string Counter() {
    const BattleLevelWaveData& w = Builder()->mWaveData;
    return std::to_string(w.currentwave) + "/" + std::to_string(w.maxwave) + (w.showui ? " shown" : " hidden");
  }
};

TEST_F(WaveRoomTest, ClearingAWaveBringsTheNextAtOnceAndTheDoorOpensAfterTheLast) {
  StartTower();
  Step(1.5f);
  enemiesPerRoom = 10;
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Built(), "1:T601");
  EXPECT_EQ(Enemies(), 0);  // the fixed layout holds no monster
  Step(2.0f);
  EXPECT_EQ(Builder()->waveroom_currentwave, -1);  // waiting for the hero
  CrossTheMiddle();
  EXPECT_EQ(Counter(), "1/3 shown");
  Step(0.85f);
  EXPECT_EQ(Enemies(), 0);
  Step(0.1f);
  const int32_t first = Enemies();
  EXPECT_GE(first, 2);
  KillAll();
  EXPECT_EQ(Counter(), "2/3 shown");  // at once, without waiting for the timer
  Step(1.0f);
  KillAll();
  EXPECT_EQ(Counter(), "3/3 hidden");
  EXPECT_FALSE(Rooms()->IsDoorOpen());
  Step(1.0f);
  ASSERT_GE(Enemies(), 1);
  KillAll();
  EXPECT_TRUE(Builder()->waveroom_is_clear());
  Step(1.6f);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
}

TEST_F(WaveRoomTest, WithoutKillsTheWavesComeEveryTwentySecondsAfterTheirWarning) {
  StartTower();
  Step(1.5f);
  enemiesPerRoom = 20;
  ASSERT_TRUE(WalkThroughDoor());
  CrossTheMiddle();
  Step(1.0f);
  const int32_t first = Enemies();
  Step(19.0f);
  EXPECT_EQ(Counter(), "2/3 shown");  // the timer ran from the first wave's request
  EXPECT_EQ(Enemies(), first);
  Step(0.9f);
  EXPECT_GT(Enemies(), first);  // 0.9 s of warning, then wave 2's monsters
  Step(20.0f);
  EXPECT_EQ(Counter(), "3/3 hidden");
  Step(40.0f);
  EXPECT_EQ(Counter(), "3/3 hidden");  // no fourth wave
  Rooms()->CheckOpenDoor();
  Step(2.0f);
  EXPECT_FALSE(Rooms()->IsDoorOpen());
}

TEST_F(WaveRoomTest, AResumedWaveRoomBringsNoWaveAndCountsAsCleared) {
  StartTower();
  Step(1.5f);
  ASSERT_TRUE(WalkThroughDoor());
  // Cut off inside the wave room, as its record names it.
  LocalSave::Instance()->BattleIn_UpdateRoomID(1);
  LocalSave::Instance()->BattleIn_UpdateTmxID("T601");
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  GameLogic::Release()->Release();
  LocalSave::ResetForTest();
  LocalSave* save = StartSave();
  save->BattleIn_CheckInit();
  ASSERT_TRUE(save->BattleIn_GetIn());
  save->mTowerData()->CurrentFloorID = kWaveFloor;
  Data().SetMode(GameMode::eTower, BattleSource::eWorld);
  HookBuilder();
  Mode()->Init();
  EXPECT_EQ(Built(), "1:T601");
  EXPECT_TRUE(Builder()->waveroom_is_clear());
  CrossTheMiddle();
  Step(25.0f);
  EXPECT_EQ(Enemies(), 0);
  EXPECT_TRUE(Rooms()->IsDoorOpen());
}

// An event room on a wave floor (its map id's seventh character is "E"): the map of the wave room under
// that name lays out its "layer1" and nothing more; crossing the middle and waiting bring no wave.
TEST_F(WaveRoomTest, AnEventRoomOfAWaveFloorLaysOutItsFixedLayoutAndBringsNoWave) {
  constexpr const char* kEventMap = "Tower_E_0601";
  LocalSave::Instance()->mTowerData()->CurrentFloorID = kWaveFloor;
  Tower* floor = const_cast<Tower*>(LocalModelManager::Instance().TowerModel().GetBeanById(kWaveFloor));
  ASSERT_NE(floor, nullptr);
  // The shipped map id comes back whatever the test's outcome.
  struct Restore {
    std::string& field;
    std::string shipped;
    ~Restore() { field = shipped; }
  } restore{floor->RoomIDs, floor->RoomIDs};
  floor->RoomIDs = kEventMap;
  // The wave floor's own map under the event room's name, for the run's map choice and for the builder.
  const std::optional<std::string> text = engine::Resources::LoadText("Game/Map/Tiled/etower/T601.tmx");
  ASSERT_TRUE(text.has_value());
  Data().SetMode(GameMode::eTower, BattleSource::eWorld);
  RunMaps::Maps().CacheTmxString(kEventMap, *text);
  HookBuilder();
  Mode()->Init();
  Builder()->GetFormat().CacheTmxString(kEventMap, *text);
  Step(1.5f);
  enemiesPerRoom = 10;
  NoteRecorder waves({"BattleUI_level_wave_update"});
  ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Built(), std::string("1:") + kEventMap);
  EXPECT_EQ(Rooms()->GetCurrentRoomType(), RoomGenerateBase::RoomType::eEvent);
  EXPECT_FALSE(Builder()->waveroom_nodelist.empty()) << "the wave layers were read, not laid out";
  CrossTheMiddle();
  Step(25.0f);
  EXPECT_EQ(Enemies(), 0);
  EXPECT_TRUE(waves.notes().empty());
}

}  // namespace
