/*
 * Tracks which event deals are bought and which progress chests are claimed. InitDealData fills
 * the purchase map and re-opens the free deal, while InitDealReward builds the chests from the
 * config table. Progress is not stored: it is counted from the purchase map whenever a chest is
 * tested, so a change to that map changes which chests are open.
 */
#include "src/save/EventDealData.h"

#include <algorithm>

#include "src/core/Utils.h"
#include "src/save/SaveLinks.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/ShopModels.h"

namespace {

constexpr const char* kDealNoti = "Event_Deal";

const ConfigEventDeal* Chests() { return ConfigManager::Instance().configEventDeal.get(); }

}  // namespace

void LocalEventManager::EventDealData::InitDealData() {
  const std::vector<const Shop*> deals = LocalModelManager::Instance().ShopModel().GetEventDealRecords();
  // An empty map means a first start or a reset event. The return skips the time check below,
  // since resetTime has just been set.
  if (purchaseHistory.empty()) {
    for (const Shop* deal : deals) purchaseHistory[deal->ID] = false;
    resetTime = Utils::GetNextDateOfTimeStamp();
    Refresh();
    return;
  }
  if (purchaseHistory.size() != deals.size()) {
    // Ids no longer among the deals stay: they may still count as bought.
    for (const Shop* deal : deals) purchaseHistory.try_emplace(deal->ID, false);
    Refresh();
  }
  if (Utils::GetTimeStamp() > resetTime) {
    // Clearing this flag also takes one step off the progress: with three deals bought, the free
    // one among them, GetCurrentProgress falls from 3 to 2. Claimed chests stay claimed, as
    // isClaimed is held apart.
    purchaseHistory[kFreeDeal] = false;
    resetTime = Utils::GetNextDateOfTimeStamp();
    Refresh();
  }
}

void LocalEventManager::EventDealData::InitDealReward() {
  const ConfigEventDeal* table = Chests();
  if (table == nullptr || table->GetAllConfig().empty()) return;
  for (const ConfigEventDealRecord& record : table->GetAllConfig()) {
    rewardDic.try_emplace(record.ClaimCondition, record.RewardArray());
    // A claim state loaded from the save wins over the fresh unclaimed one. rewardDic is not
    // saved, so it has to be filled again after each load.
    rewardData.try_emplace(record.ClaimCondition, EventDealRewardProp{record.ClaimCondition, false});
  }
  Refresh();
}

bool LocalEventManager::EventDealData::isDealPurchased(int32_t id) const {
  auto it = purchaseHistory.find(id);
  return it != purchaseHistory.end() && it->second;
}

void LocalEventManager::EventDealData::MarkAsBuyed(int32_t id) {
  purchaseHistory[id] = true;
  SaveLinks::Get().SendNotification(kDealNoti);
  Refresh();
}

int32_t LocalEventManager::EventDealData::GetCurrentProgress() const {
  return static_cast<int32_t>(std::count_if(purchaseHistory.begin(), purchaseHistory.end(), [](const auto& e) { return e.second; }));
}

bool LocalEventManager::EventDealData::canClaimThisChest(int32_t chest) const {
  auto it = rewardData.find(chest);
  // A chest with claimCondition 3 opens at the third bought deal. Whether it was claimed already
  // is not looked at here; isChestClaimed answers that.
  return it != rewardData.end() && GetCurrentProgress() >= it->second.claimCondition;
}

bool LocalEventManager::EventDealData::isChestClaimed(int32_t chest) const {
  auto it = rewardData.find(chest);
  return it != rewardData.end() && it->second.isClaimed;
}

void LocalEventManager::EventDealData::DistributedReward(int32_t chest) {
  auto it = rewardDic.find(chest);
  if (it != rewardDic.end()) {
    const std::vector<DropModel::DropData> granted = LocalSave::Instance()->GetDropFromString(it->second, true, kRewardContext);
    if (!granted.empty()) TableLinks::Get().ShowRewardSimple(granted);
  }
  MarkChestClaimed(chest);
}

void LocalEventManager::EventDealData::MarkChestClaimed(int32_t chest) {
  auto it = rewardData.find(chest);
  if (it == rewardData.end()) return;
  it->second.isClaimed = true;
  Refresh();
  SaveLinks::Get().SendNotification(kDealNoti);
}

std::vector<DropModel::DropData> LocalEventManager::EventDealData::GetChestReward(int32_t chest) const {
  auto it = rewardDic.find(chest);
  if (it == rewardDic.end()) return {};
  return DropModel::GetDropDatas(it->second);
}

// The emptied purchaseHistory makes the next InitDealData take its first-start branch, which also
// renews resetTime. Until InitDealReward runs again, chests answer neither claimable nor claimed;
// rewardDic is left filled.
void LocalEventManager::EventDealData::ResetEventOfferData() {
  rewardData.clear();
  purchaseHistory.clear();
  Refresh();
}
