// The room-run tests' fixture: a battle started in a mode, walked through its doors, its rooms cleared.
#pragma once
#include <algorithm>
#include <cstdint>

#include "src/battle/run/RoomControlBase.h"
#include "tests/battle/run/RunTestSupport.h"

class RoomRunTest : public RunTest {
 protected:
  void StartBattle(GameMode mode, int32_t daily = 0) {
    Data().dailyID = daily;
    Data().SetMode(mode, BattleSource::eWorld);
    HookBuilder();  // the builder is new for each battle
    Mode()->Init();
  }
  // The hero touches the open door: the loading step runs the trip.
  bool WalkThroughDoor() {
    if (!Rooms()->IsBattleLoad()) return false;
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    GameLogic::Release()->Game()->SetRunning();
    return true;
  }
  // Clears the current room: every enemy dies, each death asking for the door.
  void KillAll() {
    while (KillOne()) Rooms()->CheckOpenDoor();
  }
  int32_t SoundsOf(int32_t id) const { return static_cast<int32_t>(std::count(sound.mPlayed.begin(), sound.mPlayed.end(), id)); }
  RoomControl* Ctrl() { return dynamic_cast<RoomControl*>(Rooms()->RoomCtrl()); }
};
