// The curving shot: its heading bends by RotateAngle degrees a frame (left for negative values), its z
// step stretched by the cell depth, its mesh tilted 55 degrees toward the camera.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet1006 : public BulletBase {
 public:
  virtual float RotateAngle() const { return -1.1f; }

 protected:
  void OnUpdate() override;
};
