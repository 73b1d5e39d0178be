// A bullet that splits into a fan at its end: DivideCount bullets of DivideID spread evenly from
// angle_min to angle_max, the whole fan turned by one random offset within angle_random.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletDivideRangeBase_FIELDS(F)                                                                   \
  F(int32_t, DivideID, 0) F(int32_t, DivideCount, 0) F(int32_t, angle_min, 0) F(int32_t, angle_max, 0) \
  F(int32_t, angle_random, 0) F(bool, ClearAttribute, true)

class BulletDivideRangeBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletDivideRangeBase, BulletDivideRangeBase_FIELDS, BulletBase::ReadFields)

 protected:
  void OnOverDistance() override;
  void OnHitWall() override { OnOverDistance(); }
};
