// The endless mode's season: its number and window (from the backend's title data), the best stage
// reached this season and the reward steps claimed. Part of "localdailymission.txt".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The backend's season announcement (title data "EndlessSeason"): dates as date-time texts, a text
// without a zone counting as UTC.
struct EndlessSeason {
  int32_t Season = 0;
  std::string StartDate;
  std::string ExpirationDate;
};

class EndlessData {
 public:
  int32_t Season = 0;              // the season last taken from the backend
  int32_t Stage = 0;               // best stage reached in an endless battle this season
  int64_t SeasonStartTime = 0;     // Unix seconds; -1: no season exists
  int64_t SeasonExpiredTime = 0;   // Unix seconds; -1: no season exists
  std::optional<std::vector<int32_t>> RewardClaimed;  // the steps' Stage values claimed; made by Init
  bool IsNew = true;

  void Init();
  // Only a higher season number replaces the stored season. Does not save: the change reaches the file
  // with the record's next save, and a lost one is announced again at the next start.
  void InitNewSeason(const EndlessSeason* data);
  void ResetRewards();
  // New and running now (server-anchored clock).
  bool GetIsNew() const;
  // Reward steps reached and not yet claimed.
  int32_t GetRewardsCount() const;
  void UpdateMaxStage(int32_t value);
  void SetIsNew(bool value);

  template <class V>
  void Fields(V& v) {
    v("Season", Season);
    v("Stage", Stage);
    v("SeasonStartTime", SeasonStartTime);
    v("SeasonExpiredTime", SeasonExpiredTime);
    v("RewardClaimed", RewardClaimed);
    v("IsNew", IsNew);
  }
};
