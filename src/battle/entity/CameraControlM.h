// The battle camera, in the thin form the app core needs until the battle presentation is built.
#pragma once

class CameraControlM {
 public:
  static CameraControlM& Instance() {
    static CameraControlM instance;
    return instance;
  }
  void CameraPositionZero() { ++zeroCount; }
  int zeroCount = 0;
};
