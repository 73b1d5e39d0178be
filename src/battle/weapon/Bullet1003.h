// The spinning lob: it cannot hit while it flies, peaks at 4, lands at least 3 away, spins its mesh
// 20 degrees a frame and gains 0.1 of speed at every step.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet1003 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  bool bFlyCantHit() const override { return true; }
  void AwakeInit() override;
  void UpdateProcess() override;
  void OnUpdate() override;
};
