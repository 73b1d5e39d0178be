// The healing strike: each time it stops on an entity its owner is healed by the row's Args[0] times
// the owner's attack. Bullet9110101 to 9110104 are the same.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet9110100 : public BulletBase {
 protected:
  void OnHitHero(EntityBase* entity) override;
};
