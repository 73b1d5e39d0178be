/*
 * Draws the goods of a daily shop tab and works out when a tab refreshes next. ShopDailyModel
 * groups its rows by type once; GetShopItems then narrows a tab to the current chapter and draws
 * by weight within each slot. ShopDailyRefreshModel turns a tab's weekdays into the UTC midnight
 * of the next one. Neither result is stored here, so a caller that needs the same goods again must
 * keep them.
 */
#include "src/tables/models/ShopDailyModels.h"

#include <algorithm>

#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableDraws.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {

constexpr int64_t kDay = 86400;

struct Candidate {
  const ShopDailyItemModel* item = nullptr;
  int32_t weight = 0;
};

// Division in C++ cuts towards zero, so one is taken off when there is a remainder and the signs
// differ: -1 by 86400 gives -1, not 0. b must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

void ShopDailyModel::Init() {
  if (const ConfigShopDaily* table = ConfigManager::Instance().configShopDaily.get()) Init(*table);
}

void ShopDailyModel::Init(const ConfigShopDaily& table) {
  if (_init) return;
  for (const ConfigShopDailyRecord& r : table.GetAllConfig()) {
    mAll.push_back(ShopDailyItemModel{r.ID, r.Weight, static_cast<ShopDailyType>(r.Type), r.Slot,
                                      ToInts(SplitList(r.Chapter, ';'), "ConfigShopDaily", "Chapter"), r.GetProductId(), r.Time,
                                      r.Discount, static_cast<::PriceType>(r.PriceType), r.Price});
  }
  // The pointers are taken in a second pass, once mAll has stopped growing, because growth may
  // move the rows and leave earlier pointers dangling.
  for (const ShopDailyItemModel& item : mAll) mByType[item.Type].push_back(&item);
  _init = true;
}

std::optional<std::vector<const ShopDailyItemModel*>> ShopDailyModel::GetShopItems(ShopDailyType shopType) const {
  const auto tab = mByType.find(shopType);
  // No value means the type has no rows at all; a tab whose rows all belong to other chapters
  // gives an empty list instead.
  if (tab == mByType.end()) return std::nullopt;
  const int32_t chapter = TableLinks::Get().Stage_GetCurrentChapter();
  std::vector<const ShopDailyItemModel*> candidates;
  int32_t slots = 0;
  for (const ShopDailyItemModel* item : tab->second) {
    // The chapter must be listed exactly; a row with an empty list is not offered in any chapter.
    if (std::find(item->Chapter.begin(), item->Chapter.end(), chapter) == item->Chapter.end()) continue;
    candidates.push_back(item);
    slots = std::max(slots, item->Slot);
  }
  std::vector<const ShopDailyItemModel*> goods;
  for (int32_t slot = 1; slot <= slots; ++slot) {
    WeightRandom<Candidate> draw;
    for (const ShopDailyItemModel* item : candidates) {
      if (item->Slot == slot) draw.Add(Candidate{item, 0}, item->weight);
    }
    // Slots run up to the highest one among the candidates, so gaps can occur: with goods in slots
    // 1 and 3, slot 2 is reported and the result has at most two entries. A position in the result
    // is therefore not a slot number.
    if (draw.list.empty()) {
      SdkManager::Bugly_Report("Shop_ShopDailyModel", "tab " + engine::Culture::ToString(static_cast<int32_t>(shopType)) + " slot " +
                                                           engine::Culture::ToString(slot) + " has no goods in chapter " +
                                                           engine::Culture::ToString(chapter));
      continue;
    }
    if (const Candidate* picked = TableDraws::Pick(draw, "ShopDailyModel.GetShopItems")) goods.push_back(picked->item);
  }
  return goods;
}

void ShopDailyRefreshModel::Init() {
  if (const ConfigShopDailyRefresh* table = ConfigManager::Instance().configShopDailyRefresh.get()) Init(*table);
}

void ShopDailyRefreshModel::Init(const ConfigShopDailyRefresh& table) {
  if (_init) return;
  for (const ConfigShopDailyRefreshRecord& r : table.GetAllConfig()) {
    mList.push_back(ShopDailyRefresh{r.ID, ToInts(SplitList(r.Cost, ';'), "ConfigShopDailyRefresh", "Cost"),
                                     ToInts(SplitList(r.DateRefresh, ';'), "ConfigShopDailyRefresh", "DateRefresh")});
  }
  _init = true;
}

int64_t ShopDailyRefreshModel::GetRefreshTime(int32_t id) const {
  const ShopDailyRefresh* row = GetBeanByID(id);
  if (row != nullptr) {
    const int64_t today = FloorDiv(engine::WallClock::UtcNowSeconds(), kDay);  // days since 1970-01-01, a Thursday
    // Day 0 gives (0 + 4) % 7 + 1 = 5, a Thursday.
    const int32_t weekday = static_cast<int32_t>((today + 4) % 7) + 1;         // 1 Sunday .. 7 Saturday
    // Counting starts at tomorrow, so a tab refreshing today gets a later day; 7 covers a tab with
    // a single weekday, due again in a week.
    for (int32_t days = 1; days <= 7; ++days) {
      // The remainder wraps the week: from Saturday, 7, one day on is (6 + 1) % 7 + 1 = 1, Sunday.
      const int32_t day = (weekday - 1 + days) % 7 + 1;
      if (std::find(row->DateRefresh.begin(), row->DateRefresh.end(), day) != row->DateRefresh.end()) return (today + days) * kDay;
    }
  }
  // Reached for an unknown id and for a row without a day from 1 to 7. The 0 returned means no
  // refresh time and must not be read as a date.
  SdkManager::Bugly_Report("Shop_ShopDailyRefreshModel", "GetRefreshTime: tab " + engine::Culture::ToString(id) + " has no refresh day");
  return 0;
}
