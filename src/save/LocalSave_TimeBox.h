// The two free gem chests that refill over time, in "localsave.txt": per chest type its free openings
// held, the most it can hold, and the start of its refill period (server seconds).
#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

enum class LocalSave::TimeBoxType : int32_t {
  BoxChoose_DiamondLarge = 1023,
  BoxChoose_DiamondNormal = 1026,
};
// Map keys of this type are written by name.
const char* SaveEnumName(LocalSave::TimeBoxType type);
bool SaveEnumParse(std::string_view text, LocalSave::TimeBoxType& type);

class LocalSave::TimeBoxOne {
 public:
  int32_t maxcount = 1;
  int32_t count = 1;
  int64_t time = 0;  // server seconds: start of the current refill period

  bool IsMax() const { return count >= maxcount; }
  // count += change; a positive change without over stays within 0..maxcount.
  void UpdateCount(int32_t change, bool over);
  void SetCount(int32_t value) { count = value; }

  template <class V>
  void Fields(V& v) {
    v("maxcount", maxcount);
    v("count", count);
    v("time", time);
  }
};

class LocalSave::TimeBoxData : public MainFileRecord {
 public:
  std::map<TimeBoxType, TimeBoxOne> list;

  // Adds a missing chest with one period already elapsed, so the first refill check finds it ready.
  void Init();
  // count += change; a positive change without over stays within 0..maxcount. Then the badge and a save.
  void UpdateCount(TimeBoxType type, int32_t change, bool over);
  // The shop badge: "MainUI_ShopRedCountUpdate" for the two gem chests.
  void UpdateRedNode(TimeBoxType type);
  // The chest's fields; 0 or false for a type the record does not hold.
  int64_t GetTime(TimeBoxType type) const;
  void SetTime(TimeBoxType type, int64_t time);  // saved
  int32_t GetCount(TimeBoxType type) const;
  bool IsMaxCount(TimeBoxType type) const;
  void SetCount(TimeBoxType type, int32_t count);  // badge, saved

  template <class V>
  void Fields(V& v) {
    v("list", list);
    LocalSaveBase::Fields(v);
  }

};
