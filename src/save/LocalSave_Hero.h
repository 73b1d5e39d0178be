// The hero roster, root of "localhero.txt": one entry per hero of the hero table with its level, rarity
// and unlock state, and the hero that fights. HeroOne computes from the hero tables what the screens and
// the battle read of a hero (HP, attack, costs, caps, skill levels and ids, level bonuses); the roster
// keeps the "All:" level bonuses of the unlocked heroes, which apply whichever hero fights. The save
// object owns the roster.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

struct HeroStat;
struct HeroRarityBonus;

class LocalSave::HeroOne {
 public:
  int32_t HeroID = 0;
  int32_t Level = 1;
  bool IsUnlock = false;
  int32_t CurrentRarity = -1;  // -1 until taken from the hero table

  // The hero-table row of HeroID, cached while it matches; nullptr when the table lacks it. Every value
  // below reads 0, false or empty text without it.
  const HeroStat* Data() const;
  const HeroRarityBonus* RarityBonusData() const;

  bool Available() const;
  std::string Name() const;
  int32_t Class() const;  // 0 without a row
  int32_t DefaultEquipID() const;
  std::string ModelID() const;
  int32_t WeaponID() const;
  int32_t PriceType() const;
  int32_t Price() const;
  int32_t UpgradeNeed() const;  // the item a level-up consumes
  int32_t AscendNeed() const;   // the hero's fragment item
  int32_t UnlockPassive() const;
  int32_t UnlockActive() const;
  int32_t SkillUpgradeStep() const;
  int32_t MP() const;  // the energy the active skill needs
  int32_t Rarity() const { return CurrentRarity; }
  std::string ShowName() const;
  std::string QualityString() const;  // empty below rarity 1
  bool IsMaxAscend() const;

  // What one level adds at the current rarity, and the totals at the current level and rarity.
  int32_t HpUpNext() const;
  int32_t AttackUpNext() const;
  int32_t Hp() const;
  int32_t Attack() const;
  // What the next ascent adds at the current level.
  int32_t HpAscendNext() const;
  int32_t AttackAscendNext() const;

  // Caps and costs; -1 (reported) when their table row is missing.
  int32_t LevelCap() const;
  int32_t NextLevelCap() const;
  int32_t GoldUpNext() const;
  int32_t SoulUpNext() const;
  // Locked: the fragments that unlock the hero; unlocked: those of the next ascent (-1 at the top).
  int32_t FragmentAscendNext() const;
  int32_t GoldAscendNext() const;  // -1 without a row, unreported
  int32_t Fragment() const;        // the fragments in the bag

  // The level bonuses of levels 20, 40, 60 and 80 (attribute strings, "All:" for every hero).
  std::string Atts20() const;
  std::string Atts40() const;
  std::string Atts60() const;
  std::string Atts80() const;
  std::vector<std::string> AttsAdd() const;      // the bonuses reached
  std::vector<std::string> SelfAttsAdd() const;  // those without "All:"
  std::string LastUnlockStat() const;            // the bonus of exactly this level, else ""

  // 0 while locked; from the unlock level one more level every SkillUpgradeStep levels, at most 5 and 4.
  int32_t PassiveSkillLevel() const;
  int32_t ActiveSkillLevel() const;
  int32_t PassiveSkillID() const;
  int32_t ActiveSkillID() const;

  template <class V>
  void Fields(V& v) {
    v("HeroID", HeroID);
    v("Level", Level);
    v("IsUnlock", IsUnlock);
    v("CurrentRarity", CurrentRarity);
  }

 private:
  int32_t SkillLevel(int32_t unlockLevel, int32_t maxLevel) const;

  mutable const HeroStat* _data = nullptr;
  mutable const HeroRarityBonus* _rarityBonusData = nullptr;
};

class LocalSave::HeroData : public SavedRecord<LocalSave::EThreadWriteType::eHero, false> {
 public:
  bool IsFirstLoad = false;
  int32_t CurrentHeroID = 0;
  int32_t TotalUpgradeHeroTimes = 0;
  std::vector<HeroOne> heros;
  int32_t CurrentSelectHeroID = 0;         // not in the file
  std::vector<std::string> attributeAlls;  // not in the file: rebuilt from the unlocked heroes

  // Start step: the first load fills the roster from the hero table (the first hero unlocked and
  // selected); later loads add the heroes the table gained. Saved.
  void Init();
  // Unlocks a locked hero; its default equipment piece joins the bag. No cost. Saved.
  void BuyHero(int32_t heroId);
  // Pays the unlock fragments and unlocks the hero, without equipment. No check. Both records saved.
  void UnlockHero(int32_t heroId);
  // The current hero; saved.
  void SelectHero(int32_t heroId);
  void SetSelectedHero(int32_t heroId) { CurrentSelectHeroID = heroId; }
  // false: the roster itself. true: the available heroes, current first, then unlocked, then by rarity
  // and level, both descending; ties keep the roster's order.
  std::vector<HeroOne*> GetHeroList(bool isSort);
  // "{id},{level}" of the current hero; "" when the roster lacks it.
  std::string GetHeroString() const;
  int32_t GetHighestHeroLv() const;
  // Pays the level's soul stones and gold ("Hero Upgrade"), level + 1. No affordability check. Saved.
  void UpgradeHero(int32_t heroId);
  // Pays the rarity's gold ("Hero Ascend") and fragments, rarity + 1. No affordability check. Saved.
  void AscendHero(int32_t heroId);
  HeroOne* GetHeroOneById(int32_t heroId);
  bool IsContainHero(int32_t heroId);
  int32_t GetCanUpgradeHeroCount();
  int32_t GetUnlockedHeroCount() const;
  // The "All:" bonuses the unlocked heroes have reached, rebuilt; and loaded heroes without a rarity
  // take their table's. Part of the start step.
  void CollectAttributeAlls();

  template <class V>
  void Fields(V& v) {
    v("IsFirstLoad", IsFirstLoad);
    v("CurrentHeroID", CurrentHeroID);
    v("TotalUpgradeHeroTimes", TotalUpgradeHeroTimes);
    v("heros", heros);
    LocalSaveBase::Fields(v);
  }

 private:
  // After the start-up pass: a current hero the table has no row for, or one not owned, gives way to a
  // playable one.
  void KeepCurrentHeroPlayable();
};
