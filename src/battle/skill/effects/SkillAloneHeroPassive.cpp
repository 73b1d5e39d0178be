// The heroes' passive skills that need more than attribute strings: an on-hit boost (1001), overheal
// turned into a shield (1002), an empowered attack after a count (1006) or after moving (1008), and
// homing soul bullets that grow with kills (1011). Levels 2 to 5 are the level 1 class under their own
// names, each reading its own row.
#include <string>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/SkillModels.h"

namespace {

constexpr const char* kBonusOn = "AttackModify% + {0}";
constexpr const char* kBonusOff = "AttackModify% - {0}";

void Apply(EntityBase* e, const std::string& text) {
  if (e != nullptr && e->m_EntityData != nullptr) e->m_EntityData->ExcuteAttributes(text);
}

}  // namespace

// Hits landed raise attack and move speed stacks (the hero's on-hit boost).
class SkillAlone9010011 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader args = ArgsE();
    maxStack = args.Int(0);
    attackSpeed = args.Long(1);
    moveSpeed = args.Long(2);
    if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_Hit2Boost(maxStack, attackSpeed, moveSpeed);
  }
  void OnUninstall() override {
    if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_Hit2Boost(0, 0, 0);
  }

  int32_t maxStack = 0;
  int64_t attackSpeed = 0;
  int64_t moveSpeed = 0;
};

// The part of a heal that the maximum cuts off fills the "Rodozo" HP shield, up to a share of base attack.
class SkillAlone9010021 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader args = ArgsE();
    convertPercent = args.Int(0);
    maxPercent = args.Int(1);
    Owned().Subscribe(m_Entity->OnChangeHPAction,
                      [this](int64_t, int64_t, float, int64_t, int64_t over) { OnChangeHP(over); });
  }

 private:
  void OnChangeHP(int64_t over) {
    EntityData* data = m_Entity->m_EntityData.get();
    if (over <= 0 || data == nullptr) return;
    maxShieldValue = data->GetAttackBase() * maxPercent / 100;
    const int64_t value = data->GetHpShieldValue(kShield) + over * convertPercent / 100;
    data->SetHpShieldValue(value < maxShieldValue ? value : maxShieldValue, kShield);
  }

  static constexpr const char* kShield = "Rodozo";
  int32_t convertPercent = 0;
  int32_t maxPercent = 0;
  int64_t maxShieldValue = 0;
};

// Every maxStack attacks the next one is empowered, with an effect in the right hand.
class SkillAlone9010061 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader args = ArgsE();
    maxStack = args.Int(0);
    damageBonus = args.Int(1);
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] { OnAttack(); });
  }
  // A bonus on at the uninstall goes with it, hand effect included.
  void OnUninstall() override {
    if (triggerPassive) PowerOff();
  }

 private:
  void OnAttack() {
    if (triggerPassive) {
      PowerOff();
      return;
    }
    if (++attackCount != maxStack) return;
    attackCount = 0;
    triggerPassive = true;
    rightHandEffectObj = hero_skill::EffectOn(effectPath, hero_skill::RightWeapon(m_Entity));
    Apply(m_Entity, hero_skill::Text(kBonusOn, damageBonus));
  }
  void PowerOff() {
    triggerPassive = false;
    hero_skill::EffectBack(rightHandEffectObj.get());
    rightHandEffectObj = nullptr;
    Apply(m_Entity, hero_skill::Text(kBonusOff, damageBonus));
  }

  int32_t maxStack = 0;
  int32_t damageBonus = 0;
  int32_t attackCount = 0;
  bool triggerPassive = false;
  std::string effectPath = "Effect/Attributes/ZedorPassive";
  engine::Ref<engine::GameObject> rightHandEffectObj;
};

// Moving charges the next attack: each timeStack seconds of counted movement add pointPerStack points;
// at pointTrigger the bonus and both hand effects come on until the next attack.
class SkillAlone9010081 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader args = ArgsE();
    timeStack = args.Float(0);
    pointPerStack = args.Float(1);
    pointTrigger = args.Float(2);
    damageBonus = args.Long(3);
    minStepSqr = hero_skill::Float("chargeMinStepSqr");
    Owned().Subscribe(m_Entity->Event_PositionBy, [this](engine::Vector3) { OnMove(); });
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] { OnAttack(); });
  }
  void OnUninstall() override {
    if (Charged()) PowerOff();
  }

 private:
  bool Charged() const { return pointCount >= pointTrigger; }
  void OnMove() {
    const engine::Vector3 at = m_Entity->position();
    if ((at - currentPos).sqrMagnitude() < minStepSqr) return;
    currentPos = at;
    if (Charged()) {
      timeCount = 0.0f;
      return;
    }
    timeCount += engine::Time::deltaTime();
    if (timeCount < timeStack) return;
    timeCount -= timeStack;
    pointCount += pointPerStack;
    if (!Charged()) return;
    leftHandEffectObj = hero_skill::EffectOn(effectPath, hero_skill::LeftWeapon(m_Entity));
    rightHandEffectObj = hero_skill::EffectOn(effectPath, hero_skill::RightWeapon(m_Entity));
    Apply(m_Entity, hero_skill::Text(kBonusOn, static_cast<double>(damageBonus)));
  }
  void OnAttack() {
    if (Charged()) PowerOff();
  }
  void PowerOff() {
    pointCount = 0.0f;
    Apply(m_Entity, hero_skill::Text(kBonusOff, static_cast<double>(damageBonus)));
    hero_skill::EffectBack(leftHandEffectObj.get());
    hero_skill::EffectBack(rightHandEffectObj.get());
    leftHandEffectObj = nullptr;
    rightHandEffectObj = nullptr;
  }

  float timeStack = 0.0f;
  float pointPerStack = 0.0f;
  float pointTrigger = 0.0f;
  int64_t damageBonus = 0;
  float timeCount = 0.0f;
  float pointCount = 0.0f;
  engine::Vector3 currentPos;
  float minStepSqr = 0.0f;
  std::string effectPath = "Effect/Attributes/RidedPassive";
  engine::Ref<engine::GameObject> leftHandEffectObj, rightHandEffectObj;
};

// A chance per attack of a homing soul bullet; kills may add souls, each making the bullet stronger.
class SkillAlone9010111 : public SkillAloneBase {
 public:
  int32_t SoulCount() const { return soulCount; }

 protected:
  void OnInstall() override {
    SkillArgReader args = ArgsS();
    summonRatio = args.Float(0);
    soulDrainRatio = args.Float(1);
    baseHitRatio = args.Float(2);
    soulAddRatio = args.Float(3);
    soulCount = 0;
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] { OnAttack(); });
    Owned().Subscribe(m_Entity->OnKillAction, [this](EntityBase*, engine::Vector3) { OnKillAction(); });
  }

 private:
  void OnAttack() {
    if (GameLogic::Random(0.0f, 1.0f) >= summonRatio) return;
    BulletBase* bullet = hero_skill::Fire(m_Entity, hero_skill::Int("soulBullet"), hero_skill::BodyCenterPosition(m_Entity),
                                          0.0f, false, true, false, true);
    if (bullet == nullptr) return;
    if (BulletTransmit* transmit = bullet->Transmit()) {
      transmit->AddAttackRatio(baseHitRatio + soulAddRatio * static_cast<float>(soulCount));
    }
    bullet->SetTarget(m_Entity->m_HatredTarget(), 1);
  }
  void OnKillAction() {
    if (GameLogic::Random(0.0f, 1.0f) < soulDrainRatio) ++soulCount;
  }

  float summonRatio = 0.0f;
  float soulDrainRatio = 0.0f;
  float baseHitRatio = 0.0f;
  float soulAddRatio = 0.0f;
  int32_t soulCount = 0;
};

void RegisterSkillAloneHeroPassive(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone9010011>("SkillAlone9010011");
  r.Register<SkillAlone9010011>("SkillAlone9010012");
  r.Register<SkillAlone9010011>("SkillAlone9010013");
  r.Register<SkillAlone9010011>("SkillAlone9010014");
  r.Register<SkillAlone9010011>("SkillAlone9010015");
  r.Register<SkillAlone9010021>("SkillAlone9010021");
  r.Register<SkillAlone9010021>("SkillAlone9010022");
  r.Register<SkillAlone9010021>("SkillAlone9010023");
  r.Register<SkillAlone9010021>("SkillAlone9010024");
  r.Register<SkillAlone9010021>("SkillAlone9010025");
  r.Register<SkillAlone9010061>("SkillAlone9010061");
  r.Register<SkillAlone9010061>("SkillAlone9010062");
  r.Register<SkillAlone9010061>("SkillAlone9010063");
  r.Register<SkillAlone9010061>("SkillAlone9010064");
  r.Register<SkillAlone9010061>("SkillAlone9010065");
  r.Register<SkillAlone9010081>("SkillAlone9010081");
  r.Register<SkillAlone9010081>("SkillAlone9010082");
  r.Register<SkillAlone9010081>("SkillAlone9010083");
  r.Register<SkillAlone9010081>("SkillAlone9010084");
  r.Register<SkillAlone9010081>("SkillAlone9010085");
  r.Register<SkillAlone9010111>("SkillAlone9010111");
}
