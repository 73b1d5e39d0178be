// What the shop, purchase, deal and season screens ask about sellable goods: every real-money pack,
// deal, fund, pass and offer (Shop rows) with its store product and rewards, the three store products
// several subsystems test for, the potions and goods of the start-of-run shop and the gold a gem buys at
// the player's progress. Built once each by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigShop;
class ConfigShopItem;
class ConfigShopReady;
class ConfigShopGold;

// How a price is paid (shared with the daily shop).
enum class PriceType : int32_t { Ads = 0, Gold = 1, Gem = 2, Cash = 3 };

// The store products that several subsystems test for.
class ProductID {
 public:
  static constexpr const char* BATTLE_PASS = "com.dorvelin.battlepass";
  static constexpr const char* GEMS_FUND = "com.dorvelin.gemsfund";
  static constexpr const char* SHARDS_FUND = "com.dorvelin.shardsfund";
  static constexpr const char* STARTER_PACK = "com.dorvelin.starterpack";
};

struct Shop {
  int32_t ID = 0;
  int32_t ShopType = 0;  // 3 daily deals, 4 chapter offers, 5 starter packs, 8 event deals, 9 weekly deals, 11 season packs
  std::string ProductID;
  std::string IconName;  // sprite of the shop-icon atlas; empty for none
  int32_t ShowCond = 0;  // stages cleared from which the entry shows
  int32_t CloseCond = 0;
  int32_t Position = 0;
  int32_t ProductType = 0;
  int32_t ProductNum = 0;
  int32_t PriceType = 0;  // a ::PriceType; 0: taken by watching an advert
  float Price = 0;        // dollars for a store product; gems for the gold packs 101 to 103
  std::vector<std::string> PackValue;  // reward texts
  int32_t ValueMultiplier = 0;
};

class ShopModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigShop& table);
  const BeanList<Shop>& GetAllBeans() const { return mList; }
  const Shop* GetBeanById(int32_t id) const { return FindBean(mList, &Shop::ID, id); }
  // Exact, case-sensitive; the first row.
  const Shop* GetBeanByProductId(std::string_view productid) const { return FindBean(mList, &Shop::ProductID, productid); }
  std::vector<const Shop*> GetAllShopByType(int32_t type) const;
  std::vector<const Shop*> GetDailyDealRecords() const { return GetAllShopByType(3); }
  std::vector<const Shop*> GetChapterOfferRecords() const { return GetAllShopByType(4); }
  std::vector<const Shop*> GetEventDealRecords() const { return GetAllShopByType(8); }
  std::vector<const Shop*> GetWeeklyDealRecords() const { return GetAllShopByType(9); }
  // The offers the saved shop-offer record keeps: every ShopType above 3.
  std::vector<const Shop*> GetAllShopOfferRecords() const;
  const Shop* GetStarterPackRecords() const { return GetBeanByProductId(ProductID::STARTER_PACK); }
  const Shop* GetBatllePassRecords() const { return GetBeanByProductId(ProductID::BATTLE_PASS); }
  const Shop* GetGemsFundRecords() const { return GetBeanByProductId(ProductID::GEMS_FUND); }
  const Shop* GetShardsFundRecords() const { return GetBeanByProductId(ProductID::SHARDS_FUND); }
  // Gem price of gold pack 0, 1 or 2 (rows 101 to 103), truncated; 0 for another index or a missing row.
  int32_t buy_gold_diamond(int32_t index) const;
  // Offers the first starter pack not bought yet; keeps the last choice when all are bought.
  void CheckStaterPackOffer();
  int32_t StaterPackSessionID() const { return staterPackSession; }
  // The row's rewards; an unknown id is reported and gives nothing.
  std::vector<DropModel::DropData> GetReward(int32_t id) const;

 private:
  BeanList<Shop> mList;
  int32_t staterPackSession = 0;
  bool _init = false;
};

// A potion of the start-of-run shop; for EffectType 2 each argument is "weight,id" and one id is drawn.
struct ShopItem {
  int32_t ItemID = 0;
  int32_t Type = 0;
  int32_t Quality = 0;
  int32_t EffectType = 0;
  std::vector<std::string> EffectArgs;
};

class ShopItemModel {
 public:
  void Init();
  void Init(const ConfigShopItem& table);
  const ShopItem* GetBeanById(int32_t id) const { return FindBean(mList, &ShopItem::ItemID, id); }

 private:
  BeanList<ShopItem> mList;
  bool _init = false;
};

// A good of the start-of-run shop (it shows the first two).
struct ShopReady {
  int32_t ID = 0;
  int32_t ProductType = 0;
  int32_t ProductId = 0;  // a ShopItem
  int32_t ProductNum = 0;
  int32_t PriceType = 0;
  int32_t Price = 0;
};

class ShopReadyModel {
 public:
  void Init();
  void Init(const ConfigShopReady& table);
  const BeanList<ShopReady>& GetAllBeans() const { return mList; }

 private:
  BeanList<ShopReady> mList;
  bool _init = false;
};

// One step of the gold-for-gems rate: from Level stages cleared, Price gold per gem. Rows ascend by Level.
struct ShopGold {
  int32_t ID = 0;
  int32_t Level = 0;
  int32_t Price = 0;
};

class ShopGoldModel {
 public:
  void Init();
  void Init(const ConfigShopGold& table);
  // Gold per gem at the player's progress (the last step not above it; the first below every step).
  int32_t GetDiamond2Gold() const;
  // The binary search over steps start..end of rows ascending by Level; 0 (reported) for no rows.
  static int32_t GetGold(const BeanList<ShopGold>& list, int32_t level, int32_t start, int32_t end);

 private:
  BeanList<ShopGold> mList;
  bool _init = false;
};
