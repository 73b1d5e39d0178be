// The thrown weapon: the hand model hides when the shot leaves and shows again a moment later; its
// default volley lands on a wider spread.
#pragma once
#include "src/battle/weapon/WeaponBase.h"

class Weapon1003 : public WeaponBase {
 public:
  ~Weapon1003() override;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  // Seconds the hand stays hidden after the throw.
  virtual float HiddenTime() const { return 1.0f; }
  virtual int32_t ThrowSpread() const { return 2; }

 private:
  void ShowHand();
  // Set while this weapon keeps the hand hidden: whatever ends the weapon shows it again.
  bool mHandHidden = false;
};
