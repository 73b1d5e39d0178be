// A summoning throw: it arcs (peak height) to its end point and there has its monster owner's behaviour
// call one unit of its summon id, with the summon effect when bShowCallEffect. Fired by WeaponCallBase.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletCallBase_FIELDS(F) F(float, height, 2.0f) F(bool, bShowCallEffect, true)

class BulletCallBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletCallBase, BulletCallBase_FIELDS, BulletBase::ReadFields)
  engine::Vector3 endpos, temppos, curvepos, startpos, straightpos;
  const engine::AnimationCurve* curve = nullptr;
  float percent = 0.0f;

  void SetEndPos(engine::Vector3 end);

 protected:
  void AwakeInit() override;
  void OnOverDistance() override;
  void OnUpdate() override;
};
