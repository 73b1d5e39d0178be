// The battle numbers' set-up, HP, revive, heals, attack numbers and counters. The damage intake is in
// EntityData_Hurt.cpp, attribute strings, experience and elements in EntityData_Attributes.cpp.
#include "engine/scene/GameObject.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/entity/EntityData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/CheatManager.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/ProgressAniManager.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// Rows the battle numbers play: the revive and heal effects (Fx), the hero's heal sound (Sound) and the
// time-scale curve after a revive (Curve).
constexpr int32_t kRebornFx = 3100012;
constexpr int32_t kHealFx = 3100010;
constexpr int32_t kHeroHealSound = 5000006;
constexpr int32_t kRebornCurve = 100018;

// Addition can only overflow when both numbers have the same sign, so the sign of b tells which
// limit to return. The maximum plus 1 stays the maximum instead of wrapping to a negative number.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return out;
}

}  // namespace

const std::vector<std::pair<EElementType, EntityData::ElementDataClass>>& EntityData::ElementData() {
  auto none = [](float r, float g, float b, float a) {
    ElementDataClass e;
    e.color = engine::Color(r, g, b, a);
    return e;
  };
  auto make = [](int32_t tp, const char* trail, int32_t hp, const char* head, engine::Color color) {
    ElementDataClass e;
    e.TrailPriority = tp;
    e.TrailPath = trail;
    e.HeadPriority = hp;
    e.HeadPath = head;
    e.color = color;
    return e;
  };
  // Built once, on the first call, and shared by every entity. The order of the rows is also the
  // order in which the constructor fills mBuffAttrList.
  static const std::vector<std::pair<EElementType, ElementDataClass>> table = {
      {EElementType::eNone, none(0, 0, 0, 0)},
      {EElementType::eThunder, make(0, "", 20, "Effect/Attributes/ThunderHead", engine::Color(1, 1, 49 / 255.0f, 1))},
      {EElementType::eFire, make(0, "", 10, "Effect/Attributes/FireHead", engine::Color(1, 90 / 255.0f, 0, 1))},
      {EElementType::eIce, make(10, "Effect/Attributes/IceTrail", 0, "", engine::Color(0, 244 / 255.0f, 1, 1))},
      {EElementType::ePoison,
       make(20, "Effect/Attributes/PoisonTrail", 0, "", engine::Color(165 / 255.0f, 0, 201 / 255.0f, 1))},
      {EElementType::eThunderFire,
       make(0, "", 20, "Effect/Attributes/ThunderFireHead", engine::Color(1, 1, 49 / 255.0f, 1))},
      {EElementType::eMedusa, make(0, "", 0, "", engine::Color(75 / 255.0f, 1, 28 / 255.0f, 1))},
      {EElementType::eSoulBlade, none(0, 0, 0, 0)},
  };
  return table;
}

EntityData::EntityData() {
  // The combined thunder and fire element gets no entry of its own, so eight rows give seven
  // entries.
  for (const auto& [element, data] : ElementData())
    if (element != EElementType::eThunderFire) mBuffAttrList.push_back({element, BuffAttrData{}});
}

// The event handlers and the frame callback hold a pointer to this object, so they must be gone
// before it is. The entity must still be alive here, because its events are reached through
// m_Entity.
EntityData::~EntityData() { DeInit(); }

// The attributes come from one of two sources. Given hero attributes, or the run's own for the
// hero, are copied in; otherwise they are built from charID, and only those take the daily
// mission's ratios. HP, level cap and event subscriptions then follow from the result.
void EntityData::Init(EntityBase* entity, int32_t charID, const EntityAttributeBase* heroAttributes) {
  m_Entity = entity;
  CharID = charID;
  // One near-death rescue in ChangeHP for each set-up.
  mDeadRecover = 1;
  const BattleModuleData& run = *BattleLogic::RunData();
  const bool self = entity != nullptr && entity->IsSelf();
  if (heroAttributes == nullptr && self) heroAttributes = &BattleLogic::SelfAttribute()->attribute;
  if (heroAttributes != nullptr) {
    attribute = EntityAttributeBase();
    heroAttributes->AttributeTo(attribute);
  } else {
    attribute = EntityAttributeBase(charID);
    if (run.mMode == ToId(GameMode::eDaily)) {
      if (const DailyMissionStat* daily = run.DailyMissionStat()) {
        ExcuteAttributes("HPMax + " + std::to_string(daily->HPMaxRatio));
        ExcuteAttributes("Attack + " + std::to_string(daily->AttackRatio));
        ExcuteAttributes("BodyHit + " + std::to_string(daily->BodyHitRatio));
      }
    }
  }
  // Hooked up after the daily changes above, so they do not run OnHPUpdate on HP that has not been
  // set yet. The two lines below set maximum and current HP from the finished attributes.
  attribute.OnHPUpdate = [this](int64_t before) { OnHPUpdate(before); };
  MaxHP = ScaledMaxHP();
  CurrentHP = MaxHP;
  // Endless daily runs go two levels higher.
  MaxLevel = run.mMode == ToId(GameMode::eDaily) && run.dailyID == ToId(DailyTypeEnum::Endless) ? 13 : 11;
  if (LocalSave* save = LocalSave::InstanceIfExists()) attribute.Reborn_Refresh_Count(save->BattleIn_GetRebornSkill());
  if (entity != nullptr) {
    UnsubscribeEntity();
    // The order of these four matters: UnsubscribeEntity matches each token to its event by index,
    // and removes handlers only when there are exactly four.
    mEntityTokens.push_back(entity->OnCrit.Add([this](int64_t crit) { OnCritEvent(crit); }));
    mEntityTokens.push_back(entity->OnMonsterDeadAction.Add([this](EntityBase* dead) { OnMonsterDead(dead); }));
    mEntityTokens.push_back(entity->Event_OnAttack.Add([this] { OnAttackCreate(); }));
    mEntityTokens.push_back(entity->OnMoveEvent.Add([this](bool move) { OnMoveEvent(move); }));
  }
  // The entity starts out standing, so the damage resistance for standing still applies from the
  // beginning.
  OnMoveEvent(false);
}

void EntityData::InitAfter() {
  attribute.Shield_ValueAction = [this](int64_t added) { UpdateAttributeHpShieldValue(added); };
  UpdateHpShieldView();
}

void EntityData::UnsubscribeEntity() {
  if (m_Entity != nullptr && mEntityTokens.size() == 4) {
    m_Entity->OnCrit.Remove(mEntityTokens[0]);
    m_Entity->OnMonsterDeadAction.Remove(mEntityTokens[1]);
    m_Entity->Event_OnAttack.Remove(mEntityTokens[2]);
    m_Entity->OnMoveEvent.Remove(mEntityTokens[3]);
  }
  mEntityTokens.clear();
}

void EntityData::DeInit() {
  UnsubscribeEntity();
  // When the numbers go away in the middle of a revive's slow motion, the earlier time scale has
  // to be put back here, as RebornUpdate will not run again to do it.
  if (mRebornRunning) {
    mRebornRunning = false;
    Updater::RemoveUpdate("EntityData_Update.RebornUpdate", UpdateCallback::Of<&EntityData::RebornUpdate>(this));
    GameLogic::SetBulletTime(mRebornEarlierScale);
  }
}

int64_t EntityData::ScaledMaxHP() const {
  int64_t max = attribute.HPValue.Value;
  if (m_Entity == nullptr || !m_Entity->IsSelf()) {
    max = EntityAttributeBase::ToLong((1.0f + BattleLogic::RunData()->EnemyHpMaxPercent()) * static_cast<float>(max));
  }
  return max;
}

float EntityData::GetHPPercent() const {
  // A maximum of 0 reads as full HP, which avoids the division and leaves the bonuses for missing
  // HP at zero.
  if (MaxHP == 0) return 1.0f;
  return static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
}

// HP is a signed change, negative for damage. It first passes the rules that may replace it, is
// then applied within 0 and MaxHP, and after that come revive, death, events and the bonuses for
// missing HP. The result is the change that counts: 100 HP hit for 250 returns -100. A heal of 30
// at 90 of 100 returns 30, and the 20 too many go to OnChangeHPAction as overflow.
int64_t EntityData::ChangeHP(EntityBase* source, int64_t HP) {
  int64_t c = HP;
  const bool self = m_Entity != nullptr && m_Entity->IsSelf();
  // The developer's switches come before every other rule: the hero's HP stays put, anything else
  // (pets included) takes the one-shot blow whatever was asked.
  if (self && CheatManager::CheatHPOn()) {
    c = 0;
  } else if (!self && CheatManager::CheatOneShootOn()) {
    c = CheatManager::OneShotChange;
  } else if (m_Entity != nullptr && m_Entity->GetEntityType() == static_cast<int32_t>(EntityType::Baby)) {
    // A pet's HP does not move, but the notifications further down still go out.
    c = 0;
  } else if (self) {
    if (c >= 1 && !BattleLogic::RunData()->Challenge_RecoverHP()) c = 0;
    // While mUnDead is set, a blow is cut so that 1 HP remains: at 40 HP, -100 becomes -39. The
    // rescue below is then not used up, since the HP no longer falls under 1.
    if (mUnDead && SaturatingAdd(CurrentHP, c) < 1) c = 1 - CurrentHP;
    const int64_t after = SaturatingAdd(CurrentHP, c);
    // The rescue applies to a deadly blow that overshoots by less than 30 percent of the maximum.
    // With MaxHP 1000 and 100 HP left, -350 ends at -250 and qualifies, while -450 ends at -350
    // and does not. HP then lands on the random number, because the current HP is subtracted from
    // it. The chance is spent even when the config switch is off.
    if (after < 1 && mDeadRecover >= 1 && MaxHP > 0 &&
        std::fabs(static_cast<double>(after) / static_cast<double>(MaxHP)) < 0.3) {
      if (GameConfig::GetFirstDeadRecover()) c = GameLogic::Random(1, 50) - CurrentHP;
      --mDeadRecover;
    }
  }
  const int64_t before = CurrentHP;
  const int64_t n = SaturatingAdd(CurrentHP, c);
  int64_t counted = c;
  int64_t overflow = 0;
  if (n > MaxHP) {
    CurrentHP = MaxHP;
    overflow = n - MaxHP;
  } else if (n < 0) {
    counted = -before;
    CurrentHP = 0;
  } else {
    CurrentHP = n;
  }
  if (CurrentHP == 0 && m_Entity != nullptr) {
    // Listeners get a last word before death and may raise the HP, which is why it is tested again
    // on the next line.
    m_Entity->OnWillDead();
    if (CurrentHP == 0 && attribute.GetCanReborn()) {
      if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_AddRebornSkill();
      // A flat amount plus a share of the maximum, rounded up: RebornHP 50 and a percentage of 0.5
      // at MaxHP 1000 give 550.
      int64_t v = SaturatingAdd(attribute.RebornHP.Value,
                                MathQor::CeilToInt(attribute.RebornHPPercent.Value * static_cast<float>(MaxHP)));
      // A revive restores at least 1 HP and never more than the maximum, so it is spent once.
      v = std::clamp<int64_t>(v, 1, std::max<int64_t>(MaxHP, 1));
      ChangeHP(source, v);
      CurrentHP = std::min(v, MaxHP);
      m_Entity->PlayEffect(kRebornFx);
      StartRebornSlowMotion();
    }
  }
  // Looks at the change asked for after the rules, not at the HP gained, so a heal at full HP
  // still shows its effect.
  if (c >= 1 && m_Entity != nullptr) {
    m_Entity->PlayEffect(kHealFx);
    if (self) {
      if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(kHeroHealSound, m_Entity->position());
    }
  }
  if (m_Entity != nullptr && m_Entity->m_HPSlider != nullptr && m_Entity->m_HPSlider->gameObject()->activeInHierarchy())
    m_Entity->m_HPSlider->UpdateHP();
  // Asked only after the revive had its chance. The handlers get the before-death step first and
  // then the death itself, both with the same record.
  if (m_Entity != nullptr && m_Entity->GetIsDead()) {
    BattleStruct::DeadStruct dead;
    dead.entity = m_Entity;
    m_Entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead_Before, dead);
    m_Entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead, dead);
    const bool splits = m_Entity->m_Data != nullptr && m_Entity->m_Data->Divide != 0;
    // An entity whose row has Divide set gives no kill credit here, and neither does a death
    // without a source.
    if (!splits && source != nullptr) DoDeadCommand(source);
  }
  // Worked out after revive and death, so listeners and the bonuses below see the HP that finally
  // stands.
  const float fraction = GetHPPercent();
  if (m_Entity != nullptr) {
    m_Entity->OnChangeHPAction(CurrentHP, MaxHP, fraction, counted, overflow);
    if (MaxHP == 0 || fraction == 1.0f) m_Entity->OnFullHP();
    m_Entity->CurrentHPUpdate();
  }
  // The old bonus is taken off before the new one is worked out, otherwise each HP change would
  // stack another on top. With HP2AttackSpeed 0.5, half HP gives 0.5 * 10000 * 0.5 = 2500, and
  // full HP gives 0. Adding and removing use the same test for at least 1, so they stay in pairs.
  // The miss rate works the same way.
  if (mHP2AttackSpeed >= 1) ExcuteAttributes("AttackSpeed%", -mHP2AttackSpeed);
  mHP2AttackSpeed = EntityAttributeBase::ToLong(attribute.HP2AttackSpeed.Value * 10000.0f * (1.0f - fraction));
  if (mHP2AttackSpeed >= 1) ExcuteAttributes("AttackSpeed%", mHP2AttackSpeed);
  if (mHP2Miss >= 1) ExcuteAttributes("MissRate%", -mHP2Miss);
  mHP2Miss = EntityAttributeBase::ToLong(attribute.HP2Miss.Value * 10000.0f * (1.0f - fraction));
  if (mHP2Miss >= 1) ExcuteAttributes("MissRate%", mHP2Miss);
  return counted;
}

void EntityData::DoDeadCommand(EntityBase* killer) {
  // The killer may be torn down by its own listeners: hold it weakly.
  engine::Ref<EntityBase> k = killer;
  // This also reaches the killer's own battle numbers, which listen to the event since Init.
  killer->OnMonsterDeadAction(m_Entity);
  if (k && k->IsSelf()) BattleLogic::RunData()->Challenge_MonsterDead();
  // A pet's or part body's kill is also its owner's: those kinds come with their own issue.
  if (k) k->OnKillAction(m_Entity, m_Entity->HittedDirection);
}

// A higher maximum raises the current HP by the same amount, a lower one only cuts it. For the
// hero, 600 of 1000 becomes 800 when the maximum rises to 1200, and 500 when it falls to 500.
void EntityData::OnHPUpdate(int64_t beforemaxhp) {
  // The earlier maximum is compared in the same scale as the new one, so a monster under the room's
  // extra HP does not grow past its maximum.
  const bool self = m_Entity != nullptr && m_Entity->IsSelf();
  const int64_t before = self ? beforemaxhp
                              : EntityAttributeBase::ToLong((1.0f + BattleLogic::RunData()->EnemyHpMaxPercent()) *
                                                            static_cast<float>(beforemaxhp));
  // The maximum never drops under 1 here, so GetHPPercent keeps a real fraction to work with.
  MaxHP = std::max<int64_t>(ScaledMaxHP(), 1);
  const int64_t grow = MaxHP - before;
  if (grow > 0) CurrentHP = SaturatingAdd(CurrentHP, grow);
  CurrentHP = std::clamp<int64_t>(CurrentHP, 0, MaxHP);
  if (m_Entity != nullptr) m_Entity->OnMaxHpUpdate(beforemaxhp, MaxHP);
}

void EntityData::StartRebornSlowMotion() {
  // A second revive during the slow motion restarts the curve but leaves the saved scale alone.
  // Saving it again would store the slowed value as the one to return to.
  mRebornStartTime = Updater::unscaleAliveTime();
  if (mRebornRunning) return;
  mRebornRunning = true;
  mRebornEarlierScale = GameLogic::bBulletTime;
  Updater::AddUpdate("EntityData_Update.RebornUpdate", UpdateCallback::Of<&EntityData::RebornUpdate>(this), true);
}

void EntityData::RebornUpdate(float) {
  // Measured in unscaled time, because the slow motion set here would otherwise stretch its own
  // duration.
  const float elapsed = Updater::unscaleAliveTime() - mRebornStartTime;
  if (elapsed >= mRebornAllTime) {
    mRebornRunning = false;
    Updater::RemoveUpdate("EntityData_Update.RebornUpdate", UpdateCallback::Of<&EntityData::RebornUpdate>(this));
    GameLogic::SetBulletTime(mRebornEarlierScale);
    return;
  }
  const engine::AnimationCurve* curve = LocalModelManager::Instance().CurveModel().GetCurve(kRebornCurve);
  // Through the bullet time, so that a pause opened meanwhile keeps the game still.
  GameLogic::SetBulletTime(curve != nullptr ? curve->Evaluate(elapsed / mRebornAllTime) : 1.0f);
}

// --- Heals ---

void EntityData::SendRecover(int64_t amount) { BattleLogic::Send_Recover(m_Entity, amount); }

namespace {
// A heal row's negative amount never kills: it stops at 1 HP.
int64_t NotLethal(int64_t amount, int64_t current) { return SaturatingAdd(current, amount) <= 0 ? 1 - current : amount; }
}  // namespace

// The map-goods percentage raises only the row's value; the flat bonus and 5 percent of base HP,
// rounded up, are added before the multipliers. Value 200 with a percentage of 0.5, HPAdd 10 and
// base HP 1000 gives 300 + 10 + 50 = 360, and an HPAddPercent of 0.5 makes that 540 at full HP.
void EntityData::Attribute_HP(int64_t value) {
  const float m = GameConfig::MapGood().GetHPAddPercent();
  const float base = static_cast<float>(MathQor::CeilBig(static_cast<float>(attribute.GetHPBase()) * 0.05f));
  const float a = ((1.0f + m) * static_cast<float>(value) + static_cast<float>(attribute.HPAdd.Value) + base) *
                  (1.0f + attribute.HPAddPercent.Value) * (1.0f + GetHP2HPAddPercent());
  SendRecover(NotLethal(EntityAttributeBase::ToLong(a), CurrentHP));
}

// The value is in ten-thousandths of the HP attribute: 2000 with 1000 HP is 200 before the
// bonuses. It reads the attribute and not MaxHP, so the room's extra HP does not count.
void EntityData::Attribute_HPPercent(int64_t value) {
  const float m = GameConfig::MapGood().GetHPAddPercent();
  const float a = (static_cast<float>(value) * static_cast<float>(attribute.HPValue.Value) / 10000.0f * (1.0f + m) +
                   static_cast<float>(attribute.HPAdd.Value)) *
                  (1.0f + attribute.HPAddPercent.Value) * (1.0f + GetHP2HPAddPercent());
  SendRecover(NotLethal(EntityAttributeBase::ToLong(a), CurrentHP));
}

// Takes its share from base HP, and the bonus for missing HP has no part in it.
void EntityData::Attribute_HPBasePercent(int64_t value) {
  const float m = GameConfig::MapGood().GetHPAddPercent();
  const float a = (static_cast<float>(value) * static_cast<float>(attribute.GetHPBase()) / 10000.0f * (1.0f + m) +
                   static_cast<float>(attribute.HPAdd.Value)) *
                  (1.0f + attribute.HPAddPercent.Value);
  SendRecover(NotLethal(EntityAttributeBase::ToLong(a), CurrentHP));
}

// The value is a plain amount of HP; neither the map-goods percentage nor a share of base HP is
// added.
void EntityData::RegenBaseOnSelf(int64_t value) {
  const float a = (static_cast<float>(value) + static_cast<float>(attribute.HPAdd.Value)) *
                  (1.0f + attribute.HPAddPercent.Value) * (1.0f + GetHP2HPAddPercent());
  SendRecover(EntityAttributeBase::ToLong(a));
}

void EntityData::OnCritEvent(int64_t) {
  // The heal is a share of maximum HP; the size of the critical hit, passed as the argument, plays
  // no part.
  if (attribute.CritAddHP.Value > 0)
    SendRecover(EntityAttributeBase::ToLong(attribute.CritAddHP.Value * static_cast<float>(MaxHP)));
}

void EntityData::ExcuteKillAdd() {
  if (attribute.KillVampireResult > 0) SendRecover(attribute.KillVampireResult);
}

// Two separate heals, which can both go out for one hit. The second is a share of the entity's
// attack number, not of the damage dealt.
void EntityData::ExcuteHitAdd() {
  if (attribute.HitVampireResult > 0) SendRecover(attribute.HitVampireResult);
  if (attribute.LifeStealPercent.mValueCount > 0)
    SendRecover(EntityAttributeBase::ToLong(attribute.LifeStealPercent.Value * static_cast<float>(GetAttackBase(0))));
}

// Grows with missing HP: nothing at full HP, half of the attribute at half HP.
float EntityData::GetHP2HPAddPercent() const { return attribute.HP2HPAddPercent.Value * (1.0f - GetHPPercent()); }

// --- Attack numbers ---

int64_t EntityData::GetAttackBase(int32_t attack) {
  // The extra attack is put into the attribute for a moment so that Value is worked out with it,
  // and taken out again before returning. Value must be read between the two calls, and the
  // attribute is back where it was afterwards.
  attribute.AttackValue.UpdateValueCount(attack);
  const int64_t v = attribute.AttackValue.Value;
  attribute.AttackValue.UpdateValueCount(-attack);
  return EntityAttributeBase::ToLong((1.0f + attribute.Attack_Value.Value) * static_cast<float>(v));
}

int64_t EntityData::GetAttack(int32_t attack) {
  // Missing HP raises the attack: an mHP2AttackRatio of 0.5 at half HP multiplies it by 1.25.
  return EntityAttributeBase::ToLong((1.0f + mHP2AttackRatio * (1.0f - GetHPPercent())) * attribute.AttackModify.Value() *
                                     static_cast<float>(GetAttackBase(attack)));
}

// --- Counters ---

void EntityData::Modify_Hit2Boost(int32_t maxStack, int64_t hit2attackspeed, int64_t hit2movespeed) {
  mHit2BoostMaxStack = maxStack;
  mHit2AttackSpeed = hit2attackspeed;
  mHit2MoveSpeed = hit2movespeed;
}

void EntityData::Modify_FlyStone(int32_t count) {
  // Counted rather than switched, so that one source ending does not take the ability from another
  // that still gives it.
  mFlyStoneCount += count;
  // The flying switch of the colliders belongs to the movement operations; the flag is what hits read.
  if (m_Entity != nullptr) m_Entity->bFlyStone = IsFlyStone();
}

void EntityData::Modify_FlyWater(int32_t count) {
  mFlyWaterCount += count;
  if (m_Entity != nullptr) m_Entity->bFlyWater = IsFlyWater();
}

void EntityData::Modify_ThroughEnemy(int32_t count, float ratio) {
  const int32_t before = mThroughEnemy;
  mThroughEnemy += count;
  // The first source sets the ratio and later ones leave it as it is. When the last one goes, the
  // ratio returns to 1.
  if (count > 0 && before == 0 && mThroughEnemy == 1) mThroughRatio = ratio;
  if (count < 0 && mThroughEnemy == 0) mThroughRatio = 1.0f;
}

void EntityData::Modify_BabyResistBullet(int32_t count) {
  const bool before = GetBabyResistBullet();
  mBabyResistBulletCount += count;
  const bool after = GetBabyResistBullet();
  // The pets' colliders are touched only when the answer changes, not for every step of the count.
  if (before != after) ForEachBaby([after](EntityBabyBase* pet) { pet->SetCollider(after); });
}

void EntityData::Modify_AllSpeed(int64_t value) { attribute.MoveSpeed.UpdateValuePercent(value); }

void EntityData::UpdateDizzy(int32_t count) {
  if (m_Entity != nullptr) {
    // Only the step from 0 to 1 and the one from 1 to 0 are announced; a second dizziness on top
    // changes just the count. OnDizzy runs before DizzyCount changes, so its listeners still see
    // the old number.
    if (count == 1 && DizzyCount == 0) {
      if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Dizzy");
      m_Entity->OnDizzy(true);
    } else if (count == -1 && DizzyCount == 1) {
      m_Entity->OnDizzy(false);
    }
  }
  DizzyCount += count;
}

// A yes also starts the delay again, so asking has a side effect. With a delay of 3, a yes at time
// 10 means no until 13.
bool EntityData::GetCanDizzy() {
  const float now = Updater::AliveTime();
  if (attribute.Monster_DizzyDelay.Value <= now - mDizzyTime) {
    mDizzyTime = now;
    return true;
  }
  return false;
}

// The two factors multiply when both apply: 0.5 for a bullet in range and 0.5 shortly after a hit
// give 0.25. The result is also kept in mBulletSpeed.
float EntityData::GetBulletSpeedRatio(const BulletBase* bullet) {
  float f = 1.0f;
  if (m_Entity != nullptr && bullet != nullptr && mBulletSpeed1Range > 0 &&
      (bullet->transform()->position() - m_Entity->position()).magnitude() < mBulletSpeed1Range)
    f *= mBulletSpeed1Ratio;
  if (m_Entity != nullptr && mBulletSpeedHittedCount > 0 &&
      Updater::AliveTime() - m_Entity->HittedLastTime < mBulletSpeedHittedTime)
    f *= mBulletSpeedHitted;
  mBulletSpeed = f;
  return f;
}

void EntityData::ExcuteHitBoost(bool isSelf) {
  if (mHit2BoostMaxStack == 0) return;
  int64_t s = mHit2BoostCurrentStack;
  // The whole boost of the old stack comes off before the new one goes on. With mHit2AttackSpeed
  // 5, going from stack 2 to 3 applies -1000 and then +1500.
  if (s > 0) {
    ExcuteAttributes("AttackSpeed%", -(s * mHit2AttackSpeed * 100));
    ExcuteAttributes("MoveSpeed%", -(s * mHit2MoveSpeed * 100));
  }
  if (!isSelf) {
    // At the maximum the stack stays there, and the same boost is put back.
    s = std::clamp<int64_t>(s + 1, 0, mHit2BoostMaxStack);
    ExcuteAttributes("AttackSpeed%", s * mHit2AttackSpeed * 100);
    ExcuteAttributes("MoveSpeed%", s * mHit2MoveSpeed * 100);
  } else {
    s = 0;
  }
  mHit2BoostCurrentStack = s;
}

void EntityData::OnMoveEvent(bool move) {
  // Only the first call sets up the record, before anything has been added to the attributes.
  if (!mStaticReduceMade) {
    mStaticReduceMade = true;
    mStaticReduce.goodType = "DamageResist%";
    mStaticReduce.value = attribute.StaticReducePercent.mValuePercent;
  }
  const int64_t current = attribute.StaticReducePercent.mValuePercent;
  // When the percentage has changed, the amount added earlier must come off with its old value
  // before the new one replaces it. The branches below then add the new amount if the entity
  // stands.
  if (current != mStaticReduce.value) {
    if (mStaticReduce.bAdded) {
      ExcuteAttributes(mStaticReduce.goodType, -mStaticReduce.value);
      mStaticReduce.bAdded = false;
    }
    mStaticReduce.value = current;
  }
  if (move) {
    if (mStaticReduce.bAdded) {
      ExcuteAttributes(mStaticReduce.goodType, -mStaticReduce.value);
      mStaticReduce.bAdded = false;
    }
  } else if (!mStaticReduce.bAdded) {
    // bAdded lets the bonus in once, so several stop events in a row do not stack it.
    ExcuteAttributes(mStaticReduce.goodType, mStaticReduce.value);
    mStaticReduce.bAdded = true;
  }
}
