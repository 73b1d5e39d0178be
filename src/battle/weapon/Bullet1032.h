// The delayed homing shot: straight for move1time, hovering until waittime, then turning toward its
// owner's target by perangle degrees a frame, maxangle in all. The hover counts no distance.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet1032 : public BulletBase {
 public:
  float perangle = 2.0f;
  float maxangle = 80.0f;
  float currentrotateangle = 0.0f;
  float move1time = 0.3f;
  float waittime = 1.3f;
  float currenttime = 0.0f;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
