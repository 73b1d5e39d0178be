// The heroes a player can own: one HeroStat row per hero (identity, looks, base numbers, skills, unlock
// price), the level cap and ascension cost per rarity, the cost of each hero level, and each hero's HP
// and attack bonus per rarity. Built once each by LocalModelManager.Init; read by the hero records and
// screens, the reward parser and the hero's skill set-up in battle.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"

class ConfigHeroStat;
class ConfigHeroAscend;
class ConfigHeroUpgrade;
class ConfigHeroRarityBonus;

// Rarity of heroes and equipment.
enum class RarityType : int32_t { Common = 1, Rare = 2, Epic = 3, Legendary = 4, Immortal = 5, Ultimate = 6, Godlike = 7 };

struct HeroStat {
  int32_t ID = 0;
  bool Available = false;
  std::string Name;
  std::string HeroIcon;
  std::string ClassIcon;
  int32_t Rarity = 0;
  int32_t Class = 0;
  int32_t DefaultEquipID = 0;
  std::string ModelID;
  int32_t BaseHp = 0;
  int32_t BaseAttack = 0;
  float AttackSpeed = 0;
  int32_t WeaponID = 0;
  int32_t UnlockPassive = 0;
  int32_t UnlockActive = 0;
  int32_t SkillUpgradeStep = 0;
  int32_t EnergyRequire = 0;
  int32_t HpUpBase = 0;
  int32_t AttackUpBase = 0;
  int32_t HpUpRarity = 0;      // HP each level adds at the next rarity (the ascension preview)
  int32_t AttackUpRarity = 0;  // attack each level adds at the next rarity
  std::string AdditionSkills_20, AdditionSkills_40, AdditionSkills_60, AdditionSkills_80;
  int32_t PriceType = 0;
  int32_t Price = 0;
  int32_t FragmentUnlock = 0;  // fragments that unlock a locked hero
  int32_t UpgradeNeed = 0;
  int32_t AscendNeed = 0;
};

class HeroStatModel {
 public:
  // Once per process (init flag). Rows with an id of 0 or less are left out.
  void Init();
  void Init(const ConfigHeroStat& table);
  const HeroStat* GetBeanById(int32_t id) const { return FindBean(listHeroStat, &HeroStat::ID, id); }
  // Exact, case-sensitive.
  const HeroStat* GetBeanByName(const std::string& name) const { return FindBean(listHeroStat, &HeroStat::Name, name); }
  const BeanList<HeroStat>& GetAllBeans() const { return listHeroStat; }

 private:
  BeanList<HeroStat> listHeroStat;
  bool _init = false;
};

// One rarity: the hero level cap there and the cost of ascending to the next (-1 fragments: the highest).
struct HeroAscend {
  RarityType Rarity = RarityType::Common;
  int32_t FragmentAscendNext = 0;
  int32_t GoldAscendNext = 0;
  int32_t LevelCap = 0;
  std::vector<std::string> Attributes;  // attribute strings
};

class HeroAscendModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigHeroAscend& table);
  const HeroAscend* GetBeanByRarity(int32_t rarity) const;
  // 0 (and no attributes) for a rarity without a row.
  int32_t GetLevelCapByRarity(int32_t rarity) const;
  int32_t GetShardRequireByRarity(int32_t rarity) const;
  std::vector<std::string> GetAttributesByRarity(int32_t rarity) const;
  // The rarity of the first row that cannot ascend; Common when there is none.
  RarityType MaxRarity() const;
  const BeanList<HeroAscend>& GetAllBeans() const { return listHeroAscend; }

 private:
  BeanList<HeroAscend> listHeroAscend;
  bool _init = false;
};

// What going from hero level LevelID to the next costs.
struct HeroUpgrade {
  int32_t LevelID = 0;
  int32_t GoldUpNext = 0;
  int32_t SoulUpNext = 0;
};

class HeroUpgradeModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigHeroUpgrade& table);
  const HeroUpgrade* GetBeanByLevel(int32_t level) const { return FindBean(listHeroUpgrade, &HeroUpgrade::LevelID, level); }
  const BeanList<HeroUpgrade>& GetAllBeans() const { return listHeroUpgrade; }

 private:
  BeanList<HeroUpgrade> listHeroUpgrade;
  bool _init = false;
};

// One hero's bonus per rarity: element 0 its HP bonus, element 1 its attack bonus.
struct HeroRarityBonus {
  int32_t ID = 0;
  std::string Name;
  std::map<RarityType, std::vector<int32_t>> RarityBonus;

  // What the next rarity adds to the HP and attack bonus; two zeros at the highest rarity.
  std::array<int32_t, 2> GetNextBonus(int32_t rarity) const;
};

class HeroRarityBonusModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigHeroRarityBonus& table);
  const HeroRarityBonus* GetBeanById(int32_t id) const { return FindBean(listHeroAscendBonus, &HeroRarityBonus::ID, id); }
  // The hero's bonus at that rarity; two zeros for an unknown hero (logged) or rarity.
  std::vector<int32_t> GetBonusStatByRarity(int32_t id, int32_t rarity) const;

 private:
  BeanList<HeroRarityBonus> listHeroAscendBonus;
  bool _init = false;
};
