// A bullet meant to fly to a point along a curve. It reads the curve for its next point but does not
// move; it ends once it stands within 0.1 of its end point. No shipped template uses it.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletSlopeCurveBase_FIELDS(F) F(float, height, 2.0f)

class BulletSlopeCurveBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletSlopeCurveBase, BulletSlopeCurveBase_FIELDS, BulletBase::ReadFields)
  engine::Vector3 endpos, dir, temppos, curvepos, startpos;
  const engine::AnimationCurve* curve = nullptr;
  float percent = 0.0f;

  void SetEndPos(engine::Vector3 end);

 protected:
  void AwakeInit() override;
  void OnInit() override {}
  void OnUpdate() override;
};
