/*
 * Builds the hero models from their config tables and answers lookups by rarity. Init() fetches
 * the table from ConfigManager and hands it to the overload that copies the rows; with no table
 * loaded nothing is copied and the init flag stays false, so a later call can still fill the
 * model. The ascension queries share one row lookup and turn a missing row into 0 or an empty
 * list. Rarity bonuses are parsed from text while building, into a map that both bonus queries
 * read.
 */
#include "src/tables/models/HeroModels.h"

#include "engine/base/Log.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableStrings.h"

namespace {

// Reads a missing element as 0, so a bonus cell with fewer than two numbers still gives a full HP
// and attack pair.
int32_t At(const std::vector<int32_t>& values, size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

void HeroStatModel::Init() {
  if (const ConfigHeroStat* table = ConfigManager::Instance().configHeroStat.get()) Init(*table);
}

void HeroStatModel::Init(const ConfigHeroStat& table) {
  if (_init) return;
  for (const ConfigHeroStatRecord& r : table.GetAllConfig()) {
    if (r.ID <= 0) continue;  // placeholder lines
    // The values are matched by position, so their order must follow the field declarations of
    // HeroStat; two swapped neighbours of the same type would still compile.
    listHeroStat.push_back(HeroStat{r.ID, r.Available, r.Name, r.HeroIcon, r.ClassIcon, r.Rarity, r.Class, r.DefaultEquipID,
                                    r.ModelID, r.BaseHp, r.BaseAttack, r.AttackSpeed, r.WeaponID, r.UnlockPassive, r.UnlockActive,
                                    r.SkillUpgradeStep, r.EnergyRequire, r.HpUpBase, r.AttackUpBase, r.HpUpRarity, r.AttackUpRarity,
                                    r.AdditionSkills_20, r.AdditionSkills_40, r.AdditionSkills_60, r.AdditionSkills_80, r.PriceType,
                                    r.Price, r.FragmentUnlock, r.UpgradeNeed, r.AscendNeed});
  }
  _init = true;
}

void HeroAscendModel::Init() {
  if (const ConfigHeroAscend* table = ConfigManager::Instance().configHeroAscend.get()) Init(*table);
}

void HeroAscendModel::Init(const ConfigHeroAscend& table) {
  if (_init) return;
  for (const ConfigHeroAscendRecord& r : table.GetAllConfig()) {
    // The attribute cell is split once here, so the queries hand out ready strings.
    listHeroAscend.push_back(
        HeroAscend{static_cast<RarityType>(r.Rarity), r.FragmentUpNext, r.GoldUpNext, r.LevelCap, SplitList(r.Attributes, ';')});
  }
  _init = true;
}

const HeroAscend* HeroAscendModel::GetBeanByRarity(int32_t rarity) const {
  // RarityType has a fixed int32_t base, so casting a number that names no rarity is well defined
  // and just fails to match.
  return FindBean(listHeroAscend, &HeroAscend::Rarity, static_cast<RarityType>(rarity));
}

int32_t HeroAscendModel::GetLevelCapByRarity(int32_t rarity) const {
  const HeroAscend* row = GetBeanByRarity(rarity);
  return row ? row->LevelCap : 0;
}

int32_t HeroAscendModel::GetShardRequireByRarity(int32_t rarity) const {
  const HeroAscend* row = GetBeanByRarity(rarity);
  return row ? row->FragmentAscendNext : 0;
}

std::vector<std::string> HeroAscendModel::GetAttributesByRarity(int32_t rarity) const {
  const HeroAscend* row = GetBeanByRarity(rarity);
  return row ? row->Attributes : std::vector<std::string>();
}

RarityType HeroAscendModel::MaxRarity() const {
  for (const HeroAscend& row : listHeroAscend) {
    if (row.FragmentAscendNext == -1) return row.Rarity;
  }
  return RarityType::Common;
}

void HeroUpgradeModel::Init() {
  if (const ConfigHeroUpgrade* table = ConfigManager::Instance().configHeroUpgrade.get()) Init(*table);
}

void HeroUpgradeModel::Init(const ConfigHeroUpgrade& table) {
  if (_init) return;
  for (const ConfigHeroUpgradeRecord& r : table.GetAllConfig()) listHeroUpgrade.push_back(HeroUpgrade{r.LevelID, r.GoldUpNext, r.SoulUpNext});
  _init = true;
}

std::array<int32_t, 2> HeroRarityBonus::GetNextBonus(int32_t rarity) const {
  const auto now = RarityBonus.find(static_cast<RarityType>(rarity));
  const auto next = RarityBonus.find(static_cast<RarityType>(rarity + 1));
  // Rarity 7 ends here, because the map has no entry for 8.
  if (next == RarityBonus.end()) return {0, 0};
  const std::vector<int32_t> none;
  // A named empty list lets the reference bind without copying. A rarity with no entry of its own,
  // such as 0, counts as a bonus of 0, so the whole next bonus is returned. With {100, 10} now and
  // {250, 25} next the result is {150, 15}.
  const std::vector<int32_t>& current = now != RarityBonus.end() ? now->second : none;
  return {At(next->second, 0) - At(current, 0), At(next->second, 1) - At(current, 1)};
}

void HeroRarityBonusModel::Init() {
  if (const ConfigHeroRarityBonus* table = ConfigManager::Instance().configHeroRarityBonus.get()) Init(*table);
}

void HeroRarityBonusModel::Init(const ConfigHeroRarityBonus& table) {
  if (_init) return;
  for (const ConfigHeroRarityBonusRecord& r : table.GetAllConfig()) {
    HeroRarityBonus& row = listHeroAscendBonus.emplace_back();
    row.ID = r.ID;
    row.Name = r.Name;
    // The order must match RarityType, since rarity r reads cell r - 1: Common (1) is cell 0 and
    // Godlike (7) is cell 6.
    const std::string* cells[] = {&r.Common, &r.Rare, &r.Epic, &r.Legendary, &r.Immortal, &r.Ultimate, &r.Godlike};
    for (int32_t rarity = 1; rarity <= 7; ++rarity) {
      row.RarityBonus[static_cast<RarityType>(rarity)] = ToInts(SplitList(*cells[rarity - 1], ';'), "ConfigHeroRarityBonus", "Rarity");
    }
  }
  _init = true;
}

std::vector<int32_t> HeroRarityBonusModel::GetBonusStatByRarity(int32_t id, int32_t rarity) const {
  const HeroRarityBonus* row = GetBeanById(id);
  if (row == nullptr) {
    engine::Log::Error("Hero not found!!!");
    return {0, 0};
  }
  const auto found = row->RarityBonus.find(static_cast<RarityType>(rarity));
  // A built row has an entry for each rarity from 1 to 7, even for an empty cell, so only a number
  // outside that range gets here.
  if (found == row->RarityBonus.end()) return {0, 0};
  return found->second;
}
