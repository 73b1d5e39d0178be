// The daily shop (out of battle): three tabs, each refreshed on fixed weekdays, whose goods are drawn
// per slot by weight from the rows offered in the player's chapter (ShopDaily), and when each tab
// refreshes and what a manual refresh costs (ShopDailyRefresh). Built once each by LocalModelManager.Init;
// the saved daily-shop record and its screens call them.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/ShopModels.h"

class ConfigShopDaily;
class ConfigShopDailyRefresh;

// The tab.
enum class ShopDailyType : int32_t { Ads = 0, Daily = 1, Weekly = 2 };

// One good of the daily shop; drawn by weight within its slot.
struct ShopDailyItemModel {
  int32_t id = 0;
  int32_t weight = 0;
  ShopDailyType Type = ShopDailyType::Ads;
  int32_t Slot = 0;              // 1-based position on the tab
  std::vector<int32_t> Chapter;  // the chapters in which it is offered
  std::string ProductId;         // the product as a reward text
  int32_t Attempt = 0;           // purchases allowed per refresh
  int32_t Discount = 0;          // shown when above 0
  ::PriceType PriceType = ::PriceType::Ads;
  int32_t Price = 0;
};

class ShopDailyModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigShopDaily& table);
  const ShopDailyItemModel* GetBeanByID(int32_t id) const { return FindBean(mAll, &ShopDailyItemModel::id, id); }
  // One good per slot of the tab, in slot order, drawn among the rows offered in the saved chapter;
  // nullopt when no row has the tab. A slot without candidates is reported and left out.
  std::optional<std::vector<const ShopDailyItemModel*>> GetShopItems(ShopDailyType shopType) const;

 private:
  std::map<ShopDailyType, std::vector<const ShopDailyItemModel*>> mByType;
  BeanList<ShopDailyItemModel> mAll;
  bool _init = false;
};

// One tab's refresh: the prices of the first, second, ... manual refresh of a period and the weekdays
// (1 Sunday to 7 Saturday) on whose UTC midnight the tab refreshes.
struct ShopDailyRefresh {
  int32_t ID = 0;  // the ShopDailyType value of the tab
  std::vector<int32_t> Cost;
  std::vector<int32_t> DateRefresh;
};

class ShopDailyRefreshModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigShopDailyRefresh& table);
  const BeanList<ShopDailyRefresh>& GetAllBeans() const { return mList; }
  const ShopDailyRefresh* GetBeanByID(int32_t id) const { return FindBean(mList, &ShopDailyRefresh::ID, id); }
  // Unix seconds of the UTC midnight of the tab's next refresh day, from tomorrow on (a tab of only
  // today's weekday refreshes in seven days); 0 (reported) for an unknown tab or one without a weekday.
  int64_t GetRefreshTime(int32_t id) const;

 private:
  BeanList<ShopDailyRefresh> mList;
  bool _init = false;
};
