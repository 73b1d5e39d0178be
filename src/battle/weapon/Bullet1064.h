// The burning lob: it flies without hitting (peak 4, at least 3 away) and, where it lands, hides its
// mesh and burns: its fire child shows and its colliders hurt until 0.4 s before its alive time ends.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet1064 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
  engine::Ref<engine::GameObject> fire;

 protected:
  bool bFlyCantHit() const override { return true; }
  void AwakeInit() override;
  void OnInit() override;
  void UpdateProcess() override;
  void OnUpdate() override;
  void ParabolaOver() override;
  // The mesh's look in flight: a spin here.
  virtual void FlightLook();
};
