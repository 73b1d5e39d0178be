// A bullet that waits waitTime seconds where it was fired, neither moving nor hit-testing, and then flies
// as a plain bullet. The wait runs on the flight's own sequences: a bullet returned before its start
// never starts.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletWaitBase_FIELDS(F) F(float, waitTime, 0.5f)

class BulletWaitBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletWaitBase, BulletWaitBase_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void UpdateProcess() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
};
