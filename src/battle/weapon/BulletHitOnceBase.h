// A bullet that stands where it was fired and can hit only during the 100 ms that start DelayTimeEnable
// milliseconds after it is fired.
#pragma once
#include <optional>

#include "src/battle/weapon/BulletBase.h"
#include "src/core/ConditionBase.h"

#define BulletHitOnceBase_FIELDS(F) F(int32_t, DelayTimeEnable, 100)

class BulletHitOnceBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletHitOnceBase, BulletHitOnceBase_FIELDS, BulletBase::ReadFields)
  // The colliders go on when the first ends and off when the second does; each is dropped once used.
  std::optional<ConditionTime> mCondition1;
  std::optional<ConditionTime> mCondition2;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
