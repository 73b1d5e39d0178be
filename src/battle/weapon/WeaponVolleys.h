// The volley shapes the weapon family files share. Angles are yaw offsets from the facing, positive to the
// right; each shot is a complete one (its own spread, the payload and the target).
#pragma once
#include <cstdint>
#include <initializer_list>

class BulletBase;
class WeaponBase;

namespace weapon_volleys {

inline constexpr float kFullTurn = 360.0f;

// One complete shot at the offset, spawned `out` units along its own heading.
BulletBase* ShotOut(WeaponBase& w, float angle, float out = 0.0f);
// count shots evenly round the full turn, the first at turn.
void Ring(WeaponBase& w, int32_t count, float turn = 0.0f);
// count shots spread over all degrees, centred on turn, each spawned out units along its heading.
void Fan(WeaponBase& w, int32_t count, float all, float turn = 0.0f, float out = 0.0f);
// One shot at each listed angle.
void Set(WeaponBase& w, std::initializer_list<float> angles);

}  // namespace weapon_volleys
