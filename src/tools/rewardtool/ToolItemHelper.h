// The reward tool's state: the items a developer can pick (currencies, equipment, heroes) and the rewards
// chosen from them, put together as a reward text ("type,id,count" entries joined by ";"). A choice is
// keyed by the item's type and id, so a hero and a currency of the same number are two choices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ToolItemInfo {
  int32_t ID = 0;
  int32_t Type = 0;  // the reward type: 1 currency, 3 equipment item, 7 hero
};

struct ToolRewardInfo {
  int32_t Amount = 1;
  ToolItemInfo ItemInfo;
};

class ToolItemHelper {
 public:
  struct Key {
    int32_t Type = 0;
    int32_t ID = 0;
    bool operator==(const Key&) const = default;
  };

  // Adds an item with amount 1; nothing when it is chosen already.
  void AddRewardData(const ToolItemInfo& data);
  void RemoveRewardData(const Key& key);
  void ResetRewardData();

  // 0 for an item not chosen.
  int32_t GetRewardAmount(const Key& key) const;
  void IncreaseAmountValue(const Key& key);
  // Down to 1: a reward pays at least one.
  void DecreaseAmountValue(const Key& key);
  // False with message() set for an amount below 1 (the amount is kept).
  bool ChangeAmountValue(const Key& key, int32_t amount);

  // The chosen rewards in their order.
  const std::vector<ToolRewardInfo>& DictReward() const { return dictRewardCreated; }
  // The reward text of the chosen rewards; nullopt when none is chosen.
  std::optional<std::string> Generate() const;

  // The pickable items, once from the design tables: every currency (type 1), every equipment, fragment
  // and event item of the equipment table (type 3), every hero (type 7), in table order.
  void InitListData();
  std::vector<ToolItemInfo> listCurrency, listEquip, listHero;

  std::function<void()> refreshRewardUI;
  std::string message;

 private:
  std::optional<size_t> IndexOf(const Key& key) const;
  ToolRewardInfo* Find(const Key& key);
  void Refresh() const {
    if (refreshRewardUI) refreshRewardUI();
  }

  std::vector<ToolRewardInfo> dictRewardCreated;
  // Where the most recently removed choice stood: the next one added takes its place.
  std::optional<size_t> mFreeSlot;
};
