// The daily missions' record, "localdailymission.txt": one entry counter per daily mode, refilled at the
// first start of a UTC day on which the mode opens, and the endless season.
#pragma once
#include <cstdint>
#include <vector>

#include "src/save/DailyMissionOne.h"
#include "src/save/EndlessData.h"
#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class DailyMissionData : public SavedRecord<LocalSave::EThreadWriteType::eDailyMission, true> {
 public:
  static constexpr int32_t kEndlessID = 302;

  int64_t RefreshTime = 0;  // Unix seconds of the UTC midnight ending the day of the last reset
  std::vector<DailyMissionOne> ListMission;
  EndlessData mEndlessData;

  // A new UTC day (device clock) has begun since the last reset.
  bool isDateRefresh() const;
  // The start-up pass: missions for new modes, the day's resets, then a save.
  void Init();
  DailyMissionOne* GetMissionData(int32_t dailyID);
  bool HaveNew() const;
  void SetIsNew(int32_t dailyID, bool value);
  // Adds value to that mission's entries (when it exists) and saves in every case.
  void UpdateEntry(int32_t dailyID, int32_t value);
  void BuyEntry(int32_t dailyID);
  void UpdateEnlessMaxStage(int32_t stage);

  template <class V>
  void Fields(V& v) {
    v("RefreshTime", RefreshTime);
    v("ListMission", ListMission);
    v("mEndlessData", mEndlessData);
    LocalSaveBase::Fields(v);
  }
};
