// The weaving bullet: it flies a straight line and swings to its side by movedis times a design curve
// over each period of onetime seconds.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet5046 : public BulletBase {
 public:
  float onetime = 1.0f;
  float movedis = 0.6f;
  int32_t curveId = 100011;
  const engine::AnimationCurve* curve = nullptr;  // the curve table's own row
  float starttime = 0.0f;
  engine::Vector3 straightpos;
  engine::Vector3 offset;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnSetArgs() override {}
  void OnUpdate() override;
};
