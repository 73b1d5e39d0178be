#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LoginPackets.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

using Type = LocalSave::EThreadWriteType;

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

}  // namespace

void LocalSave::EquipData::RunUpdate() { mUpdateAction.Invoke(); }

void LocalSave::EquipData::Notify() { SaveLinks::Get().SendNotification("MainUI_EquipRedCountUpdate"); }

LocalSave::EquipOne* LocalSave::EquipData::GetByRowID(uint64_t rowid) {
  for (auto& [key, one] : list) {
    if (one.RowID == rowid) return &one;
  }
  return nullptr;
}

void LocalSave::EquipData::Init() {
  bRefresh = true;
  if (wears.empty()) {
    // A first start: six empty slots and the start piece worn in slot 0.
    wears.assign(LocalSave::EquipCount, std::nullopt);
    EquipOne piece;
    piece.UniqueID = Utils::GenerateUUID();
    piece.EquipID = equipidd;
    piece.Level = 1;
    piece.Count = 1;
    piece.bNew = false;
    list[piece.UniqueID] = piece;
    EquipWear(piece, 0);
  }
  CheckWears();
  combine_refresh();
  RunUpdate();
  Notify();
  Refresh();
}

void LocalSave::EquipData::Init(const std::vector<CEquipmentItem>& equips) {
  bRefresh = true;
  for (const CEquipmentItem& item : equips) {
    const int32_t equipId = static_cast<int32_t>(item.m_nEquipID);
    if (EquipOne* known = GetByRowID(item.m_nRowID)) {
      known->Count = static_cast<int32_t>(item.m_nAmount);
      known->EquipID = equipId;
      known->Level = static_cast<int32_t>(item.m_nLevel);
      continue;
    }
    const EquipStat* row = Models().EquipStatModel().GetBeanById(equipId);
    if (!row) continue;
    EquipOne* stack = row->Overlying == 1 ? GetPropByID(equipId) : nullptr;
    if (stack) {
      stack->RowID = item.m_nRowID;
      stack->Count = static_cast<int32_t>(item.m_nAmount);
      continue;
    }
    EquipOne one = EquipOne::FromServerItem(item);
    one.UniqueID = Utils::GenerateUUID();
    one.bNew = false;
    list[one.UniqueID] = one;
  }
  // The server's list is the bag: what it does not hold goes (no unsent request can still add it).
  std::vector<std::string> invalids;
  for (const auto& [key, one] : list) {
    const uint64_t rowId = one.RowID;  // a lambda may not capture a structured binding in every compiler
    const bool onServer = std::any_of(equips.begin(), equips.end(),
                                      [&](const CEquipmentItem& item) { return item.m_nRowID == rowId; });
    if (!onServer) invalids.push_back(key);
  }
  for (const std::string& key : invalids) RemoveEquip(key);
  if (wears.empty()) wears.assign(LocalSave::EquipCount, std::nullopt);
  CheckWears();
  combine_refresh();
  Refresh();
  Notify();
}

void LocalSave::EquipData::SetEquips(const std::vector<CEquipmentItem>& equips) {
  for (const CEquipmentItem& item : equips) {
    const EquipStat* row = Models().EquipStatModel().GetBeanById(static_cast<int32_t>(item.m_nEquipID));
    if (!row || row->Overlying != 0) continue;
    AddEquipInternal(EquipOne::FromServerItem(item));
  }
  Notify();
  combine_refresh();
  Refresh();
}

void LocalSave::EquipData::AddEquipInternal(EquipOne data) {
  if (data.UniqueID.empty()) {
    SdkManager::Bugly_Report("AddEquipInternal", "m_nRowID:" + std::to_string(data.RowID) + " uuid is null");
    data.UniqueID = Utils::GenerateUUID();
  }
  if (data.Overlying()) {
    data.bNew = false;
    const bool heroFragment = data.EquipID >= 30201 && data.EquipID <= 30209;
    SaveLinks::Get().LogEarnVirtualCurrency(heroFragment ? "fragment" : data.data()->Name, data.Count, "Empty");
    if (EquipOne* stack = GetPropByID(data.EquipID)) {
      stack->Count = AddToCounter(stack->Count, data.Count, "AddEquipInternal");
    } else {
      list[data.UniqueID] = data;
    }
  } else {
    EquipOne* same = data.RowID != 0 ? GetByRowID(data.RowID) : nullptr;
    if (!same) same = GetEquipByUniqueID(data.UniqueID);
    if (same) {
      same->RowID = data.RowID;
      same->EquipID = data.EquipID;
      same->Level = data.Level;
      same->Count = data.Count;
    } else {
      list[data.UniqueID] = data;
      LocalSave* save = LocalSave::InstanceIfExists();
      if (save != nullptr && save->mSaveData() != nullptr) save->mLimitTimeOffer()->TriggerEquipOffer(data);
    }
    SaveLinks::Get().StartEquipGuide();
  }
  combine_refresh();
  Notify();
  Refresh();
}

void LocalSave::EquipData::EquipWear(const EquipOne& data, int32_t index) {
  EquipOne* one = GetEquipByUniqueID(data.UniqueID);
  if (!one) {
    SdkManager::Bugly_Report("LocalSave_Equip",
                             "UniqueID:" + data.UniqueID + " EquipID:" + Id(data.EquipID) + " don't int bags.");
    return;
  }
  if (index < 0 || static_cast<size_t>(index) >= wears.size()) {
    SdkManager::Bugly_Report("LocalSave_Equip", "EquipWear: slot " + Id(index) + " does not exist");
    return;
  }
  if (wears[index] && !wears[index]->empty()) EquipUnwear(*wears[index]);
  one->WearIndex = index;
  wears[index] = one->UniqueID;
  Refresh();
  RunUpdate();
  Notify();
}

void LocalSave::EquipData::EquipUnwear(const std::string& uniqueid) {
  EquipOne* one = GetEquipByUniqueID(uniqueid);
  if (!one) return;
  if (one->WearIndex >= 0 && static_cast<size_t>(one->WearIndex) < wears.size()) wears[one->WearIndex].reset();
  one->WearIndex = -1;
  Refresh();
  RunUpdate();
  Notify();
}

void LocalSave::EquipData::RemoveEquip(const std::string& uniqueid) {
  EquipOne* one = GetEquipByUniqueID(uniqueid);
  if (!one) return;
  if (one->Overlying()) {
    one->Count = 0;
  } else {
    EquipUnwear(uniqueid);
    list.erase(uniqueid);
  }
  combine_refresh();
  Refresh();
}

void LocalSave::EquipData::UpdateEquip(const EquipOne& data) {
  auto it = list.find(data.UniqueID);
  if (it == list.end()) return;
  it->second = data;
  Refresh();
}

void LocalSave::EquipData::EquipLevelUp(const EquipOne& one) {
  EquipOne* owned = GetEquipByUniqueID(one.UniqueID);
  if (!owned) return;
  ++owned->Level;
  Refresh();
  RunUpdate();
}

void LocalSave::EquipData::CheckWears() {
  for (size_t i = 0; i < wears.size(); ++i) {
    if (!wears[i]) continue;
    for (size_t j = i + 1; j < wears.size(); ++j) {
      if (wears[j] == wears[i]) wears[j].reset();
    }
  }
  for (auto& slot : wears) {
    if (slot && !list.count(*slot)) slot.reset();
  }
  for (size_t i = 0; i < wears.size(); ++i) {
    if (wears[i]) list[*wears[i]].WearIndex = static_cast<int32_t>(i);
  }
}

LocalSave::EquipOne* LocalSave::EquipData::GetEquipByUniqueID(const std::string& uniqueid) {
  if (uniqueid.empty()) return nullptr;
  auto it = list.find(uniqueid);
  return it == list.end() ? nullptr : &it->second;
}

LocalSave::EquipOne* LocalSave::EquipData::GetPropByID(int32_t equipid) {
  for (auto& [key, one] : list) {
    if (one.EquipID == equipid) return &one;
  }
  return nullptr;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetHaveEquips(bool havewear) {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    if (one.PropType() == EquipType::eEquip && (havewear || !one.IsWear())) result.push_back(&one);
  }
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetLowRarityEquips(bool havewear) {
  std::vector<EquipOne*> result = GetHaveEquips(havewear);
  std::erase_if(result, [](const EquipOne* one) { return one->Quality() > 3; });
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetProps(EquipType type, bool havewear) {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    const EquipType kind = one.PropType();
    if (type != EquipType::eAll && kind != type) continue;
    if (kind == EquipType::eEquip ? (one.IsWear() && !havewear) : one.Count < 1) continue;
    result.push_back(&one);
  }
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetAllMaterials() {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    if (one.data() && one.data()->Overlying != 0) result.push_back(&one);
  }
  std::stable_sort(result.begin(), result.end(), [](const EquipOne* a, const EquipOne* b) { return a->EquipID < b->EquipID; });
  return result;
}

int32_t LocalSave::EquipData::GetNewCount() const {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry.second.bNew; }));
}

int32_t LocalSave::EquipData::GetCanWearCount() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return 0;
  int32_t count = 0;
  for (const EquipOne* one : GetHaveEquips(false)) {
    if (save->Equip_GetIsEmpty(*one) && save->Equip_is_same_Class(*one)) ++count;
  }
  return count;
}

// Level-up affordability is an equipment rule not kept here yet: no worn piece counts.
int32_t LocalSave::EquipData::GetCanUpCount() const { return 0; }

void LocalSave::EquipData::combine_refresh() {
  mCombines.clear();
  for (const auto& [key, one] : list) {
    if (one.data() && one.data()->Overlying == 0) ++mCombines[one.EquipID];
  }
}

int32_t LocalSave::EquipData::combine_can_count() const {
  int32_t count = 0;
  for (const auto& [id, copies] : mCombines) {
    const EquipStat* row = Models().EquipStatModel().GetBeanById(id);
    if (row && copies >= row->BreakNeed) ++count;
  }
  return count;
}

bool LocalSave::EquipData::combine_can(const EquipOne& one, bool chekForMysticShop) const {
  auto it = mCombines.find(one.EquipID);
  const EquipStat* row = one.data();
  if (it == mCombines.end() || !row) return false;
  return it->second >= row->BreakNeed - (chekForMysticShop ? 1 : 0);
}

void LocalSave::EquipData::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eEquip, false);
}
