// A bullet that splits into a ring of DivideCount bullets of DivideID at its end (range, landing, or
// where it stops at a wall): world yaws 360 / DivideCount x i + AngelOffset, whatever its own heading.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletDivideBase_FIELDS(F) \
  F(int32_t, DivideID, 0) F(int32_t, DivideCount, 0) F(int32_t, AngelOffset, 0) F(bool, ClearAttribute, true)

class BulletDivideBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletDivideBase, BulletDivideBase_FIELDS, BulletBase::ReadFields)

 protected:
  void OnOverDistance() override;
  void OnHitWall() override { OnOverDistance(); }
};
