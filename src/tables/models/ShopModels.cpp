/*
 * Copies the shop tables row by row into lists owned by the models and answers price, offer and
 * reward questions from those lists. An Init without arguments takes its table from ConfigManager
 * and hands it to the overload that copies it, which _init lets run once; until then the lists are
 * empty and lookups find no row. The player's progress and purchases are asked from TableLinks at
 * each call, so those answers can change while the rows stay the same.
 */
#include "src/tables/models/ShopModels.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

void ShopModel::Init() {
  if (ConfigShop* table = ConfigManager::Instance().configShop.get()) Init(*table);
}

void ShopModel::Init(const ConfigShop& table) {
  if (_init) return;
  for (const ConfigShopRecord& r : table.GetAllConfig()) {
    // The braces fill Shop in the order its fields are declared, so a field moved in the struct
    // must move here too: two swapped int32_t columns would still compile.
    mList.push_back(Shop{r.ID, r.ShopType, r.ProductID, r.IconName, r.ShowCond, r.CloseCond, r.Position, r.ProductType, r.ProductNum,
                         r.PriceType, r.Price, SplitList(r.GetReward(), ';'), r.ValueMultiplier});
  }
  _init = true;
}

// Keeps table order. The pointers lead into mList, which the _init flag keeps from growing after
// the build.
std::vector<const Shop*> ShopModel::GetAllShopByType(int32_t type) const {
  std::vector<const Shop*> rows;
  for (const Shop& row : mList) {
    if (row.ShopType == type) rows.push_back(&row);
  }
  return rows;
}

std::vector<const Shop*> ShopModel::GetAllShopOfferRecords() const {
  std::vector<const Shop*> rows;
  for (const Shop& row : mList) {
    if (row.ShopType > 3) rows.push_back(&row);
  }
  return rows;
}

int32_t ShopModel::buy_gold_diamond(int32_t index) const {
  // An index outside 0 to 2 gives 0 without a report, while a pack whose row is missing is
  // reported below.
  if (index < 0 || index > 2) return 0;
  const Shop* row = GetBeanById(101 + index);
  if (row == nullptr) {
    SdkManager::Bugly_Report("Shop_ShopModel", "buy_gold_diamond: gold pack " + engine::Culture::ToString(101 + index) + " has no row");
    return 0;
  }
  return static_cast<int32_t>(row->Price);
}

void ShopModel::CheckStaterPackOffer() {
  // Table order decides: with starter packs A and B, A is offered until it is bought, then B.
  for (const Shop* row : GetAllShopByType(5)) {
    const bool bought = TableLinks::Get().isPackPurchased(row->ID);
    if (!bought) {
      staterPackSession = row->ID;
      return;
    }
  }
}

std::vector<DropModel::DropData> ShopModel::GetReward(int32_t id) const {
  const Shop* row = GetBeanById(id);
  if (row == nullptr) {
    DropModel::ReportInvalidDrops(id);
    return {};
  }
  return DropModel::GetDropDatas(row->PackValue);
}

void ShopItemModel::Init() {
  if (const ConfigShopItem* table = ConfigManager::Instance().configShopItem.get()) Init(*table);
}

void ShopItemModel::Init(const ConfigShopItem& table) {
  if (_init) return;
  for (const ConfigShopItemRecord& r : table.GetAllConfig()) {
    mList.push_back(ShopItem{r.ItemID, r.Type, r.Quality, r.EffectType, SplitList(r.EffectArgs, ';')});
  }
  _init = true;
}

void ShopReadyModel::Init() {
  if (const ConfigShopReady* table = ConfigManager::Instance().configShopReady.get()) Init(*table);
}

void ShopReadyModel::Init(const ConfigShopReady& table) {
  if (_init) return;
  for (const ConfigShopReadyRecord& r : table.GetAllConfig()) {
    mList.push_back(ShopReady{r.ID, r.ProductType, r.ProductId, r.ProductNum, r.PriceType, r.Price});
  }
  _init = true;
}

void ShopGoldModel::Init() {
  if (const ConfigShopGold* table = ConfigManager::Instance().configShopGold.get()) Init(*table);
}

void ShopGoldModel::Init(const ConfigShopGold& table) {
  if (_init) return;
  for (const ConfigShopGoldRecord& r : table.GetAllConfig()) mList.push_back(ShopGold{r.ID, r.Level, r.Price});
  _init = true;
}

int32_t ShopGoldModel::GetDiamond2Gold() const {
  const int32_t level = TableLinks::Get().TotalStageCleared();
  // With no rows the end index is -1, which GetGold catches before it reads the list.
  return GetGold(mList, level, 0, static_cast<int32_t>(mList.size()) - 1);
}

// With steps at levels 0, 10, 20 and 30 and level 25, start moves from 0 to 1 to 2; the last pair
// is 20 and 30, and since 30 is above 25 the price of step 20 is returned.
int32_t ShopGoldModel::GetGold(const BeanList<ShopGold>& list, int32_t level, int32_t start, int32_t end) {
  if (list.empty() || start < 0 || end >= static_cast<int32_t>(list.size()) || start > end) {
    SdkManager::Bugly_Report("Shop_ShopGoldModel", "GetGold: no gold rate for the range asked");
    return 0;
  }
  while (start != end) {
    // Two steps left must be settled here: mid would equal start, and start = mid would then
    // repeat forever.
    if (end - start == 1) {
      start = list[end].Level <= level ? end : start;
      break;
    }
    const int32_t mid = start + (end - start) / 2;
    if (list[mid].Level > level) {
      // At least three steps remain here, so mid lies above start and end cannot fall below it.
      end = mid - 1;
    } else {
      start = mid;
    }
  }
  return list[start].Price;
}
