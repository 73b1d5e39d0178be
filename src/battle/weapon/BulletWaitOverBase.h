// A bullet that hits only from 0.3 s to 0.33 s after it is fired and ends after waitTime.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletWaitOverBase_FIELDS(F) F(float, waitTime, 0.5f)

class BulletWaitOverBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletWaitOverBase, BulletWaitOverBase_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void UpdateProcess() override { BulletBase::UpdateProcess(); }
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
};
