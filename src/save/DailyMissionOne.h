// One daily mode's counters: entries left, the gem prices of the extra entries still possible today,
// and whether the mode has been shown to the player yet.
#pragma once
#include <cstdint>
#include <vector>

struct DailyType;

class DailyMissionOne {
 public:
  int32_t DailyID = 0;  // the DailyType row (DailyTypeEnum value)
  bool IsNew = true;
  int32_t Entry = -1;
  int64_t ExpiredTime = -1;  // the UTC midnight after the last reset; nothing reads it
  std::vector<int32_t> ChargeCost;  // the next price first

  const DailyType* dailyType() const;
  // For the endless mode (302) the season's new flag, otherwise its own.
  bool GetIsNew() const;
  // Entries and prices from its row.
  void Reset();
  // The next price; -1 when no purchase is possible.
  int32_t GetCostEntry() const;
  // One entry more and the first price gone; only called while a price remains.
  void BuyEntry();
  void AddEntry(int32_t value) { Entry += value; }

  template <class V>
  void Fields(V& v) {
    v("DailyID", DailyID);
    v("IsNew", IsNew);
    v("Entry", Entry);
    v("ExpiredTime", ExpiredTime);
    v("ChargeCost", ChargeCost);
  }
};
