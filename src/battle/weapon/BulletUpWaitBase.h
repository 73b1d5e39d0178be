// A bullet that first rises to upHeight over upTime, waits waitTime and then flies; it neither moves by
// itself nor hit-tests before.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletUpWaitBase_FIELDS(F) F(float, upTime, 1.0f) F(float, upHeight, 1.0f) F(float, waitTime, 0.5f)

class BulletUpWaitBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletUpWaitBase, BulletUpWaitBase_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void UpdateProcess() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
};
