// The weapons the weapon-change skills hand their owner, and whose variants the hero's equipment names:
// each changes the attack modifier while installed; 8001 and 8003 hide the hand model during the
// follow-through (their hooks replace the attack-end report), 8001 also adds an attribute skill.
#pragma once
#include <cstdint>
#include <string>

#include "src/battle/weapon/WeaponBase.h"

// One attack-modifier change a weapon holds while installed, taken back exactly: the modifier is a
// product kept in whole numbers, so dividing a change out again can miss by one. When nothing else
// changed the modifier meanwhile, the value from before the change comes back; otherwise the opposite
// change is applied.
class AttackModifyChange {
 public:
  // percent > 0 raises the modifier, < 0 lowers it ("AttackModify% + 25", "AttackModify% - 25").
  void Apply(EntityBase* entity, float percent);
  void TakeBack(EntityBase* entity);

 private:
  bool mApplied = false;
  float mPercent = 0.0f;
  int64_t mBefore = 0;
  int64_t mAfter = 0;
};

class Weapon8001 : public WeaponBase {
 public:
  int32_t throughID = 1200001;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  AttackModifyChange mModify;
};

class Weapon8002 : public WeaponBase {
 protected:
  void OnInit() override {}
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  AttackModifyChange mModify;
};

class Weapon8003 : public WeaponBase {
 protected:
  void OnInit() override {}
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  AttackModifyChange mModify;
};
