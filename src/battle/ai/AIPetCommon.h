// What the hero's pets and wisps share whatever their tree: a foot circle under the pet, no start delay,
// the pet's own weapon from its row, a room-change handler heard from the first build to the AI's end,
// the owner taken from the pet, the door test of the running room and the search for an opponent at any
// distance.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "src/battle/room/RoomGenerateBase.h"

class AIBase;
class EntityBase;

class AIPetCommon {
 public:
  // The one-time set-up of a pet's AI: the foot circle, no start delay, the row's weapon equipped, the
  // room-change handler subscribed once. Answers the weapon id (0 without a row).
  int32_t InitOnce(AIBase& ai, std::function<void(const RoomGenerateBase::Room&)> onRoom);
  // The pet's owner (its call entity's parent), kept as a handle that empties when the owner is gone.
  void TakeOwner(EntityBase* pet);
  EntityBase* Owner() const;
  // Unsubscribes the room-change handler.
  void DeInit();

  // Whether the running battle's room has its door open (false without a battle or a room).
  static bool DoorOpen();
  // The nearest living opponent of the pet at any distance becomes its hatred target (none found: the
  // old target stays); true when one was found.
  static bool FindTarget(EntityBase* pet);
  // Whether the running mode lets pets attack.
  static bool AttackAllowed();

 private:
  engine::Ref<engine::Object> owner_;  // an EntityBase
  uint64_t roomToken_ = 0;
};
