// The widening bar: it flies while its box, its line and its two end balls open from 0 to maxWidth in
// maxtime seconds.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet1076 : public BulletBase {
 public:
  engine::Ref<engine::Transform> line;
  engine::Ref<engine::Transform> ball_left;
  engine::Ref<engine::Transform> ball_right;
  float maxtime = 1.0f;
  float maxWidth = 2.0f;
  float currenttime = 0.0f;
  float boxx = 0.0f;

  void SetBoxX(float x);

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
