#include "src/battle/entity/EntityData.h"

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// Rows the battle numbers play: the revive and heal effects (Fx), the hero's heal sound (Sound) and the
// time-scale curve after a revive (Curve).
constexpr int32_t kRebornFx = 3100012;
constexpr int32_t kHealFx = 3100010;
constexpr int32_t kHeroHealSound = 5000006;
constexpr int32_t kRebornCurve = 100018;
constexpr int32_t kPetType = 31;

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return out;
}

}  // namespace

EntityData::~EntityData() { DeInit(); }

void EntityData::Init(EntityBase* entity, int32_t charID, const EntityAttributeBase* heroAttributes) {
  m_Entity = entity;
  CharID = charID;
  mDeadRecover = 1;
  if (heroAttributes != nullptr) {
    attribute = EntityAttributeBase();
    heroAttributes->AttributeTo(attribute);
  } else {
    attribute = EntityAttributeBase(charID);
  }
  attribute.OnHPUpdate = [this](int64_t before) { OnHPUpdate(before); };
  MaxHP = ScaledMaxHP();
  CurrentHP = MaxHP;
  if (LocalSave* save = LocalSave::InstanceIfExists()) attribute.Reborn_Refresh_Count(save->BattleIn_GetRebornSkill());
  OnMoveEvent(false);
}

void EntityData::DeInit() {
  if (mRebornRunning) {
    mRebornRunning = false;
    Updater::RemoveUpdate("EntityData_Update.RebornUpdate", UpdateCallback::Of<&EntityData::RebornUpdate>(this));
    GameLogic::SetBulletTime(mRebornEarlierScale);
  }
}

int64_t EntityData::ScaledMaxHP() const {
  int64_t max = attribute.HPValue.Value;
  if (m_Entity == nullptr || !m_Entity->IsSelf()) {
    max = EntityAttributeBase::ToLong((1.0f + enemyHpMaxPercent()) * static_cast<float>(max));
  }
  return max;
}

float EntityData::GetHPPercent() const {
  if (MaxHP == 0) return 1.0f;
  return static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
}

int64_t EntityData::ChangeHP(EntityBase* source, int64_t HP) {
  int64_t c = HP;
  const bool self = m_Entity != nullptr && m_Entity->IsSelf();
  if (m_Entity != nullptr && m_Entity->GetEntityType() == kPetType) {
    c = 0;
  } else if (self) {
    if (c >= 1 && !Challenge_RecoverHP()) c = 0;
    if (mUnDead && SaturatingAdd(CurrentHP, c) < 1) c = 1 - CurrentHP;
    const int64_t after = SaturatingAdd(CurrentHP, c);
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
    m_Entity->OnWillDead();
    if (CurrentHP == 0 && attribute.GetCanReborn()) {
      if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_AddRebornSkill();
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
  if (c >= 1 && m_Entity != nullptr) {
    m_Entity->PlayEffect(kHealFx);
    if (self) m_Entity->PlaySound(kHeroHealSound);
  }
  if (m_Entity != nullptr && m_Entity->GetIsDead()) {
    BattleStruct::DeadStruct dead;
    dead.entity = m_Entity;
    m_Entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead_Before, dead);
    m_Entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead, dead);
    if (source != nullptr) m_Entity->OnDeadCommands(source);
  }
  const float fraction = GetHPPercent();
  if (m_Entity != nullptr) {
    m_Entity->OnChangeHPAction(CurrentHP, MaxHP, fraction, counted, overflow);
    if (MaxHP == 0 || fraction == 1.0f) m_Entity->OnFullHP();
  }
  if (mHP2AttackSpeed >= 1) ExcuteAttributes("AttackSpeed%", -mHP2AttackSpeed);
  mHP2AttackSpeed = EntityAttributeBase::ToLong(attribute.HP2AttackSpeed.Value * 10000.0f * (1.0f - fraction));
  if (mHP2AttackSpeed >= 1) ExcuteAttributes("AttackSpeed%", mHP2AttackSpeed);
  if (mHP2Miss >= 1) ExcuteAttributes("MissRate%", -mHP2Miss);
  mHP2Miss = EntityAttributeBase::ToLong(attribute.HP2Miss.Value * 10000.0f * (1.0f - fraction));
  if (mHP2Miss >= 1) ExcuteAttributes("MissRate%", mHP2Miss);
  return counted;
}

void EntityData::OnHPUpdate(int64_t beforemaxhp) {
  // The earlier maximum is compared in the same scale as the new one, so a monster under the room's
  // extra HP does not grow past its maximum.
  const bool self = m_Entity != nullptr && m_Entity->IsSelf();
  const int64_t before =
      self ? beforemaxhp : EntityAttributeBase::ToLong((1.0f + enemyHpMaxPercent()) * static_cast<float>(beforemaxhp));
  MaxHP = std::max<int64_t>(ScaledMaxHP(), 1);
  const int64_t grow = MaxHP - before;
  if (grow > 0) CurrentHP = SaturatingAdd(CurrentHP, grow);
  CurrentHP = std::clamp<int64_t>(CurrentHP, 0, MaxHP);
  if (m_Entity != nullptr) m_Entity->OnMaxHpUpdate(beforemaxhp, MaxHP);
}

void EntityData::StartRebornSlowMotion() {
  mRebornStartTime = Updater::unscaleAliveTime();
  if (mRebornRunning) return;
  mRebornRunning = true;
  mRebornEarlierScale = GameLogic::bBulletTime;
  Updater::AddUpdate("EntityData_Update.RebornUpdate", UpdateCallback::Of<&EntityData::RebornUpdate>(this), true);
}

void EntityData::RebornUpdate(float) {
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

int64_t EntityData::GetAttackBase(int32_t attack) {
  attribute.AttackValue.UpdateValueCount(attack);
  const int64_t v = attribute.AttackValue.Value;
  attribute.AttackValue.UpdateValueCount(-attack);
  return EntityAttributeBase::ToLong((1.0f + attribute.Attack_Value.Value) * static_cast<float>(v));
}

int64_t EntityData::GetAttack(int32_t attack) {
  return EntityAttributeBase::ToLong((1.0f + mHP2AttackRatio * (1.0f - GetHPPercent())) * attribute.AttackModify.Value() *
                                     static_cast<float>(GetAttackBase(attack)));
}

float EntityData::GetHP2HPAddPercent() const { return attribute.HP2HPAddPercent.Value * (1.0f - GetHPPercent()); }

bool EntityData::ExcuteAttributes(const std::string& name, int64_t value) { return attribute.Excute(name, value); }

void EntityData::Modify_Hit2Boost(int32_t maxStack, int64_t hit2attackspeed, int64_t hit2movespeed) {
  mHit2BoostMaxStack = maxStack;
  mHit2AttackSpeed = hit2attackspeed;
  mHit2MoveSpeed = hit2movespeed;
}

void EntityData::ExcuteHitBoost(bool isSelf) {
  if (mHit2BoostMaxStack == 0) return;
  int64_t s = mHit2BoostCurrentStack;
  if (s > 0) {
    ExcuteAttributes("AttackSpeed%", -(s * mHit2AttackSpeed * 100));
    ExcuteAttributes("MoveSpeed%", -(s * mHit2MoveSpeed * 100));
  }
  if (!isSelf) {
    s = std::clamp<int64_t>(s + 1, 0, mHit2BoostMaxStack);
    ExcuteAttributes("AttackSpeed%", s * mHit2AttackSpeed * 100);
    ExcuteAttributes("MoveSpeed%", s * mHit2MoveSpeed * 100);
  } else {
    s = 0;
  }
  mHit2BoostCurrentStack = s;
}

void EntityData::OnMoveEvent(bool move) {
  if (!mStaticReduceMade) {
    mStaticReduceMade = true;
    mStaticReduce.goodType = "DamageResist%";
    mStaticReduce.value = attribute.StaticReducePercent.mValuePercent;
  }
  const int64_t current = attribute.StaticReducePercent.mValuePercent;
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
    ExcuteAttributes(mStaticReduce.goodType, mStaticReduce.value);
    mStaticReduce.bAdded = true;
  }
}
