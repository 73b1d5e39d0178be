// Whether an entity is in its normal state or being knocked back by a hit; the movement controller
// reads it to choose between the walk and the knock-back slide.
#pragma once
#include <cstdint>

enum class EntityState : int32_t { Normal = 0, Hitted = 1, Dead = 2 };
