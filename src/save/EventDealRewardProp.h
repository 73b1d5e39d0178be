// The claim state of one deal chest; the chest id is its claim condition (deals bought needed).
#pragma once
#include <cstdint>

#include "src/save/StandInClasses.h"

class LocalEventManager::EventDealRewardProp {
 public:
  int32_t claimCondition = 0;
  bool isClaimed = false;

  template <class V>
  void Fields(V& v) {
    v("claimCondition", claimCondition);
    v("isClaimed", isClaimed);
  }
};
