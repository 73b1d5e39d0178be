// Attribute strings on a live entity (pet and level-up prefixes, the attribute set, the names the
// numbers handle themselves), experience and level, arrow elements, pet lists and the weighted calls.
#include <algorithm>
#include <limits>

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/ExpModel.h"
#include "src/tables/models/MapGoods.h"
#include "src/ui/Facade.h"

namespace {

// The height above the entity from which its extra shots fall.
constexpr float kMeteoriteHeight = 21.0f;
constexpr int32_t kMeteoriteRange = 7;  // cells

// The strict size test means a bare prefix such as "Baby:" does not match, so the substr calls
// that follow never produce an empty name.
bool StartsLonger(const std::string& name, const std::string& prefix) {
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// An empty goodType counts as nothing to apply and returns false before the named overload can
// touch any number.
bool EntityData::ExcuteAttributes(const std::string& str) {
  const MapGoods::GoodData data = MapGoods::GetGoodData(str);
  if (data.goodType.empty()) return false;
  return ExcuteAttributes(data.goodType, data.value);
}

// Tries the name in a fixed order: prefixes first, then this entity's set, then the shared
// SelfAttribute set, then the names handled by hand. The BodyScale%, AttackSpeed% and BabyCount
// steps in between run whether or not a set took the name.
bool EntityData::ExcuteAttributes(const std::string& name, int64_t value) {
  if (StartsLonger(name, "Baby:")) {
    const std::string rest = name.substr(5);
    // Percent names are stored for pets divided by 100: "Baby:Attack%" with 2500 becomes the text
    // "Attack% + 25". The division is integral, so 2550 also gives 25.
    const int64_t v = name.find('%') != std::string::npos ? value / 100 : value;
    AddBabyAttribute(rest + " + " + std::to_string(v));
    return true;
  }
  // Refused before the attribute set sees it, so the caller learns that the name was not applied
  // here.
  if (StartsLonger(name, "EquipBaby:")) return false;
  // Only the hero takes this branch, and the cast relies on IsSelf() being true for an EntityHero
  // alone. On any other entity the name goes on to the attribute set with its prefix still
  // attached.
  if (StartsLonger(name, "LevelUp:") && m_Entity != nullptr && m_Entity->IsSelf()) {
    static_cast<EntityHero*>(m_Entity)->ExcuteLevelUpAttributes(name.substr(8), value);
    return true;
  }
  bool handled = attribute.Excute(name, value);
  // Zero and negative values stay with this entity's own set: a removal that it did not take is
  // never passed on to the shared one.
  if (!handled && value >= 1) handled = BattleLogic::SelfAttribute()->Excute(name, value);
  if (name == "BodyScale%") {
    UpdateBodyScale();
  } else if (name == "AttackSpeed%") {
    if (m_Entity == nullptr || m_Entity->m_AniCtrl == nullptr) {
      Debugger::Log("m_Entity.m_AniCtrl is null");
    } else if (m_Entity->mAniCtrlBase == nullptr) {
      Debugger::Log("m_Entity.m_AniCtrl\u3002mAniCtrlBase is null");
    } else {
      // The value counts in 1/10000, so 2500 passes 0.25. Both attack clips get the same step,
      // which keeps wind-up and follow-through in proportion.
      m_Entity->mAniCtrlBase->UpdateAnimationSpeed("AttackPrev", static_cast<float>(value) / 10000.0f);
      m_Entity->mAniCtrlBase->UpdateAnimationSpeed("AttackEnd", static_cast<float>(value) / 10000.0f);
    }
  } else if (name == "AttackSpeed%_Buff") {
    if (m_Entity != nullptr && m_Entity->mAniCtrlBase != nullptr)
      m_Entity->mAniCtrlBase->UpdateWeaponSpeed(static_cast<float>(value) / 10000.0f);
  } else if (name == "BabyCountAttack%") {
    // Multiplies by the pets present at this moment: with 3 pets, 500 is applied as "Attack%"
    // 1500. AddBaby does not run this again, so a pet that joins later adds nothing by itself.
    if (!mBabies.empty()) ExcuteAttributes("Attack%", value * static_cast<int64_t>(mBabies.size()));
  } else if (name == "BabyCountAttackSpeed%") {
    if (!mBabies.empty()) ExcuteAttributes("AttackSpeed%", value * static_cast<int64_t>(mBabies.size()));
  }
  // From here on only names that neither set took are looked at. Without this return a name known
  // to both places would be applied twice.
  if (handled) return true;
  if (name == "HPRecover") {
    Attribute_HP(value);
  } else if (name == "HPRecover%") {
    Attribute_HPPercent(value);
  } else if (name == "HPRecoverBase%") {
    Attribute_HPBasePercent(value);
  } else if (name == "HPRecoverFixed") {
    SendRecover(value);
  } else if (name == "HPRecoverFixed%") {
    // The share is taken from GetHPBase() in 1/10000: 500 with a base of 2000 recovers 100.
    SendRecover(MathQor::CeilToInt(static_cast<float>(value) * static_cast<float>(attribute.GetHPBase()) / 10000.0f));
  } else if (name == "BabyArgs") {
    if (m_Entity != nullptr) m_Entity->SetBabyArgs(value);
  } else if (name == "BulletSpeed%") {
    BulletSpeed += static_cast<float>(value);
  } else if (name == "Gold") {
  } else if (name == "AllSpeed%") {
    Modify_AllSpeed(value);
  } else if (name == "MaxLevel") {
    // Also lifts the gate in AddExp, which drops all experience once Level reaches MaxLevel.
    MaxLevel += static_cast<int32_t>(value);
  } else if (name == "Exp") {
    // Needs a running battle, since RunData() is dereferenced at once. Experience pays gold as
    // well: value 10 with a rate of 0.5 and InGameExp 0.2 gives 1.2 * 10 * 0.5 = 6 gold, while the
    // experience itself is scaled by this entity's ExpGet.
    BattleModuleData& run = *BattleLogic::RunData();
    const int32_t mode = run.mMode;
    float rate = 0.0f;
    if (mode == ToId(GameMode::eLevel)) {
      rate = LocalModelManager::Instance().ChapterStatModel().GetScoreRate();
    } else if (mode == ToId(GameMode::eDaily)) {
      const DailyMissionStat* daily = run.DailyMissionStat();
      // Without a daily row the rate is 0, so no gold is added but the experience still counts.
      rate = daily != nullptr ? daily->IntegralRate : 0.0f;
    } else {
      // Other modes give neither gold nor experience, yet the name is reported as handled.
      return true;
    }
    const float v = static_cast<float>(value);
    run.AddGold((1.0f + BattleLogic::SelfAttribute()->InGameExp.Value) * v * rate);
    AddExp((1.0f + attribute.ExpGet.Value) * v);
  } else if (name == "BodyHitParentAttack%" || name == "AttackParentAttack%") {
    // A summoned unit's share of its parent's attack (in 1/10000); without a live parent nothing.
    const auto* summoned = dynamic_cast<const EntityCallBase*>(m_Entity);
    // The cast gives null for an entity that is not a summoned unit, which then changes nothing
    // and still returns true.
    const EntityBase* parent = summoned != nullptr ? summoned->GetParent() : nullptr;
    if (parent != nullptr && parent->m_EntityData != nullptr) {
      const EntityAttributeBase::ValueBase& attack = parent->m_EntityData->attribute.AttackValue;
      const double share = static_cast<double>(value) / 10000.0;
      // Only the count is set: the unit's own percentages stay.
      EntityAttributeBase::ValueBase& own = name == "BodyHitParentAttack%" ? attribute.BodyHit : attribute.AttackValue;
      // The two names start from different numbers: body damage from the parent's plain count,
      // attack from its final Value with percentages included.
      const double base = static_cast<double>(name == "BodyHitParentAttack%" ? attack.ValueCount() : attack.Value);
      // The difference is passed because the update adds to the count. With half of 200 wanted and
      // 30 already there it passes 70, and applying the same name again passes 0 instead of
      // stacking.
      own.UpdateValueCount(static_cast<int64_t>(share * base) - own.ValueCount());
    }
  } else if (name == "Invincible") {
    // Only the sign matters: 500 adds one to the counter, and zero or less takes one off, so each
    // grant needs its matching removal.
    InvincibleCount += value > 0 ? 1 : -1;
  } else {
    return false;
  }
  return true;
}

// Stores the same text form as the "Baby:" prefix but keeps the value as passed, with no division
// for percent names.
void EntityData::ExcuteBabyAttributes(const std::string& name, int64_t value) {
  AddBabyAttribute(name + " + " + std::to_string(value));
}

void EntityData::UpdateBodyScale() {
  // The body's scale is the presentation's; the colliders follow it through the hit controller.
}

// Compares addresses only and never reads the pet, and a pointer that is not in the list changes
// nothing.
void EntityData::RemoveBaby(EntityBase* baby) { mBabies.erase(std::remove(mBabies.begin(), mBabies.end(), baby), mBabies.end()); }

void EntityData::ForEachBaby(const std::function<void(EntityBabyBase*)>& action) {
  // A copy: a pet's refresh may change the owner's list.
  const std::vector<EntityBase*> babies = mBabies;
  // Entries that are not an EntityBabyBase are skipped. A pet removed from the owner's list during
  // the walk is still visited through the copy, so an action must not destroy another pet.
  for (EntityBase* baby : babies)
    if (auto* pet = dynamic_cast<EntityBabyBase*>(baby)) action(pet);
}

// The list grows before the pets are refreshed, so a pet that reads it during UpdateAttributes
// finds the new entry.
void EntityData::AddBabyAttribute(const std::string& value) {
  mBabyAttributes.push_back(value);
  ForEachBaby([](EntityBabyBase* pet) { pet->UpdateAttributes(); });
}

// Takes out one entry at most, so of two equal strings one stays in effect. The text must match
// the stored form exactly, such as "Attack% + 25".
void EntityData::RemoveBabyAttribute(const std::string& value) {
  auto it = std::find(mBabyAttributes.begin(), mBabyAttributes.end(), value);
  if (it != mBabyAttributes.end()) mBabyAttributes.erase(it);
  ForEachBaby([](EntityBabyBase* pet) { pet->UpdateAttributes(); });
}

// Ids are not checked for duplicates, so a skill learned twice is listed twice.
void EntityData::AddBabyLearnSkillId(int32_t id) {
  mBabySkillIds.push_back(id);
  ForEachBaby([](EntityBabyBase* pet) { pet->UpdateSkillIds(); });
}

// --- Elements ---

namespace {
// An element without an entry leaves the list unchanged. Counts have no floor at zero, so adds and
// removals must pair up: one removal too many would cancel a later add.
void ChangeElement(std::vector<std::pair<EElementType, EntityData::BuffAttrData>>& list, EElementType element, int32_t d) {
  for (auto& [e, data] : list)
    if (e == element) data.count += d;
}
}  // namespace

void EntityData::AddElement(EElementType element) {
  ChangeElement(mBuffAttrList, element, 1);
  RemoveElement(EElementType::eThunderFire);  // only recomputes: the table has no such entry
}

// After the count changes, the arrow's look is worked out again from all active elements, so the
// result does not depend on the order in which they were gained.
void EntityData::RemoveElement(EElementType element) {
  if (element != EElementType::eThunderFire) ChangeElement(mBuffAttrList, element, -1);
  const auto& table = ElementData();
  auto look = [&table](EElementType e) -> const ElementDataClass& {
    for (const auto& entry : table)
      if (entry.first == e) return entry.second;
    // An element missing from the table borrows the first row, which requires the table not to be
    // empty.
    return table.front().second;
  };
  // Both start at 0 and are beaten only by a strictly higher priority. A priority of 0 therefore
  // never shows, and on a tie the earlier entry in the list wins.
  int32_t trailBest = 0, headBest = 0;
  EElementType trail = EElementType::eNone, head = EElementType::eNone;
  bool fire = false, thunder = false;
  for (const auto& [e, data] : mBuffAttrList) {
    if (data.count <= 0) continue;
    fire = fire || e == EElementType::eFire;
    thunder = thunder || e == EElementType::eThunder;
    const ElementDataClass& d = look(e);
    // Trail and head are chosen separately, so an arrow can carry the trail of one element and the
    // head of another. The path test keeps an element with nothing to draw from hiding a lower one
    // that has something.
    if (d.TrailPriority > trailBest && !d.TrailPath.empty()) {
      trailBest = d.TrailPriority;
      trail = e;
    }
    if (d.HeadPriority > headBest && !d.HeadPath.empty()) {
      headBest = d.HeadPriority;
      head = e;
    }
  }
  // Placed after the loop so that the combined head beats any priority found there. The trail
  // stays the one the loop chose.
  if (fire && thunder) {
    Debugger::Log("\u96f7\u706b");
    head = EElementType::eThunderFire;
  }
  ArrowTrailType = trail;
  ArrowHeadType = head;
}

int32_t EntityData::GetElementCount() const {
  // Counts different active elements, not stacks: fire at 3 and poison at 1 give 2.
  return static_cast<int32_t>(std::count_if(mBuffAttrList.begin(), mBuffAttrList.end(),
                                            [](const auto& entry) { return entry.second.count > 0; }));
}

// --- Weighted calls ---

void EntityData::OnAttackCreate() {
  const int32_t w = mAttackMeteorite.GetAllWeight();
  if (w <= 0 || m_Entity == nullptr) return;
  // The total weight doubles as the chance in percent: with 30 a shot falls on about 30% of
  // attacks, and from 100 up on every one.
  if (GameLogic::Random(0.0f, 100.0f) > static_cast<float>(w)) return;
  const AttackCallData& data = mAttackMeteorite.GetRandom();
  engine::Vector3 end;
  if (EntityBase* target = BattleLogic::FindTarget(m_Entity))
    end = target->position();
  else if (const MapCreator* map = MapCreator::Current())
    end = map->RandomPositionRange(m_Entity->position(), kMeteoriteRange);
  else
    end = m_Entity->position();
  // The shot starts over the shooter and not over the target, so it comes down at a slant.
  const engine::Vector3 start = m_Entity->position() + engine::Vector3(0.0f, kMeteoriteHeight, 0.0f);
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  BulletManager* pool = m_Entity->IsSelf() ? release->PlayerBullet() : release->Bullet();
  // The damage is the call's ratio of the base attack: 0.5 with a base of 300 gives 150.
  pool->CreateSlopeBullet(m_Entity, data.id, start, end,
                          MathQor::CeilToInt(data.hitratio * static_cast<float>(GetAttackBase(0))));
}

// The removal beside AddDeadCall
bool EntityData::RemoveDeadCall(const std::function<bool(const DeadCallData&)>& match) {
  for (auto it = mCallWeight.list.begin(); it != mCallWeight.list.end(); ++it) {
    if (!match(*it)) continue;
    // The weight must leave together with the entry, because OnMonsterDead uses the total as its
    // chance. It is read before the erase, which invalidates the iterator; the return then avoids
    // stepping on with it.
    mCallWeight.allweight -= it->weight;
    mCallWeight.list.erase(it);
    return true;
  }
  return false;
}

void EntityData::OnMonsterDead(EntityBase* dead) {
  const int32_t w = mCallWeight.GetAllWeight();
  // The total weight is a percent chance here too: with 25, rolls 0 to 24 fire and the rest end
  // here. With no calls the total is 0, and returning early keeps GetRandom off an empty list.
  if (w <= 0 || GameLogic::Random(0, 100) >= w) return;
  DeadCallData& data = mCallWeight.GetRandom();
  // An entry may carry no callback, and calling an empty std::function throws.
  if (data.OnDead) data.OnDead(dead);
}

// --- Experience ---

void EntityData::InitExp() {
  // Progress within the level is cleared but Level is kept, so set experience with
  // SetCurrentExpLevel after this call and not before it.
  Exp = 0;
  explist.clear();
  for (const auto& row : LocalModelManager::Instance().ExpModel().GetAllBeans())
    explist[row.LevelID] = static_cast<float>(row.Exp);
  UpdateExp();
}

// Restarts the animator from Level, Exp and the table in explist. It does not fill that table
// itself; InitExp does. The pointer sent out stays owned by this object, so a receiver must not
// delete it.
void EntityData::UpdateExp() {
  if (exp_data == nullptr) exp_data = std::make_unique<ProgressAniManager>();
  exp_data->Init(Level, Exp, explist);
  Facade::Instance().SendNotification("BATTLE_EXP_UP", exp_data.get());
}

void EntityData::AddExp(float exp) {
  if (Level >= MaxLevel) return;
  // Runs only when no animator exists yet, because InitExp would otherwise wipe the progress
  // already made.
  if (exp_data == nullptr) InitExp();
  exp_data->Play(exp);
  Level = exp_data->currentlevel;
  // The plan leaves the animator's value where its last fill starts; below the cap the bar ends the
  // remainder further on, and that is the hero's experience in its level.
  const int32_t cap = exp_data->GetLevelCap ? exp_data->GetLevelCap() : std::numeric_limits<int32_t>::max();
  // At the cap, or in a level with no requirement, there is no remainder to add. Otherwise a last
  // fill that starts at 0 with addvalue 30 leaves Exp at 30.
  const bool filling = exp_data->currentlevel < cap && exp_data->getcurrentmax() > 0.0f;
  Exp = filling ? exp_data->currentvalue + exp_data->addvalue : exp_data->currentvalue;
  // The snapshot keeps the bar's value, not the gain: a resumed run restores the level and its progress.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    save->BattleIn_UpdateExp(Exp);
    save->BattleIn_UpdateLevel(Level);
  }
}

void EntityData::SetCurrentExpLevel(float exp, int32_t level) {
  Exp = exp;
  Level = level;
  UpdateExp();
}

void EntityData::DeinitExp() {
  // The animator object is kept, as are Exp and Level, so a later UpdateExp can start it again.
  if (exp_data != nullptr) exp_data->Deinit();
}
