// One move or attack command, from the player's on-screen sticks or from a monster's move actions:
// which stick, the ground direction (the move stick stretches depth by the room's cell ratio 1.23),
// the heading in degrees (0 along +z, growing toward +x) and the knob deflection. A value record,
// copied wherever it is passed.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

struct JoyData {
  std::string name;                 // "MoveJoy" or "AttackJoy"
  engine::Vector3 direction;        // ground direction of the command
  engine::Vector3 _moveDirection;   // optional explicit move direction; zero means not set
  float angle = 0.0f;               // degrees
  float length = 0.0f;              // knob deflection in joystick units, at most the radius
  int32_t type = 0;
  std::string action;               // the animation event of a move start ("Run")

  engine::Vector3 MoveDirection() const {
    return _moveDirection.sqrMagnitude() < 1e-10f ? direction : _moveDirection;
  }
  void UpdateDirectionByAngle(float a) {
    angle = a;
    const float rad = a * 0.017453292f;
    direction.x = std::sin(rad);
    direction.z = std::cos(rad);
  }
  // The opposite command: heading turned by half a turn (the remainder keeps the dividend's sign).
  void Revert() {
    direction = engine::Vector3(-direction.x, -direction.y, -direction.z);
    angle = std::fmod(angle + 180.0f, 360.0f);
  }
};
