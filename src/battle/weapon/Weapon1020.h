// The returning blade: one blade through enemies at full strength; the attack counts as finished only
// once the follow-through is over and the blade is back in its pool. A stun does not uninstall it.
#pragma once
#include <memory>

#include "src/battle/weapon/WeaponBase.h"

class Weapon1020 : public WeaponBase {
 public:
  ~Weapon1020() override;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<float>& args) override;
  // One blade at the heading offset (through enemies at full strength when through), its return
  // reported to this weapon once.
  BulletBase* CreateBlade(float angle, bool through = true);

 private:
  void OnBladeBack();
  void HideHand();
  void ShowHand();
  // Read by the blades' return callbacks: a weapon dropped while its blade flies hears nothing.
  std::shared_ptr<int> mLife = std::make_shared<int>(0);
  // Set while this weapon keeps the hand hidden: whatever ends the weapon shows it again.
  bool mHandHidden = false;
};
