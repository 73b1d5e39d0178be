/*
 * Computes what a saved hero shows and fights with from its stored id, level, rarity and unlocked
 * flag, combined with the hero tables. Two cached row pointers, for the hero's stats and its
 * rarity bonus, feed the column getters, which in turn feed the stat, cost and skill formulas.
 * Nothing here changes the saved values: levelling, ascending and unlocking happen in HeroData,
 * which reads the results. A missing table row gives a neutral value such as 0 or an empty text,
 * while most of the cost and cap lookups give -1.
 */
#include "src/save/LocalSave.h"

#include <algorithm>
#include <set>

#include "src/core/SdkManager.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/HeroModels.h"

namespace {

// Hero ids move in steps of ten, which leaves the last digit for the skill level. Ids below 10000
// keep the passive range clear of the active one: 9999 at level 5 gives 9099995, still under
// 9100000.
constexpr int32_t kPassiveSkillBase = 9000000;  // + hero id x 10 + level
constexpr int32_t kActiveSkillBase = 9100000;
constexpr int32_t kPassiveMaxLevel = 5;
constexpr int32_t kActiveMaxLevel = 4;
// The positions must match the order of the Atts20 to Atts80 arrays below, which are read with the
// same index.
constexpr int32_t kBonusLevels[] = {20, 40, 60, 80};
// Marks a bonus that counts for all heroes. HeroData gathers those into attributeAlls, so they
// must not be counted as the hero's own too.
const char* const kAllHeroes = "All:";

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

void Report(const std::string& text) { SdkManager::Bugly_Report("LocalSave_Hero", text); }

// A table error (a step below 1) is told once per hero, not at every read.
void ReportStepOnce(int32_t heroId, int32_t step) {
  // Shared by all heroes and kept until the program ends.
  static std::set<int32_t> reported;
  if (reported.insert(heroId).second) {
    Report("hero " + Id(heroId) + " SkillUpgradeStep " + Id(step) + " is below 1: its skills stay at level 1");
  }
}

}  // namespace

const HeroStat* LocalSave::HeroOne::Data() const {
  // The id is compared because HeroData::Init can renumber HeroID after a row was cached. A
  // missing row is not remembered, so it is looked up again at the next call.
  if (!_data || _data->ID != HeroID) _data = Models().HeroStatModel().GetBeanById(HeroID);
  return _data;
}

const HeroRarityBonus* LocalSave::HeroOne::RarityBonusData() const {
  if (!_rarityBonusData || _rarityBonusData->ID != HeroID) {
    _rarityBonusData = Models().HeroRarityBonusModel().GetBeanById(HeroID);
  }
  return _rarityBonusData;
}

// Defines one getter per column of the hero's row, each with the value it gives when the table has
// no such hero. The fallback of Available keeps such heroes out of the sorted list of GetHeroList.
#define HERO_COLUMN(type, name, fallback) \
  type LocalSave::HeroOne::name() const { return Data() ? Data()->name : fallback; }
HERO_COLUMN(bool, Available, false)
HERO_COLUMN(std::string, Name, std::string())
HERO_COLUMN(int32_t, Class, 0)
HERO_COLUMN(int32_t, DefaultEquipID, 0)
HERO_COLUMN(std::string, ModelID, std::string())
HERO_COLUMN(int32_t, WeaponID, 0)
HERO_COLUMN(int32_t, PriceType, 0)
HERO_COLUMN(int32_t, Price, 0)
HERO_COLUMN(int32_t, UpgradeNeed, 0)
HERO_COLUMN(int32_t, AscendNeed, 0)
HERO_COLUMN(int32_t, UnlockPassive, 0)
HERO_COLUMN(int32_t, UnlockActive, 0)
HERO_COLUMN(int32_t, SkillUpgradeStep, 0)
#undef HERO_COLUMN

std::string LocalSave::HeroOne::Atts20() const { return Data() ? Data()->AdditionSkills_20 : std::string(); }
std::string LocalSave::HeroOne::Atts40() const { return Data() ? Data()->AdditionSkills_40 : std::string(); }
std::string LocalSave::HeroOne::Atts60() const { return Data() ? Data()->AdditionSkills_60 : std::string(); }
std::string LocalSave::HeroOne::Atts80() const { return Data() ? Data()->AdditionSkills_80 : std::string(); }

int32_t LocalSave::HeroOne::MP() const { return Data() ? Data()->EnergyRequire : 0; }

std::string LocalSave::HeroOne::ShowName() const { return TableLinks::Get().GetLanguageByTID(Name() + "_hero_name"); }

std::string LocalSave::HeroOne::QualityString() const {
  // A rarity below 1, such as the -1 that HeroData replaces with the table's rarity, has no text.
  // Rarity 3 reads the text "equip_quality_3".
  return CurrentRarity < 1 ? std::string() : TableLinks::Get().GetLanguageByTID("equip_quality_" + Id(CurrentRarity));
}

bool LocalSave::HeroOne::IsMaxAscend() const {
  return CurrentRarity == static_cast<int32_t>(Models().HeroAscendModel().MaxRarity());
}

int32_t LocalSave::HeroOne::HpUpNext() const {
  const HeroStat* row = Data();
  // The gain per level grows with rarity: a base of 10 and 2 per rarity give 16 at rarity 3.
  return row ? row->HpUpBase + row->HpUpRarity * CurrentRarity : 0;
}

int32_t LocalSave::HeroOne::AttackUpNext() const {
  const HeroStat* row = Data();
  return row ? row->AttackUpBase + row->AttackUpRarity * CurrentRarity : 0;
}

namespace {

// Index 0 holds the health bonus and index 1 the attack bonus. A rarity without an entry, or a
// list that is too short, counts as 0.
int32_t BonusAt(const HeroRarityBonus* bonus, int32_t rarity, size_t index) {
  if (!bonus) return 0;
  auto it = bonus->RarityBonus.find(static_cast<RarityType>(rarity));
  return it != bonus->RarityBonus.end() && index < it->second.size() ? it->second[index] : 0;
}

}  // namespace

int32_t LocalSave::HeroOne::Hp() const {
  const HeroStat* row = Data();
  if (!row) return 0;
  // Level 1 has the base value alone, hence Level - 1. The gain of the current rarity applies to
  // all levels already reached: base 100, gain 16, level 5 and bonus 50 give 100 + 64 + 50 = 214.
  return row->BaseHp + HpUpNext() * (Level - 1) + BonusAt(RarityBonusData(), CurrentRarity, 0);
}

int32_t LocalSave::HeroOne::Attack() const {
  const HeroStat* row = Data();
  if (!row) return 0;
  return row->BaseAttack + AttackUpNext() * (Level - 1) + BonusAt(RarityBonusData(), CurrentRarity, 1);
}

int32_t LocalSave::HeroOne::HpAscendNext() const {
  const HeroStat* row = Data();
  if (!row) return 0;
  const HeroRarityBonus* bonus = RarityBonusData();
  // One more rarity raises the gain of each past level by HpUpRarity, so at level 5 with 2 per
  // rarity this part is 8.
  return (bonus ? bonus->GetNextBonus(CurrentRarity)[0] : 0) + row->HpUpRarity * (Level - 1);
}

int32_t LocalSave::HeroOne::AttackAscendNext() const {
  const HeroStat* row = Data();
  if (!row) return 0;
  const HeroRarityBonus* bonus = RarityBonusData();
  return (bonus ? bonus->GetNextBonus(CurrentRarity)[1] : 0) + row->AttackUpRarity * (Level - 1);
}

int32_t LocalSave::HeroOne::LevelCap() const {
  if (const HeroAscend* row = Models().HeroAscendModel().GetBeanByRarity(CurrentRarity)) return row->LevelCap;
  Report("LevelCap Rarity:" + Id(CurrentRarity) + " is not in excel.");
  // With -1 no level is below the cap, so GetCanUpgradeHeroCount leaves the hero out.
  return -1;
}

int32_t LocalSave::HeroOne::NextLevelCap() const {
  if (const HeroAscend* row = Models().HeroAscendModel().GetBeanByRarity(CurrentRarity + 1)) return row->LevelCap;
  Report("LevelCap Rarity:" + Id(CurrentRarity) + " is not in excel.");
  return -1;
}

int32_t LocalSave::HeroOne::GoldUpNext() const {
  if (const HeroUpgrade* row = Models().HeroUpgradeModel().GetBeanByLevel(Level)) return row->GoldUpNext;
  Report("GoldUpNext Level:" + Id(Level) + " is not in excel.");
  return -1;
}

int32_t LocalSave::HeroOne::SoulUpNext() const {
  if (const HeroUpgrade* row = Models().HeroUpgradeModel().GetBeanByLevel(Level)) return row->SoulUpNext;
  Report("SoulUpNext Level:" + Id(Level) + " is not in excel.");
  // A caller that compares this with a stock must check for the row first, as
  // GetCanUpgradeHeroCount does: -1 would pass as affordable.
  return -1;
}

int32_t LocalSave::HeroOne::FragmentAscendNext() const {
  // A locked hero needs fragments to be unlocked, not to ascend, so the same getter gives the
  // unlock price until then.
  if (!IsUnlock) return Data() ? Data()->FragmentUnlock : 0;
  if (const HeroAscend* row = Models().HeroAscendModel().GetBeanByRarity(CurrentRarity)) return row->FragmentAscendNext;
  Report("ShardUpNext Rarity:" + Id(CurrentRarity) + " is not in excel.");
  return -1;
}

int32_t LocalSave::HeroOne::GoldAscendNext() const {
  const HeroAscend* row = Models().HeroAscendModel().GetBeanByRarity(CurrentRarity);
  return row ? row->GoldAscendNext : -1;
}

int32_t LocalSave::HeroOne::Fragment() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  // Fragments are a stack in the equip data, found by the hero's AscendNeed id. No save or no
  // stack counts as 0.
  const EquipOne* stack = save && save->mEquip() ? save->mEquip()->GetPropByID(AscendNeed()) : nullptr;
  return stack ? stack->Count : 0;
}

std::vector<std::string> LocalSave::HeroOne::AttsAdd() const {
  std::vector<std::string> reached;
  const std::string bonuses[] = {Atts20(), Atts40(), Atts60(), Atts80()};
  for (size_t i = 0; i < std::size(kBonusLevels); ++i) {
    // Bonuses add up: level 45 gives those of 20 and 40. A reached level whose column is empty
    // still adds an empty text.
    if (Level >= kBonusLevels[i]) reached.push_back(bonuses[i]);
  }
  return reached;
}

std::vector<std::string> LocalSave::HeroOne::SelfAttsAdd() const {
  std::vector<std::string> own = AttsAdd();
  std::erase_if(own, [](const std::string& bonus) { return bonus.find(kAllHeroes) != std::string::npos; });
  return own;
}

std::string LocalSave::HeroOne::LastUnlockStat() const {
  const std::string bonuses[] = {Atts20(), Atts40(), Atts60(), Atts80()};
  for (size_t i = 0; i < std::size(kBonusLevels); ++i) {
    // Only the exact level matches, so UpgradeHero must ask right after raising the level. Level
    // 40 gives its bonus, while 41 and 100 give an empty text.
    if (Level == kBonusLevels[i]) return bonuses[i];
  }
  return std::string();
}

// Level k is reached at unlock + step x (k - 1): counted in closed form, so that a step below 1 (a
// table error) cannot stall; such a hero gets level 1 from its unlock level.
int32_t LocalSave::HeroOne::SkillLevel(int32_t unlockLevel, int32_t maxLevel) const {
  if (!IsUnlock || !Data() || Level < unlockLevel) return 0;
  const int32_t step = SkillUpgradeStep();
  if (step < 1) {
    ReportStepOnce(HeroID, step);
    return 1;
  }
  // With unlock level 10 and step 15, level 45 gives 35 / 15 + 1 = 3. The 64-bit difference cannot
  // overflow, whatever the table holds.
  const int64_t level = (int64_t{Level} - unlockLevel) / step + 1;
  return static_cast<int32_t>(std::min<int64_t>(level, maxLevel));
}

int32_t LocalSave::HeroOne::PassiveSkillLevel() const { return SkillLevel(UnlockPassive(), kPassiveMaxLevel); }
int32_t LocalSave::HeroOne::ActiveSkillLevel() const { return SkillLevel(UnlockActive(), kActiveMaxLevel); }

int32_t LocalSave::HeroOne::PassiveSkillID() const {
  // A locked skill has level 0 but still gets the id of its level 1, so there is an id to show.
  // Hero 1001 at passive level 3 gives 9000000 + 10010 + 3 = 9010013.
  return kPassiveSkillBase + HeroID * 10 + std::max(PassiveSkillLevel(), 1);
}

int32_t LocalSave::HeroOne::ActiveSkillID() const {
  return kActiveSkillBase + HeroID * 10 + std::max(ActiveSkillLevel(), 1);
}
