// The thin forms of the roster, bag and talent-card rules that the save's own rules build on: filling,
// unlocking and paying for heroes, adding, wearing and removing equipment, creating and levelling cards,
// and the scripted talent draws. The heroes, equipment and talent screens bring the full rules.
#include "engine/base/Log.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/LoginPackets.h"
#include "src/online/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

constexpr int32_t kFirstTalentGroup = 100;  // talent groups above this are cards
constexpr int32_t kTalentDrawAttempts = 64;  // draws of a row before giving up on a card below its maximum

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

}  // namespace

// ---- Heroes ----

int32_t LocalSave::HeroOne::Class() const {
  const HeroStat* row = Models().HeroStatModel().GetBeanById(HeroID);
  return row ? row->Class : 0;
}

void LocalSave::HeroData::Init() {
  const auto& rows = Models().HeroStatModel().GetAllBeans();
  // Must be read before the loop fills the roster, because afterwards a first start could not be
  // told from a loaded save.
  const bool first = heros.empty();
  for (const HeroStat& row : rows) {
    // Known heroes keep their saved state. With heroes 1 and 2 saved and 1, 2 and 3 in the table,
    // only 3 is added, and the current hero does not change.
    if (GetHeroOneById(row.ID)) continue;
    HeroOne one;
    one.HeroID = row.ID;
    one.CurrentRarity = row.Rarity;
    heros.push_back(one);
  }
  if (first && !heros.empty()) {
    heros.front().IsUnlock = true;
    CurrentHeroID = heros.front().HeroID;
    IsFirstLoad = true;
  }
  // The selection is not carried over: each Init puts it back on the current hero.
  CurrentSelectHeroID = CurrentHeroID;
  Refresh();
}

LocalSave::HeroOne* LocalSave::HeroData::GetHeroOneById(int32_t heroId) {
  for (HeroOne& one : heros) {
    // The address is inside the heros vector, so a later push_back may invalidate it.
    if (one.HeroID == heroId) return &one;
  }
  return nullptr;
}

bool LocalSave::HeroData::IsContainHero(int32_t heroId) {
  const HeroOne* one = GetHeroOneById(heroId);
  // The roster also lists locked heroes, so finding an entry is not enough.
  return one && one->IsUnlock;
}

void LocalSave::HeroData::BuyHero(int32_t heroId) {
  const HeroStat* row = Models().HeroStatModel().GetBeanById(heroId);
  HeroOne* one = GetHeroOneById(heroId);
  if (!one && row) {
    HeroOne added;
    added.HeroID = heroId;
    added.CurrentRarity = row->Rarity;
    heros.push_back(added);
    // Taken after push_back, which may move the whole vector. one was null until here, so no older
    // pointer is left in use.
    one = &heros.back();
  }
  if (!one) {
    SdkManager::Bugly_Report("LocalSave_Hero", "BuyHero: hero " + Id(heroId) + " is not in the hero table");
    return;
  }
  // Stops a repeated purchase here, before a second default piece is handed out.
  if (one->IsUnlock) return;
  one->IsUnlock = true;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save && row && row->DefaultEquipID > 0) {
    EquipOne piece;
    // The id is made here because AddEquipInternal reports a piece that arrives without one.
    piece.UniqueID = SaveLinks::Get().GenerateUUID();
    piece.EquipID = row->DefaultEquipID;
    piece.Level = 1;
    piece.Count = 1;
    piece.bNew = true;
    save->GetEquips()->AddEquipInternal(std::move(piece));
  }
  Refresh();
}

void LocalSave::HeroData::UpgradeHero(int32_t heroId) {
  HeroOne* one = GetHeroOneById(heroId);
  const HeroStat* row = Models().HeroStatModel().GetBeanById(heroId);
  // The price row is that of the current level: a level 3 hero pays row 3 to reach 4. At the top
  // of the table there is no row, and the method reports and stops.
  const HeroUpgrade* cost = one ? Models().HeroUpgradeModel().GetBeanByLevel(one->Level) : nullptr;
  LocalSave* save = LocalSave::InstanceIfExists();
  // All lookups are checked before anything is paid, so a failure leaves gold, souls and level as
  // they were.
  if (!one || !row || !cost || !save) {
    SdkManager::Bugly_Report("LocalSave_Hero", "UpgradeHero: hero " + Id(heroId) + " has no upgrade row");
    return;
  }
  if (EquipOne* souls = save->GetPropByID(row->UpgradeNeed)) {
    souls->Count -= cost->SoulUpNext;
    save->GetEquips()->Refresh();
  }
  // Spending is a negative amount. The cost is widened to 64 bits before the sign changes, so the
  // negation cannot overflow.
  save->Modify_Gold(-int64_t{cost->GoldUpNext}, true, "Hero Upgrade");
  ++one->Level;
  ++TotalUpgradeHeroTimes;
  Refresh();
}

void LocalSave::HeroData::AscendHero(int32_t heroId) {
  HeroOne* one = GetHeroOneById(heroId);
  const HeroStat* row = Models().HeroStatModel().GetBeanById(heroId);
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!one || !row || !save) {
    SdkManager::Bugly_Report("LocalSave_Hero", "AscendHero: hero " + Id(heroId) + " is unknown");
    return;
  }
  // A negative CurrentRarity means none is stored, and the table's value stands in. With -1 stored
  // and 2 in the table, row 2 sets the price and the hero ends at 3.
  const int32_t rarity = one->CurrentRarity < 0 ? row->Rarity : one->CurrentRarity;
  const HeroAscend* cost = Models().HeroAscendModel().GetBeanByRarity(rarity);
  if (!cost) {
    SdkManager::Bugly_Report("LocalSave_Hero", "AscendHero: no ascend row for rarity " + Id(rarity));
    return;
  }
  save->GetEquips()->Refresh();
  save->Modify_Gold(-int64_t{cost->GoldAscendNext}, true, "Hero Ascend");
  if (EquipOne* fragments = save->GetPropByID(row->AscendNeed)) fragments->Count -= cost->FragmentAscendNext;
  // Counts up from the resolved rarity, not the stored field, so -1 does not simply become 0.
  one->CurrentRarity = rarity + 1;
  Refresh();
}

int32_t LocalSave::HeroData::GetCanUpgradeHeroCount() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return 0;
  int32_t count = 0;
  for (const HeroOne& one : heros) {
    if (!one.IsUnlock) continue;
    const HeroStat* row = Models().HeroStatModel().GetBeanById(one.HeroID);
    const HeroUpgrade* cost = Models().HeroUpgradeModel().GetBeanByLevel(one.Level);
    if (!row || !cost) continue;
    const EquipOne* souls = save->GetPropByID(row->UpgradeNeed);
    // Each hero is measured against the full balance. With 100 gold and two heroes that cost 80
    // each, both count if their souls suffice, although the gold pays for one.
    if (save->GetGold() >= cost->GoldUpNext && souls && souls->Count >= cost->SoulUpNext) ++count;
  }
  return count;
}

int32_t LocalSave::HeroData::GetUnlockedHeroCount() const {
  return static_cast<int32_t>(std::count_if(heros.begin(), heros.end(), [](const HeroOne& h) { return h.IsUnlock; }));
}

// ---- Equipment pieces ----

LocalSave::EquipOne LocalSave::EquipOne::FromServerItem(const CEquipmentItem& item) {
  EquipOne one;
  // The server's id is kept here. Init replaces it with a generated one, while SetEquips leaves it
  // in place.
  one.UniqueID = item.m_nUniqueID;
  one.RowID = item.m_nRowID;
  one.EquipID = static_cast<int32_t>(item.m_nEquipID);
  one.Level = static_cast<int32_t>(item.m_nLevel);
  one.Count = static_cast<int32_t>(item.m_nAmount);
  return one;
}

// The row is looked up on each call and may be null. Position, Class, Quality and NeedMatID then
// give 0.
const EquipStat* LocalSave::EquipOne::data() const { return Models().EquipStatModel().GetBeanById(EquipID); }
int32_t LocalSave::EquipOne::Position() const { return data() ? data()->Position : 0; }
int32_t LocalSave::EquipOne::Class() const { return data() ? data()->Class : 0; }
int32_t LocalSave::EquipOne::Quality() const { return data() ? data()->Quality : 0; }
int32_t LocalSave::EquipOne::NeedMatID() const { return data() ? data()->UpgradeNeed : 0; }
EquipType LocalSave::EquipOne::PropType() const {
  // An item without a row passes for equipment, so GetHaveEquips includes it.
  return data() ? static_cast<EquipType>(data()->PropType) : EquipType::eEquip;
}

bool LocalSave::EquipOne::Overlying() const {
  // Asking about an item without a row sends a report. Loops over the whole bag, such as
  // combine_refresh, test data() themselves and stay silent.
  if (const EquipStat* row = data()) return row->Overlying != 0;
  SdkManager::Bugly_Report("LocalSave_Equip",
                           "UniqueID:" + UniqueID + " EquipID:" + Id(EquipID) + " Level:" + Id(Level) + " data is null");
  return false;
}

std::vector<int32_t> LocalSave::EquipOne::GetSkills() const {
  if (!data()) return {};
  return Models().EquipStatModel().GetSkills(EquipStatModel::OwnedEquip{EquipID, Level});
}

void LocalSave::EquipOne::EquipWear(SelfAttributeData& attribute) const { SaveLinks::Get().EquipWear(*this, attribute); }

// ---- The bag ----

void LocalSave::EquipData::RunUpdate() { mUpdateAction.Invoke(); }
void LocalSave::EquipData::Notify() { SaveLinks::Get().SendNotification("MainUI_EquipRedCountUpdate"); }

// Returns the first match. AddEquipInternal does not ask for row 0, the value it takes to mean
// that no server row is known.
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
    piece.UniqueID = SaveLinks::Get().GenerateUUID();
    piece.EquipID = equipidd;
    piece.Level = 1;
    piece.Count = 1;
    piece.bNew = false;
    // The piece must be in list before EquipWear, which finds it by id and sets WearIndex on the
    // stored entry, not on this local copy.
    list[piece.UniqueID] = piece;
    EquipWear(piece, 0);
  }
  // Slots are repaired and copy counts rebuilt before RunUpdate and Notify, so listeners see a
  // settled bag.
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
    // Entries are matched by server row first, then a stack by EquipID; what is left becomes a new
    // entry. A match keeps its local UniqueID, so the slots that refer to it stay valid.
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
      // The stack must take the server's row id, or the removal pass below would not find it in
      // the list and would empty it.
      stack->RowID = item.m_nRowID;
      // The server's amount replaces the local one: 7 here and 5 there gives 5, not 12.
      stack->Count = static_cast<int32_t>(item.m_nAmount);
      continue;
    }
    EquipOne one = EquipOne::FromServerItem(item);
    one.UniqueID = SaveLinks::Get().GenerateUUID();
    one.bNew = false;
    list[one.UniqueID] = one;
  }
  // The server's list is the bag: what it does not hold goes (no unsent request can still add it).
  std::vector<std::string> invalids;
  for (const auto& [key, one] : list) {
    const uint64_t rowId = one.RowID;  // a lambda may not capture a structured binding in every compiler
    const bool onServer = std::any_of(equips.begin(), equips.end(),
                                      [&](const CEquipmentItem& item) { return item.m_nRowID == rowId; });
    // Keys are copied and removed in a second loop, because RemoveEquip erases from list and would
    // break this iteration.
    if (!onServer) invalids.push_back(key);
  }
  for (const std::string& key : invalids) RemoveEquip(key);
  // A bag without slots needs them here, since EquipWear refuses any index outside wears.
  if (wears.empty()) wears.assign(LocalSave::EquipCount, std::nullopt);
  CheckWears();
  combine_refresh();
  Refresh();
  Notify();
}

void LocalSave::EquipData::SetEquips(const std::vector<CEquipmentItem>& equips) {
  for (const CEquipmentItem& item : equips) {
    const EquipStat* row = Models().EquipStatModel().GetBeanById(static_cast<int32_t>(item.m_nEquipID));
    // Only single pieces pass. Stacks are skipped, because AddEquipInternal would add the amount
    // to what is already held.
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
    data.UniqueID = SaveLinks::Get().GenerateUUID();
  }
  if (data.Overlying()) {
    data.bNew = false;
    const bool heroFragment = data.EquipID >= 30201 && data.EquipID <= 30209;
    // The row needs no null test: Overlying() is true only when data() exists. Ids 30201 to 30209
    // share the name "fragment", and other stacks are logged under their own.
    AnalyticsManager::LogEarnVirtualCurrency(heroFragment ? "fragment" : data.data()->Name, data.Count, "Empty");
    // One stack per EquipID: a second grant raises its Count, and the new UniqueID is dropped.
    if (EquipOne* stack = GetPropByID(data.EquipID)) {
      stack->Count = AddToCounter(stack->Count, data.Count, "AddEquipInternal");
    } else {
      list[data.UniqueID] = data;
    }
  } else {
    // Row 0 is not looked up, as it would match the first piece that has no server row yet.
    EquipOne* same = data.RowID != 0 ? GetByRowID(data.RowID) : nullptr;
    // This lets a piece created locally meet its server answer: the UniqueID matches, and the
    // entry receives its row id below.
    if (!same) same = GetEquipByUniqueID(data.UniqueID);
    if (same) {
      // Fields are copied one by one so that WearIndex and bNew survive: a worn piece stays worn
      // after an update.
      same->RowID = data.RowID;
      same->EquipID = data.EquipID;
      same->Level = data.Level;
      same->Count = data.Count;
    } else {
      list[data.UniqueID] = data;
    }
    SaveLinks::Get().StartEquipGuide();
  }
  combine_refresh();
  Notify();
  Refresh();
}

void LocalSave::EquipData::EquipWear(const EquipOne& data, int32_t index) {
  // The caller may pass a copy, so the change is made on the bag's entry. A piece that is not in
  // the bag cannot be worn.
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
  // The old piece is taken off first so that its WearIndex returns to -1. Overwriting the slot
  // alone would leave it marked as worn.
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
  // uniqueid may refer to the string inside this very slot, as it does when EquipWear calls. It
  // must not be read after the reset.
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
    // A stack keeps its entry with a count of 0. GetPropByID still finds it, so callers have to
    // look at Count, while GetProps leaves it out.
    one->Count = 0;
  } else {
    // Must run before the erase: EquipUnwear finds the slot through the piece's entry.
    EquipUnwear(uniqueid);
    list.erase(uniqueid);
  }
  combine_refresh();
  Refresh();
}

void LocalSave::EquipData::UpdateEquip(const EquipOne& data) {
  auto it = list.find(data.UniqueID);
  if (it == list.end()) return;
  // Replaces the whole entry, WearIndex and bNew included, so pass a complete, current copy. An
  // unknown id is ignored and adds nothing.
  it->second = data;
  Refresh();
}

void LocalSave::EquipData::EquipLevelUp(const EquipOne& one) {
  EquipOne* owned = GetEquipByUniqueID(one.UniqueID);
  if (!owned) return;
  // Raises the level only; no gold or material is taken here.
  ++owned->Level;
  Refresh();
  RunUpdate();
}

void LocalSave::EquipData::CheckWears() {
  for (size_t i = 0; i < wears.size(); ++i) {
    if (!wears[i]) continue;
    for (size_t j = i + 1; j < wears.size(); ++j) {
      // An id found in two slots stays in the lower one: A, empty, A becomes A, empty, empty.
      // Slots without a value were skipped above, so they are not compared as duplicates.
      if (wears[j] == wears[i]) wears[j].reset();
    }
  }
  for (auto& slot : wears) {
    // Must come before the last pass, where list[...] would create a blank entry for an id the bag
    // no longer holds.
    if (slot && !list.count(*slot)) slot.reset();
  }
  for (size_t i = 0; i < wears.size(); ++i) {
    if (wears[i]) list[*wears[i]].WearIndex = static_cast<int32_t>(i);
  }
}

LocalSave::EquipOne* LocalSave::EquipData::GetEquipByUniqueID(const std::string& uniqueid) {
  // An empty id means no piece, so callers can pass a slot's string without testing it first.
  if (uniqueid.empty()) return nullptr;
  auto it = list.find(uniqueid);
  return it == list.end() ? nullptr : &it->second;
}

// Gives the first entry with this EquipID. That identifies a stack, but of several equal pieces it
// returns just one.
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
  // Removes pointers from the result; the pieces of quality 4 and above stay in the bag.
  std::erase_if(result, [](const EquipOne* one) { return one->Quality() > 3; });
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetProps(EquipType type, bool havewear) {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    const EquipType kind = one.PropType();
    if (type != EquipType::eAll && kind != type) continue;
    // Equipment is filtered by whether it is worn, other items by amount. A used-up stack with a
    // count of 0 is therefore hidden even when eAll is asked for.
    if (kind == EquipType::eEquip ? (one.IsWear() && !havewear) : one.Count < 1) continue;
    result.push_back(&one);
  }
  return result;
}

std::vector<LocalSave::EquipOne*> LocalSave::EquipData::GetAllMaterials() {
  std::vector<EquipOne*> result;
  for (auto& [key, one] : list) {
    // Unlike GetProps, stacks with a count of 0 are included. Items without a table row are left
    // out.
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
    // Counts pieces, not slots: two unworn pieces that fit the same empty slot give 2.
    if (save->Equip_GetIsEmpty(*one) && save->Equip_is_same_Class(*one)) ++count;
  }
  return count;
}

// Level-up affordability is an equipment rule not kept here yet: no worn piece counts.
int32_t LocalSave::EquipData::GetCanUpCount() const { return 0; }

// Rebuilds the copy counts from scratch. Worn pieces count too, while stacks and items without a
// row do not. Call it after a change to list and before combine_can or combine_can_count.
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
    // Counts kinds, not possible merges: with a BreakNeed of 3, seven copies of one id add 1.
    if (row && copies >= row->BreakNeed) ++count;
  }
  return count;
}

bool LocalSave::EquipData::combine_can(const EquipOne& one, bool chekForMysticShop) const {
  auto it = mCombines.find(one.EquipID);
  const EquipStat* row = one.data();
  if (it == mCombines.end() || !row) return false;
  // The flag lowers the need by one copy: with a BreakNeed of 3, two copies are enough when it is
  // set and three when it is not.
  return it->second >= row->BreakNeed - (chekForMysticShop ? 1 : 0);
}

// ---- Talent cards ----

bool LocalSave::CardOne::IsMaxLevel() const {
  const TalentStat* row = Models().TalentStatModel().GetBeanById(CardID);
  // Without a row the card counts as being at its maximum, so GetAllMax is not held back by it.
  return !row || level >= row->LevelLimit;
}

void LocalSave::CardData::Init() {
  // Levels already loaded must survive, so only an empty list is filled.
  if (!mList.empty()) return;
  Clear();
}

void LocalSave::CardData::Clear() {
  mList.clear();
  for (const TalentStat& row : Models().TalentStatModel().GetAllBeans()) {
    // The limit itself is excluded: group 100 is skipped and 101 is a card. Rows that share a
    // group end up as one entry, since the group is the key.
    if (row.GroupID <= kFirstTalentGroup) continue;
    CardOne card;
    card.CardID = row.GroupID;
    mList[row.GroupID] = card;
  }
  Refresh();
}

void LocalSave::CardData::SetOne(int32_t cardId, int32_t value) {
  auto it = mList.find(cardId);
  // Ids that are not listed are dropped, so the list has to be filled by Clear or Init beforehand.
  if (it == mList.end()) return;
  it->second.level = value;
  Refresh();
}

LocalSave::CardOne* LocalSave::CardData::AddOne(int32_t cardId, int32_t count) {
  auto it = mList.find(cardId);
  if (it != mList.end()) {
    // A listed card rises by one level whatever count says: adding 5 to a level 2 card gives level
    // 3. count is stored only when a new entry is created.
    ++it->second.level;
  } else {
    CardOne card;
    card.CardID = cardId;
    card.level = 1;
    card.HaveCount = count;
    it = mList.emplace(cardId, card).first;
  }
  Refresh();
  // Sent after the change is complete, so listeners read the new level.
  LocalSave::CardUpdateEvent.Invoke();
  // The address stays valid while other cards are added, but Clear ends it.
  return &it->second;
}

LocalSave::CardOne* LocalSave::CardData::GetCardByID(int32_t cardId) {
  auto it = mList.find(cardId);
  return it == mList.end() ? nullptr : &it->second;
}

bool LocalSave::CardData::HaveCard(int32_t cardId) const {
  auto it = mList.find(cardId);
  return it != mList.end() && it->second.Unlock();
}

bool LocalSave::CardData::GetAllMax() const {
  // An empty list gives true.
  return std::all_of(mList.begin(), mList.end(), [](const auto& entry) { return entry.second.IsMaxLevel(); });
}

void LocalSave::DropCard::InitCount(int32_t draws) {
  // The state is rebuilt by replaying: it starts at row 1001 with nothing drawn and takes one step
  // per past draw, stopping early when a step fails.
  count = 0;
  dropid = 1001;
  for (int32_t i = 0; i < draws; ++i) {
    if (!StepDropFake(dropid, count, "LocalSave_DropCard")) break;
  }
  Refresh();
}

DropModel::DropData LocalSave::DropCard::GetRandom() {
  const DropFake* row = LocalModelManager::Instance().DropFakeModel().GetBeanById(dropid);
  if (!row) {
    SdkManager::Bugly_Report("LocalSave_DropCard", "DropFake row " + Id(dropid) + " is missing");
    // An empty result, which Card_GetRandom recognises by an id of 0.
    return {};
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  // A card already at its maximum is drawn again; a row that only offers such cards gives nothing
  // rather than drawing for ever.
  for (int32_t attempt = 0; attempt < kTalentDrawAttempts; ++attempt) {
    auto drops = Models().DropModel().GetDropList(row->DropID);
    if (drops.empty()) {
      SdkManager::Bugly_Report("LocalSave_DropCard", "Drop_Drop[" + Id(row->DropID) + "] get null.");
      return {};
    }
    const CardOne* card = save ? save->GetCardByID(drops.front().id) : nullptr;
    // Only the first drop of the list is used. A card that is not in the save's list is accepted,
    // as there is no level to compare.
    if (!card || !card->IsMaxLevel()) return drops.front();
  }
  SdkManager::Bugly_Report("LocalSave_DropCard", "Drop_Drop[" + Id(row->DropID) + "] offers only cards at their maximum");
  return {};
}

void LocalSave::DropCard::GetSucceed() {
  // The step is taken here and not in GetRandom, so a draw that is not confirmed leaves the
  // sequence where it was.
  StepDropFake(dropid, count, "LocalSave_DropCard");
  Refresh();
}

void LocalSave::FakeCardCost::InitCount(int32_t draws) {
  count = draws;
  // Row ids start at 1: no draws give row 1, and 12 draws give row 13.
  fakerid = draws + 1;
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_CardRedCountUpdate");
}

void LocalSave::FakeCardCost::AddCount() {
  ++count;
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  // The new count is compared with the current row's limit: with a LowerLimit of 3, the third draw
  // moves on. At most one row is passed per draw, and without a row the id stays put while count
  // still grows.
  if (row && count >= row->LowerLimit) ++fakerid;
  Refresh();
}

int32_t LocalSave::FakeCardCost::GetCost() const {
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  // Without a row for fakerid the price is 0. GetNeedLevel follows the same rule, so it then asks
  // for no level.
  return row ? row->CoinCost : 0;
}

int32_t LocalSave::FakeCardCost::GetNeedLevel() const {
  const TalentUpgrade* row = Models().TalentUpgradeModel().GetBeanById(fakerid);
  return row ? row->NeedLevel : 0;
}
