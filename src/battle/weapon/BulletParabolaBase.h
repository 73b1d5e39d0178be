// An aimed lob that lands a random PosOffsetMin to PosOffsetMax units beyond its chosen point (short of
// it for negative values).
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletParabolaBase_FIELDS(F) F(float, PosOffsetMin, 0.0f) F(float, PosOffsetMax, 0.0f)

class BulletParabolaBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletParabolaBase, BulletParabolaBase_FIELDS, BulletBase::ReadFields)
  void SetTarget(EntityBase* entity, int32_t size) override;
};
