// Hero and common-monster weapon classes that hook the attack animation.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"

namespace {

// The bow: the hand model's part "child/gong" bends with the wind-up, lets go with the follow-through and
// springs back when the attack is cut short. The attack is the default volley.
class Weapon1001 : public WeaponBase {
 public:
  engine::Ref<engine::Animation> weaponAni;

 protected:
  void OnInstall() override {
    engine::GameObject* hand = Entity() != nullptr ? Entity()->GetWeaponHand() : nullptr;
    engine::Transform* gong = hand != nullptr ? hand->transform()->Find("child/gong") : nullptr;
    weaponAni = gong != nullptr ? gong->gameObject()->GetComponent<engine::Animation>() : nullptr;
    if (weaponAni) weaponAni->SetEnabled(true);
    OnAttackStartStartAction.Set([this] { Play("weapon1001_prev"); });
    OnAttackEndStartAction.Set([this] { Play("weapon1001_end"); });
    OnAttackInterruptAction.Set([this] { Play("weapon1001_reset"); });
  }
  void OnUnInstall() override {
    if (weaponAni) weaponAni->SetEnabled(false);
    OnAttackStartStartAction.Clear();
    OnAttackEndStartAction.Clear();
    OnAttackInterruptAction.Clear();
  }

 private:
  void Play(const char* clip) {
    if (weaponAni) weaponAni->Play(clip);
  }
};

}  // namespace

void RegisterWeapon1001_1120(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1001");
  RegisterWeaponClass<WeaponCallBase>(registry, "Weapon1081");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010101");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010102");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010103");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010104");
  // The bows the weapon-change skills hand their owner
  for (const char* name : {"Weapon8001", "Weapon8002", "Weapon8003", "Weapon8004"}) RegisterWeaponClass<Weapon1001>(registry, name);
}
