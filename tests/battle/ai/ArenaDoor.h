// The arena's room as the battle's room generator holds it, with a door a test shuts and opens: the
// first room's map with its room control, built once, its door shut until the test opens it.
#pragma once
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"

namespace ai_test {

class ArenaDoor {
 public:
  void Install(ReleaseManager* release) {
    rooms_.Build();
    release->Mode()->RoomGenerate = &rooms_;
  }
  void Remove(ReleaseManager* release) { release->Mode()->RoomGenerate = nullptr; }
  void Open(bool open) {
    if (open)
      rooms_.OpenDoorNow();
    else
      rooms_.CloseDoor();
  }
  bool IsOpen() const { return rooms_.IsDoorOpen(); }

 private:
  class Rooms : public RoomGenerateBase {
   public:
    void Build() {
      maxRoomID = 1;
      GotoNextDoor();
    }

   protected:
    bool gotonextdoor_canopen() override { return false; }
  };
  Rooms rooms_;
};

}  // namespace ai_test
