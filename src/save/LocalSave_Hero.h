// The hero roster, root of "localhero.txt": one entry per hero of the hero table with its level, rarity
// and unlock state, and the hero that fights. Kept thin here: the roster's rules (unlock, level up,
// ascend) arrive with the heroes screens; this is the stored shape they build on.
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

  // Start step: fills the roster from the hero table (done by the heroes rules).
  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("IsFirstLoad", IsFirstLoad);
    v("CurrentHeroID", CurrentHeroID);
    v("TotalUpgradeHeroTimes", TotalUpgradeHeroTimes);
    v("heros", heros);
    LocalSaveBase::Fields(v);
  }

};
