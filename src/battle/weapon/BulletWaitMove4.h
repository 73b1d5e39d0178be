// A bullet that stands with its colliders off for waitTime, then turns to one of the four headings 0, 90,
// 180 or 270 (each equally likely), switches its colliders on and flies.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletWaitMove4_FIELDS(F) F(float, waitTime, 0.5f)

class BulletWaitMove4 : public BulletBase {
 public:
  PREFAB_FIELDS(BulletWaitMove4, BulletWaitMove4_FIELDS, BulletBase::ReadFields)
  bool bStart = false;

 protected:
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
  void OnUpdate() override;
};
