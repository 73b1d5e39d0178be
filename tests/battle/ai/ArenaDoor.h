// The arena's room as the battle's room generator holds it, with a door a test shuts and opens: the
// first room's map with its room control, built once, its door shut until the test opens it.
#pragma once
#include <memory>
#include <string>

#include "src/battle/room/MapCreator.h"
#include "src/battle/run/RegisterRun.h"
#include "src/core/Registries.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"

namespace ai_test {

class ArenaDoor {
 public:
  // Made after the arena's content is set up (a generator reads the run's settings as it is made); the
  // arena's own room stays the current one.
  void Install(ReleaseManager* release, MapCreator* arena) {
    Registries::Game().Fill({RegisterRun});  // the map's room control and gate
    rooms_ = std::make_unique<Rooms>();
    rooms_->Build();
    MapCreator::SetCurrent(arena);
    release->Mode()->RoomGenerate = rooms_.get();
  }
  void Remove(ReleaseManager* release) {
    release->Mode()->RoomGenerate = nullptr;
    rooms_.reset();
  }
  void Open(bool open) {
    if (open)
      rooms_->OpenDoorNow();
    else
      rooms_->CloseDoor();
  }
  bool IsOpen() const { return rooms_->IsDoorOpen(); }

 private:
  class Rooms : public RoomGenerateBase {
   public:
    void Build() {
      maxRoomID = 1;
      GotoNextDoor();
    }

   protected:
    bool gotonextdoor_canopen() override { return false; }
    std::string OnGetTmxID(int32_t) override { return EmptyRoomTmx(); }
  };
  std::unique_ptr<Rooms> rooms_;
};

}  // namespace ai_test
