// The small helpers the monster and boss weapon family files share.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "src/battle/weapon/WeaponMonsterBase.h"

class EntityBase;

namespace monster_shots {

inline constexpr int32_t kCry = WeaponMonsterBase::kSoundCry;
inline constexpr int32_t kBurst = WeaponMonsterBase::kSoundBurst;
// The skill the heavy shooters carry while their weapon is out.
inline constexpr int32_t kHeldSkill = 1100003;

// The yaw offset of shot i of count spread over allangle degrees.
float Fan(int32_t i, int32_t count, float allangle);
// A random empty cell of the running room; the entity's own spot without a room.
engine::Vector3 RandomCell(EntityBase* entity);

}  // namespace monster_shots
