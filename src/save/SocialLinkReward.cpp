/*
 * Pays the one-time gem reward of a social link and counts the rewards still open, with rewardDic
 * as the shared record of what was paid.
 */
#include "src/tables/TableLinks.h"
#include "src/save/SocialLinkReward.h"

#include <algorithm>
#include <iterator>

#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"

namespace {
constexpr int32_t kPayingKeys[] = {2, 3};
}

void LocalSave::SocialLinkReward::SendReward(int key) {
  // Only the paying links pay: key 1 stays unpaid for ever, whoever presses it.
  if (std::find(std::begin(kPayingKeys), std::end(kPayingKeys), key) == std::end(kPayingKeys)) return;
  auto it = rewardDic.find(key);
  if (it == rewardDic.end() || it->second) return;
  // Marked before the gems and the reward window, so a second call for the key during either
  // returns at the check above; Refresh below saves the mark.
  it->second = true;
  const int32_t gems = GameConfig::GetSocialLinkReward();
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->Modify_Diamond(gems, true, "Social Link");
  SaveLinks& links = SaveLinks::Get();
  TableLinks::Get().ShowRewardSimple({DropModel::DropData(PropType::eCurrency, static_cast<int32_t>(CurrencyType::Diamond), gems)});
  Refresh();
  links.SendNotification("MainUI_SocialLinkReward");
}

int32_t LocalSave::SocialLinkReward::hasRewardAvailable() const {
  int32_t count = 0;
  // A new record gives 2, and 1 once key 2 is paid; a key absent from the map adds nothing.
  for (int32_t key : kPayingKeys) count += checkRewardClaimed(key) ? 1 : 0;
  return count;
}

bool LocalSave::SocialLinkReward::checkRewardClaimed(int key) const {
  auto it = rewardDic.find(key);
  return it != rewardDic.end() && !it->second;
}
