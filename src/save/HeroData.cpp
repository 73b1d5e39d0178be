#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LoginPackets.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

// Saves from before the heroes were numbered from 1001
// The first heroes were once 1 to 3; an id the table no longer has whose renumbered id it has is moved.
constexpr int32_t kOldHeroIdShift = 1000;

int32_t CurrentHeroIdOf(int32_t heroId) {
  const HeroStatModel& heroes = Models().HeroStatModel();
  if (heroes.GetBeanById(heroId) != nullptr || heroes.GetBeanById(heroId + kOldHeroIdShift) == nullptr) return heroId;
  return heroId + kOldHeroIdShift;
}

}  // namespace

void LocalSave::HeroData::Init() {
  const auto& rows = Models().HeroStatModel().GetAllBeans();
  const bool first = heros.empty();
  // Old hero ids
  for (HeroOne& one : heros) one.HeroID = CurrentHeroIdOf(one.HeroID);
  CurrentHeroID = CurrentHeroIdOf(CurrentHeroID);
  for (const HeroStat& row : rows) {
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
  KeepCurrentHeroPlayable();
  CurrentSelectHeroID = CurrentHeroID;
  Refresh();
}

// A save from another version (an older one, or a cloud copy) can name a hero this table has no row
// for: that hero would fight with no weapon and no body. The player's first unlocked hero with a row
// fights instead; the entry itself stays, so the hero comes back with a table that has it again.
void LocalSave::HeroData::KeepCurrentHeroPlayable() {
  const HeroStatModel& table = Models().HeroStatModel();
  if (table.GetBeanById(CurrentHeroID) != nullptr) return;
  const auto& rows = table.GetAllBeans();
  if (rows.empty()) return;  // no hero table at all: nothing to choose from
  int32_t chosen = 0;
  for (const HeroStat& row : rows) {
    if (IsContainHero(row.ID)) {
      chosen = row.ID;
      break;
    }
  }
  if (chosen == 0) {
    // Not one unlocked hero has a row: the first hero of the table is given, as a new save has it.
    chosen = rows.front().ID;
    if (HeroOne* first = GetHeroOneById(chosen)) first->IsUnlock = true;
  }
  SdkManager::Bugly_Report("LocalSave_Hero", "the current hero " + Id(CurrentHeroID) +
                                                 " is not in the hero table; hero " + Id(chosen) + " fights instead");
  CurrentHeroID = chosen;
}

LocalSave::HeroOne* LocalSave::HeroData::GetHeroOneById(int32_t heroId) {
  for (HeroOne& one : heros) {
    if (one.HeroID == heroId) return &one;
  }
  return nullptr;
}

bool LocalSave::HeroData::IsContainHero(int32_t heroId) {
  const HeroOne* one = GetHeroOneById(heroId);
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
    one = &heros.back();
  }
  if (!one) {
    SdkManager::Bugly_Report("LocalSave_Hero", "BuyHero: hero " + Id(heroId) + " is not in the hero table");
    return;
  }
  if (one->IsUnlock) return;
  one->IsUnlock = true;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save && row && row->DefaultEquipID > 0) {
    EquipOne piece;
    piece.UniqueID = Utils::GenerateUUID();
    piece.EquipID = row->DefaultEquipID;
    piece.Level = 1;
    piece.Count = 1;
    piece.bNew = true;
    save->Bag().AddEquipInternal(std::move(piece));
  }
  Refresh();
}

void LocalSave::HeroData::UpgradeHero(int32_t heroId) {
  HeroOne* one = GetHeroOneById(heroId);
  const HeroStat* row = Models().HeroStatModel().GetBeanById(heroId);
  const HeroUpgrade* cost = one ? Models().HeroUpgradeModel().GetBeanByLevel(one->Level) : nullptr;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!one || !row || !cost || !save) {
    SdkManager::Bugly_Report("LocalSave_Hero", "UpgradeHero: hero " + Id(heroId) + " has no upgrade row");
    return;
  }
  if (EquipOne* souls = save->GetPropByID(row->UpgradeNeed)) {
    souls->Count -= cost->SoulUpNext;
    save->Bag().Refresh();
  }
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
  const int32_t rarity = one->CurrentRarity < 0 ? row->Rarity : one->CurrentRarity;
  const HeroAscend* cost = Models().HeroAscendModel().GetBeanByRarity(rarity);
  if (!cost) {
    SdkManager::Bugly_Report("LocalSave_Hero", "AscendHero: no ascend row for rarity " + Id(rarity));
    return;
  }
  save->Bag().Refresh();
  save->Modify_Gold(-int64_t{cost->GoldAscendNext}, true, "Hero Ascend");
  if (EquipOne* fragments = save->GetPropByID(row->AscendNeed)) fragments->Count -= cost->FragmentAscendNext;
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
    if (save->GetGold() >= cost->GoldUpNext && souls && souls->Count >= cost->SoulUpNext) ++count;
  }
  return count;
}

int32_t LocalSave::HeroData::GetUnlockedHeroCount() const {
  return static_cast<int32_t>(std::count_if(heros.begin(), heros.end(), [](const HeroOne& h) { return h.IsUnlock; }));
}
