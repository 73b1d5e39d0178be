// The weapons the weapon-change skills install (8001 to 8004): each attack is the default volley of the
// weapon's own bullet; the weapon changes the attack modifier for as long as it is installed.
#include <cmath>
#include <string>

#include "src/battle/weapon/Weapon1001.h"
#include "src/battle/weapon/Weapon8001.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/Utils.h"

namespace {

// Attack-modifier changes in percent, and the attribute skill's argument.
constexpr float kBladeModify = 25.0f;
constexpr float kBladeThrough = 0.55f;
constexpr float kRapidModify = 25.0f;
constexpr float kHeavyModify = 45.0f;
constexpr float kBowModify = 15.0f;

// The hand model hides while the follow-through plays and shows again at its end or when it is cut
// short. Assigned, not added: the weapon's own attack-end report gives way to them.
void HandHooks(WeaponBase& weapon, EntityBase* entity) {
  engine::Ref<EntityBase> owner = entity;
  auto show = [owner](bool value) {
    if (EntityBase* e = owner.get()) e->WeaponHandShow(value);
  };
  weapon.OnAttackEndStartAction.Set([show] { show(false); });
  weapon.OnAttackEndEndAction.Set([show] { show(true); });
  weapon.OnAttackInterruptAction.Set([show] { show(true); });
}

void ClearHandHooks(WeaponBase& weapon) {
  weapon.OnAttackEndStartAction.Clear();
  weapon.OnAttackEndEndAction.Clear();
  weapon.OnAttackInterruptAction.Clear();
}

// The weapon-change bow: the bow clips of Weapon1001, with a lower attack.
class Weapon8004 : public Weapon1001 {
 protected:
  void OnInstall() override {
    Weapon1001::OnInstall();
    mModify.Apply(Entity(), -kBowModify);
  }
  void OnUnInstall() override {
    Weapon1001::OnUnInstall();
    mModify.TakeBack(Entity());
  }

 private:
  AttackModifyChange mModify;
};

}  // namespace

void AttackModifyChange::Apply(EntityBase* entity, float percent) {
  if (mApplied || entity == nullptr || entity->m_EntityData == nullptr) return;
  EntityAttributeBase::ValueMult& modify = entity->m_EntityData->attribute.AttackModify;
  mBefore = modify.ValueLong();
  mPercent = percent;
  entity->m_EntityData->ExcuteAttributes(Utils::FormatString("AttackModify% {0} {1}", percent < 0 ? "-" : "+", std::fabs(percent)));
  mAfter = modify.ValueLong();
  mApplied = true;
}

void AttackModifyChange::TakeBack(EntityBase* entity) {
  if (!mApplied) return;
  mApplied = false;
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  EntityAttributeBase::ValueMult& modify = entity->m_EntityData->attribute.AttackModify;
  if (modify.ValueLong() == mAfter) {
    modify.InitValue(mBefore);
    return;
  }
  entity->m_EntityData->ExcuteAttributes(Utils::FormatString("AttackModify% {0} {1}", mPercent < 0 ? "+" : "-", std::fabs(mPercent)));
}

void Weapon8001::OnInstall() {
  EntityBase* entity = Entity();
  mModify.Apply(entity, -kBladeModify);
  // Held as a skill of its own id, so that the uninstall's RemoveSkill takes it back (an attribute skill
  // could not be removed, and every stun of the hero would add one more).
  if (entity != nullptr) entity->AddSkillInternal(throughID, SkillArgs{kBladeThrough});
  HandHooks(*this, entity);
}

void Weapon8001::OnUnInstall() {
  EntityBase* entity = Entity();
  mModify.TakeBack(entity);
  ClearHandHooks(*this);
  if (entity != nullptr) entity->RemoveSkill(throughID);
}

void Weapon8002::OnInstall() { mModify.Apply(Entity(), -kRapidModify); }
void Weapon8002::OnUnInstall() { mModify.TakeBack(Entity()); }

void Weapon8003::OnInstall() {
  mModify.Apply(Entity(), kHeavyModify);
  HandHooks(*this, Entity());
}

void Weapon8003::OnUnInstall() {
  mModify.TakeBack(Entity());
  ClearHandHooks(*this);
}

void RegisterWeapon8001_8004(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon8001>(registry, "Weapon8001");
  RegisterWeaponClass<Weapon8002>(registry, "Weapon8002");
  RegisterWeaponClass<Weapon8003>(registry, "Weapon8003");
  RegisterWeaponClass<Weapon8004>(registry, "Weapon8004");
}
