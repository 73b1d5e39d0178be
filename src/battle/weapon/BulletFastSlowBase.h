// A bullet that surges and slows: it flies at (1 + speedratio x c) times its speed, c following Curve
// row 100006 over alltime seconds.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletFastSlowBase_FIELDS(F) F(float, alltime, 0.7f) F(float, speedratio, 4.0f)

class BulletFastSlowBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletFastSlowBase, BulletFastSlowBase_FIELDS, BulletBase::ReadFields)
  const engine::AnimationCurve* curve = nullptr;  // the curve table's own row
  float time = 0.0f;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
