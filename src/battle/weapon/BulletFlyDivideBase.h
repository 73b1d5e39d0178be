// A bullet that fires a ring of DivideID every DivideTime seconds of battle time while it flies (the
// ring turns with its heading when DependBulletAngle); a paused battle pauses it.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletFlyDivideBase_FIELDS(F)                                                                   \
  F(int32_t, DivideID, 0) F(int32_t, DivideCount, 0) F(int32_t, AngelOffset, 0) F(bool, DependBulletAngle, \
                                                                                   false)                  \
  F(float, DivideTime, 0.0f) F(bool, ClearAttribute, true)

class BulletFlyDivideBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletFlyDivideBase, BulletFlyDivideBase_FIELDS, BulletBase::ReadFields)
  float updatetime = 0.0f;  // battle time of the last ring (or of the start)

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
