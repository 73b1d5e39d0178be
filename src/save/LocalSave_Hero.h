// The hero roster, root of "localhero.txt": one entry per hero of the hero table with its level, rarity
// and unlock state, and the hero that fights. The roster rules here are the thin forms the save's own
// rules need (fill, unlock, level up, ascend, lookups); the heroes screens bring the rest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

class LocalSave::HeroOne {
 public:
  int32_t HeroID = 0;
  int32_t Level = 1;
  bool IsUnlock = false;
  int32_t CurrentRarity = -1;  // -1 until taken from the hero table

  // The hero table's class of the hero (0 without a row).
  int32_t Class() const;

  template <class V>
  void Fields(V& v) {
    v("HeroID", HeroID);
    v("Level", Level);
    v("IsUnlock", IsUnlock);
    v("CurrentRarity", CurrentRarity);
  }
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
  // Pays the level's soul stones and gold ("Hero Upgrade"), level + 1. No affordability check. Saved.
  void UpgradeHero(int32_t heroId);
  // Pays the rarity's gold ("Hero Ascend") and fragments, rarity + 1. No affordability check. Saved.
  void AscendHero(int32_t heroId);
  HeroOne* GetHeroOneById(int32_t heroId);
  bool IsContainHero(int32_t heroId);
  int32_t GetCanUpgradeHeroCount();
  int32_t GetUnlockedHeroCount() const;

  template <class V>
  void Fields(V& v) {
    v("IsFirstLoad", IsFirstLoad);
    v("CurrentHeroID", CurrentHeroID);
    v("TotalUpgradeHeroTimes", TotalUpgradeHeroTimes);
    v("heros", heros);
    LocalSaveBase::Fields(v);
  }

 private:
  // After the start-up pass: a current hero the table has no row for gives way to a playable one.
  void KeepCurrentHeroPlayable();
};
