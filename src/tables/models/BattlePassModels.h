// The battle pass: a season of numbered levels, each with a free reward and a paid one that buying the
// pass unlocks, then one extra row whose paid reward repeats after the last level (BattlePassModel, filled
// from the backend's title data "BattlePassReward" and "BattlePassSeason"), and the four battle-pass
// chests with what opening one yields (BattlePassChestModel, built once by LocalModelManager.Init).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/ShopTables.h"
#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigBattlePass;
class ConfigBattlePassChest;

struct BattlePass {
  int32_t Level = 0;
  BattlePassRewardType TypeReward = BattlePassRewardType::passReward;
  std::string FreeRewardIcon;  // a sprite, or an integer text: the first free reward's currency icon
  std::string PaidRewardIcon;
  std::vector<std::string> FreeReward;  // reward texts
  std::vector<std::string> PaidReward;
};

struct BattlePassSeason {
  int32_t Season = 0;
  std::string StartDate;  // month/day/year with an optional time, UTC
  std::string ExpirationDate;
};

class BattlePassModel {
 public:
  // The level rows from their records, in order. A delivery replaces the rows held before.
  void InitFromPlayfab(const std::vector<ConfigBattlePassRecord>& records);
  // The "BattlePassReward" document: an array of level objects. False (nothing changed) for a text that
  // is not valid JSON or not an array.
  bool InitFromTitleData(const std::string& document);
  void InitSeasonData(const BattlePassSeason& data);
  // The "BattlePassSeason" document: an object with Season, StartDate and ExpirationDate.
  bool InitSeasonFromTitleData(const std::string& document);
  // The rows of the BattlePass design table (the game's flow does not use them).
  void InitDefaultData();
  void InitDefaultData(const ConfigBattlePass& table);

  const std::vector<BattlePass>& GetAllBeans() const { return mList; }
  const BattlePassSeason& GetSeasonData() const { return season; }
  // The level rows have arrived; the saved pass treats the season as closed until then.
  bool getConfigDataSuccess() const { return configDataSuccess; }
  const BattlePass* GetBeanByLevel(int32_t level) const;
  std::vector<const BattlePass*> GetRecordByType(BattlePassRewardType reward) const;
  // The number of ordinary levels.
  int32_t maxBPLevel() const;
  // An unknown level is reported and gives nothing.
  std::vector<DropModel::DropData> GetFreeReward(int32_t level) const;
  std::vector<DropModel::DropData> GetPaidReward(int32_t level) const;
  // The paid reward of the extra row (the row whose Level is the number of rows); empty (reported) without it.
  std::vector<std::string> getExtraReward() const;

 private:
  std::vector<BattlePass> mList;
  BattlePassSeason season;
  bool configDataSuccess = false;
};

// One count range of a chest: the item ItemID in min..max when hasValue.
struct BatllePassChest {
  int32_t ID = 0;  // 601 to 604, the chest's reward id
  std::string ChestName;
  std::vector<std::string> GearWeight;  // "code_weight": a random-equipment code 101 to 164 and its weight
  ItemRange HammerRange;     // 201: equipment scrolls
  ItemRange SoulStoneRange;  // 202: soul stones
  ItemRange ShardRange;      // 203: random hero fragments
  ItemRange ArtifactRange;   // 204: random artifact fragments
  ItemRange GemRange;        // 2: gems
};

// One line of a chest's preview.
struct BattlePassChestDropData {
  DropModel::DropData ItemData;
  std::vector<int32_t> Range;  // empty, or min and max
};

class BattlePassChestModel {
 public:
  // Once per process (init flag).
  void InitData();
  void InitData(const ConfigBattlePassChest& table);
  const BatllePassChest* GetChestByID(int32_t IDx) const { return FindBean(mList, &BatllePassChest::ID, IDx); }
  // One opening: a gear piece by weight, scrolls, soul stones, hero and artifact fragments (merged by id)
  // and gems, each part only when the chest has it. An unknown chest is reported and gives nothing.
  std::vector<DropModel::DropData> GetRewardFromBPChest(int32_t chestID) const;
  // The gear lines, then the ranges in the order scrolls, soul stones, hero and artifact fragments, gems.
  std::vector<BattlePassChestDropData> GetPreviewChestItem(int32_t chestID) const;

 private:
  BeanList<BatllePassChest> mList;
  bool _init = false;
};
