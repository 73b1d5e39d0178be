// A bullet that waits, then flies back to its owner, turning onto it every frame; it ends within 0.5 of
// the owner, or at once when the owner is gone.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletWaitFly2Self_FIELDS(F) F(float, waitTime, 0.5f)

class BulletWaitFly2Self : public BulletBase {
 public:
  PREFAB_FIELDS(BulletWaitFly2Self, BulletWaitFly2Self_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void UpdateProcess() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
};
