// The player's long-term progression outside battle: artifacts (two stats growing with the tier) and the
// cost of each tier, talent cards (attributes growing with the card's level) and the cost ladder of
// talent draws, and the account levels with the experience each needs and its rewards. Built once each
// by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"

class ConfigArtifact;
class ConfigArtifactUpgrade;
class ConfigTalentStat;
class ConfigTalentUpgrade;
class ConfigAccountLevel;

struct Artifact {
  int32_t ID = 0;
  std::string Name;
  std::string Icon;
  int32_t FragmentID = 0;
  std::string Stat_1;  // attribute strings; at tier t a stat is worth its value x (1 + t x StatAdd / 100)
  std::string Stat_2;
  int32_t StatAdd = 0;  // percent per tier
  int32_t Tier_1 = 0, Tier_2 = 0, Tier_3 = 0, Tier_4 = 0, Tier_5 = 0;  // the skill at each tier
  std::string Desc;
};

class ArtifactModel {
 public:
  void Init();
  void Init(const ConfigArtifact& table);
  const Artifact* GetBeanByID(int32_t id) const { return FindBean(listArtifact, &Artifact::ID, id); }
  const BeanList<Artifact>& GetAllBean() const { return listArtifact; }

 private:
  BeanList<Artifact> listArtifact;
  bool _init = false;
};

// Reaching tier n costs the row at position n - 1.
struct ArtifactUpgrade {
  int32_t Tier = 0;
  int32_t Materials = 0;  // artifact fragments
  int32_t Golds = 0;
};

class ArtifactUpgradeModel {
 public:
  void Init();
  void Init(const ConfigArtifactUpgrade& table);
  // By position; nullptr outside 1..rows.
  const ArtifactUpgrade* GetBeanByID(int32_t tier) const;

 private:
  BeanList<ArtifactUpgrade> listArtifactUpgrade;
  bool _init = false;
};

// One talent card: its base attributes and what each card level above 1 adds to each.
struct TalentStat {
  int32_t GroupID = 0;
  int32_t Type = 0;
  int32_t Quality = 0;
  std::vector<std::string> BaseAttributes;  // attribute strings
  std::vector<float> AddAttributes;         // one per BaseAttributes entry
  int32_t LevelLimit = 0;
  std::string InitialPower, AddPower;
};

class TalentStatModel {
 public:
  // What GetAttributes reads of an owned card (LocalSave.CardOne).
  struct OwnedCard {
    int32_t CardID = 0;
    int32_t level = 1;
  };

  void Init();
  void Init(const ConfigTalentStat& table);
  const TalentStat* GetBeanById(int32_t id) const { return FindBean(mList, &TalentStat::GroupID, id); }
  const BeanList<TalentStat>& GetAllBeans() const { return mList; }
  // One text "name sign value" per attribute at the card's level; empty for an unknown card, and for a
  // row whose two attribute lists differ in length (reported).
  std::vector<std::string> GetAttributes(const OwnedCard& card) const;

 private:
  BeanList<TalentStat> mList;
  bool _init = false;
};

// One step of the talent-draw cost ladder.
struct TalentUpgrade {
  int32_t Id = 0;
  int32_t UpperLimit = 0;
  int32_t LowerLimit = 0;  // draws after which the ladder moves on
  int32_t CoinCost = 0;    // gold per draw
  int32_t TimeCost = 0;
  int32_t NeedLevel = 0;
};

class TalentUpgradeModel {
 public:
  void Init();
  void Init(const ConfigTalentUpgrade& table);
  const TalentUpgrade* GetBeanById(int32_t id) const { return FindBean(mList, &TalentUpgrade::Id, id); }
  const BeanList<TalentUpgrade>& GetAllBeans() const { return mList; }

 private:
  BeanList<TalentUpgrade> mList;
  bool _init = false;
};

// One account level: the experience to the next and the rewards of reaching it.
struct AccountLevel {
  int32_t ID = 0;
  int32_t Exp = 0;
  std::vector<std::string> Rewards;  // reward texts; an empty cell gives one empty item
};

class AccountLevelModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigAccountLevel& table);
  const AccountLevel* GetBeanById(int32_t level) const { return FindBean(mList, &AccountLevel::ID, level); }
  const BeanList<AccountLevel>& GetAllBeans() const { return mList; }
  // The level's Exp; 1 for a level without a row.
  int32_t GetExp(int32_t level) const;
  int32_t GetMaxLevel() const { return maxLevel; }
  // Account levels that `gained` experience adds to the saved level and experience. Levels stop at the
  // last row: experience past it raises nothing.
  int32_t GetLevelUpCount(int32_t gained) const;

 private:
  BeanList<AccountLevel> mList;
  int32_t maxLevel = 0;
  bool _init = false;
};
