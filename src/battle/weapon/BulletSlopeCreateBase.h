// A falling shot: it flies to its end point with its shadow growing from 30 % at its start height to full
// size on the ground, and there fires a ring of DivideID, ForwardLength out from the landing point at
// height Height.
#pragma once
#include "src/battle/weapon/BulletSlopeBase.h"

#define BulletSlopeCreateBase_FIELDS(F)                                                                     \
  F(int32_t, DivideID, 0) F(int32_t, DivideCount, 0) F(int32_t, AngelOffset, 0) F(float, Height, 0.3f) \
  F(float, ForwardLength, 0.0f)

class BulletSlopeCreateBase : public BulletSlopeBase {
 public:
  PREFAB_FIELDS(BulletSlopeCreateBase, BulletSlopeCreateBase_FIELDS, BulletBase::ReadFields)
  engine::Vector3 shadowScaleInit{-1.0f, -1.0f, -1.0f};  // x below 0: not recorded yet
  float height = 0.0f;

 protected:
  void OnInit() override;
  void OnOverDistance() override;
  void OnUpdate() override;
};
