// The bow: the hand model's part "child/gong" bends with the wind-up, lets go with the follow-through and
// springs back when the attack is cut short. The attack is the default volley. Its variants and the
// weapon-change skill's bow derive from it.
#pragma once
#include "engine/anim/Animation.h"
#include "src/battle/weapon/WeaponBase.h"

class Weapon1001 : public WeaponBase {
 public:
  engine::Ref<engine::Animation> weaponAni;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  void Play(const char* clip);
};
