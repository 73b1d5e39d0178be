// The lobbed bomb: it lands at least 3 away, then blasts once: its two boxes grow into a cross of
// MaxColliderSize in BombTime seconds of battle time, and it ends.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet5060 : public BulletBase {
 public:
  static constexpr float BombTime = 0.3f;
  static constexpr float MaxColliderSize = 11.0f;
  float mBombTime = 0.0f;
  bool bColliderUpdate = false;

  void SetTarget(EntityBase* entity, int32_t size) override;
  void overDistance() override;

 protected:
  void AwakeInit() override;
  void UpdateProcess() override;
};
