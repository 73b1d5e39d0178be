// The arguments of the two chest-opening windows. The card that opens a chest keeps its transfer for
// its whole life and registers it again before every opening, so the result window prices a repeat by
// the card's current step of its price ladder.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/tables/models/DropModel.h"

// Where a piece of equipment came from, for the equipment analytics event.
enum class EquipSource : int32_t {
  EDiamond_box_normal = 3,
  EDiamond_box_large = 4,
  EDiamond_box_10 = 6,
};
// The member name the event carries.
inline const char* EquipSourceName(EquipSource source) {
  switch (source) {
    case EquipSource::EDiamond_box_normal: return "EDiamond_box_normal";
    case EquipSource::EDiamond_box_large: return "EDiamond_box_large";
    case EquipSource::EDiamond_box_10: return "EDiamond_box_10";
  }
  return "";
}

class BoxOpenSingleProxy {
 public:
  static constexpr const char* NAME = "BoxOpenSingleProxy";
  struct Transfer {
    EquipSource source = EquipSource::EDiamond_box_normal;
    LocalSave::TimeBoxType boxtype = LocalSave::TimeBoxType::BoxChoose_DiamondNormal;
    DropModel::DropData data;
    std::vector<int32_t> diamonds;  // the card's price ladder
    int32_t count = 1;              // the ladder step of the next paid opening
    std::function<void()> retry_callback;

    // The ladder's entry at count (the last one beyond it); 0 and a report for an empty ladder.
    int32_t GetCurrentDiamond() const;
    int32_t GetStartDiamond() const;
    void AddCount() { ++count; }
    void ResetCount() { count = 0; }
  };
};

class BoxOpen10Proxy {
 public:
  static constexpr const char* NAME = "BoxOpen10Proxy";
  struct Transfer {
    EquipSource source = EquipSource::EDiamond_box_10;
    std::vector<DropModel::DropData> data;  // the ten rolls in order
    int32_t gems = 0;
    std::function<void()> retry_callback;
    LocalSave::TimeBoxType boxtype() const { return LocalSave::TimeBoxType::BoxChoose_DiamondLarge; }
  };
};
