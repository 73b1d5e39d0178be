/*
 * Turns text keys into changes on a set of stats and keeps the figures derived from them current.
 * A key string or a parsed key and number ends up in the two-argument Excute, which finds a setter
 * in one shared table, runs it, refreshes the vampire results if their inputs may have moved, and
 * then calls the matching event if one is set. ValueBase, ValueFloatBase and ValueReduce store
 * their Value during the change itself, so writing their input fields directly leaves Value stale.
 * AttributeTo hands a set on to another, folding count and percent of stats such as HP into one
 * number.
 */
#include "src/tables/EntityAttributeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/scene/Transform.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

// count x (10000 + percent) as the 64-bit product, saturated instead of wrapping.
int64_t Product(int64_t count, int64_t percent) {
  int64_t factor = 0;
  int64_t out = 0;
  if (__builtin_add_overflow(percent, int64_t{10000}, &factor) || __builtin_mul_overflow(count, factor, &out)) {
    const bool negative = (count < 0) != (factor < 0);
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  // The result is still scaled by 10000: count 100 with percent 1000 gives 100 x 11000 = 1100000,
  // and the caller divides that back to 110.
  return out;
}

using Change = void (*)(EntityAttributeBase&, int64_t);

// Built on the first call and shared by all sets, since an entry holds no object, only a function
// that is given the set to change. The lambdas capture nothing, which is what lets them convert to
// the plain function pointer. A new key also needs a branch in Excute if an event or a derived
// result depends on it.
const std::unordered_map<std::string, Change>& Keys() {
// On a ValueFloatBase the count is itself in 1/10000: "HitVampire%" with 500 gives 500 x 10000 /
// 100000000 = 0.05.
#define COUNT(key, field) {key, [](EntityAttributeBase& a, int64_t v) { a.field.UpdateValueCount(v); }}
// The % sign in a key does not decide the macro. "HPMax%" scales HPValue itself, "HPAdd%" changes
// a separate fraction, and "LifeSteal%" goes through COUNT.
#define PERCENT(key, field) {key, [](EntityAttributeBase& a, int64_t v) { a.field.UpdateValuePercent(v); }}
// Keeps the largest value instead of adding up: 500 followed by 300 stays 500, then 800 replaces
// it. A negative number therefore does not take an earlier one back.
#define HIGHEST(key, field)                                              \
  {key, [](EntityAttributeBase& a, int64_t v) {                          \
     if (v > a.field.mValuePercent) a.field.InitValuePercent(v);         \
   }}
  static const std::unordered_map<std::string, Change> keys = {
      COUNT("BulletForward", Bullet_Forward),
      COUNT("BulletBackward", Bullet_Backward),
      COUNT("BulletSide", Bullet_Side),
      COUNT("BulletForSide", Bullet_ForSide),
      COUNT("BulletContinue", Bullet_Continue),
      COUNT("HPMax", HPValue),
      PERCENT("HPMax%", HPValue),
      COUNT("HPAdd", HPAdd),
      PERCENT("HPAdd%", HPAddPercent),
      COUNT("Attack", AttackValue),
      PERCENT("Attack%", AttackValue),
      COUNT("Defence", DefenceValue),
      PERCENT("Defence%", DefenceValue),
      COUNT("MoveSpeed", MoveSpeed),
      PERCENT("MoveSpeed%", MoveSpeed),
      PERCENT("AttackValue%", Attack_Value),
      PERCENT("DamageResist%", Damage_Resistance),
      PERCENT("HitRate%", HitRate),
      {"MissRate%", [](EntityAttributeBase& a, int64_t v) { a.MissRate.UpdateValue(v); }},
      PERCENT("CritRate%", CritRate),
      PERCENT("CritDefRate%", CritDefRate),
      PERCENT("BlockRate%", BlockRate),
      PERCENT("CritValue%", CritValue),
      PERCENT("AttackSpeed%", AttackSpeed),
      COUNT("HitVampire", HitVampire),
      COUNT("HitVampire%", HitVampirePercent),
      COUNT("HitVampireAdd%", HitVampireAddPercent),
      COUNT("KillVampire", KillVampire),
      COUNT("KillVampire%", KillVampirePercent),
      COUNT("KillVampireAdd%", KillVampireAddPercent),
      COUNT("TrapHittedReduce", TrapDefCount),
      PERCENT("TrapHittedReduce%", TrapDef),
      PERCENT("BulletReduce%", BulletDef),
      PERCENT("HitFromFly%", HitFromFly),
      PERCENT("HitToFly%", HitToFlyPercent),
      COUNT("HitToFly", HitToFly),
      COUNT("HitToGround", HitToGround),
      PERCENT("HitToGround%", HitToGroundPercent),
      COUNT("HitToNear", HitToNear),
      PERCENT("HitToNear%", HitToNearPercent),
      COUNT("HitToFar", HitToFar),
      PERCENT("HitToFar%", HitToFarPercent),
      PERCENT("HitFromBoss%", HitFromBoss),
      PERCENT("HitToBoss%", HitToBossPercent),
      COUNT("HitToBoss", HitToBoss),
      COUNT("BodyHittedReduce", BodyHittedCount),
      PERCENT("BodyHittedReduce%", BodyHitted),
      PERCENT("HeadShot%", HeadShot),
      COUNT("ReboundHit", ReboundHit),
      PERCENT("ReboundHit%", ReboundHit),
      PERCENT("ReboundTarget%", ReboundTargetPercent),
      {"AttackModify%", [](EntityAttributeBase& a, int64_t v) { a.AttackModify.UpdateValue(v); }},
      COUNT("ExtraSkill", ExtraSkill),
      PERCENT("ExpGet%", ExpGet),
      COUNT("RebornCount", RebornCount),
      COUNT("RebornHP", RebornHP),
      PERCENT("RebornHP%", RebornHPPercent),
      COUNT("BodyHit", BodyHit),
      PERCENT("BodyHit%", BodyHit),
      PERCENT("HitBack%", HitBack),
      PERCENT("BodyScale%", BodyScale),
      COUNT("RotateSpeed", RotateSpeed),
      PERCENT("RotateSpeed%", RotateSpeed),
      {"ArrowEjectCount", [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateCount(static_cast<int32_t>(v)); }},
      {"ArrowEjectMin", [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateMin(static_cast<int32_t>(v)); }},
      {"ArrowEjectMax", [](EntityAttributeBase& a, int64_t v) { a.ArrowEject.UpdateMax(static_cast<int32_t>(v)); }},
      COUNT("ArrowTrack", ArrowTrack),
      {"ReboundWall", [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateCount(static_cast<int32_t>(v)); }},
      {"ReboundWallMin", [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateMin(static_cast<int32_t>(v)); }},
      {"ReboundWallMax", [](EntityAttributeBase& a, int64_t v) { a.ReboundWall.UpdateMax(static_cast<int32_t>(v)); }},
      PERCENT("CritAddHP%", CritAddHP),
      PERCENT("CritSuperRate%", CritSuperRate),
      PERCENT("CritSuperValue%", CritSuperValue),
      PERCENT("AngelRecover2Rate%", AngelR2Rate),
      PERCENT("HP2AttackSpeed%", HP2AttackSpeed),
      PERCENT("HP2HPAdd%", HP2HPAddPercent),
      PERCENT("HP2Miss%", HP2Miss),
      PERCENT("BabyCountAttack%", BabyCountAttack),
      PERCENT("BabyCountAttackSpeed%", BabyCountAttackSpeed),
      PERCENT("StaticReduce%", StaticReducePercent),
      COUNT("KillBossShield", KillBossShield),
      PERCENT("KillBossShield%", KillBossShieldPercent),
      HIGHEST("KillMonsterLessHP%", KillMonsterLessHP),
      HIGHEST("KillMonsterLessHPRatio%", KillMonsterLessHPRatio),
      COUNT("DistanceAttackValueDis", DistanceAttackValueDis),
      PERCENT("DistanceAttackValue%", DistanceAttackValuePercent),
      PERCENT("WeaponRoundBackAttack%", WeaponRoundBackAttackPercent),
      COUNT("AddShieldValue", Shield),
      PERCENT("EquipDrop%", EquipDrop),
      COUNT("Att_Fire_Add", Att_Fire_Add),
      PERCENT("Att_Fire_Add%", Att_Fire_AddPercent),
      COUNT("Att_Fire_Resist", Att_Fire_Resist),
      PERCENT("Att_Fire_Resist%", Att_Fire_ResistPercent),
      COUNT("Att_Poison_Add", Att_Poison_Add),
      PERCENT("Att_Poison_Add%", Att_Poison_AddPercent),
      COUNT("Att_Poison_Resist", Att_Poison_Resist),
      PERCENT("Att_Poison_Resist%", Att_Poison_ResistPercent),
      PERCENT("MonsterExp%", Monster_ExpPercent),
      COUNT("DizzyDelay", Monster_DizzyDelay),
      PERCENT("HPDrop%", Monster_HPDrop),
      PERCENT("GoldDrop%", Monster_GoldDrop),
      PERCENT("Reflect%", ReflectPercent),
      PERCENT("ReflectCritValue%", ReflectCritValue),
      COUNT("Att_Ice_Add", Att_Ice_Add),
      PERCENT("Att_Ice_Add%", Att_Ice_AddPercent),
      COUNT("Att_Ice_Resist", Att_Ice_Resist),
      PERCENT("Att_Ice_Resist%", Att_Ice_ResistPercent),
      COUNT("Att_Thunder_Add", Att_Thunder_Add),
      PERCENT("Att_Thunder_Add%", Att_Thunder_AddPercent),
      COUNT("Att_Thunder_Resist", Att_Thunder_Resist),
      PERCENT("Att_Thunder_Resist%", Att_Thunder_ResistPercent),
      PERCENT("HitReduceFromSoldier%", HitReduceFromSoldier),
      PERCENT("HitToSoldier%", HitToSoldierPercent),
      COUNT("HitToSoldier", HitToSoldier),
      PERCENT("MPAdd%", MPAddPercent),
      PERCENT("AttackModifyByTargetHPLost%", AttackModifyByTargetHPLost),
      COUNT("LifeSteal%", LifeStealPercent),
      // Accepted so that strings naming it stay valid; traps read their own room modifier.
      {"TrapHit%", [](EntityAttributeBase&, int64_t) {}},
  };
#undef COUNT
#undef PERCENT
#undef HIGHEST
  return keys;
}

}  // namespace

int64_t EntityAttributeBase::ToLong(double value) { return SaturateCast<int64_t>(value); }

// Widening a float to double is exact, so both overloads truncate and saturate alike.
int64_t EntityAttributeBase::ToLong(float value) { return ToLong(static_cast<double>(value)); }

void EntityAttributeBase::ValueBase::UpdateValue() {
  // Count 100 with percent 1000 becomes 1100000 / 10000 = 110. The product is rounded to single
  // precision before the division, so switching to whole-number arithmetic could change large
  // stats.
  Value = ToLong(static_cast<float>(Product(mValueCount, mValuePercent)) / 10000.0f);
  // Runs after Value is stored because ValueTime derives its seconds from it: 3000 ms becomes 3.0.
  OnUpdateValue();
}

// The fraction as a whole number in 1/10000, the form AttributeTo passes on. Count 2000 with
// percent 1000 gives 2000 x 11000 / 10000 = 2200, matching a Value of 0.22.
int64_t EntityAttributeBase::ValueFloatBase::ValueLong() const {
  // The initial count is tested too, so a stat that began with a count stays in count mode when
  // changes bring it to zero. Starting at 500 and adding -500 yields 0, not the bare percent.
  if (mValueCountInit != 0 || mValueCount != 0) return Product(mValueCount, mValuePercent) / 10000;
  return mValuePercent;
}

// Must choose between the two modes by the same test as ValueLong, or the float and the whole
// number would disagree.
void EntityAttributeBase::ValueFloatBase::Recompute() {
  if (mValueCountInit == 0 && mValueCount == 0) {
    Value = static_cast<float>(mValuePercent) / 10000.0f;
  } else {
    // The divisor is 10000 twice over, once for the count's unit and once for the percent factor:
    // 2000 x 11000 / 100000000 = 0.22.
    Value = static_cast<float>(Product(mValueCount, mValuePercent)) / 100000000.0f;
  }
}

// Clearing both counts puts the value in percent mode, whatever it held before; later percent
// changes then add directly, 2000 and 1000 making 0.3.
void EntityAttributeBase::ValueFloatBase::InitValuePercent(int64_t p) {
  mValueCountInit = 0;
  mValueCount = 0;
  mValuePercent = p;
  Value = static_cast<float>(p) / 10000.0f;
}

// A nonzero count selects count mode, where later percent changes scale the count instead of
// adding to it. A zero count leaves the value in percent mode at 0.
void EntityAttributeBase::ValueFloatBase::InitValueCount(int64_t c) {
  mValueCountInit = c;
  mValueCount = c;
  mValuePercent = 0;
  Value = static_cast<float>(Product(c, 0)) / 100000000.0f;
}

// The zero test is enough here because the initial and current counts are set to the same number;
// the result equals what Recompute would give.
void EntityAttributeBase::ValueFloatBase::InitValue(int64_t c, int64_t p) {
  mValueCountInit = c;
  mValueCount = c;
  mValuePercent = p;
  Value = c == 0 ? static_cast<float>(p) / 10000.0f : static_cast<float>(Product(c, p)) / 100000000.0f;
}

// Works on the running product and truncates to a whole 1/10000 after each step. From 10000, +1000
// gives 11000, and -1000 divides that by 1.1.
void EntityAttributeBase::ValueMult::UpdateValue(int64_t v) {
  if (v >= 1) {
    mValue = ToLong(static_cast<float>(Product(mValue, v)) / 10000.0f);
  } else {
    // v is zero or negative here, so the divisor is at least 1 and cannot be zero; v = 0 divides
    // by exactly 1.
    mValue = ToLong(static_cast<float>(mValue) / (static_cast<float>(10000 - v) / 10000.0f));
  }
}

// Keeps the separate entries because a product alone could not tell which reduction to take out.
// With two entries of 2000, -2000 removes one and Value falls from 0.36 to 0.2. A negative number
// without a matching entry changes nothing.
void EntityAttributeBase::ValueReduce::UpdateValue(int64_t v) {
  if (v >= 1) {
    mList.push_back(v);
  } else {
    for (auto it = mList.begin(); it != mList.end(); ++it) {
      if (*it == -v) {
        // Erasing invalidates the iterator, so the loop has to stop here; stopping also leaves
        // other equal entries in place.
        mList.erase(it);
        break;
      }
    }
  }
  Recompute();
}

// Starts from the whole list each time, so rounding errors do not build up as entries come and go.
void EntityAttributeBase::ValueReduce::Recompute() {
  if (mList.empty()) {
    Value = 0;
    return;
  }
  float kept = 1.0f;
  // Multiplies the shares that remain: entries 2000 and 5000 leave 0.8 x 0.5 = 0.4, a reduction of
  // 0.6. One entry of 10000 brings the reduction to 1 regardless of the others.
  for (int64_t entry : mList) kept *= 1.0f - static_cast<float>(entry) / 10000.0f;
  Value = 1.0f - kept;
}

// Draws anew on each call, so a caller that needs one number twice has to keep it.
int32_t EntityAttributeBase::ValueRange::Value() const {
  if (count < 1) return 0;
  // The upper bound of Random is exclusive; the + 1 lets max itself come up.
  return GameLogic::Random(min, max + 1);
}

// Plain copies and assignments carry the four event callbacks along with the values, whereas
// AttributeTo leaves the target's callbacks as they are.
EntityAttributeBase::EntityAttributeBase() = default;
EntityAttributeBase::EntityAttributeBase(const EntityAttributeBase&) = default;
EntityAttributeBase::EntityAttributeBase(EntityAttributeBase&&) noexcept = default;
EntityAttributeBase& EntityAttributeBase::operator=(const EntityAttributeBase&) = default;
EntityAttributeBase& EntityAttributeBase::operator=(EntityAttributeBase&&) noexcept = default;
EntityAttributeBase::~EntityAttributeBase() = default;

EntityAttributeBase::EntityAttributeBase(int32_t CharID) {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(CharID);
  if (row == nullptr) {
    SdkManager::Bugly_Report("EntityAttributeBase", "no CharacterStat row " + std::to_string(CharID));
    return;
  }
  // Uses the same keys as later changes, so the row's numbers become counts on top of the start
  // values and the vampire results are computed too. No event can fire, as none is set during
  // construction.
  Excute("MoveSpeed", row->Speed);
  Excute("HPMax", row->HP);
  Excute("RotateSpeed", row->RotateSpeed);
  Excute("BodyHit", row->BodyAttack);
}

// The path for every keyed change. True means the key is known, not that a value moved: "TrapHit%"
// does nothing and still returns true.
bool EntityAttributeBase::Excute(const std::string& type, int64_t value) {
  if (type.empty()) return false;
  const auto& keys = Keys();
  const auto it = keys.find(type);
  if (it == keys.end()) return false;
  // Read before the setter runs, since OnHPUpdate receives the old HP and the setter overwrites
  // it.
  const int64_t hpBefore = HPValue.Value;
  it->second(*this, value);
  if (type == "HPMax" || type == "HPMax%") {
    // The vampire results take a share of the HP count, so they are refreshed before the event and
    // a listener reads current figures.
    UpdateHitVampireResult();
    UpdateKillVampireResult();
    if (OnHPUpdate) OnHPUpdate(hpBefore);
  } else if (type == "Attack%") {
    if (OnAttackUpdate) OnAttackUpdate(AttackValue.Value);
  } else if (type == "MoveSpeed" || type == "MoveSpeed%") {
    if (OnMoveSpeedUpdate) OnMoveSpeedUpdate();
  } else if (type == "HitVampire" || type == "HitVampire%" || type == "HitVampireAdd%") {
    UpdateHitVampireResult();
  } else if (type == "KillVampire" || type == "KillVampire%" || type == "KillVampireAdd%") {
    UpdateKillVampireResult();
  } else if (type == "AddShieldValue") {
    // The listener gets the amount just added; the new total is already in Shield.
    if (Shield_ValueAction) Shield_ValueAction(value);
  }
  return true;
}

bool EntityAttributeBase::Excute(const std::string& str) { return Excute(MapGoods::GetGoodData(str)); }

bool EntityAttributeBase::Excute(const MapGoods::GoodData& data) { return Excute(data.goodType, data.value); }

// Flat amount plus a share of the HP count, scaled by the add percentage. With HP count 1000,
// share 0.02, flat 5 and add 0.1 this is 1.1 x (20 + 5) = 27.5, stored as 27. The HP percent bonus
// is not part of the base.
void EntityAttributeBase::UpdateHitVampireResult() {
  const float hp = (HitVampireAddPercent.Value + 1.0f) *
                   (HitVampirePercent.Value * static_cast<float>(HPValue.ValueCount()) + static_cast<float>(HitVampire.Value));
  HitVampireResult = SaturateCast<int32_t>(std::floor(hp));
}

// Same formula as for hits, fed by the kill values; it needs a new call whenever the HP count or
// one of the three kill stats changes.
void EntityAttributeBase::UpdateKillVampireResult() {
  const float hp = (KillVampireAddPercent.Value + 1.0f) *
                   (KillVampirePercent.Value * static_cast<float>(HPValue.ValueCount()) + static_cast<float>(KillVampire.Value));
  KillVampireResult = SaturateCast<int32_t>(std::floor(hp));
}

// Not a pure query: each true result uses up one revival, so call it once per revival.
bool EntityAttributeBase::GetCanReborn() {
  if (RebornCount.Value < 1) return false;
  RebornCount.UpdateValueCount(-1);
  return true;
}

// Takes off revivals already used. There is no lower limit: 2 less 3 leaves -1, which GetCanReborn
// treats as none left.
void EntityAttributeBase::Reborn_Refresh_Count(int32_t usecount) { RebornCount.UpdateValueCount(-usecount); }

// Writes finished values into the target. A stat not listed here, such as Bullet_Forward, keeps
// what the target had, so a new stat has to be added to one of the groups to travel along.
void EntityAttributeBase::AttributeTo(EntityAttributeBase& t) const {
// Folds the percent into the count: HP of 1000 with 10 % arrives as count 1100 and percent 0, and
// a later +10 % in the target works on 1100.
#define BASE(f) t.f.InitValueCount(f.Value)
  BASE(HPValue); BASE(AttackValue); BASE(DefenceValue); BASE(MoveSpeed); BASE(TrapDefCount); BASE(HitToFly);
  BASE(HitToGround); BASE(HitToNear); BASE(HitToFar); BASE(HitToBoss); BASE(BodyHittedCount); BASE(ReboundHit);
  BASE(ExtraSkill); BASE(RebornCount); BASE(BodyHit); BASE(RotateSpeed); BASE(ArrowTrack); BASE(Shield);
  BASE(KillBossShield); BASE(Att_Fire_Add); BASE(Att_Fire_Resist); BASE(Att_Poison_Add); BASE(Att_Poison_Resist);
  BASE(HitToSoldier);
#undef BASE
  // The bonus percentage is folded in here: 50 with 0.1 arrives as 55.
  t.HPAdd.InitValueCount(ToLong((HPAddPercent.Value + 1.0f) * static_cast<float>(HPAdd.Value)));
  // The finished result becomes the target's flat amount. The source's share and add percentages
  // are not passed on, which would count them twice.
  t.HitVampire.InitValueCount(HitVampireResult);
  t.KillVampire.InitValueCount(KillVampireResult);
  // Has to follow the HPValue copy above, because the target's results are computed from the
  // target's own HP count.
  t.UpdateHitVampireResult();
  t.UpdateKillVampireResult();
// Leaves the target in percent mode, so later percent changes there add up: 2000 and then +1000
// make 0.3.
#define PCT(f) t.f.InitValuePercent(f.ValueLong())
  PCT(HPAddPercent); PCT(Attack_Value); PCT(HitRate); PCT(CritRate); PCT(CritDefRate); PCT(BlockRate);
  PCT(CritValue); PCT(AttackSpeed); PCT(HitToFlyPercent); PCT(HitToGroundPercent); PCT(HitToNearPercent);
  PCT(HitToFarPercent); PCT(HitToBossPercent); PCT(HeadShot); PCT(ReboundTargetPercent); PCT(ExpGet); PCT(HitBack);
  PCT(BodyScale); PCT(CritSuperRate); PCT(CritSuperValue); PCT(AngelR2Rate); PCT(HP2AttackSpeed);
  PCT(HP2HPAddPercent); PCT(HP2Miss); PCT(BabyCountAttack); PCT(BabyCountAttackSpeed); PCT(StaticReducePercent);
  PCT(KillMonsterLessHP); PCT(KillMonsterLessHPRatio); PCT(KillBossShieldPercent); PCT(EquipDrop);
  PCT(Att_Fire_AddPercent); PCT(Att_Fire_ResistPercent); PCT(Att_Poison_AddPercent); PCT(Att_Poison_ResistPercent);
  PCT(Monster_ExpPercent); PCT(Monster_HPDrop); PCT(Monster_GoldDrop); PCT(ReflectPercent); PCT(ReflectCritValue);
  PCT(HitToSoldierPercent);
#undef PCT
// Leaves a nonzero value in count mode, so later percent changes scale it: 2000 and then +1000
// make 2000 x 11000 / 100000000 = 0.22, not 0.3. A zero stays in percent mode and takes the +1000
// as 0.1.
#define CNT(f) t.f.InitValueCount(f.ValueLong())
  CNT(Damage_Resistance); CNT(TrapDef); CNT(BulletDef); CNT(HitFromFly); CNT(HitFromBoss); CNT(BodyHitted);
  CNT(HitReduceFromSoldier);
#undef CNT
  // Assigned whole, so count, initial count and percent stay separate in the target.
  t.RebornHPPercent = RebornHPPercent;
  t.CritAddHP = CritAddHP;
  // Passes on the percent part alone; a count in the source would not be carried over.
  t.MPAddPercent.InitValuePercent(MPAddPercent.mValuePercent);
  t.AttackModifyByTargetHPLost.InitValuePercent(AttackModifyByTargetHPLost.mValuePercent);
  // The copy's own entries: battle changes must not leak back into the pre-battle set.
  t.MissRate.InitValue(MissRate.mList);
  // Takes over the running product itself, so undoing a factor in the target still divides by the
  // same amount.
  t.AttackModify.InitValue(AttackModify.mValue);
  t.ArrowEject.InitValue(ArrowEject);
  t.ReboundWall.InitValue(ReboundWall);
}

// Rates print as fractions, so 5 % shows as 0.050000, and AttackModify as a multiplier that starts
// at 1.
void EntityAttributeBase::DebugValue() const {
  Debugger::Log("HPValue " + std::to_string(HPValue.Value));
  Debugger::Log("AttackValue " + std::to_string(AttackValue.Value));
  Debugger::Log("DefenceValue " + std::to_string(DefenceValue.Value));
  Debugger::Log("MoveSpeed " + std::to_string(MoveSpeed.Value));
  Debugger::Log("CritRate " + std::to_string(CritRate.Value));
  Debugger::Log("MissRate " + std::to_string(MissRate.Value));
  Debugger::Log("AttackModify " + std::to_string(AttackModify.Value()));
}
