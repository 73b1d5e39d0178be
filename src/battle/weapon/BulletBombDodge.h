// The falling bomb of the dodge challenges: it falls to endpos ever faster (x1.05 a frame), its fuse
// runs once it has landed, and its blast fires four beams of bullet 3035 (0, 90, 180, 270) with its own
// attack and shows its "effect" child growing while it lingers.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletBombDodge_FIELDS(F) F(float, DelayTime, 1.0f) F(float, BombTime, 0.5f) F(float, showCircleTime, 0.5f)

class BulletBombDodge : public BulletBase {
 public:
  PREFAB_FIELDS(BulletBombDodge, BulletBombDodge_FIELDS, BulletBase::ReadFields)
  static constexpr float MaxColliderSize = 20.0f;
  engine::Ref<engine::GameObject> effect;
  engine::Vector3 shadowScaleInit{-1.0f, -1.0f, -1.0f};
  float height = 0.0f;
  engine::Vector3 endpos, dir;
  bool bStartBomb = false;  // landed
  float mDelaytime = 0.0f;
  float mBombTime = 0.0f;
  bool bColliderUpdate = false;  // the blast runs
  float addspeed = 1.0f;

 protected:
  void UpdateProcess() override;
  void AwakeInit() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnInit() override;
  void OnUpdate() override;

 private:
  void BlastStart();
};
