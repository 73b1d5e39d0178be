// The reaction data of one hit: whether it lands, its damage and knock-back ratios and the bullet that
// hit (its yaw gives the knock-back heading). Made by the entity for every hit that may react.
#pragma once
#include <cstdint>

#include "src/battle/entity/HitStruct.h"

class BulletBase;

enum class EHittedType : int32_t { eInvincible = 0, eNormal = 1, eDefence = 2 };

struct HittedData {
  EHittedType type = EHittedType::eNormal;
  float hitratio = 1.0f;
  float backtatio = 1.0f;
  BulletBase* bullet = nullptr;
  HitType hittype = HitType::Normal;
  float bulletYaw = 0.0f;  // degrees, the bullet's Euler y; 0 without a bullet

  float angle() const { return bullet != nullptr ? bulletYaw : 0.0f; }
  void SetBullet(BulletBase* b, float yaw) {
    bullet = b;
    bulletYaw = yaw;
  }
  void AddBackRatio(float f) { backtatio *= f; }
  bool GetCanHitted() const { return type != EHittedType::eInvincible; }
  bool GetPlayHitted() const { return type != EHittedType::eDefence; }
};
