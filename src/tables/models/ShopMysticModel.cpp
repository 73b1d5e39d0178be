/*
 * Decides in battle whether the mystery shop appears, which type it is and what it sells. Building
 * the tables sorts each good into weighted draws by chapter, position and shop type, and turns the
 * display rows into one draw of shop types per chapter, so the display model must be built first.
 * At a door RandomShop tests the running chance; GetRandomShopType then gives a type that
 * GetListByStage can turn into goods. The chance lives in the record returned by Record, and each
 * change goes through Reset, ResetRate or AddRate so that the save is refreshed.
 */
#include "src/core/GameLogic.h"
#include "src/tables/models/ShopMysticModel.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableStrings.h"

namespace {

constexpr const char* kTag = "Shop_MysticShopModel_Extra";

std::string Num(int64_t value) { return engine::Culture::ToString(value); }

}  // namespace

void ShopMysticShowModel::Init() {
  if (const ConfigShopMysticShow* table = ConfigManager::Instance().configShopMysticShow.get()) Init(*table);
}

void ShopMysticShowModel::Init(const ConfigShopMysticShow& table) {
  if (_init) return;
  for (const ConfigShopMysticShowRecord& r : table.GetAllConfig()) {
    // ShowRoom and ShopTypeProb are texts of numbers parted by semicolons; "3;8" becomes the two
    // entries 3 and 8 that RandomShop expects.
    mList.push_back(ShopMysticShow{r.ID, r.ShowProb, r.AddProb, ToInts(SplitList(r.ShowRoom, ';'), "ConfigShopMysticShow", "ShowRoom"),
                                   ToInts(SplitList(r.ShopTypeProb, ';'), "ConfigShopMysticShow", "ShopTypeProb")});
  }
  _init = true;
}

void ShopMysticModel::Init() {
  if (const ConfigShopMystic* table = ConfigManager::Instance().configShopMystic.get()) {
    Init(*table);
  }
}

// Appends without looking at _init and leaves the draws untouched. Init calls it behind its flag;
// calling it again would add every row a second time.
void ShopMysticModel::InitShopMysticModelFromConfig(const ConfigShopMystic& table) {
  for (const ConfigShopMysticRecord& r : table.GetAllConfig()) {
    mList.push_back(ShopMystic{r.ID, ToInts(SplitList(r.Stage, ';'), "ConfigShopMystic", "Stage"), r.ShopType,
                               ToInts(SplitList(r.Position, ';'), "ConfigShopMystic", "Position"), r.ProductType, r.ProductId,
                               r.ProductNum, r.PriceType, r.Price, r.OriginalPrice, r.Discount, r.Weights, r.AdProb});
  }
}

void ShopMysticModel::Init(const ConfigShopMystic& table) {
  if (_init) return;
  InitShopMysticModelFromConfig(table);
  for (const ShopMystic& row : mList) {
    // A good enters one draw for each pairing of its chapters and positions: Stage "1;2" with
    // Position "1;3" puts its id, with the same weight, into four draws.
    for (int32_t chapter : row.Stage) {
      ShopData& pool = mPools[chapter];
      pool.stageid = chapter;
      for (int32_t position : row.Position) pool.list[position][row.ShopType].Add(row.ID, row.Weights);
    }
  }
  for (const ShopMysticShow& show : LocalModelManager::Instance().ShopMysticShowModel().GetAllBeans()) {
    WeightRandom<>& types = mCountList[show.ID];
    // The place in the list is the shop type less one: ShopTypeProb 10, 0, 30 gives type 1 the
    // weight 10, type 2 the weight 0 and type 3 the weight 30.
    for (size_t i = 0; i < show.ShopTypeProb.size(); ++i) types.Add(static_cast<int32_t>(i) + 1, show.ShopTypeProb[i]);
  }
  _init = true;
}

// The count is also the highest position GetListByStage fills, so a good placed only at position 3
// cannot appear in a shop of type 5, which has two.
int32_t ShopMysticModel::GetSellCount(int32_t shoptype) {
  static const std::map<int32_t, int32_t> mSellCounts = {{1, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {6, 2}};
  const auto found = mSellCounts.find(shoptype);
  if (found == mSellCounts.end()) {
    SdkManager::Bugly_Report(kTag, "the shoptype:" + Num(shoptype) + " is not in mSellCounts!");
    return 0;
  }
  return found->second;
}

bool ShopMysticModel::RandomShop(int32_t stage, int32_t roomid, int32_t roomtype) {
  if (roomtype == kBossRoom) return false;
  const ShopMysticShow* show = LocalModelManager::Instance().ShopMysticShowModel().GetBeanById(stage);
  if (show == nullptr) {
    SdkManager::Bugly_Report(kTag, "RandomShop stage:[" + Num(stage) + "] is not in Shop_MysticShopShow.xls");
    return false;
  }
  if (show->ShowRoom.size() != 2) {
    SdkManager::Bugly_Report(kTag, "RandomShop stage:[" + Num(stage) + "].ShowRoom.Length[" + Num(static_cast<int64_t>(show->ShowRoom.size())) +
                                       "] != 2");
    return false;
  }
  // Both ends of the range count: with ShowRoom 3 and 8, rooms 3 and 8 qualify and room 9 does
  // not. A refused door leaves the chance as it was, since neither the draw nor AddRate is
  // reached.
  if (roomid == 0 || roomid < show->ShowRoom[0] || roomid > show->ShowRoom[1]) return false;
  // Must come before the draw, so that the chance built up in another chapter is replaced by this
  // chapter's ShowProb.
  if (*Record().stage != stage) Reset(stage, show->ShowProb);
  // With ShowProb 500 and AddProb 200 the chance is 500, then 700 after one miss and 900 after
  // two; a hit sets it back to 500.
  if (GameLogic::Random(0, 10000) < *Record().rate) {
    ResetRate(show->ShowProb);
    return true;
  }
  AddRate(show->AddProb);
  return false;
}

void ShopMysticModel::AddRatio(int32_t stage) {
  const ShopMysticShow* show = LocalModelManager::Instance().ShopMysticShowModel().GetBeanById(stage);
  if (show == nullptr) {
    SdkManager::Bugly_Report(kTag, "AddRatio stage:[" + Num(stage) + "] is not in Shop_MysticShopShow.xls");
    return;
  }
  AddRate(show->AddProb);
}

int32_t ShopMysticModel::GetRandomShopType() const {
  const int32_t stage = TableLinks::Get().BattleCurrentChapter();
  const auto found = mCountList.find(stage);
  if (found == mCountList.end()) {
    SdkManager::Bugly_Report(kTag, "stage " + Num(stage) + " is not in mCountList!");
    return 0;
  }
  // An empty result of the draw becomes 0, the same answer as for an unknown chapter. GetSellCount
  // reports type 0 and counts no goods for it, so the list of such a shop is empty.
  return TableDraws::PickId(found->second, "ShopMysticModel.GetRandomShopType").value_or(0);
}

std::vector<const ShopMystic*> ShopMysticModel::GetListByStage(int32_t stage, int32_t shoptype) const {
  std::vector<const ShopMystic*> goods;
  const auto pool = mPools.find(stage);
  if (pool == mPools.end()) {
    SdkManager::Bugly_Report(kTag, "GetListByStage[" + Num(stage) + "] is not in mList.");
    return goods;
  }
  const int32_t count = GetSellCount(shoptype);
  // Each position is drawn on its own, so a good listed for two positions can come up in both. A
  // position without a draw is skipped, which makes the list shorter: an index in the result need
  // not be the position less one.
  for (int32_t position = 1; position <= count; ++position) {
    const WeightRandom<>* draw = nullptr;
    if (const auto slot = pool->second.list.find(position); slot != pool->second.list.end()) {
      if (const auto type = slot->second.find(shoptype); type != slot->second.end()) draw = &type->second;
    }
    if (draw == nullptr) {
      SdkManager::Bugly_Report(kTag, "GetListByStage[" + Num(stage) + "] has no goods for position " + Num(position) + " of shop type " +
                                         Num(shoptype));
      continue;
    }
    if (const std::optional<int32_t> id = TableDraws::PickId(*draw, "ShopMysticModel.GetListByStage")) {
      if (const ShopMystic* row = GetBeanById(*id)) goods.push_back(row);
    }
  }
  return goods;
}

// Both pointers must be set for the save's record to be used, so stage and rate never come from
// different places. The fallback points at this model's own fields and carries no Refresh, which
// is why the callers test it before calling.
TableLinks::MysticShopRecord ShopMysticModel::Record() {
  TableLinks::MysticShopRecord saved = TableLinks::Get().MysticShopData();
  if (saved.stage != nullptr && saved.rate != nullptr) return saved;
  return TableLinks::MysticShopRecord{&ownStage, &ownRate, nullptr};
}

// Stage and rate are both written before Refresh, so the record is not refreshed with a new
// chapter beside the old chapter's chance.
void ShopMysticModel::Reset(int32_t stage, int32_t rate) {
  TableLinks::MysticShopRecord record = Record();
  *record.stage = stage;
  *record.rate = rate;
  if (record.Refresh) record.Refresh();
}

void ShopMysticModel::ResetRate(int32_t rate) {
  TableLinks::MysticShopRecord record = Record();
  *record.rate = rate;
  if (record.Refresh) record.Refresh();
}

void ShopMysticModel::AddRate(int32_t rate) {
  TableLinks::MysticShopRecord record = Record();
  *record.rate += rate;
  if (record.Refresh) record.Refresh();
}
