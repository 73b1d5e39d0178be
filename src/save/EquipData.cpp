/*
 * Keeps the player's bag: a list of pieces and stacks keyed by UniqueID, the worn slots that name
 * entries of it, and the artifacts. One Init sets up the stored record, the other brings the bag
 * in line with the server's items. Worn state is held twice, as a name in wears and as WearIndex
 * on the entry, so changes go through EquipWear and EquipUnwear, and CheckWears writes the second
 * from the first. The fuse tallies and the droppable scrolls are derived from the list, and
 * combine_refresh has to follow a change of single pieces.
 */
#include "src/save/LocalSave.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/NetCaches.h"
#include "src/save/NetResponse.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/StandInRecords.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/GameConfig.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ProgressModels.h"

using Type = LocalSave::EThreadWriteType;

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

// What unlocks an artifact by progress: the cleared stages of chapters 1 to n, or a tower floor reached.
constexpr struct {
  int32_t chapters, artifact;
} kChapterUnlocks[] = {{5, 3}, {2, 4}};
constexpr struct {
  int32_t floor, artifact;
} kFloorUnlocks[] = {{11, 5}, {26, 2}};
constexpr int32_t kTowerFloorBase = 10010000;  // floor n is the tower row id base + n

}  // namespace

void LocalSave::EquipData::RunUpdate() { mUpdateAction.Invoke(); }

void LocalSave::EquipData::Notify() { SaveLinks::Get().SendNotification("MainUI_EquipRedCountUpdate"); }

// A linear search, since the list is keyed by UniqueID. A rowid of 0 would match the first entry
// that has no row id yet, so callers rule out 0 beforehand.
LocalSave::EquipOne* LocalSave::EquipData::GetByRowID(uint64_t rowid) {
  for (auto& [key, one] : list) {
    if (one.RowID == rowid) return &one;
  }
  return nullptr;
}

void LocalSave::EquipData::Init() {
  bRefresh = true;
  // Empty wears mark a first start; a record that has been set up holds its slots, filled or not.
  if (!wears.empty()) {
    bInitWear = true;
  } else {
    // A first start: six empty slots and the start piece worn in slot 0.
    wears.assign(LocalSave::EquipCount, std::nullopt);
    EquipOne piece;
    piece.UniqueID = Utils::GenerateUUID();
    piece.EquipID = equipidd;
    piece.Level = 1;
    piece.Count = 1;
    piece.bNew = false;
    list[piece.UniqueID] = piece;
    // The slots and the list entry must both exist by now: EquipWear looks the piece up by
    // UniqueID and refuses an unknown slot. It sets WearIndex on the list's entry, not on this
    // local copy.
    EquipWear(piece, 0);
  }
  // Comes before the listeners are told, so that they find slots and WearIndex in agreement.
  CheckWears();
  combine_refresh();
  Refresh_EquipExp_CanDrop();
  RunUpdate();
  Notify();
  InitArtifact();
  Refresh();
}

// The server's list is the bag: what it lacks is marked invalid, and goes once no unsent request can
// still bring it (at once when the queue is empty). A row id of 0 is no row id: such an item or entry is
// never matched by it.
void LocalSave::EquipData::Init(const std::vector<CEquipmentItem>& equips) {
  // Works in three passes: server items are matched by row id, then by stack, and otherwise added;
  // entries without a counterpart are collected; and those are removed now or left for later.
  // Added entries get a fresh local UniqueID, and bNew is cleared so that a sync does not flag
  // them as new.
  invalids.clear();
  bRefresh = true;
  for (const CEquipmentItem& item : equips) {
    const int32_t equipId = static_cast<int32_t>(item.m_nEquipID);
    // Updated in place, so the entry keeps its UniqueID, worn slot and new mark.
    if (EquipOne* known = item.m_nRowID != 0 ? GetByRowID(item.m_nRowID) : nullptr) {
      known->Count = static_cast<int32_t>(item.m_nAmount);
      known->EquipID = equipId;
      known->Level = static_cast<int32_t>(item.m_nLevel);
      continue;
    }
    const EquipStat* row = Models().EquipStatModel().GetBeanById(equipId);
    if (!row) continue;
    EquipOne* stack = row->Overlying == 1 ? GetPropByID(equipId) : nullptr;
    if (stack) {
      // A stack made locally may have no row id yet, so it was found by EquipID and takes over the
      // server's row id. Without this the pass below would collect it as unknown to the server.
      stack->RowID = item.m_nRowID;
      stack->Count = static_cast<int32_t>(item.m_nAmount);
      continue;
    }
    EquipOne one = EquipOne::FromServerItem(item);
    one.UniqueID = Utils::GenerateUUID();
    one.bNew = false;
    list[one.UniqueID] = one;
  }
  std::string matched;  // the last entry the server knows
  for (const auto& [key, one] : list) {
    const uint64_t rowId = one.RowID;  // a lambda may not capture a structured binding in every compiler
    const bool onServer = rowId != 0 && std::any_of(equips.begin(), equips.end(), [&](const CEquipmentItem& item) {
      return item.m_nRowID == rowId;
    });
    if (onServer) {
      matched = key;
    } else {
      invalids.push_back(key);
    }
  }
  if (wears.empty()) wears.assign(LocalSave::EquipCount, std::nullopt);
  // Read before the removals below, which can empty slot 0 together with the piece in it.
  const bool weaponWorn = wears[0] && !wears[0]->empty();
  // While requests are still waiting, the names stay in invalids for a later call of
  // check_invalid_internal.
  if (NetCaches::Live() == nullptr || NetCaches::Live()->IsEmpty()) check_invalid_internal(true);
  // A server bag of exactly one item forces the removal even with requests waiting. If slot 0 was
  // filled before, the matched entry is then worn in the slot Equip_GetCanWearIndex finds, since
  // the removal may have taken off what was worn.
  if (equips.size() == 1) {
    check_invalid_internal(true);
    LocalSave* save = LocalSave::InstanceIfExists();
    EquipOne* one = GetEquipByUniqueID(matched);
    int32_t slot = -1;
    if (weaponWorn && one && save) {
      // Worn elsewhere it would hold two slots: it comes off first.
      if (one->IsWear()) EquipUnwear(one->UniqueID);
      if (save->Equip_GetCanWearIndex(*one, slot)) EquipWear(*one, slot);
    }
  }
  if (bInitWear) {
    CheckWears();
  } else {
    bInitWear = true;
  }
  combine_refresh();
  Refresh_EquipExp_CanDrop();
  Refresh();
  Notify();
}

// Without force only entries with row id 0 go and the others are spared; either way the collected
// names are dropped at the end. The loop runs over invalids and not over the list, so RemoveEquip
// may erase entries as it goes.
void LocalSave::EquipData::check_invalid_internal(bool force) {
  for (const std::string& id : invalids) {
    const EquipOne* one = GetEquipByUniqueID(id);
    if (one && (one->RowID == 0 || force)) RemoveEquip(id);
  }
  invalids.clear();
  CheckWears();
  combine_refresh();
}

void LocalSave::EquipData::SetEquips(const std::vector<CEquipmentItem>& equips) {
  for (const CEquipmentItem& item : equips) {
    const EquipStat* row = Models().EquipStatModel().GetBeanById(static_cast<int32_t>(item.m_nEquipID));
    // AddEquipInternal adds a stack's amount to the count already held instead of replacing it, so
    // only single pieces are passed on.
    if (!row || row->Overlying != 0) continue;
    AddEquipInternal(EquipOne::FromServerItem(item));
  }
  Notify();
  combine_refresh();
  Refresh();
}

// Takes its argument by value, as it may fill in a UniqueID and clear bNew before storing. A stack
// adds to the entry with the same EquipID; a single piece overwrites the entry with its row id or
// UniqueID, and otherwise becomes a new entry.
void LocalSave::EquipData::AddEquipInternal(EquipOne data) {
  if (data.UniqueID.empty()) {
    SdkManager::Bugly_Report("AddEquipInternal", "m_nRowID:" + std::to_string(data.RowID) + " uuid is null");
    data.UniqueID = Utils::GenerateUUID();
  }
  // Overlying is true only when the table row exists, so data.data() is not null inside this
  // branch.
  if (data.Overlying()) {
    data.bNew = false;
    // Every hero's fragment item is of the fragment kind: a fixed id range would miss the later heroes.
    const bool heroFragment = data.PropType() == EquipType::eFragment;
    SaveLinks::Get().LogEarnVirtualCurrency(heroFragment ? "fragment" : data.data()->Name, data.Count, "Empty");
    if (heroFragment) SaveLinks::Get().LogEarnFragment(data.data()->Name, data.Count);
    if (EquipOne* stack = GetPropByID(data.EquipID)) {
      stack->Count = AddToCounter(stack->Count, data.Count, "AddEquipInternal");
    } else {
      list[data.UniqueID] = data;
    }
  } else {
    // The row id is tried first because the same piece may be held under another UniqueID: the
    // server Init gives the entries it adds a local one. A matched entry keeps its UniqueID, slot
    // and new mark, and triggers no offer.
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
  Refresh_EquipScroll_CanDrop(data);
  combine_refresh();
  Notify();
  Refresh();
}

// Works on the list's entry, not on the object passed in. The slot's previous piece comes off
// first so that its WearIndex returns to -1. A piece worn in another slot has to be taken off by
// the caller beforehand, because that other slot is not cleared here.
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
  // uniqueid may be the very string this slot holds, as when EquipWear calls, so it must not be
  // read after the reset.
  if (one->WearIndex >= 0 && static_cast<size_t>(one->WearIndex) < wears.size()) wears[one->WearIndex].reset();
  one->WearIndex = -1;
  Refresh();
  RunUpdate();
  Notify();
}

// A stack stays in the list with Count 0, and a later gain fills the same entry again. A single
// piece is taken off before the erase, so that no slot keeps the name of an entry that is gone.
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

// Erases the stack's entry itself, where RemoveEquip would keep it at Count 0. The return right
// after the erase matters, as the iterator is no longer valid.
void LocalSave::EquipData::RemoveMaterial(int32_t id) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->second.EquipID == id && it->second.data() && it->second.data()->Overlying != 0) {
      list.erase(it);
      Refresh();
      return;
    }
  }
}

// Replaces the whole entry, WearIndex and new mark included, so the caller has to pass an
// up-to-date copy. A UniqueID the bag lacks changes nothing.
void LocalSave::EquipData::UpdateEquip(const EquipOne& data) {
  auto it = list.find(data.UniqueID);
  if (it == list.end()) return;
  it->second = data;
  Refresh();
}

// Raises the bag's entry, not the object passed in. Neither the price nor the maximum level is
// looked at here, so the caller settles both beforehand.
void LocalSave::EquipData::EquipLevelUp(const EquipOne& one) {
  EquipOne* owned = GetEquipByUniqueID(one.UniqueID);
  if (!owned) return;
  ++owned->Level;
  Refresh();
  RunUpdate();
}

// The slots decide: a piece named twice keeps its lowest slot, slots naming a missing entry are
// emptied, and WearIndex is written from what is left. With slots A, A, B and B gone from the bag,
// only slot 0 stays filled.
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
    // The index operator cannot insert an empty entry here, because the loop above has cleared the
    // names the list lacks.
    if (wears[i]) list[*wears[i]].WearIndex = static_cast<int32_t>(i);
  }
}

LocalSave::EquipOne* LocalSave::EquipData::GetEquipByUniqueID(const std::string& uniqueid) {
  if (uniqueid.empty()) return nullptr;
  auto it = list.find(uniqueid);
  return it == list.end() ? nullptr : &it->second;
}

// For a stack this is its one entry, as additions are merged by id, and it is returned even at
// Count 0. For single pieces it is just the first of possibly several copies.
LocalSave::EquipOne* LocalSave::EquipData::GetPropByID(int32_t equipid) {
  for (auto& [key, one] : list) {
    if (one.EquipID == equipid) return &one;
  }
  return nullptr;
}

bool LocalSave::EquipData::Known(const EquipOne& one) const {
  if (one.data()) return true;
  // The insertion succeeds just for a UniqueID not seen before, so a missing row is reported once
  // per entry however often the queries run.
  if (mReportedMissing.insert(one.UniqueID).second) {
    SdkManager::Bugly_Report("LocalSave_Equip", one.ToString() + " data is null");
  }
  return false;
}

// The pointers lead into the list and die with their entries, so they must not be kept across a
// removal. Known is tested first because PropType answers eEquip for a missing row and would let
// such an entry in.
std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetHaveEquips(bool havewear) {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    if (Known(one) && one.PropType() == EquipType::eEquip && (havewear || !one.IsWear())) result.push_back(&one);
  }
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetLowRarityEquips(bool havewear) {
  std::vector<EquipOne*> result = GetHaveEquips(havewear);
  // Quality 3 is still kept; 4 is the first to be left out.
  std::erase_if(result, [](const EquipOne* one) { return one->Quality() > 3; });
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetProps(EquipType type, bool havewear) {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    if (!Known(one)) continue;
    const EquipType kind = one.PropType();
    if (type != EquipType::eAll && kind != type) continue;
    // Wearable pieces are filtered by worn state, other kinds by amount: a stack emptied by
    // RemoveEquip is still in the list with Count 0 and must not show up.
    if (kind == EquipType::eEquip ? (one.IsWear() && !havewear) : one.Count < 1) continue;
    result.push_back(&one);
  }
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetAllMaterials() {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    if (Known(one) && one.data()->Overlying != 0) result.push_back(&one);
  }
  // Gives an order by item id that does not depend on the UniqueID keys. Unlike in GetProps,
  // stacks at Count 0 are part of the result.
  std::stable_sort(result.begin(), result.end(), [](const EquipOne* a, const EquipOne* b) { return a->EquipID < b->EquipID; });
  return result;
}

int32_t LocalSave::EquipData::GetHighestEquipLv() const {
  // The start value is also the answer for an empty bag.
  int32_t highest = 1;
  for (const auto& [key, one] : list) highest = std::max(highest, one.Level);
  return highest;
}

// Returns two comma-separated texts, ids and levels, in slot order and matching position by
// position. Empty slots are skipped, so a position is not a slot number: pieces at levels 5 and 3
// in slots 0 and 2 give "5,3" as the second text.
std::vector<std::string> LocalSave::EquipData::GetEquipString() {
  std::string ids, levels;
  for (const auto& slot : wears) {
    const EquipOne* one = slot ? GetEquipByUniqueID(*slot) : nullptr;
    if (!one) continue;
    if (!ids.empty()) {
      ids += ",";
      levels += ",";
    }
    ids += Id(one->EquipID);
    levels += Id(one->Level);
  }
  return {ids, levels};
}

// Clears the new mark, in spite of the name, and notifies so that the red count can follow.
void LocalSave::EquipData::SetNew(const std::string& uniqueid) {
  EquipOne* one = GetEquipByUniqueID(uniqueid);
  if (!one) return;
  one->bNew = false;
  Refresh();
  Notify();
}

int32_t LocalSave::EquipData::GetNewCount() const {
  int32_t count = 0;
  for (const auto& [key, one] : list) {
    if (one.bNew && Known(one)) ++count;
  }
  return count;
}

int32_t LocalSave::EquipData::GetCanWearCount() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return 0;
  int32_t count = 0;
  // Counts pieces and not slots, so several unworn pieces that pass both tests for the same slot
  // each add one.
  for (const EquipOne* one : GetHaveEquips(false)) {
    if (save->Equip_GetIsEmpty(*one) && save->Equip_is_same_Class(*one)) ++count;
  }
  return count;
}

int32_t LocalSave::EquipData::GetCanUpCount() const {
  int32_t count = 0;
  for (const auto& slot : wears) {
    auto it = slot ? list.find(*slot) : list.end();
    if (it != list.end() && Known(it->second) && it->second.CanLevelUp()) ++count;
  }
  return count;
}

// --- Fuse tallies ---

void LocalSave::EquipData::combine_refresh() {
  // Maps an EquipID to the number of single pieces held with it, worn ones included. The tally is
  // rebuilt from nothing, so after a change to the list this has to run before combine_can or
  // combine_can_count is asked.
  mCombines.clear();
  // A tally, not a query: an entry without its row is told when a query meets it.
  for (const auto& [key, one] : list) {
    if (const EquipStat* row = one.data(); row && row->Overlying == 0) ++mCombines[one.EquipID];
  }
}

int32_t LocalSave::EquipData::combine_can_count() const {
  int32_t count = 0;
  for (const auto& [id, copies] : mCombines) {
    const EquipStat* row = Models().EquipStatModel().GetBeanById(id);
    if (!row) continue;
    if (row->BreakNeed < 1) {
      if (mReportedNoFuse.insert(id).second) {
        SdkManager::Bugly_Report("LocalSave_Equip", "EquipID:" + Id(id) + " BreakNeed " + Id(row->BreakNeed) + " cannot fuse");
      }
      continue;
    }
    // Counts kinds and not possible fusions: seven copies of an id with BreakNeed 3 add one.
    if (copies >= row->BreakNeed) ++count;
  }
  return count;
}

// A row asking no copies would let every owned piece fuse with itself alone: such a piece never fuses.
bool LocalSave::EquipData::combine_can(const EquipOne& one, bool chekForMysticShop) const {
  auto it = mCombines.find(one.EquipID);
  const EquipStat* row = one.data();
  if (it == mCombines.end() || !row) return false;
  if (row->BreakNeed < 1) {
    if (mReportedNoFuse.insert(one.EquipID).second) {
      SdkManager::Bugly_Report("LocalSave_Equip", "EquipID:" + Id(one.EquipID) + " BreakNeed " + Id(row->BreakNeed) + " cannot fuse");
    }
    return false;
  }
  // The tally includes the piece itself. With BreakNeed 3 it takes three copies, or two when
  // chekForMysticShop is set, which leaves room for one copy still to come.
  return it->second >= row->BreakNeed - (chekForMysticShop ? 1 : 0);
}

// --- Scroll drops ---

void LocalSave::EquipData::Refresh_EquipScroll_CanDrop(int32_t equipscrollid) {
  // Ids below 1 and ids already listed are turned away, so this adds a scroll once. Nothing here
  // takes an id out again, so a scroll stays droppable after its piece has left the bag.
  if (equipscrollid < 1 || Get_EquipScroll_CanDrop(equipscrollid)) return;
  mEquipScrollCanDropList.push_back(equipscrollid);
}

void LocalSave::EquipData::Refresh_EquipScroll_CanDrop(const EquipOne& one) {
  if (const EquipStat* row = one.data(); row && row->UpgradeNeed > 0) Refresh_EquipScroll_CanDrop(row->UpgradeNeed);
}

void LocalSave::EquipData::Refresh_EquipExp_CanDrop() {
  for (const auto& [key, one] : list) Refresh_EquipScroll_CanDrop(one);
}

bool LocalSave::EquipData::Get_EquipScroll_CanDrop(int32_t id) const {
  return std::find(mEquipScrollCanDropList.begin(), mEquipScrollCanDropList.end(), id) != mEquipScrollCanDropList.end();
}

bool LocalSave::EquipData::Get_EquipScroll_CanDrop(const EquipOne& one) const {
  const EquipStat* row = one.data();
  return row && row->UpgradeNeed > 0 && Get_EquipScroll_CanDrop(row->UpgradeNeed);
}

// --- Artifacts ---

void LocalSave::EquipData::InitArtifact() {
  for (const Artifact& row : Models().ArtifactModel().GetAllBean()) {
    // Present entries are left alone, so a table that gains rows extends an old record without
    // touching the progress in it.
    if (ArtifactGetByID(row.ID)) continue;
    ArtifactOne one;
    one.ID = row.ID;
    Artifacts.push_back(one);
  }
  ArtifactCheckUnlock();
}

void LocalSave::EquipData::ArtifactCheckUnlock() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save || !save->mSaveData()) return;
  // Rules name artifacts the table may not hold (a smaller table): those are passed over quietly.
  auto unlock = [this](int32_t id) {
    // Unlocked artifacts are skipped, so the check can run again and again without marking them
    // new or logging them a second time.
    if (ArtifactOne* artifact = ArtifactGetByID(id); artifact && !artifact->IsUnlock) Unlock(*artifact);
  };
  if (Stage* stage = save->mStage()) {
    for (const auto& rule : kChapterUnlocks) {
      const int32_t total = Models().ChapterStatModel().GetTotalStage(rule.chapters);
      // A total of 0 would be met by a player who has cleared nothing, hence the first test.
      if (total > 0 && stage->TotalStageCleared >= total) unlock(rule.artifact);
    }
  }
  if (TowerData* tower = save->mTowerData()) {
    // Tower row 10010026 gives floor 26, which meets both floor rules; row 10010011 gives floor 11
    // and meets only the first.
    const int32_t floor = tower->CurrentFloorID - kTowerFloorBase;
    for (const auto& rule : kFloorUnlocks) {
      if (floor >= rule.floor) unlock(rule.artifact);
    }
  }
}

// Found by id, not by list position: a table whose ids do not run 1, 2, 3 ... still unlocks the right one.
void LocalSave::EquipData::ArtifactCheckUnlock(int32_t ID) {
  ArtifactOne* artifact = ArtifactGetByID(ID);
  if (!artifact) {
    SdkManager::Bugly_Report("LocalSave_Equip", "ArtifactCheckUnlock: no artifact " + Id(ID));
    return;
  }
  if (!artifact->IsUnlock) Unlock(*artifact);
}

void LocalSave::EquipData::Unlock(ArtifactOne& artifact) {
  // Set before the achievement and offer calls, so that they find the artifact already unlocked.
  // Without a LocalSave the unlock still stands and only those calls are left out.
  artifact.IsUnlock = true;
  artifact.IsNew = true;
  SaveLinks::Get().LogEventArtifact("GET", Id(artifact.ID), "Empty");
  Refresh();
  Notify();
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return;
  if (save->mAchievement()) save->mAchievement()->CheckAchievement(achievementProp::UnlockArtifact, 1);
  if (save->mPersonalOffer()) save->mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::Artifact);
}

ArtifactOne* LocalSave::EquipData::ArtifactGetByID(int32_t id) {
  for (ArtifactOne& one : Artifacts) {
    if (one.ID == id) return &one;
  }
  return nullptr;
}

// Null when CurrentArtifactID names no entry, which is how wearing nothing is expressed;
// ArtifactWear then changes nothing and ArtifactGetSkill gives 0.
const ArtifactOne* LocalSave::EquipData::ArtifactGetEquipped() const {
  for (const ArtifactOne& one : Artifacts) {
    if (one.ID == CurrentArtifactID) return &one;
  }
  return nullptr;
}

void LocalSave::EquipData::ArtifactEquip(int32_t id) {
  CurrentArtifactID = id;
  Refresh();
  Notify();
}

// Charges and raises the tier without testing the maximum, the fragments or the gold, so the
// caller must have made these checks.
void LocalSave::EquipData::ArtifactUpgrade(int32_t id) {
  ArtifactOne* one = ArtifactGetByID(id);
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!one || !save) {
    SdkManager::Bugly_Report("LocalSave_Equip", "ArtifactUpgrade: no artifact " + Id(id));
    return;
  }
  // Both prices are read before CurrentTier changes, so they belong to the step being bought.
  const int32_t fragments = one->FragmentUpNext();
  const int32_t gold = one->GoldUpNext();
  if (EquipOne* stack = GetPropByID(one->FragmentID())) stack->Count -= fragments;
  save->Modify_Gold(-int64_t{gold}, true, "Artifact Upgrade");
  ++one->CurrentTier;
  Refresh();
  if (save->mPersonalOffer()) save->mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::Artifact);
  Notify();
}

void LocalSave::EquipData::ArtifactWear(SelfAttributeData& data) const {
  if (const ArtifactOne* one = ArtifactGetEquipped()) one->ArtifactWear(data);
}

int32_t LocalSave::EquipData::ArtifactGetSkill() const {
  const ArtifactOne* one = ArtifactGetEquipped();
  return one ? one->GetSkill() : 0;
}

std::vector<ArtifactOne*> LocalSave::EquipData::ArtifactGetHave(bool includeWear) {
  std::vector<ArtifactOne*> have;
  for (ArtifactOne& one : Artifacts) {
    if (one.IsUnlock && (includeWear || one.ID != CurrentArtifactID)) have.push_back(&one);
  }
  return have;
}

int32_t LocalSave::EquipData::ArtifactGetCanWearCount() const {
  // Counts candidates for an empty place: once an artifact is worn the answer is 0, however many
  // are unlocked.
  if (!GameConfig::GetOpenArtifact() || ArtifactGetEquipped()) return 0;
  return static_cast<int32_t>(std::count_if(Artifacts.begin(), Artifacts.end(), [](const ArtifactOne& a) { return a.IsUnlock; }));
}

int32_t LocalSave::EquipData::ArtifactGetNewCount() const {
  if (!GameConfig::GetOpenArtifact()) return 0;
  return static_cast<int32_t>(std::count_if(Artifacts.begin(), Artifacts.end(), [](const ArtifactOne& a) { return a.IsNew; }));
}

int32_t LocalSave::EquipData::ArtifactGetCanUpCount() const {
  if (!GameConfig::GetOpenArtifact()) return 0;
  const ArtifactOne* one = ArtifactGetEquipped();
  // Only the worn artifact is looked at, so the answer is 1 or 0.
  return one && !one->IsMax() && one->HaveMatCount() >= one->FragmentUpNext() ? 1 : 0;
}

void LocalSave::EquipData::ArtifactSetNew(int32_t id) {
  ArtifactOne* one = ArtifactGetByID(id);
  if (!one) return;
  one->IsNew = false;
  Refresh();
  Notify();
}

void LocalSave::EquipData::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eEquip, false);
}
