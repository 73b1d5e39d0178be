// A flame that stands where it was fired: its first box reaches MaxLength forward, growing over maxtime,
// holding until endtime and then collapsing to nothing. Without a box it hits nothing.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletFireLineBase_FIELDS(F) F(float, maxtime, 0.3f) F(float, endtime, 0.8f) F(float, MaxLength, 7.0f)

class BulletFireLineBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletFireLineBase, BulletFireLineBase_FIELDS, BulletBase::ReadFields)
  engine::BoxCollider* mBoxCollider = nullptr;  // one of the object's own, gathered at its creation
  float time = 0.0f;
  float percent = 0.0f;

 protected:
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
  void OnUpdate() override;

 private:
  void SizeBox();
};
