// Spots spread over the room for warning markers and summons: a random cell of one room quarter kept
// away from the caster, and the marker's way back to the battle's effect pool.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace ai {

// A random cell of quarter `quarter` of the room (0 left-top, 1 right-top, 2 left-bottom, 3 right-bottom),
// drawn again in the same quarter up to `redraws` times while it lies nearer than `nearest` to `from` on
// the floor; `from` itself with no room.
engine::Vector3 SpotInQuarter(int32_t quarter, const engine::Vector3& from, float nearest, int32_t redraws);

// A marker's tweens stopped and the marker back in the battle's effect pool (destroyed with no battle).
void ReturnMarker(engine::GameObject* marker);

}  // namespace ai
