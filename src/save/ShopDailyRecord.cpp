// The daily shop's three tabs: the day check at start-up, calendar and early redraws, and purchases.
#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopDailyModels.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int32_t kMinutesPerHour = 60;

// Integer division drops the part of the day already gone: at 259210 seconds (day 3) this gives 4
// * 86400 = 345600. Exactly at midnight it gives the following midnight.
int64_t NextUtcMidnight() { return (engine::WallClock::UtcNowSeconds() / kDay + 1) * kDay; }

void LogDailyShop(const std::string& step, const std::string& id, int32_t count) {
  engine::Log::Info("analytics shop_daily step=" + step + " id=" + id + " count=" + std::to_string(count));
}

ShopDailyData* Record() { return LocalSave::Instance()->mShopDailyData(); }

}  // namespace

const ShopDailyItemModel* ShopDailyItemData::Model() const {
  return LocalModelManager::Instance().ShopDailyModel().GetBeanByID(ID);
}

DropModel::DropData ShopDailyItemData::GetDropData() const {
  const ShopDailyItemModel* row = Model();
  if (row == nullptr) return {};
  DropModel::DropData drop = DropModel::GetDropData(row->ProductId);
  if (drop.type == PropType::eCurrency && drop.id == ToId(CurrencyType::Gold)) {
    // For gold the table's count stands for hours, not coins: count 2 at a harvest of 50 becomes 2
    // * 50 * 60 = 6000. Multiplying in 64 bits and clamping keeps a large result from wrapping on
    // its way back to int32_t.
    const int64_t gold = int64_t{drop.count} * LocalSave::Instance()->Card_GetHarvestGold() * kMinutesPerHour;
    drop.count = static_cast<int32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<int32_t>::max()));
  }
  return drop;
}

void ShopDailyItemData::Buy(int32_t amount) {
  Attempt -= amount;  // the callers keep the amount within what is left
  LogDailyShop("BUY", std::to_string(ID), amount);
  Record()->Refresh();
}

void ShopDaily::Init(int32_t typeID) {
  Type = typeID;
  Reset();
}

// Does not save: ShopDailyData::Init calls it for each tab that is due and saves once at the end.
// The zeroed count brings early redraws back to the first price.
void ShopDaily::Reset() {
  RefreshCount = 0;
  RefreshTime = LocalModelManager::Instance().ShopDailyRefreshModel().GetRefreshTime(Type);
  RandomShopItem();
}

// An early redraw leaves RefreshTime alone, so the calendar reset keeps its own time. No price is
// taken here; read GetRefreshCost before the call, since the raised count moves it to the next
// price.
void ShopDaily::RefreshShop() {
  RandomShopItem();
  ++RefreshCount;
  Record()->Refresh();
}

void ShopDaily::RandomShopItem() {
  Items.clear();
  std::string ids;
  const auto picked = LocalModelManager::Instance().ShopDailyModel().GetShopItems(static_cast<ShopDailyType>(Type));
  if (picked) {
    for (const ShopDailyItemModel* row : *picked) {
      Items.push_back(ShopDailyItemData{row->id, row->Attempt});
      ids += (ids.empty() ? "" : ";") + std::to_string(row->id);
    }
  }
  LogDailyShop("SHOW", ids, 0);
}

int32_t ShopDaily::GetRefreshCost() const {
  const ShopDailyRefresh* row = LocalModelManager::Instance().ShopDailyRefreshModel().GetBeanByID(Type);
  // A tab without prices refuses early redraws rather than giving them away.
  if (row == nullptr || row->Cost.empty()) {
    SdkManager::Bugly_Report("ShopDailyData", "tab " + std::to_string(Type) + " has no redraw prices");
    return -1;
  }
  // The redraws already made pick the price, and the last one then holds: with three prices,
  // counts 0, 1 and 2 take their own and count 5 takes index 2.
  const size_t at = std::min(static_cast<size_t>(std::max(RefreshCount, 0)), row->Cost.size() - 1);
  return row->Cost[at];
}

void ShopDaily::Buy(int32_t id, int32_t amount) {
  auto it = std::find_if(Items.begin(), Items.end(), [id](const ShopDailyItemData& item) { return item.ID == id; });
  if (it != Items.end()) it->Buy(amount);
}

void ShopDailyData::Init() {
  const int64_t nextMidnight = NextUtcMidnight();
  if (RefreshTime >= nextMidnight && !ForceRefresh) return;  // this UTC day was handled already
  RefreshTime = nextMidnight;
  const int64_t serverNow = Utils::GetTimeStamp();
  // A tab new to the record is only drawn; IsNew is raised here just when an existing tab is
  // reset. The day check above goes by the wall clock, a tab's own expiry by the Utils time stamp.
  for (const ShopDailyRefresh& row : LocalModelManager::Instance().ShopDailyRefreshModel().GetAllBeans()) {
    auto it = mDict.find(row.ID);
    if (it == mDict.end()) {
      mDict[row.ID].Init(row.ID);
    } else if (ForceRefresh || it->second.RefreshTime < serverNow) {
      IsNew = true;
      it->second.Reset();
    }
  }
  // Cleared only after the loop, which reads it for each existing tab.
  ForceRefresh = false;
  Refresh();
}

ShopDaily* ShopDailyData::GetShopData(int32_t shopType) {
  auto it = mDict.find(shopType);
  if (it == mDict.end()) {
    engine::Log::Error("ShopDailyData :: GetShopData :: shop type not found");
    return nullptr;
  }
  return &it->second;
}

void ShopDailyData::SetIsNew(bool value) {
  IsNew = value;
  Refresh();
}

void ShopDailyData::Buy(int32_t shopType, int32_t itemID, int32_t amount) {
  if (ShopDaily* shop = GetShopData(shopType)) shop->Buy(itemID, amount);
}
