// Hero and common-monster weapon classes that hook the attack animation, hide the hand while a shot is
// away, install a skill or an attribute change while installed, or throw blades that come back.
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/Weapon1001.h"
#include "src/battle/weapon/Weapon1003.h"
#include "src/battle/weapon/Weapon1013.h"
#include "src/battle/weapon/Weapon1020.h"
#include "src/battle/weapon/Weapon8001.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"

#include "engine/culture/Culture.h"

namespace {

// Defines weapons that work through hooks: OnInstall fills the attack-phase callbacks or changes
// the owner, OnAttack, where overridden, creates bullets, and OnUnInstall clears the callbacks and
// takes back skills or attributes. The owner's hand is state outside the weapon, so the classes
// that hide it also arrange for its return. Returning blades report through a callback stored on
// the bullet, with checks for a reused bullet or a weapon that is gone. The registration at the
// end makes the classes reachable by name. HandShow carries the hand changes to the owner and does
// nothing when m_Entity is empty.
void HandShow(WeaponBase& weapon, bool show) {
  if (EntityBase* e = weapon.m_Entity.get()) e->WeaponHandShow(show);
}

// --- The thrown weapons ---

class Weapon1009 : public Weapon1003 {
 protected:
  // Read in the callback of Weapon1003::OnInstall at each throw: the queued step shows the hand
  // after a 0.5 s wait, unless uninstalling shows it earlier.
  float HiddenTime() const override { return 0.5f; }
  int32_t ThrowSpread() const override { return 1; }
};

// --- The returning weapon of the hero's passive ---

class Weapon10041 : public WeaponBase {
 public:
  int32_t throughID = 1200001;
  float awayAttack = 0.0f;

 protected:
  void OnInstall() override {
    EntityBase* entity = Entity();
    // Cleared before the early returns, so an install that gives up leaves OnUnInstall nothing to
    // take back.
    mApplied = false;
    if (entity == nullptr || entity->m_EntityData == nullptr) return;
    const int32_t skill = SkillID();
    const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skill);
    std::optional<float> away, through;
    // The size check covers the reads of index 0 and index 2. A missing or short row leaves both
    // values empty and ends in the report below.
    if (row != nullptr && row->Args.size() >= kArgs) {
      away = engine::Culture::ParseFloat(row->Args[0]);
      through = engine::Culture::ParseFloat(row->Args[2]);
    }
    // A row that cannot say how much the weapon takes and gives changes nothing.
    if (!away || !through) {
      // Monsters fire this weapon too, a fresh one each attack: one report per row is enough.
      static std::set<int32_t> reported;
      // The set is static, so it is shared by all instances, and insert reports true just the
      // first time a skill id turns up.
      if (reported.insert(skill).second)
        SdkManager::Bugly_Report("Weapon10041", Utils::FormatString("SkillBattle {0} has no row with {1} readable Args: the weapon installs nothing.", skill, kArgs));
      return;
    }
    // With Args[0] at 0.75 this gives 25, and Apply receives -25. At 1 the result is 0 and the
    // attack stays as it was.
    awayAttack = (1.0f - *away) * 100.0f;
    mModify.Apply(entity, -awayAttack);
    entity->AddSkillInternal(throughID, SkillArgs{1.0f - *through});
    OnAttackEndStartAction.Set([this] { HandShow(*this, false); });
    OnAttackEndEndAction.Set([this] { HandShow(*this, true); });
    OnAttackInterruptAction.Set([this] { HandShow(*this, true); });
    // Set last, after the changes are in place, because OnUnInstall takes nothing back without it.
    mApplied = true;
  }
  void OnUnInstall() override {
    if (!mApplied) return;
    mApplied = false;
    OnAttackEndStartAction.Clear();
    OnAttackEndEndAction.Clear();
    OnAttackInterruptAction.Clear();
    EntityBase* entity = Entity();
    mModify.TakeBack(entity);
    if (entity != nullptr) entity->RemoveSkill(throughID);
  }

 private:
  static constexpr size_t kArgs = 3;
  static constexpr int32_t kTrialSkill = 9010044;
  static int32_t SkillID() {
    BattleModuleData* run = BattleLogic::RunData();
    // The trial mode uses a fixed skill and does not look at the save. Otherwise the id comes from
    // the saved hero, or is 0 when there is no save or no hero.
    if (run != nullptr && run->GetMode() == GameMode::eTestHero) return kTrialSkill;
    LocalSave* save = LocalSave::InstanceIfExists();
    const LocalSave::HeroOne* hero = save != nullptr ? save->GetHero() : nullptr;
    return hero != nullptr ? hero->PassiveSkillID() : 0;
  }
  bool mApplied = false;
  AttackModifyChange mModify;
};

// --- Alternating hands ---

class Weapon10101 : public WeaponBase {
 public:
  int32_t count = 0;

 protected:
  void OnInstall() override {
    OnAttackStartStartAction.Set([this] {
      ++count;
      AnimationCtrlBase* animator = Entity() != nullptr ? Entity()->mAniCtrlBase.get() : nullptr;
      if (animator == nullptr) return;
      // The counter has already gone up, so attack 1 uses the right-hand clips, attack 2 the
      // default ones, attack 3 the right again. Installing again does not reset it.
      const bool right = count % 2 == 1;
      animator->SetAnimationValue(kAttackPrev, right ? "AttackRightPrev" : kAttackPrev);
      animator->SetAnimationValue(kAttackEnd, right ? "AttackRightEnd" : kAttackEnd);
    });
  }
  void OnUnInstall() override { OnAttackStartStartAction.Clear(); }
};

// --- Extra diagonal pairs ---

class Weapon1113 : public WeaponBase {
 protected:
  // Must mirror the string in OnUnInstall: the same attribute and amount with the opposite sign,
  // or a bonus would stay behind after the weapon is removed.
  void OnInstall() override { Excute("BulletForSide + 2"); }
  void OnUnInstall() override { Excute("BulletForSide - 2"); }

 private:
  void Excute(const char* text) {
    if (Entity() != nullptr && Entity()->m_EntityData != nullptr) Entity()->m_EntityData->ExcuteAttributes(text);
  }
};

// --- Blades ---

class Weapon1096 : public Weapon1020 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    // One roll picks the pattern: three blades at once over a 90 degree fan, or three straight
    // ones queued 0.15 s apart, at 0, 0.15 and 0.3 s. Only the queued pattern needs an action.
    if (MathQor::RandomBool()) {
      for (int32_t i = 0; i < kBlades; ++i) CreateBlade(Utils::GetBulletAngle(i, kBlades, kFan));
      return;
    }
    if (!action) return;
    for (int32_t i = 0; i < kBlades; ++i) {
      action->AddActionDelegate([this] { CreateBlade(0.0f); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kBlades = 3;
  static constexpr float kFan = 90.0f;
  static constexpr float kWait = 0.15f;
};

}  // namespace

// --- The classes other families derive from ---

void Weapon1001::OnInstall() {
  // Each step down to the animation may come up empty. The callbacks are set regardless, since
  // Play does nothing without weaponAni.
  engine::GameObject* hand = Entity() != nullptr ? Entity()->GetWeaponHand() : nullptr;
  engine::Transform* gong = hand != nullptr ? hand->transform()->Find("child/gong") : nullptr;
  weaponAni = gong != nullptr ? gong->gameObject()->GetComponent<engine::Animation>() : nullptr;
  if (weaponAni) weaponAni->SetEnabled(true);
  OnAttackStartStartAction.Set([this] { Play("weapon1001_prev"); });
  OnAttackEndStartAction.Set([this] { Play("weapon1001_end"); });
  OnAttackInterruptAction.Set([this] { Play("weapon1001_reset"); });
}

void Weapon1001::OnUnInstall() {
  if (weaponAni) weaponAni->SetEnabled(false);
  OnAttackStartStartAction.Clear();
  OnAttackEndStartAction.Clear();
  OnAttackInterruptAction.Clear();
}

void Weapon1001::Play(const char* clip) {
  if (weaponAni) weaponAni->Play(clip);
}

Weapon1003::~Weapon1003() { ShowHand(); }

void Weapon1003::OnInstall() {
  ParabolaSize = ThrowSpread();
  OnAttackStartEndAction.Set([this] {
    if (Entity() == nullptr) return;
    HandShow(*this, false);
    mHandHidden = true;
    if (action) action->AddActionWaitDelegate(HiddenTime(), [this] { ShowHand(); });
  });
}

void Weapon1003::OnUnInstall() {
  OnAttackStartEndAction.Clear();
  ShowHand();
}

void Weapon1003::ShowHand() {
  // The timed step, OnUnInstall and the destructor all end here. The flag lets the first of them
  // show the hand and turns the later calls into no-ops.
  if (!mHandHidden) return;
  mHandHidden = false;
  HandShow(*this, true);
}

void HeldSkill::Hold(EntityBase* entity, int32_t skillid) {
  // Holds one skill at a time. A skill the entity already has is left alone and not recorded, so
  // Release cannot remove what came from elsewhere.
  if (entity == nullptr || mSkill != 0 || entity->skillsList.count(skillid) > 0) return;
  // Not a learned skill: the battle's resume record must not keep what only the weapon gives.
  entity->AddSkillInternal(skillid, {});
  // Adding may not have taken effect; recording the skill anyway would make Release remove
  // something that was never given.
  if (entity->skillsList.count(skillid) == 0) return;
  mEntity = entity;
  mSkill = skillid;
}

void HeldSkill::Release() {
  if (mSkill == 0) return;
  const int32_t id = mSkill;
  mSkill = 0;
  if (EntityBase* entity = mEntity.get()) entity->RemoveSkill(id);
  mEntity = nullptr;
}

void Weapon1013::OnInstall() { mSkill.Hold(Entity(), kSkill); }

void Weapon1013::OnUnInstall() { mSkill.Release(); }

Weapon1020::~Weapon1020() { ShowHand(); }

void Weapon1020::OnInstall() {
  bDizzyRemove = false;
  OnAttackStartEndAction.Set([this] { HideHand(); });
  std::weak_ptr<int> life = mLife;
  OnBulletCache = [this, life] {
    if (!life.expired()) OnBladeBack();
  };
  _attackend_actionend = false;
}

void Weapon1020::OnUnInstall() {
  // Blades still in flight keep their own callback and may still call OnBladeBack; ShowHand then
  // finds the flag cleared below and does nothing.
  OnBulletCache = nullptr;
  OnAttackStartEndAction.Clear();
  ShowHand();
}

void Weapon1020::OnAttack(const std::vector<float>&) { CreateBlade(0.0f); }

BulletBase* Weapon1020::CreateBlade(float angle, bool through) {
  BulletBase* blade = CreateBulletOverride(engine::Vector3(), angle);
  if (blade == nullptr) return nullptr;
  if (BulletTransmit* payload = blade->Transmit(); payload != nullptr && through) {
    payload->mThroughEnemy = 1;
    payload->mThroughRatio = 1.0f;
  }
  blade->SetTarget(Target, ParabolaSize);
  // The blade calls back once, for this flight only: a pooled object flies again for other shooters,
  // and outlives this weapon.
  std::weak_ptr<int> life = mLife;
  // Identifies this flight. If the object was fired as 7 and is later reused as 8, the callback
  // sees the difference and ignores the call.
  const int32_t flight = blade->bulletids;
  engine::Ref<PauseObject> self = blade;
  auto once = std::make_shared<bool>(false);
  blade->OnBulletCache = [this, life, flight, self, once] {
    auto* b = static_cast<BulletBase*>(self.get());
    if (*once || life.expired() || b == nullptr || b->bulletids != flight) return;
    *once = true;
    OnBladeBack();
  };
  return blade;
}

// The hand shows again when the blade is back.
void Weapon1020::OnBladeBack() {
  ShowHand();
  SetAttackEndActionEnd(true);
}

void Weapon1020::HideHand() {
  if (Entity() == nullptr) return;
  HandShow(*this, false);
  mHandHidden = true;
}

void Weapon1020::ShowHand() {
  if (!mHandHidden) return;
  mHandHidden = false;
  HandShow(*this, true);
}

// RegisterWeapon calls this with the weapon registry. Several names may share one class, such as
// Weapon1003, Weapon1057 and Weapon1064, so a change to that class reaches all of its names.
void RegisterWeapon1001_1113(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1001");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010101");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010102");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010103");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010104");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1003");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1057");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1064");
  RegisterWeaponClass<Weapon1009>(registry, "Weapon1009");
  RegisterWeaponClass<Weapon1009>(registry, "Weapon1072");
  RegisterWeaponClass<Weapon10041>(registry, "Weapon10041");
  RegisterWeaponClass<Weapon10101>(registry, "Weapon10101");
  RegisterWeaponClass<Weapon1013>(registry, "Weapon1013");
  RegisterWeaponClass<Weapon1113>(registry, "Weapon1113");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1020");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1043");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1104");
  RegisterWeaponClass<Weapon1096>(registry, "Weapon1096");
}
