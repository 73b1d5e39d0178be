// The shop and event design tables: shop, daily and mystery shops, personal offers, gem and shard funds,
// the battle pass and its chests, quests and quest rewards, achievements, the recurring event, the lucky
// wheel, reward selections and the timed event. Each record lists its columns once, in file order;
// ConfigManager owns the loaded tables.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/tables/KeyedConfigTable.h"
#include "src/tables/TableStrings.h"

// The kind of a battle-pass row.
enum class BattlePassRewardType { passReward = 0, extraReward = 1 };

// One count range of a battle-pass chest: item ItemID in minValue to maxValue, when hasValue.
struct ItemRange {
  int32_t ItemID = 0;
  int32_t minValue = 0;
  int32_t maxValue = 0;
  bool hasValue = false;
};

// ConfigAchivement: "ConfigAchievement" (load 21); key id; read by subsystem 14 (AchievementManager, the achievement screen).
#define ConfigAchivementRecord_COLUMNS(C) \
  C(int32_t, id) \
  C(std::string, achievementName) \
  C(int32_t, cappedValue) \
  C(int32_t, activationValue) \
  C(std::string, relatedProperties) \
  C(int32_t, achievementReward)

struct ConfigAchivementRecord {
  TABLE_RECORD(ConfigAchivementRecord, ConfigAchivementRecord_COLUMNS)
};
// Both lookups build their index anew from all records first: one pass over the table per call.
class ConfigAchivement : public ListedConfigTable<ConfigAchivementRecord, int32_t, "id"> {
 public:
  const ConfigAchivementRecord* GetConfigByID(int32_t id) {
    RebuildIndexByField<int32_t>("id");
    return GetRecordByIndex("id", id);
  }
  // The first achievement whose relatedProperties equals prop exactly.
  const ConfigAchivementRecord* GetConfigByProperty(std::string_view prop) {
    RebuildIndexByField<std::string>("relatedProperties");
    return GetRecordByIndex("relatedProperties", prop);
  }
};

// ConfigQuest: "ConfigQuest" (load 22); key ID; read by QuestModel; subsystem 14 (QuestManager).
#define ConfigQuestRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Name) \
  C(std::string, Icon) \
  C(int32_t, Type) \
  C(int32_t, Target) \
  C(int32_t, Property) \
  C(int32_t, Point) \
  C(std::string, GoTo) \
  C(int32_t, StageUnlock) \
  C(int32_t, Weight) \
  C(std::string, UserRole)

struct ConfigQuestRecord {
  TABLE_RECORD(ConfigQuestRecord, ConfigQuestRecord_COLUMNS)
};
class ConfigQuest : public ListedConfigTable<ConfigQuestRecord, int32_t, "ID"> {
 public:
  // Builds the ID index anew first: one pass over the table per call.
  const ConfigQuestRecord* GetConfigByID(int32_t id) {
    RebuildIndexByField<int32_t>("ID");
    return GetRecordByIndex("ID", id);
  }
};

// ConfigQuestReward: "ConfigQuestReward" (load 23); key PointValue; read by QuestRewardModel.
#define ConfigQuestRewardRecord_COLUMNS(C) \
  C(int32_t, PointValue) \
  C(std::string, TotalStage) \
  C(std::string, Reward)

struct ConfigQuestRewardRecord {
  TABLE_RECORD(ConfigQuestRewardRecord, ConfigQuestRewardRecord_COLUMNS)

  // Underscores, not quotes, wrap this cell.
  std::string GetReward() const { return TrimChar(Reward, '_'); }
};
class ConfigQuestReward : public IndexedConfigTable<ConfigQuestRewardRecord, int32_t, "PointValue"> {};

// ConfigShop: "ConfigShop" (load 32); key ID; read by ShopModel; subsystem 13 (IAPManager).
#define ConfigShopRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, ShopType) \
  C(std::string, ProductID) \
  C(std::string, IconName) \
  C(int32_t, ShowCond) \
  C(int32_t, CloseCond) \
  C(int32_t, Position) \
  C(int32_t, ProductType) \
  C(int32_t, ProductNum) \
  C(int32_t, PriceType) \
  C(float, Price) \
  C(std::string, PackValue) \
  C(int32_t, ValueMultiplier)

struct ConfigShopRecord {
  TABLE_RECORD(ConfigShopRecord, ConfigShopRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(PackValue); }
};
// Searched by row id and by store product id; each lookup builds its own index anew first, and the
// two indexes then stay side by side. A product id cell in quotes keeps them in its key.
class ConfigShop : public ListedConfigTable<ConfigShopRecord, int32_t, "ID"> {
 public:
  void RebuildIndexByID() { RebuildIndexByField<int32_t>("ID"); }
  void RebuildIndexByProductID() { RebuildIndexByField<std::string>("ProductID"); }
  const ConfigShopRecord* GetConfigByID(int32_t id) {
    RebuildIndexByID();
    return GetRecordByIndex("ID", id);
  }
  const ConfigShopRecord* GetConfigByProductID(std::string_view productID) {
    RebuildIndexByProductID();
    return GetRecordByIndex("ProductID", productID);
  }
};

// ConfigShopGold: "ConfigShopGold" (load 33); key ID; read by ShopGoldModel.
#define ConfigShopGoldRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Level) \
  C(int32_t, Price)

struct ConfigShopGoldRecord {
  TABLE_RECORD(ConfigShopGoldRecord, ConfigShopGoldRecord_COLUMNS)
};
class ConfigShopGold : public KeyedConfigTable<ConfigShopGoldRecord, int32_t, "ID"> {};

// ConfigShopItem: "ConfigShopItem" (load 34); key ItemID; read by ShopItemModel.
#define ConfigShopItemRecord_COLUMNS(C) \
  C(int32_t, ItemID) \
  C(int32_t, Type) \
  C(int32_t, Quality) \
  C(int32_t, EffectType) \
  C(std::string, EffectArgs)

struct ConfigShopItemRecord {
  TABLE_RECORD(ConfigShopItemRecord, ConfigShopItemRecord_COLUMNS)
};
class ConfigShopItem : public KeyedConfigTable<ConfigShopItemRecord, int32_t, "ItemID"> {};

// ConfigShopMystic: "ConfigShopMystic" (load 35); key ID; read by ShopMysticModel.
#define ConfigShopMysticRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Stage) \
  C(int32_t, ShopType) \
  C(std::string, Position) \
  C(int32_t, ProductType) \
  C(int32_t, ProductId) \
  C(int32_t, ProductNum) \
  C(int32_t, PriceType) \
  C(int32_t, Price) \
  C(int32_t, OriginalPrice) \
  C(int32_t, Discount) \
  C(int32_t, Weights) \
  C(int32_t, AdProb)

struct ConfigShopMysticRecord {
  TABLE_RECORD(ConfigShopMysticRecord, ConfigShopMysticRecord_COLUMNS)
};
class ConfigShopMystic : public KeyedConfigTable<ConfigShopMysticRecord, int32_t, "ID"> {};

// ConfigShopMysticShow: "ConfigShopMysticShow" (load 36); key ID; read by ShopMysticShowModel.
#define ConfigShopMysticShowRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, ShowProb) \
  C(int32_t, AddProb) \
  C(std::string, ShowRoom) \
  C(std::string, ShopTypeProb)

struct ConfigShopMysticShowRecord {
  TABLE_RECORD(ConfigShopMysticShowRecord, ConfigShopMysticShowRecord_COLUMNS)
};
class ConfigShopMysticShow : public KeyedConfigTable<ConfigShopMysticShowRecord, int32_t, "ID"> {};

// ConfigShopReady: "ConfigShopReady" (load 37); key ID; read by ShopReadyModel.
#define ConfigShopReadyRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, ProductType) \
  C(int32_t, ProductId) \
  C(int32_t, ProductNum) \
  C(int32_t, PriceType) \
  C(int32_t, Price)

struct ConfigShopReadyRecord {
  TABLE_RECORD(ConfigShopReadyRecord, ConfigShopReadyRecord_COLUMNS)
};
class ConfigShopReady : public KeyedConfigTable<ConfigShopReadyRecord, int32_t, "ID"> {};

// ConfigShopDaily: "ConfigShopDaily" (load 38); key ID; read by ShopDailyModel.
#define ConfigShopDailyRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Type) \
  C(int32_t, Slot) \
  C(std::string, Chapter) \
  C(std::string, ProductId) \
  C(int32_t, Time) \
  C(int32_t, Discount) \
  C(int32_t, Weight) \
  C(int32_t, PriceType) \
  C(int32_t, Price)

struct ConfigShopDailyRecord {
  TABLE_RECORD(ConfigShopDailyRecord, ConfigShopDailyRecord_COLUMNS)

  std::string GetProductId() const { return TrimQuotes(ProductId); }
};
class ConfigShopDaily : public KeyedConfigTable<ConfigShopDailyRecord, int32_t, "ID"> {};

// ConfigShopDailyRefresh: "ConfigShopDailyRefresh" (load 39); key ID; read by ShopDailyRefreshModel.
#define ConfigShopDailyRefreshRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Cost) \
  C(std::string, DateRefresh)

struct ConfigShopDailyRefreshRecord {
  TABLE_RECORD(ConfigShopDailyRefreshRecord, ConfigShopDailyRefreshRecord_COLUMNS)
};
class ConfigShopDailyRefresh : public KeyedConfigTable<ConfigShopDailyRefreshRecord, int32_t, "ID"> {};

// ConfigPersonalOffer: "ConfigPersonalOffer" (load 40); key ID; read by PersonalOfferModel.
#define ConfigPersonalOfferRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, ProductID) \
  C(std::string, OfferReward) \
  C(std::string, TargetUser) \
  C(std::string, ResetType) \
  C(int32_t, EventTrigger) \
  C(std::string, SpecialCondition) \
  C(int32_t, TimeDuration) \
  C(int32_t, ReTriggerTime)

struct ConfigPersonalOfferRecord {
  TABLE_RECORD(ConfigPersonalOfferRecord, ConfigPersonalOfferRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(OfferReward); }
};
class ConfigPersonalOffer : public ListedConfigTable<ConfigPersonalOfferRecord, int32_t, "ID"> {};

// ConfigRecurringEvent: "ConfigRecurringEvent" (load 41); key ID; read by RecurringEventModel.
#define ConfigRecurringEventRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Points) \
  C(std::string, Rewards)

struct ConfigRecurringEventRecord {
  TABLE_RECORD(ConfigRecurringEventRecord, ConfigRecurringEventRecord_COLUMNS)

  std::string GetPoints() const { return TrimQuotes(Points); }
  std::string GetRewards() const { return TrimQuotes(Rewards); }
};
class ConfigRecurringEvent : public IndexedConfigTable<ConfigRecurringEventRecord, int32_t, "ID"> {};

// ConfigLuckyWheel: "ConfigLuckyWheel" (load 42); key ID; read by nothing.
#define ConfigLuckyWheelRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, RewardType) \
  C(std::string, Reward) \
  C(int32_t, Weight)

struct ConfigLuckyWheelRecord {
  TABLE_RECORD(ConfigLuckyWheelRecord, ConfigLuckyWheelRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(Reward); }
};
class ConfigLuckyWheel : public IndexedConfigTable<ConfigLuckyWheelRecord, int32_t, "ID"> {};

// ConfigBattlePass: "ConfigBattlePass" (load 79); key Level; read by BattlePassModel (its default rows).
#define ConfigBattlePassRecord_COLUMNS(C) \
  C(int32_t, Level) \
  C(int32_t, TypeReward) \
  C(std::string, FreeRewardIcon) \
  C(std::string, PaidRewardIcon) \
  C(std::string, FreeReward) \
  C(std::string, PaidReward)

struct ConfigBattlePassRecord {
  TABLE_RECORD(ConfigBattlePassRecord, ConfigBattlePassRecord_COLUMNS)

  BattlePassRewardType enumParse() const { return TypeReward != 0 ? BattlePassRewardType::extraReward : BattlePassRewardType::passReward; }
  std::string GetFreeReward() const { return TrimQuotes(FreeReward); }
  std::string GetPaidReward() const { return TrimQuotes(PaidReward); }
};
class ConfigBattlePass : public ListedConfigTable<ConfigBattlePassRecord, int32_t, "Level"> {};

// ConfigBattlePassChest: "ConfigBattlePassChest" (load 80); key ID; read by BattlePassChestModel.
#define ConfigBattlePassChestRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, ChestName) \
  C(std::string, GearWeight) \
  C(std::string, HammerRange) \
  C(std::string, SoulStoneRange) \
  C(std::string, ShardRange) \
  C(std::string, ArtifactRange) \
  C(std::string, GemRange)

struct ConfigBattlePassChestRecord {
  TABLE_RECORD(ConfigBattlePassChestRecord, ConfigBattlePassChestRecord_COLUMNS)

  // A range cell ("min;max") as the count range of item ID; a single number gives no range.
  ItemRange SetAttribute(int32_t ID, const std::string& Range) const;
};
class ConfigBattlePassChest : public ListedConfigTable<ConfigBattlePassChestRecord, int32_t, "ID"> {};

// ConfigGemFunding: "ConfigGemFunding" (load 81); key Chapter; read by GemFundingModel.
#define ConfigGemFundingRecord_COLUMNS(C) \
  C(int32_t, Chapter) \
  C(std::string, FreeReward) \
  C(std::string, PremiumReward)

struct ConfigGemFundingRecord {
  TABLE_RECORD(ConfigGemFundingRecord, ConfigGemFundingRecord_COLUMNS)

  std::string GetFreeReward() const { return TrimQuotes(FreeReward); }
  std::string GetPremiumReward() const { return TrimQuotes(PremiumReward); }
};
class ConfigGemFunding : public ListedConfigTable<ConfigGemFundingRecord, int32_t, "Chapter"> {};

// ConfigShardFunding: "ConfigShardFunding" (load 82); key Level; read by ShardFundingModel.
#define ConfigShardFundingRecord_COLUMNS(C) \
  C(int32_t, Level) \
  C(std::string, FreeReward) \
  C(std::string, PremiumReward) \
  C(int32_t, SpecialShard) \
  C(int32_t, SpecialNum)

struct ConfigShardFundingRecord {
  TABLE_RECORD(ConfigShardFundingRecord, ConfigShardFundingRecord_COLUMNS)

  std::string GetFreeReward() const { return TrimQuotes(FreeReward); }
  std::string GetPremiumReward() const { return TrimQuotes(PremiumReward); }
};
class ConfigShardFunding : public ListedConfigTable<ConfigShardFundingRecord, int32_t, "Level"> {};

// ConfigEventDeal: "ConfigEventDeal" (load 90); key ClaimCondition; read by subsystem 14 (LocalEventManager, the event deal screen).
#define ConfigEventDealRecord_COLUMNS(C) \
  C(int32_t, ClaimCondition) \
  C(std::string, Reward)

struct ConfigEventDealRecord {
  TABLE_RECORD(ConfigEventDealRecord, ConfigEventDealRecord_COLUMNS)

  // The cell without its quotes, split at every ";"; no items for an empty cell.
  std::vector<std::string> RewardArray() const { return SplitList(TrimQuotes(Reward), ';'); }
};
class ConfigEventDeal : public ListedConfigTable<ConfigEventDealRecord, int32_t, "ClaimCondition"> {
 public:
  const ConfigEventDealRecord* GetConfigByClaimCondition(int32_t claimCondition) const {
    return GetRecordByIndex("ClaimCondition", claimCondition);
  }
};

// ConfigEventExchange: "ConfigEventExchange" (load 91); key ID; read by subsystem 14 (LocalEventManager, the event exchange screen).
#define ConfigEventExchangeRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(int32_t, Position) \
  C(int32_t, FirstRequire) \
  C(int32_t, SecondRequire) \
  C(int32_t, GemRequire) \
  C(int32_t, ExchangeTimes) \
  C(std::string, Rewards)

struct ConfigEventExchangeRecord {
  TABLE_RECORD(ConfigEventExchangeRecord, ConfigEventExchangeRecord_COLUMNS)

  std::string RewardString() const { return TrimQuotes(Rewards); }
  // The cleaned cell split at every ";"; no items for an empty cell.
  std::vector<std::string> RewardArray() const { return SplitList(RewardString(), ';'); }
};
class ConfigEventExchange : public KeyedConfigTable<ConfigEventExchangeRecord, int32_t, "ID"> {};

// ConfigEventDailyLogin: "ConfigEventDailyLogin" (load 92); key id; read by subsystem 14 (LocalEventManager, the event login-calendar screen).
#define ConfigEventDailyLoginRecord_COLUMNS(C) \
  C(int32_t, id) \
  C(int32_t, day) \
  C(std::string, reward)

struct ConfigEventDailyLoginRecord {
  TABLE_RECORD(ConfigEventDailyLoginRecord, ConfigEventDailyLoginRecord_COLUMNS)

  std::string RewardString() const { return TrimQuotes(reward); }
  // The cleaned cell split at every ";"; no items for an empty cell.
  std::vector<std::string> RewardArray() const { return SplitList(RewardString(), ';'); }
};
class ConfigEventDailyLogin : public KeyedConfigTable<ConfigEventDailyLoginRecord, int32_t, "id"> {};

// ConfigEventBossReward: "ConfigEventBossReward" (load 93); key HPStage; read by EventBossRewardModel.
#define ConfigEventBossRewardRecord_COLUMNS(C) \
  C(int32_t, HPStage) \
  C(float, HPPercent) \
  C(std::string, Reward)

struct ConfigEventBossRewardRecord {
  TABLE_RECORD(ConfigEventBossRewardRecord, ConfigEventBossRewardRecord_COLUMNS)

  std::string GetReward() const { return TrimQuotes(Reward); }
};
class ConfigEventBossReward : public ListedConfigTable<ConfigEventBossRewardRecord, int32_t, "HPStage"> {
 public:
  const ConfigEventBossRewardRecord* GetConfigByStage(int32_t stage) const { return GetRecordByIndex("HPStage", stage); }
};

// ConfigRewardSelection: "ConfigRewardSelection" (load 96); key ID; read by RewardSelectionModel.
#define ConfigRewardSelectionRecord_COLUMNS(C) \
  C(int32_t, ID) \
  C(std::string, Icon) \
  C(std::string, Reward)

struct ConfigRewardSelectionRecord {
  TABLE_RECORD(ConfigRewardSelectionRecord, ConfigRewardSelectionRecord_COLUMNS)
};
class ConfigRewardSelection : public IndexedConfigTable<ConfigRewardSelectionRecord, int32_t, "ID"> {};
