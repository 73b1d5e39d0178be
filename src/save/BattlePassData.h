// The battle pass: a season of levels, 100 pass experience each, with a free and a paid reward per level
// (the paid side needs the pass, bought once a season), then up to five extra rewards past the last level.
// The whole of "localbattlepass.txt", owned by LocalSave. The season and its levels come from the
// backend's title data in BattlePassModel; the season window runs on the device clock.
#pragma once
#include <cstdint>
#include <map>

#include "src/save/BattlePassManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class BattlePassManager::BattlePassProperty {
 public:
  int32_t level = 0;
  bool freeRewardClaimed = false;
  bool paidRewardClaimed = false;

  // The save's pass has reached this level.
  bool canClaim() const;

  template <class V>
  void Fields(V& v) {
    v("freeRewardClaimed", freeRewardClaimed);
    v("paidRewardClaimed", paidRewardClaimed);
    v("level", level);
  }
};

class BattlePassManager::BattlePassData : public SavedRecord<LocalSave::EThreadWriteType::eBattlePass, true> {
 public:
  static constexpr int32_t kExpPerLevel = 100;
  static constexpr int32_t kMaxExtraRewards = 5;

  std::map<int32_t, BattlePassProperty> dataDic;  // level -> claim state, the extra row's level included
  int32_t Season = 0;                             // the season this record belongs to; 0 before the first
  bool passUnlocked = false;                      // the paid pass was bought this season
  int32_t passExp = kExpPerLevel;                 // a new record starts at level 1
  int32_t eRewardClaimTimes = 0;                  // extra rewards claimed this season, 0 to 5

  // Not saved: the season window in Unix seconds (0 until the season data arrive), and how often
  // InitData has run since the app started (for the log line only).
  int64_t passStartTime = 0;
  int64_t passExistTime = 0;
  int32_t callTime = 0;

  // Takes the season window from the season data, then creates the levels, keeps them, or starts the
  // new season when the backend names another one and it is running.
  void InitData();
  // Adds the level entries the record lacks and starts the season's counters (the pass stays as it is).
  void CreateBattlePassData();
  // A new season: every claim gone, the pass locked and its shop pack buyable again.
  void ResetBattlePassData();
  // The level rows are there and the device clock is strictly inside the season window.
  bool isBattlePassSeasonOpen() const;
  void UnlockPass();
  void AddPassExp(int32_t exp);  // no cap, no notification
  const std::map<int32_t, BattlePassProperty>& GetAllBPData() const { return dataDic; }
  // nullptr for a level the record does not hold.
  BattlePassProperty* GetBattlePassProperty(int32_t level);
  // Buys the rest of the current level for 1 gem per missing point (the screen checks the wallet).
  void PurchaseBPLevel();
  // True when something was granted; refusals show their tip (a repeated claim none).
  bool OnClaimFreeReward(int32_t level);
  bool OnClaimPaidReward(int32_t level);
  // One extra reward past the last level; level is the extra row's.
  bool GetExtraReward(int32_t level);
  bool CanClaimExtraReward() const;
  // 1 when some reached level still has a reward to claim, else 0.
  int32_t rewardAvailable() const;

  int32_t currentLevel() const { return passExp / kExpPerLevel; }
  int32_t expRequireToNextLV() const { return kExpPerLevel - passExp % kExpPerLevel; }
  bool PassUnlocked() const { return passUnlocked; }
  bool isComplete() const;
  bool getDataSuccess() const;

  template <class V>
  void Fields(V& v) {
    v("dataDic", dataDic);
    v("Season", Season);
    v("passUnlocked", passUnlocked);
    v("passExp", passExp);
    v("eRewardClaimTimes", eRewardClaimTimes);
    v.ReadOnly("getDataSuccess", getDataSuccess());
    LocalSaveBase::Fields(v);
  }

 private:
  bool Claim(int32_t level, bool paid);
};
