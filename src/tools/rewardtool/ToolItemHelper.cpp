#include "src/tools/rewardtool/ToolItemHelper.h"

#include <algorithm>

std::optional<size_t> ToolItemHelper::IndexOf(const Key& key) const {
  const auto it = std::find_if(dictRewardCreated.begin(), dictRewardCreated.end(), [&](const ToolRewardInfo& reward) {
    return Key{reward.ItemInfo.Type, reward.ItemInfo.ID} == key;
  });
  if (it == dictRewardCreated.end()) return std::nullopt;
  return static_cast<size_t>(it - dictRewardCreated.begin());
}

ToolRewardInfo* ToolItemHelper::Find(const Key& key) {
  const std::optional<size_t> index = IndexOf(key);
  return index ? &dictRewardCreated[*index] : nullptr;
}

void ToolItemHelper::AddRewardData(const ToolItemInfo& data) {
  if (Find({data.Type, data.ID})) return;
  const ToolRewardInfo reward{1, data};
  if (mFreeSlot && *mFreeSlot <= dictRewardCreated.size()) {
    dictRewardCreated.insert(dictRewardCreated.begin() + static_cast<std::ptrdiff_t>(*mFreeSlot), reward);
  } else {
    dictRewardCreated.push_back(reward);
  }
  mFreeSlot.reset();
  Refresh();
}

void ToolItemHelper::RemoveRewardData(const Key& key) {
  if (const std::optional<size_t> slot = IndexOf(key)) {
    dictRewardCreated.erase(dictRewardCreated.begin() + static_cast<std::ptrdiff_t>(*slot));
    mFreeSlot = slot;
  }
  Refresh();
}

void ToolItemHelper::ResetRewardData() {
  dictRewardCreated.clear();
  mFreeSlot.reset();
  Refresh();
}

int32_t ToolItemHelper::GetRewardAmount(const Key& key) const {
  const std::optional<size_t> index = IndexOf(key);
  return index ? dictRewardCreated[*index].Amount : 0;
}

void ToolItemHelper::IncreaseAmountValue(const Key& key) {
  if (ToolRewardInfo* reward = Find(key)) ++reward->Amount;
}

void ToolItemHelper::DecreaseAmountValue(const Key& key) {
  if (ToolRewardInfo* reward = Find(key); reward && reward->Amount > 1) --reward->Amount;
}

bool ToolItemHelper::ChangeAmountValue(const Key& key, int32_t amount) {
  ToolRewardInfo* reward = Find(key);
  if (!reward) return false;
  if (amount < 1) {
    message = "An amount must be 1 or more";
    return false;
  }
  message.clear();
  reward->Amount = amount;
  return true;
}

std::optional<std::string> ToolItemHelper::Generate() const {
  if (dictRewardCreated.empty()) return std::nullopt;
  std::string text;
  for (const ToolRewardInfo& reward : dictRewardCreated) {
    if (!text.empty()) text += ";";
    text += std::to_string(reward.ItemInfo.Type) + "," + std::to_string(reward.ItemInfo.ID) + "," +
            std::to_string(reward.Amount);
  }
  return text;
}
