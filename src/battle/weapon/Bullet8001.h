// The returning blade: it flies out until its first wall, then turns back toward its shooter, may hit
// every enemy once more on the way back (harder by the shooter's WeaponRoundBackAttackPercent) and ends
// within 2 units of the shooter. It never ends by range.
#pragma once
#include <cstdint>

#include "src/battle/weapon/BulletBase.h"

class Bullet8001 : public BulletBase {
 public:
  int32_t state = 0;  // 0 flying out, 1 returning

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnOverDistance() override {}
  void OnThroughTrailShow(bool) override {}
  virtual void OnRotate();

 private:
  void OnThroughWalls(engine::Collider* collider);
};
