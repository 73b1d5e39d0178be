// The event deals and their progress chests. Every bought deal is one step of progress; the free deal
// re-opens at the first save initialisation after the UTC midnight that followed its last reset, paid
// deals and chest claims last until the event's reset.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/save/EventDealRewardProp.h"
#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"

class LocalEventManager::EventDealData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  // The only deal that re-opens daily and that the rewarded video buys.
  static constexpr int32_t kFreeDeal = 801;
  static constexpr const char* kRewardContext = "Reward Event Deal";

  std::map<int32_t, EventDealRewardProp> rewardData;        // chest id -> claim state
  std::map<int32_t, std::vector<std::string>> rewardDic;    // chest id -> rewards (not saved)
  std::map<int32_t, bool> purchaseHistory;                  // Shop id -> bought
  int64_t resetTime = 0;                                    // after this the free deal re-opens

  void InitDealData();
  void InitDealReward();
  // Ids the map does not hold answer false.
  bool isDealPurchased(int32_t id) const;
  void MarkAsBuyed(int32_t id);
  int32_t GetCurrentProgress() const;
  bool canClaimThisChest(int32_t chest) const;
  bool isChestClaimed(int32_t chest) const;
  // Grants the chest and shows it, then marks it claimed; claimability is the caller's test.
  void DistributedReward(int32_t chest);
  void MarkChestClaimed(int32_t chest);
  std::vector<DropModel::DropData> GetChestReward(int32_t chest) const;
  void ResetEventOfferData();

  template <class V>
  void Fields(V& v) {
    v("rewardData", rewardData);
    v("purchaseHistory", purchaseHistory);
    v("resetTime", resetTime);
    LocalSaveBase::Fields(v);
  }
};
