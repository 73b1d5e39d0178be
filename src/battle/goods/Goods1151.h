// The teleport door and the battle's door registry: entering one door moves the hero to the first other
// door registered, which then ignores the hero's arrival until the hero steps off it.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/goods/GoodsBase.h"

class Goods1151 : public GoodsBase {
 public:
  enum class DoorState { eNormal = 0, eThrough = 1 };

  // The doors of the room, in registration order. Made on first use; cleared on every next room
  // (OnGotoNextRoom, which the mode driver's next-room event calls) and dropped at battle release.
  class Door1151 {
   public:
    void AddDoor(Goods1151* door);
    void GotoDoor(Goods1151* door);
    Goods1151* GetOtherDoor(Goods1151* door);
    void Clear() { Doors.clear(); }
    void DeInit() { Clear(); }
    std::vector<engine::Ref<Goods1151>> Doors;
  };
  static Door1151& DoorData();
  // The mode driver's next-room event: the doors of the last room are forgotten.
  static void OnGotoNextRoom();
  // Battle release: DeInit, then the registry is dropped.
  static void ReleaseDoors();

  Goods1151() : GoodsBase("Goods1151") {}
  void SetState(DoorState s) { state = s; }
  DoorState state = DoorState::eNormal;

  void ChildTriggerEnter(engine::GameObject* other) override;
  void ChildTriggetExit(engine::GameObject* other) override;

 protected:
  void StartInit() override { DoorData().AddDoor(this); }

 private:
  static std::unique_ptr<Door1151>& Registry();
};
