/*
 * Turns add and remove commands into running buffs and drives them frame by frame. AddBuff looks
 * up the row and either refreshes the buff in mBuffs or has getBuff build and start a new one,
 * which goes to mBuffs or mOverBuffs by its OverType. A buff's own step may send commands back
 * here, so removal takes the buff out of its container before calling Remove, and Retire delays
 * its destruction while OnUpdate runs. OnStart switches the updates on and OnRemove ends them
 * along with every buff.
 */
#include "src/battle/skill/BuffCtrl.h"

#include <string>

#include "engine/base/ClassRegistry.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {
constexpr const char* kTag = "BuffCtrl";
constexpr int32_t kBuffTypeChance = 3;
}  // namespace

// The callback holds this object's address, so the handler must stay where it was built. Updates
// begin only with OnStart.
BuffCtrl::BuffCtrl() : mUpdate("BuffCtrl", [this](float delta) { OnUpdate(delta); }) {}

// Keeps the updater from calling a destroyed handler. Buffs still held are freed without their
// Remove step; undoing their changes is the work of OnRemove.
BuffCtrl::~BuffCtrl() {
  if (mUpdating) mUpdate.Remove();
}

void BuffCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Add_Buff);
  actIds.push_back(EBattleAction::EBattle_Action_Remove_Buff);
  // The flag keeps a repeated start from registering the update twice.
  if (!mUpdating) mUpdate.Add(false);
  mUpdating = true;
}

void BuffCtrl::ExcuteCommend(EBattleAction id, const BattleStruct::BuffStruct& action) {
  if (id == EBattleAction::EBattle_Action_Add_Buff) AddBuff(action);
  if (id == EBattleAction::EBattle_Action_Remove_Buff) RemoveBuff(action);
}

void BuffCtrl::AddBuff(const BattleStruct::BuffStruct& data) {
  const BuffAlone* row = LocalModelManager::Instance().BuffAloneModel().GetBeanById(data.buffId);
  if (row == nullptr) {
    SdkManager::Bugly_Report(kTag, "Buff " + std::to_string(data.buffId) + " has no BuffAlone row");
    return;
  }
  // The roll comes before the lookup of a running buff, so a failed one does not refresh it
  // either.
  if (row->BuffType == kBuffTypeChance) {
    if (row->Args.empty()) {
      SdkManager::Bugly_Report(kTag, "Buff " + std::to_string(data.buffId) + " is a chance buff without Args");
      return;
    }
    // Args[0] is the chance in per cent: kept when the roll in [0, 100) is below it.
    if (!(static_cast<float>(GameLogic::Random(0, 100)) < row->Args[0])) return;
  }
  if (row->OverType == 0) {
    auto it = mBuffs.find(row->BuffID);
    if (it != mBuffs.end() && it->second != nullptr) {
      // A refresh keeps the running instance with its first source and args; those in the new
      // command are not used.
      it->second->ResetBuffTime(false);
      return;
    }
    std::unique_ptr<BuffAloneBase> buff = getBuff(data, *row);
    if (buff != nullptr) mBuffs[row->BuffID] = std::move(buff);
    return;
  }
  std::unique_ptr<BuffAloneBase> buff = getBuff(data, *row);
  if (buff != nullptr) mOverBuffs.push_back(std::move(buff));
}

// Looks for a class registered under the id, such as "BuffAlone1009" for 1009, and uses the plain
// base when there is none. Init runs in here, so the first effects have gone out before the caller
// stores the buff. Null means a registered class could not be created.
std::unique_ptr<BuffAloneBase> BuffCtrl::getBuff(const BattleStruct::BuffStruct& data, const BuffAlone& row) {
  const std::string name = "BuffAlone" + std::to_string(row.BuffID);
  auto& registry = engine::ClassRegistry<BuffAloneBase>::Instance();
  std::unique_ptr<BuffAloneBase> buff;
  if (registry.Has(name)) {
    buff = registry.Create(name);
    if (buff == nullptr) {
      SdkManager::Bugly_Report(kTag, "Buff " + std::to_string(row.BuffID) + " dont have");
      return nullptr;
    }
    buff->ClassName = name;
  } else {
    buff = std::make_unique<BuffAloneBase>();
  }
  buff->Init(m_Entity, data, row);
  return buff;
}

// Reaches only the non-stacking buffs; a stacking instance is ended through its serial.
void BuffCtrl::RemoveBuff(const BattleStruct::BuffStruct& data) {
  const BuffAlone* row = LocalModelManager::Instance().BuffAloneModel().GetBeanById(data.buffId);
  if (row != nullptr) RemoveBuff(row->BuffID);
}

void BuffCtrl::RemoveBuff(int32_t buffId) {
  auto it = mBuffs.find(buffId);
  if (it == mBuffs.end()) return;
  // Out of the map first: the removal may send commands back to this handler.
  std::unique_ptr<BuffAloneBase> buff = std::move(it->second);
  mBuffs.erase(it);
  if (buff != nullptr) buff->Remove();
  Retire(std::move(buff));
}

bool BuffCtrl::RemoveOverBuff(uint64_t serial) {
  for (auto it = mOverBuffs.begin(); it != mOverBuffs.end(); ++it) {
    if ((*it)->Serial != serial) continue;
    std::unique_ptr<BuffAloneBase> owned = std::move(*it);
    // The erase makes the iterator invalid, so the function must return from this pass and not go
    // on looping.
    mOverBuffs.erase(it);
    owned->Remove();
    Retire(std::move(owned));
    return true;
  }
  return false;
}

// Outside an update the buff is destroyed when this call returns. During one it is parked in
// mRetired, since the buff may be the one whose step is still on the call stack.
void BuffCtrl::Retire(std::unique_ptr<BuffAloneBase> buff) {
  if (mInUpdate && buff != nullptr) mRetired.push_back(std::move(buff));
}

void BuffCtrl::OnUpdate(float delta) {
  struct Scope {
    BuffCtrl& ctrl;
    explicit Scope(BuffCtrl& c) : ctrl(c) { ctrl.mInUpdate = true; }
    // Runs on the early return too, so parked buffs are freed and the flag is cleared however the
    // update ends.
    ~Scope() {
      ctrl.mInUpdate = false;
      ctrl.mRetired.clear();
    }
  } scope(*this);
  removeList.clear();
  // A snapshot of the ids: the map may change during the loop.
  std::vector<int32_t>& ids = mIds;
  ids.clear();
  for (const auto& entry : mBuffs) ids.push_back(entry.first);
  for (int32_t id : ids) {
    auto it = mBuffs.find(id);
    if (it == mBuffs.end() || it->second == nullptr) continue;
    BuffAloneBase* buff = it->second.get();
    buff->OnUpdate(delta);
    // The update may have removed or replaced the buff.
    it = mBuffs.find(id);
    // Comparing addresses is enough to spot a replacement: a buff removed during its step is still
    // parked in mRetired, so a new one cannot take its address.
    if (it != mBuffs.end() && it->second.get() == buff && buff->IsEnd()) removeList.push_back(id);
  }
  // Ended buffs go after the loop, and RemoveBuff looks each id up again, so one that an earlier
  // removal already took out is skipped.
  for (int32_t id : removeList) RemoveBuff(id);
  // Walks backwards so that erasing at i shifts only entries already visited.
  for (size_t i = mOverBuffs.size(); i-- > 0;) {
    // One step may remove several instances, leaving the list shorter than the index.
    if (i >= mOverBuffs.size()) continue;
    BuffAloneBase* buff = mOverBuffs[i].get();
    buff->OnUpdate(delta);
    if (mOverBuffs.empty()) return;  // the carrier died during the update
    if (i >= mOverBuffs.size() || mOverBuffs[i].get() != buff) continue;
    if (buff->IsEnd()) {
      std::unique_ptr<BuffAloneBase> owned = std::move(mOverBuffs[i]);
      mOverBuffs.erase(mOverBuffs.begin() + static_cast<std::ptrdiff_t>(i));
      owned->Remove();
      Retire(std::move(owned));
    }
  }
}

void BuffCtrl::OnRemove() {
  // Updates stop first. The containers are then emptied into locals, so a command sent back by a
  // buff's Remove finds nothing left to remove twice.
  if (mUpdating) mUpdate.Remove();
  mUpdating = false;
  std::map<int32_t, std::unique_ptr<BuffAloneBase>> buffs = std::move(mBuffs);
  mBuffs.clear();
  for (auto& entry : buffs) {
    if (entry.second != nullptr) entry.second->Remove();
    // Needed here as well, because the carrier may die from inside a buff's step while the update
    // is running.
    Retire(std::move(entry.second));
  }
  std::vector<std::unique_ptr<BuffAloneBase>> over = std::move(mOverBuffs);
  mOverBuffs.clear();
  for (auto& buff : over) {
    buff->Remove();
    Retire(std::move(buff));
  }
}

// Finds non-stacking buffs only. The handler keeps ownership, so the pointer must not be held past
// the buff's removal.
const BuffAloneBase* BuffCtrl::FindBuff(int32_t buffId) const {
  auto it = mBuffs.find(buffId);
  return it != mBuffs.end() ? it->second.get() : nullptr;
}
