// A blade that grows from width 0 over scaleTime, waits waitTime, and only then shows its trail and flies.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletFlySwordBase_FIELDS(F) F(float, scaleTime, 0.5f) F(float, waitTime, 0.6f)

class BulletFlySwordBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletFlySwordBase, BulletFlySwordBase_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void UpdateProcess() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
  void OnSetBulletAttribute() override;
};
