// The monsters' scattered lob: it lands up to 5 short of or beyond its target.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet5005 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
};
