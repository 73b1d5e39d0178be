// The run's room and door events taken by an effect: the handler is added to the running battle's mode
// driver and taken off again at the effect's release while that battle still stands (an effect torn down
// after its battle finds nothing to take off).
#pragma once
#include <functional>

#include "src/battle/room/RoomGenerateBase.h"

class SkillOwned;

namespace skill_effects {

using RoomHandler = std::function<void(const RoomGenerateBase::Room&)>;

// The hero has been placed in the next room (second room on).
void OnEachRoom(SkillOwned& owned, RoomHandler handler);
// The current room's door opens.
void OnEachDoor(SkillOwned& owned, RoomHandler handler);

}  // namespace skill_effects
