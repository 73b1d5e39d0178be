// The event's material exchange: each row trades the two event materials and gems for a reward, a limited
// number of times per event.
#pragma once
#include <cstdint>
#include <map>

#include "src/save/EventExchangeProp.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/SavedRecord.h"

class LocalEventManager::EventExchangeData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  static constexpr int32_t firstmID = 30401;
  static constexpr int32_t secondmID = 30402;
  static constexpr const char* kRewardContext = "Event Exchange";

  std::map<int32_t, int32_t> ExchangeTimesData;          // row -> exchanges left in this event
  std::map<int32_t, EventExchangeProp> ExchangePropData;  // row -> costs and reward (not saved)

  void OnInitData();
  // Rows the maps do not hold answer false or 0.
  bool exchangeAttempAvailable(int32_t id) const;
  int32_t ExchangeTime(int32_t id) const;
  bool IsExchangeAble(int32_t id) const;
  void OnExchanged(int32_t id);
  bool hasRewardAvailable() const;
  void ResetEventExchangeData();
  // The owned stack of a material, or a placeholder of count 0.
  static LocalSave::EquipOne _firstMaterialData();
  static LocalSave::EquipOne _secondMaterialData();

  template <class V>
  void Fields(V& v) {
    v("ExchangeTimesData", ExchangeTimesData);
    LocalSaveBase::Fields(v);
  }
};
