/*
 * Holds the items that can be picked and the rewards chosen from them, and writes the chosen ones
 * as text. dictRewardCreated is a vector in display order with at most one entry for a type and
 * id, which AddRewardData ensures through Find. Adding, removing and resetting end in Refresh; the
 * amount methods don't, so their caller has to update what it shows. mFreeSlot links a removal to
 * the next addition, which takes over the freed place.
 */
#include "src/tools/rewardtool/ToolItemHelper.h"

#include <algorithm>

#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"

namespace {

// The values of CurrencyType in ascending order (the enum has no list of its own).
constexpr CurrencyType kCurrencies[] = {
    CurrencyType::Gold, CurrencyType::Diamond, CurrencyType::Key, CurrencyType::Reborn, CurrencyType::TowerTicket,
    CurrencyType::QuestPoint, CurrencyType::GoldPerHour, CurrencyType::LuckyWheelTicket, CurrencyType::RecurringPoint,
    CurrencyType::DiamondBoxNormal, CurrencyType::DiamondBoxLarge, CurrencyType::Equip_Random_Quality_1,
    CurrencyType::Equip_Random_Quality_2, CurrencyType::Equip_Random_Quality_3, CurrencyType::Equip_Random_Quality_4,
    CurrencyType::Equip_Random_Quality_5, CurrencyType::Equip_Random_Quality_6, CurrencyType::Equip_Random_Quality_7,
    CurrencyType::Equip_Random_Quality_8, CurrencyType::WeaponRandomCommon, CurrencyType::WeaponRandomRare,
    CurrencyType::WeaponRandomEpic, CurrencyType::WeaponRandomLegendary, CurrencyType::ArmorRandomCommon,
    CurrencyType::ArmorRandomRare, CurrencyType::ArmorRandomEpic, CurrencyType::ArmorRandomLegendary,
    CurrencyType::BoostRandomCommon, CurrencyType::BoostRandomRare, CurrencyType::BoostRandomEpic,
    CurrencyType::BoostRandomLegendary, CurrencyType::HelmetRandomCommon, CurrencyType::HelmetRandomRare,
    CurrencyType::HelmetRandomEpic, CurrencyType::HelmetRandomLegendary, CurrencyType::PetRandomCommon,
    CurrencyType::PetRandomRare, CurrencyType::PetRandomEpic, CurrencyType::PetRandomLegendary,
    CurrencyType::EquipScroll_Random, CurrencyType::SoulStone, CurrencyType::Fragment_Random,
    CurrencyType::ArtifactFragment_Random, CurrencyType::Free_Ad, CurrencyType::Normal_Pass_Chest,
    CurrencyType::Rare_Pass_Chest, CurrencyType::Epic_Pass_Chest, CurrencyType::Legend_Pass_Chest,
    CurrencyType::LevelExp, CurrencyType::BattleGold, CurrencyType::BattleDiamond, CurrencyType::CustomParticle,
};

}  // namespace

// Clearing first lets this run again without doubling the lists. The type numbers given here, 1, 3
// and 7, are the ones that end up in the generated text.
void ToolItemHelper::InitListData() {
  listCurrency.clear();
  listEquip.clear();
  listHero.clear();
  // ToolItemInfo takes the id first and the type second, while Key takes the type first; swapping
  // them would still compile.
  for (CurrencyType type : kCurrencies) listCurrency.push_back({static_cast<int32_t>(type), 1});
  for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans()) {
    // Equipment, hero fragments and event items; scrolls, soul stones and artifact fragments are left out.
    if (row.PropType == 0 || row.PropType == 3 || row.PropType == 5) listEquip.push_back({row.Id, 3});
  }
  for (const HeroStat& row : LocalModelManager::Instance().HeroStatModel().GetAllBeans()) listHero.push_back({row.ID, 7});
}

// Searches from the front, which is enough because a type and id pair occurs at most once. It
// returns a position so that removal can both erase the entry and remember its place.
std::optional<size_t> ToolItemHelper::IndexOf(const Key& key) const {
  const auto it = std::find_if(dictRewardCreated.begin(), dictRewardCreated.end(), [&](const ToolRewardInfo& reward) {
    return Key{reward.ItemInfo.Type, reward.ItemInfo.ID} == key;
  });
  if (it == dictRewardCreated.end()) return std::nullopt;
  return static_cast<size_t>(it - dictRewardCreated.begin());
}

// The pointer goes into the vector, so it must not be kept across an insertion, removal or reset.
ToolRewardInfo* ToolItemHelper::Find(const Key& key) {
  const std::optional<size_t> index = IndexOf(key);
  return index ? &dictRewardCreated[*index] : nullptr;
}

// A new reward starts with amount 1. With A, B and C chosen, removing B frees slot 1; adding D
// then gives A, D, C, and a further E goes to the end because the slot has been used up. An item
// already chosen returns early, which keeps both its amount and the free slot.
void ToolItemHelper::AddRewardData(const ToolItemInfo& data) {
  if (Find({data.Type, data.ID})) return;
  const ToolRewardInfo reward{1, data};
  // A slot equal to the size is still valid for insert and means the end, as after removing the
  // last entry.
  if (mFreeSlot && *mFreeSlot <= dictRewardCreated.size()) {
    dictRewardCreated.insert(dictRewardCreated.begin() + static_cast<std::ptrdiff_t>(*mFreeSlot), reward);
  } else {
    dictRewardCreated.push_back(reward);
  }
  mFreeSlot.reset();
  Refresh();
}

// Only the latest removal is remembered: a second one overwrites the slot of the first. An unknown
// key leaves the list and the slot alone but still refreshes.
void ToolItemHelper::RemoveRewardData(const Key& key) {
  if (const std::optional<size_t> slot = IndexOf(key)) {
    dictRewardCreated.erase(dictRewardCreated.begin() + static_cast<std::ptrdiff_t>(*slot));
    mFreeSlot = slot;
  }
  Refresh();
}

void ToolItemHelper::ResetRewardData() {
  dictRewardCreated.clear();
  // The remembered place belonged to the list just cleared, so it is dropped with it.
  mFreeSlot.reset();
  Refresh();
}

// A result of 0 means the key isn't chosen; new entries start at 1, and lower amounts are refused.
int32_t ToolItemHelper::GetRewardAmount(const Key& key) const {
  const std::optional<size_t> index = IndexOf(key);
  return index ? dictRewardCreated[*index].Amount : 0;
}

void ToolItemHelper::IncreaseAmountValue(const Key& key) {
  if (ToolRewardInfo* reward = Find(key)) ++reward->Amount;
}

// Stops at 1, so minus never removes an entry; that takes RemoveRewardData.
void ToolItemHelper::DecreaseAmountValue(const Key& key) {
  if (ToolRewardInfo* reward = Find(key); reward && reward->Amount > 1) --reward->Amount;
}

// Returns false for an unknown key, with message left as it was, and for an amount below 1, with
// message set and the old amount kept. Success empties message, so a caller can show it after
// either outcome.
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

// Entries are joined in display order as type,id,amount. Currency 2 with amount 5 followed by
// equipment 1001 with amount 1 gives "1,2,5;3,1001,1". An empty list gives no value instead of an
// empty string, so the caller can leave its output alone.
std::optional<std::string> ToolItemHelper::Generate() const {
  if (dictRewardCreated.empty()) return std::nullopt;
  std::string text;
  for (const ToolRewardInfo& reward : dictRewardCreated) {
    // The text is empty only before the first entry, so there is no separator at the start or the
    // end.
    if (!text.empty()) text += ";";
    text += std::to_string(reward.ItemInfo.Type) + "," + std::to_string(reward.ItemInfo.ID) + "," +
            std::to_string(reward.Amount);
  }
  return text;
}
