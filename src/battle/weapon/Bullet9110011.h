// The cone strike of the hero's active skill: it hits only what lies within angle degrees of the hero's
// facing, measured from where the hero stood when the strike began, and goes back to the general pool
// under its own id whoever owns it. Bullet9110012 to 9110014 are the same under their ids.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet9110011 : public BulletBase {
 public:
  explicit Bullet9110011(int32_t ownId = 9110011) : mOwnID(ownId) {}
  float angle = 0.0f;
  engine::Vector3 origin;
  engine::Vector3 direction;
  void Cache() override;

 protected:
  void OnInit() override;
  void TriggerExtra(engine::Collider* c) override;

 private:
  int32_t mOwnID;
};
