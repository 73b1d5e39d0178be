// A bomb: its fuse (DelayTime) runs from the first frame, also while it flies; then the Fx 1005015 blast
// plays, its colliders go on and, with two boxes, a cross grows to 11 units over BombTime, after which it
// ends. The fuse and blast state are reset only by SetTarget, so every flight is given a target.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletBombBase_FIELDS(F) F(float, DelayTime, 1.0f) F(float, BombTime, 0.5f) F(float, showCircleTime, 0.5f)

class BulletBombBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletBombBase, BulletBombBase_FIELDS, BulletBase::ReadFields)
  static constexpr float MaxColliderSize = 11.0f;
  float mDelaytime = 0.0f;
  float mBombTime = 0.0f;
  bool bColliderUpdate = false;  // the blast runs

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void UpdateProcess() override;
  void AwakeInit() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override {}
};
