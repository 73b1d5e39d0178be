#include "src/save/LocalSave.h"

#include <set>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/NetResponse.h"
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

constexpr const char* kAllHeroes = "All:";
constexpr size_t kAllHeroesLength = 4;  // the prefix the all-heroes list leaves out

// A saved hero the table no longer has stays in the file; it is told once and skipped.
void ReportMissingRow(int32_t heroId) {
  static std::set<int32_t> reported;
  if (reported.insert(heroId).second) {
    SdkManager::Bugly_Report("LocalSave_Hero", "hero " + Id(heroId) + " has no HeroStat row: skipped");
  }
}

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
  CollectAttributeAlls();
  Refresh();
}

// The current hero fights only when the table has its row and the player owns it. A save from another
// version (an older one, or a cloud copy) can name a hero without a row, who would fight with no weapon
// and no body; a damaged or edited file can name one not owned. The player's first owned hero with a row
// fights instead; the entries stay as they are, so a hero comes back with a table that has it again.
void LocalSave::HeroData::KeepCurrentHeroPlayable() {
  const HeroStatModel& table = Models().HeroStatModel();
  const bool hasRow = table.GetBeanById(CurrentHeroID) != nullptr;
  const HeroOne* current = GetHeroOneById(CurrentHeroID);
  if (hasRow && (current == nullptr || current->IsUnlock)) return;
  int32_t chosen = 0;
  for (const HeroOne& one : heros) {
    if (one.IsUnlock && one.Data() != nullptr) {
      chosen = one.HeroID;
      break;
    }
  }
  if (chosen == 0) {
    const auto& rows = table.GetAllBeans();
    // A hero with a row but not owned stays when no owned hero can fight instead; with no table there is
    // nothing to choose from. Otherwise the first hero of the table is given, as a new save has it.
    if (hasRow || rows.empty()) return;
    chosen = rows.front().ID;
    if (HeroOne* first = GetHeroOneById(chosen)) first->IsUnlock = true;
  }
  SdkManager::Bugly_Report("LocalSave_Hero", "the current hero " + Id(CurrentHeroID) +
                                                 (hasRow ? " is not unlocked" : " is not in the hero table") + "; hero " +
                                                 Id(chosen) + " fights instead");
  CurrentHeroID = chosen;
}

// Rebuilt at each start from the unlocked heroes; extended by each level-up that reaches a bonus level.
void LocalSave::HeroData::CollectAttributeAlls() {
  attributeAlls.clear();
  for (HeroOne& one : heros) {
    const HeroStat* row = one.Data();
    if (!row) {
      ReportMissingRow(one.HeroID);
      continue;
    }
    if (one.IsUnlock) {
      for (const std::string& bonus : one.AttsAdd()) {
        if (bonus.find(kAllHeroes) != std::string::npos) attributeAlls.push_back(bonus.substr(kAllHeroesLength));
      }
    }
    if (one.CurrentRarity == -1) one.CurrentRarity = row->Rarity;
  }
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
  if (one->Level % 20 == 0) {
    const std::string bonus = one->LastUnlockStat();
    if (bonus.find(kAllHeroes) != std::string::npos) attributeAlls.push_back(bonus.substr(kAllHeroesLength));
  }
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

// The red dot asks only for soul stones and the cap; the level-up window tells about gold.
int32_t LocalSave::HeroData::GetCanUpgradeHeroCount() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return 0;
  const int32_t souls = save->GetSoulCount();
  int32_t count = 0;
  for (const HeroOne& one : heros) {
    if (!one.IsUnlock || !one.Data()) continue;
    if (!Models().HeroUpgradeModel().GetBeanByLevel(one.Level)) continue;  // no cost row: it cannot level
    if (one.Level < one.LevelCap() && one.SoulUpNext() <= souls) ++count;
  }
  return count;
}

void LocalSave::HeroData::UnlockHero(int32_t heroId) {
  HeroOne* one = GetHeroOneById(heroId);
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!one || !one->Data() || !save) {
    SdkManager::Bugly_Report("LocalSave_Hero", "UnlockHero: hero " + Id(heroId) + " is unknown");
    return;
  }
  if (EquipOne* fragments = save->GetPropByID(one->AscendNeed())) fragments->Count -= one->Data()->FragmentUnlock;
  one->IsUnlock = true;
  Refresh();
  save->GetEquips()->Refresh();
}

void LocalSave::HeroData::SelectHero(int32_t heroId) {
  CurrentHeroID = heroId;
  Refresh();
}

std::vector<LocalSave::HeroOne*> LocalSave::HeroData::GetHeroList(bool isSort) {
  std::vector<HeroOne*> result;
  for (HeroOne& one : heros) {
    if (!isSort || one.Available()) result.push_back(&one);
  }
  if (!isSort) return result;
  const int32_t current = CurrentHeroID;
  std::stable_sort(result.begin(), result.end(), [current](const HeroOne* a, const HeroOne* b) {
    const bool aCurrent = a->HeroID == current, bCurrent = b->HeroID == current;
    if (aCurrent != bCurrent) return aCurrent;
    if (a->IsUnlock != b->IsUnlock) return a->IsUnlock;
    if (a->CurrentRarity != b->CurrentRarity) return a->CurrentRarity > b->CurrentRarity;
    return a->Level > b->Level;
  });
  return result;
}

std::string LocalSave::HeroData::GetHeroString() const {
  std::string text;
  for (const HeroOne& one : heros) {
    if (one.HeroID == CurrentHeroID) text = Id(one.HeroID) + "," + Id(one.Level);
  }
  return text;
}

int32_t LocalSave::HeroData::GetHighestHeroLv() const {
  int32_t highest = 0;
  for (const HeroOne& one : heros) highest = std::max(highest, one.Level);
  return highest;
}

int32_t LocalSave::HeroData::GetUnlockedHeroCount() const {
  return static_cast<int32_t>(
      std::count_if(heros.begin(), heros.end(), [](const HeroOne& h) { return h.IsUnlock && h.Data(); }));
}
