// The attribute set of one entity or one shot: 106 named values of six kinds, each changed by a text key
// and a number ("HPMax% + 10" arrives as "HPMax%" with +1000). Each entity's EntityData owns one; every
// shot carries a copy of its owner's. The value kinds are also used on their own by the map modifiers.
// Percentages are in 1/10000 (10000 = 100 %), counts plain 64-bit integers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/tables/models/MapGoods.h"

class EntityAttributeBase {
 public:
  // A float amount turned into a whole number, truncated toward zero; out-of-range amounts saturate
  // (the instant kill's huge damage must not wrap round into a heal).
  static int64_t ToLong(float value);
  static int64_t ToLong(double value);

  // A whole-number stat: Value = count x (10000 + percent), through single precision, / 10000.
  class ValueBase {
   public:
    ValueBase() = default;
    explicit ValueBase(int64_t count) : mValueCount(count) { UpdateValue(); }
    ValueBase(int64_t count, int64_t percent) : mValueCount(count), mValuePercent(percent) { UpdateValue(); }
    virtual ~ValueBase() = default;
    ValueBase(const ValueBase&) = default;
    ValueBase& operator=(const ValueBase&) = default;

    int64_t ValueLong() const { return Value; }
    int64_t ValueCount() const { return mValueCount; }
    int64_t ValuePercent() const { return mValuePercent; }
    bool Enable() const { return Value > 0; }
    void UpdateValueCount(int64_t c) { mValueCount += c; UpdateValue(); }
    void UpdateValuePercent(int64_t p) { mValuePercent += p; UpdateValue(); }
    void InitValueCount(int64_t c) { mValueCount = c; mValuePercent = 0; UpdateValue(); }
    void UpdateValue();

    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;
    int64_t Value = 0;

   protected:
    virtual void OnUpdateValue() {}
  };

  // A time in milliseconds that also reads in seconds (Value here hides the whole-number one).
  class ValueTime : public ValueBase {
   public:
    ValueTime() = default;
    explicit ValueTime(int64_t countMs) { InitValueCount(countMs); }
    float Value = 0;  // seconds
    int64_t ValueMs() const { return ValueBase::Value; }

   protected:
    void OnUpdateValue() override { Value = static_cast<float>(ValueBase::Value) / 1000.0f; }
  };

  // A fraction: percent / 10000 while no count is set, else count x (10000 + percent) / 100000000.
  class ValueFloatBase {
   public:
    ValueFloatBase() = default;
    explicit ValueFloatBase(int64_t count) { InitValueCount(count); }
    ValueFloatBase(int64_t count, int64_t percent) { InitValue(count, percent); }

    int64_t ValueLong() const;
    void UpdateValuePercent(int64_t p) { mValuePercent += p; Recompute(); }
    void UpdateValueCount(int64_t c) { mValueCount += c; Recompute(); }
    void InitValuePercent(int64_t p);
    void InitValueCount(int64_t c);
    void InitValue(int64_t c, int64_t p);

    int64_t mValueCountInit = 0;
    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;
    float Value = 0;

   private:
    void Recompute();
  };

  // A product of factors in 1/10000: +1000 multiplies by 1.1, -1000 divides by 1.1 again.
  class ValueMult {
   public:
    void UpdateValue(int64_t v);
    float Value() const { return static_cast<float>(mValue) / 10000.0f; }
    int64_t ValueLong() const { return mValue; }
    void InitValue(int64_t v) { mValue = v; }
    int64_t mValue = 10000;
  };

  // Stacked reductions: Value = 1 - the product of (1 - entry / 10000); two 20 % give 0.36.
  class ValueReduce {
   public:
    ValueReduce() = default;
    explicit ValueReduce(int64_t v) { UpdateValue(v); }
    // Positive adds an entry, the same number negated removes the first equal one.
    void UpdateValue(int64_t v);
    void InitValue(std::vector<int64_t> list) { mList = std::move(list); Recompute(); }
    std::vector<int64_t> mList;
    float Value = 0;

   private:
    void Recompute();
  };

  // A random whole number from min to max inclusive, while count is at least 1.
  class ValueRange {
   public:
    ValueRange() = default;
    ValueRange(int32_t c, int32_t mn, int32_t mx) : count(c), min(mn), max(mx < mn ? mn : mx) {}
    void UpdateCount(int32_t c) { count += c; }
    void UpdateMin(int32_t c) { min += c; }
    void UpdateMax(int32_t c) { max += c; }
    bool Enable() const { return count > 0; }
    int32_t Value() const;
    void InitValue(const ValueRange& r) { *this = r; }
    int32_t count = 0;
    int32_t min = 0;
    int32_t max = 0;
  };

  EntityAttributeBase();
  // Start values, then the CharacterStat row's speed, HP, turn speed and body damage. A missing row
  // is reported and leaves the start values.
  explicit EntityAttributeBase(int32_t CharID);
  // Copied, moved and destroyed by code compiled once beside the loader: a hundred values and four
  // events make each of these a long function in every file that assigns a set.
  EntityAttributeBase(const EntityAttributeBase&);
  EntityAttributeBase(EntityAttributeBase&&) noexcept;
  EntityAttributeBase& operator=(const EntityAttributeBase&);
  EntityAttributeBase& operator=(EntityAttributeBase&&) noexcept;
  ~EntityAttributeBase();

  // Applies one key; false (and nothing changed) for a missing or unknown key.
  bool Excute(const std::string& type, int64_t value);
  bool Excute(const std::string& str);
  bool Excute(const MapGoods::GoodData& data);
  // Copies this set into another, value by value (the hero's in-battle set, a shot's set).
  void AttributeTo(EntityAttributeBase& attribute) const;
  // Spends one revival when there is one.
  bool GetCanReborn();
  void Reborn_Refresh_Count(int32_t usecount);
  int64_t GetHPBase() const { return HPValue.ValueCount(); }
  void UpdateHitVampireResult();
  void UpdateKillVampireResult();
  void DebugValue() const;

  // --- Events ---
  std::function<void(int64_t)> OnHPUpdate;        // with the HP Value from before the change
  std::function<void()> OnMoveSpeedUpdate;
  std::function<void(int64_t)> Shield_ValueAction;  // with the change, not the total
  std::function<void(int64_t)> OnAttackUpdate;      // with the new attack

  // HP given back by one hit and by one kill.
  int64_t HitVampireResult = 0;
  int64_t KillVampireResult = 0;

  ValueBase Bullet_Forward{1};
  ValueBase Bullet_Backward;
  ValueBase Bullet_Side;
  ValueBase Bullet_ForSide;
  ValueBase Bullet_Continue{1};
  ValueBase HPValue;
  ValueBase HPAdd;
  ValueFloatBase HPAddPercent;
  ValueBase AttackValue;
  ValueBase DefenceValue;
  ValueBase MoveSpeed;
  ValueFloatBase Attack_Value;
  ValueFloatBase Damage_Resistance;
  ValueFloatBase HitRate{0, 10000};
  ValueReduce MissRate;
  ValueFloatBase CritRate;
  ValueFloatBase CritDefRate;
  ValueFloatBase BlockRate;
  ValueFloatBase CritValue{0, 20000};
  ValueFloatBase AttackSpeed;
  ValueBase HitVampire;
  ValueFloatBase HitVampirePercent;
  ValueFloatBase HitVampireAddPercent;
  ValueBase KillVampire;
  ValueFloatBase KillVampirePercent;
  ValueFloatBase KillVampireAddPercent;
  ValueBase TrapDefCount;
  ValueFloatBase TrapDef;
  ValueFloatBase BulletDef;
  ValueFloatBase HitFromFly;
  ValueFloatBase HitToFlyPercent;
  ValueBase HitToFly;
  ValueBase HitToGround;
  ValueFloatBase HitToGroundPercent;
  ValueBase HitToNear;
  ValueFloatBase HitToNearPercent;
  ValueBase HitToFar;
  ValueFloatBase HitToFarPercent;
  ValueFloatBase HitFromBoss;
  ValueFloatBase HitToBossPercent;
  ValueBase HitToBoss;
  ValueBase BodyHittedCount;
  ValueFloatBase BodyHitted;
  ValueFloatBase HeadShot;
  ValueBase ReboundHit;
  ValueFloatBase ReboundTargetPercent;
  ValueMult AttackModify;
  ValueBase ExtraSkill;
  ValueFloatBase ExpGet;
  ValueBase RebornCount;
  ValueBase RebornHP;
  ValueFloatBase RebornHPPercent;
  ValueBase BodyHit;
  ValueFloatBase HitBack;
  ValueFloatBase BodyScale{0, 10000};
  ValueBase RotateSpeed;
  ValueRange ArrowEject;
  ValueBase ArrowTrack;
  ValueRange ReboundWall;
  ValueFloatBase CritAddHP;
  ValueFloatBase CritSuperRate;
  ValueFloatBase CritSuperValue{0, 10000};
  ValueFloatBase AngelR2Rate;
  ValueFloatBase HP2AttackSpeed;
  ValueFloatBase HP2HPAddPercent;
  ValueFloatBase HP2Miss;
  ValueFloatBase BabyCountAttack;
  ValueFloatBase BabyCountAttackSpeed;
  ValueFloatBase StaticReducePercent;
  ValueBase KillBossShield;
  ValueFloatBase KillBossShieldPercent;
  ValueFloatBase KillMonsterLessHP;
  ValueFloatBase KillMonsterLessHPRatio;
  ValueBase DistanceAttackValueDis;
  ValueFloatBase DistanceAttackValuePercent;
  ValueFloatBase WeaponRoundBackAttackPercent;
  ValueBase Shield;
  ValueFloatBase EquipDrop;
  ValueBase Att_Fire_Add;
  ValueFloatBase Att_Fire_AddPercent;
  ValueBase Att_Fire_Resist;
  ValueFloatBase Att_Fire_ResistPercent;
  ValueBase Att_Poison_Add;
  ValueFloatBase Att_Poison_AddPercent;
  ValueBase Att_Poison_Resist;
  ValueFloatBase Att_Poison_ResistPercent;
  ValueFloatBase Monster_ExpPercent;
  ValueTime Monster_DizzyDelay{3000};
  ValueFloatBase Monster_HPDrop;
  ValueFloatBase Monster_GoldDrop;
  ValueFloatBase ReflectPercent;
  ValueFloatBase ReflectCritValue;
  ValueBase Att_Ice_Add;
  ValueFloatBase Att_Ice_AddPercent;
  ValueBase Att_Ice_Resist;
  ValueFloatBase Att_Ice_ResistPercent;
  ValueBase Att_Thunder_Add;
  ValueFloatBase Att_Thunder_AddPercent;
  ValueBase Att_Thunder_Resist;
  ValueFloatBase Att_Thunder_ResistPercent;
  ValueFloatBase HitReduceFromSoldier;
  ValueFloatBase HitToSoldierPercent;
  ValueBase HitToSoldier;
  ValueFloatBase MPAddPercent;
  ValueFloatBase AttackModifyByTargetHPLost;
  ValueFloatBase LifeStealPercent;
};
