// The recurring season held by the player: its number and window, the season points with the step
// rewards of every day, the day's packs and quests, and the lucky wheel with its chests and free spin.
// A newer season number resets points and spins; the day's content renews at start-up on a new UTC day.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/RecurringEventSeasonTileData.h"
#include "src/save/RecurringPack.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/SeasonModels.h"

struct Shop;

class RecurringEventData : public SavedRecord<LocalSave::EThreadWriteType::eRecurringEvent, true> {
 public:
  static constexpr int32_t kQuestPicks = 3;  // weighted quests drawn a day
  static constexpr const char* kRewardContext = "Tower";

  int32_t Season = 0;
  int64_t SeasonStartTime = 0;
  int64_t SeasonExpiredTime = 0;
  int64_t RefreshTime = 0;  // the UTC midnight ending the day of the last daily refresh
  std::vector<RecurringEventRewardItemData> Rewards;
  std::vector<int32_t> Steps;
  int32_t Score = 0;
  std::vector<RecurringPack> Packs;
  std::vector<int32_t> QuestIDs;
  std::vector<WheelPartData> WheelParts;
  std::vector<WheelChestData> WheelChests;
  int32_t TotalSpin = 0;
  bool IsFreeSpin = true;

  // Strictly inside the season on the server-anchored clock.
  bool IsAvailable() const;
  // Whole days since the season start on the server-anchored clock, plus 1.
  int32_t CurrentDay() const;
  // A new UTC day of the device clock has begun since the last daily refresh.
  bool isDateRefresh() const;

  void Init();
  void InitNewSeason(const RecurringEventSeasonTileData& data);
  void InitReward();
  void InitLuckyWheel();
  void RefreshPack();
  void RefreshQuest();
  const std::vector<RecurringPack>& GetPacks();
  const std::vector<int32_t>& GetQuestIDs();
  void AddScore(int32_t value);
  void Modify_TotalSpinCount(int32_t count, bool isFree);
  // The highest chest point of the chests held (0 without chests).
  int32_t GetMaxSpin() const;
  void BuyPack(const Shop& shopData);
  void OpenChest(int32_t point);
  std::vector<DropModel::DropData> GetRewardByChestPoint(int32_t point) const;
  bool CanClaimAll() const;
  void ClaimAll();
  bool IsQuestNoti() const;
  bool IsRewardNoti() const;
  bool IsRecurringNoti() const { return IsQuestNoti() || IsRewardNoti(); }
  bool IsLuckyWheelNoti() const;

  template <class V>
  void Fields(V& v) {
    v("Season", Season);
    v("SeasonStartTime", SeasonStartTime);
    v("SeasonExpiredTime", SeasonExpiredTime);
    v("RefreshTime", RefreshTime);
    v("Rewards", Rewards);
    v("Steps", Steps);
    v("Score", Score);
    v("Packs", Packs);
    v("QuestIDs", QuestIDs);
    v("WheelParts", WheelParts);
    v("WheelChests", WheelChests);
    v("TotalSpin", TotalSpin);
    v("IsFreeSpin", IsFreeSpin);
    LocalSaveBase::Fields(v);
  }

 private:
  // The entry's own rule on this record's day and score (the entry reads the saved season's).
  bool Claimable(const RecurringEventRewardItemData& reward) const {
    return !reward.isClaim && CurrentDay() >= reward.Day && Score >= reward.ScoreNeed;
  }
};
