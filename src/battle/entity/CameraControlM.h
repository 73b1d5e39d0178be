// The battle camera, in the thin form the app core needs until the battle presentation is built.
#pragma once
#include "engine/math/Vector3.h"

class CameraControlM {
 public:
  static CameraControlM& Instance() {
    static CameraControlM instance;
    return instance;
  }
  // The camera back over the room's origin.
  void CameraPositionZero() { offset = engine::Vector3(); }
  // Where the camera stands from the room's origin.
  engine::Vector3 offset;
};
