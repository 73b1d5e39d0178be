// The battle numbers of one entity: its attribute set, current and maximum HP (signed 64-bit), MP,
// level and experience, the counters skills switch on and off (on while positive), element counts,
// pets, shields and the small timers that throttle repeated effects. Every HP change ends in ChangeHP;
// GetHurt is what an entity takes from one hit. Owned by the entity root (EntityBase::m_EntityData).
// Invariant: after every ChangeHP and maximum change, 0 <= CurrentHP <= MaxHP and MaxHP >= 1 once set.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/HitStruct.h"
#include "src/core/PauseObject.h"
#include "src/core/WeightRandom.h"
#include "src/core/WeightRandomDataBase.h"
#include "src/tables/EntityAttributeBase.h"

class EntityBase;
class BulletBase;
class ProgressAniManager;
class EntityBabyBase;

class EntityData {
 public:
  // The standing-still damage resist: the name of the attribute it applies and whether it is applied.
  struct StaticAddData {
    std::string goodType;
    int64_t value = 0;
    bool bAdded = false;
  };
  // One element's counts on the entity's own attacks.
  struct BuffAttrData {
    int32_t count = 0;
    float attack = 1.0f;
    float resistance = 0.0f;
  };
  // How an element looks on the entity's arrows. The table is shared by every entity, so the element's
  // counts (count, attack, resistance) are each entity's own, in BuffAttrData.
  struct ElementDataClass {
    int32_t TrailPriority = 0;
    std::string TrailPath;  // empty: the element draws no trail
    int32_t HeadPriority = 0;
    std::string HeadPath;  // empty: no head effect
    engine::Color color;
  };

  // Seconds of slow motion after a revive.
  static constexpr float mRebornAllTime = 1.5f;
  // The element display table, in its fixed order.
  static const std::vector<std::pair<EElementType, ElementDataClass>>& ElementData();

  EntityData();
  ~EntityData();
  EntityData(const EntityData&) = delete;
  EntityData& operator=(const EntityData&) = delete;

  // Builds the numbers from the CharacterStat row (a missing row is reported; the empty set is used),
  // or, for the hero, from a copy of the given pre-battle set (default: GameLogic's SelfAttribute).
  void Init(EntityBase* entity, int32_t charID, const EntityAttributeBase* heroAttributes = nullptr);
  void InitAfter();
  void DeInit();

  // --- HP, MP and revive ---
  // Applies a signed change from source (may be null); returns the change actually counted.
  int64_t ChangeHP(EntityBase* source, int64_t HP);
  float GetHPPercent() const;
  float GetMPPercent() const { return MaxMP == 0 ? 0.0f : CurrentMP / static_cast<float>(MaxMP); }
  void Reborn() { CurrentHP = MaxHP; }
  void UseDeadRecover() { --mDeadRecover; }
  // The attribute set's maximum-HP event, with the unscaled maximum from before the change.
  void OnHPUpdate(int64_t beforemaxhp);
  float GetHP2HPAddPercent() const;

  // --- Heals, sent as recover commands ---
  void Attribute_HP(int64_t value);
  void Attribute_HPPercent(int64_t value);
  void Attribute_HPBasePercent(int64_t value);
  void RegenBaseOnSelf(int64_t value);
  void OnCritEvent(int64_t crit);
  void ExcuteKillAdd();
  void ExcuteHitAdd();

  // --- Attack numbers ---
  int64_t GetAttackBase(int32_t attack = 0);
  int64_t GetAttack(int32_t attack);
  int32_t GetBodyHit() const { return static_cast<int32_t>(attribute.BodyHit.Value); }
  float GetSpeed() const { return static_cast<float>(attribute.MoveSpeed.Value) / 100.0f; }

  // --- Damage intake ---
  HitStruct GetHurt(HitStruct otherhs);
  bool GetMiss(EntityBase* source);
  float GetBuffBulletValue(EntityBase* source, const HitBulletStruct* bulletdata, float value);
  float GetBuffValueInternal(EntityBase* source, const std::string& name, float value);
  // One damage tick of a buff through the element resist.
  void ExcuteBuffs(EntityBase* source, int32_t buffid, const std::string& name, float value);
  // Whether the hero's hit kills this soldier outright; rolled once.
  bool GetHeadShot();
  void AddSureMissCount(int32_t count) { SureMissCount += count; }
  bool GetCanSureMiss();
  void AddImmuneShieldCount(int64_t count);
  void ResetImmuneShieldCount();
  bool GetCanImmuneHit();
  void UpdateImmuneShieldCount();
  int64_t HpShieldValue() const;
  int64_t GetHpShieldValue(const std::string& name) const;
  void UpdateHpShieldValue(int64_t value, const std::string& name);
  void SetHpShieldValue(int64_t value, const std::string& name);
  void UpdateAttributeHpShieldValue(int64_t value);
  void ResetAttributeHpShield();
  // value is the damage (negative), read and written back: what gets through the shields.
  void GetHpShieldHitted(int64_t& value);
  void UpdateHpShieldView();
  void UpdateHpShieldEffect();
  bool GetPlayHittedSound();
  bool GetCanTrapHit();

  // --- Attribute strings, experience, elements, pets, calls ---
  // False when nothing took the name.
  bool ExcuteAttributes(const std::string& name, int64_t value);
  bool ExcuteAttributes(const std::string& str);
  void ExcuteBabyAttributes(const std::string& name, int64_t value);
  void UpdateBodyScale();
  void AddElement(EElementType element);
  void RemoveElement(EElementType element);
  int32_t GetElementCount() const;
  void AddBaby(EntityBase* baby) { mBabies.push_back(baby); }
  void RemoveBaby(EntityBase* baby);
  void AddBabyAttribute(const std::string& value);
  void RemoveBabyAttribute(const std::string& value);
  void AddBabyLearnSkillId(int32_t id);
  // Every pet of this entity, in list order.
  void ForEachBaby(const std::function<void(EntityBabyBase*)>& action);
  void AddAttackMeteorite(const AttackCallData& data) { mAttackMeteorite.Add(data, data.weight); }
  void OnAttackCreate();
  void AddDeadCall(const DeadCallData& data) { mCallWeight.Add(data, data.weight); }
  // A dead call taken back (its weight with it); false when none matched
  bool RemoveDeadCall(const std::function<bool(const DeadCallData&)>& match);
  void OnMonsterDead(EntityBase* dead);
  void InitExp();
  void UpdateExp();
  void AddExp(float exp);
  void SetCurrentExpLevel(float exp, int32_t level);
  float GetCurrentExp() const { return Exp; }
  int32_t GetLevel() const { return Level; }
  bool IsMaxLevel() const { return Level >= MaxLevel; }
  void DeinitExp();

  // --- Counters and simple modifiers ---
  void Modify_Invincible(bool add) { InvincibleCount += add ? 1 : -1; }
  bool GetInvincible() const { return InvincibleCount > 0; }
  void Modify_MissHP(bool add) { MissHP_Count += add ? 1 : -1; }
  bool GetMissHP() const { return MissHP_Count > 0; }
  void Modify_HitCreate2(int32_t count, float percent) {
    mHitCreate2 += count;
    mHitCreate2Percent = percent;
  }
  bool HitCreate2() const { return mHitCreate2 > 0; }
  void Modify_FlyStone(int32_t count);
  bool IsFlyStone() const { return mFlyStoneCount > 0; }
  void Modify_FlyWater(int32_t count);
  bool IsFlyWater() const { return mFlyWaterCount > 0; }
  void Modify_BulletThroughCount(int32_t count) { mBulletThroughCount += count; }
  int32_t BulletThroughCount() const { return mBulletThroughCount; }
  void Modify_BulletSpeed(float value) { BulletSpeed += value; }
  void Modify_HP2Attack(float value) { mHP2AttackRatio += value; }
  float HP2AttackRatio() const { return mHP2AttackRatio; }
  void Modify_Hit2Boost(int32_t maxStack, int64_t hit2attackspeed, int64_t hit2movespeed);
  void Modify_ThroughEnemy(int32_t count, float ratio);
  void Modify_BulletLineCount(int32_t count) { mBulletLine += count; }
  bool GetBulletLine() const { return mBulletLine > 0; }
  void Modify_ButtetSputter(int32_t count) { mBulletSputter += count; }
  void Modify_BulletSpeedHitted(int32_t value, float ratio, float time) {
    mBulletSpeedHittedCount += value;
    mBulletSpeedHitted += ratio;
    mBulletSpeedHittedTime += time;
  }
  void Modify_BulletSpeedRatio(float value, float range) {
    mBulletSpeed1Ratio = value;
    mBulletSpeed1Range = range;
  }
  void Modify_HittedInterval(float value) { HittedInterval += value; }
  void Modify_TurnTableCount(int32_t count) { TurnTableCount += count; }
  void Modify_BulletScale(int32_t count) { mBulletScaleCount += count; }
  bool GetBulletScale() const { return mBulletScaleCount > 0; }
  void Modify_OnlyDemon(int32_t count) { mOnlyDemonCount += count; }
  bool GetOnlyDemon() const { return mOnlyDemonCount > 0; }
  void Modify_BabyResistBullet(int32_t count);
  bool GetBabyResistBullet() const { return mBabyResistBulletCount > 0; }
  void Modify_FrontShield(int32_t count) { mFrontShieldCount += count; }
  bool GetFrontShield() const { return mFrontShieldCount > 0; }
  void Modify_Light45(int32_t count) { mLight45 += count; }
  bool GetLight45() const { return mLight45 > 0; }
  void Modify_AllSpeed(int64_t value);
  void AddDeBuff(EElementType) {}
  // Stun stacks: the first raises OnDizzy(true), the last to end OnDizzy(false).
  void UpdateDizzy(int32_t count);
  bool IsDizzy() const { return DizzyCount > 0; }
  bool GetCanDizzy();
  void ResetDizzyTime() { mDizzyTime = 0; }
  float GetBulletSpeedRatio(const BulletBase* bullet);

  // One hit landed (isSelf false: a stack more) or taken by the hero (true: stacks cleared).
  void ExcuteHitBoost(bool isSelf);
  // Standing still applies the resist once; moving takes it back.
  void OnMoveEvent(bool move);

  int32_t CharID = 0;
  EntityBase* m_Entity = nullptr;
  int32_t mDeadRecover = 0;
  bool mUnDead = false;
  int64_t mHP2AttackSpeed = 0;
  int64_t mHit2BoostMaxStack = 0;
  int64_t mHit2BoostCurrentStack = 0;
  int64_t mHit2AttackSpeed = 0;  // percent per stack
  int64_t mHit2MoveSpeed = 0;    // percent per stack
  int64_t mHP2Miss = 0;
  int32_t mHitCreate2 = 0;
  float mHitCreate2Percent = 0;
  int32_t mFlyStoneCount = 0;
  int32_t mFlyWaterCount = 0;
  int32_t mBulletThroughCount = 0;
  int32_t DizzyCount = 0;
  float mDizzyTime = 0;  // battle seconds
  int64_t MaxHP = 0;
  int64_t CurrentHP = 0;
  int64_t MaxMP = 0;
  float CurrentMP = 0;
  int32_t InvincibleCount = 0;
  float BulletSpeed = 1.0f;
  int32_t MissHP_Count = 0;
  WeightRandom<AttackCallData> mAttackMeteorite;
  EntityAttributeBase attribute;
  float mHP2AttackRatio = 0;
  int32_t mThroughEnemy = 0;
  float mThroughRatio = 1.0f;
  int32_t mBulletLine = 0;
  // The entity's last bullet (a BulletBase), held weakly: a pooled object may be destroyed by a trim.
  engine::Ref<PauseObject> mLastBullet;
  int32_t mBulletSputter = 0;
  int32_t mBulletSpeedHittedCount = 0;
  float mBulletSpeedHitted = 1.0f;
  float mBulletSpeedHittedTime = 0;
  float mBulletSpeed1Ratio = 1.0f;
  float mBulletSpeed1Range = 0;
  float mBulletSpeed = 1.0f;
  float HittedInterval = 0;  // seconds
  int32_t TurnTableCount = 0;
  int32_t mBulletScaleCount = 0;
  int32_t mOnlyDemonCount = 0;
  int32_t mBabyResistBulletCount = 0;
  int32_t mFrontShieldCount = 0;
  int32_t mLight45 = 0;
  StaticAddData mStaticReduce;
  bool mStaticReduceMade = false;
  // In the element table's order (no entry for eThunderFire).
  std::vector<std::pair<EElementType, BuffAttrData>> mBuffAttrList;
  EElementType ArrowTrailType = EElementType::eNone;
  EElementType ArrowHeadType = EElementType::eNone;
  std::vector<EntityBase*> mBabies;  // not owned
  std::vector<std::string> mBabyAttributes;
  std::vector<std::string> mSelfAttributes;
  std::vector<int32_t> mBabySkillIds;
  WeightRandom<DeadCallData> mCallWeight;
  int32_t MaxLevel = 11;
  int32_t Level = 1;
  float Exp = 0;
  std::unique_ptr<ProgressAniManager> exp_data;
  std::map<int32_t, float> explist;
  bool bInitHeadShot = false;
  bool bHeadShot = false;
  int32_t SureMissCount = 0;
  int64_t ImmuneShieldCount = 0;
  int64_t ImmuneShieldCurrentCount = 0;
  std::map<std::string, int64_t> HpShieldList;
  std::vector<std::string> HpShieldOrder;  // oldest first
  engine::Ref<engine::GameObject> mShieldObj;
  float hittedSoundTime = -1e9f;  // battle seconds
  float mRebornStartTime = 0;     // unscaled seconds
  float mTrapHitTime = -1e9f;     // battle seconds

 private:
  int64_t ScaledMaxHP() const;
  void StartRebornSlowMotion();
  void RebornUpdate(float delta);
  void SendRecover(int64_t amount);
  void DoDeadCommand(EntityBase* killer);
  void UnsubscribeEntity();

  bool mRebornRunning = false;
  float mRebornEarlierScale = 1.0f;
  std::vector<uint64_t> mEntityTokens;  // crit, monster dead, move: in that order
};
