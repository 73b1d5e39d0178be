/*
 * Fills four lists of beans from their tables, each at most once, and works out how many chapter
 * chests are waiting to be opened. That count rests on BoxChapterModel's ids running from 1
 * without a gap and on TotalStage rising with the id. InitMaxID finds the last chest of that run,
 * and GetOpenCount and GetCurrentList call it before they use mMaxID. The chest and reward lists
 * are appended to and not cleared first, so the _init tests are what keeps rows from being
 * doubled.
 */
#include "src/tables/models/ChestModels.h"

#include <algorithm>
#include <climits>

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableStrings.h"

namespace {

int32_t PriceAt(const std::vector<int32_t>& prices, int32_t count) {
  // Must come first: size() - 1 on an empty list would wrap to a huge index.
  if (prices.empty()) return 0;
  if (count < 0) count = 0;
  // Past the end the last price goes on applying: with {10, 20, 30}, count 0 costs 10 and count 5
  // costs 30.
  return prices[std::min(static_cast<size_t>(count), prices.size() - 1)];
}

}  // namespace

int32_t ChestEpic::GetPrice1(int32_t count) const { return PriceAt(Price1, count); }
int32_t ChestNormal::GetPrice1(int32_t count) const { return PriceAt(Price1, count); }

void ChestEpicModel::Init() {
  if (const ConfigChestEpic* table = ConfigManager::Instance().configChestEpic.get()) Init(*table);
}

void ChestEpicModel::Init(const ConfigChestEpic& table) {
  if (_init) return;
  for (const ConfigBoxSilverRecord& r : table.GetAllConfig()) {
    // The values are matched by position, so their order here has to follow the fields of
    // ChestEpic.
    mList.push_back(ChestEpic{r.ID, r.Type, ToInts(SplitList(r.Price1, ';'), "ConfigChestEpic", "Price1"), r.Price10, r.Time,
                              r.SingleDrop, r.GiftDrop, r.GuaranteeDrop});
  }
  _init = true;
}

void ChestNormalModel::Init() {
  if (const ConfigChestNormal* table = ConfigManager::Instance().configChestNormal.get()) Init(*table);
}

void ChestNormalModel::Init(const ConfigChestNormal& table) {
  if (_init) return;
  for (const ConfigChestNormalRecord& r : table.GetAllConfig()) {
    mList.push_back(ChestNormal{r.ID, r.Type, ToInts(SplitList(r.Price1, ';'), "ConfigChestNormal", "Price1"), r.Time, r.SingleDrop});
  }
  _init = true;
}

void BoxChapterModel::Init() {
  if (const ConfigBoxChapter* table = ConfigManager::Instance().configBoxChapter.get()) Init(*table);
}

void BoxChapterModel::Init(const ConfigBoxChapter& table) {
  if (_init) return;
  for (const ConfigBoxChapterRecord& r : table.GetAllConfig()) {
    mList.push_back(BoxChapter{r.ID, r.Chapter, r.Stage, r.TotalStage, SplitList(r.GetReward(), ';')});
    // A chest grants gold, gems, keys, revives and the two diamond-box openings; anything else it would
    // show and never pay.
    for (const DropModel::DropData& d : DropModel::GetDropDatas(mList.back().Reward)) {
      const bool grantable = d.type == PropType::eCurrency &&
                             (d.id == 1 || d.id == 2 || d.id == 3 || d.id == 4 || d.id == 21 || d.id == 22);
      if (!grantable) {
        // Only a report: the chest stays in the list with its reward unchanged.
        SdkManager::Bugly_Report("BoxChapterModel", "chest " + std::to_string(r.ID) + " holds a reward it cannot grant: " +
                                                        d.ToProductString());
      }
    }
  }
  _init = true;
}

std::vector<DropModel::DropData> BoxChapterModel::GetDrops(int32_t id) const {
  const BoxChapter* box = GetBeanById(id);
  if (box == nullptr) {
    // An unknown id is reported and gives no drops, so the caller gets an empty list and not an
    // error.
    DropModel::ReportInvalidDrops(id);
    return {};
  }
  return DropModel::GetDropDatas(box->Reward);
}

int32_t BoxChapterModel::GetNextLevel(int32_t id) const {
  const BoxChapter* box = GetBeanById(id);
  // For an id without a chest the threshold is one that no layer below INT32_MAX reaches.
  return box ? box->TotalStage : INT32_MAX;
}

void BoxChapterModel::InitMaxID() {
  // A result of 0 is not treated as final, so the search runs again on the next call and finds
  // chests loaded since.
  if (mMaxID >= 1) return;
  // Stops at the first missing id: 1, 2, 3, 5 gives 3, and chest 5 is left out of the count.
  int32_t n = 0;
  while (GetBeanById(n + 1) != nullptr) ++n;
  mMaxID = n;
}

int32_t BoxChapterModel::GetOpenCount(int32_t currentlayer, int32_t openedcount) {
  InitMaxID();
  if (mMaxID < 1) return 0;  // no chest 1: nothing to earn
  // InitMaxID has found each id from 1 to mMaxID, so these lookups need no null test.
  if (currentlayer < GetBeanById(1)->TotalStage) return 0;
  // The last chest has no successor to compare with, so it is settled before the loop.
  if (currentlayer >= GetBeanById(mMaxID)->TotalStage) return mMaxID - openedcount;
  for (int32_t k = 1; k < mMaxID; ++k) {
    // With thresholds 10, 25 and 40, layer 30 lies between chests 2 and 3; with one already
    // opened, 2 - 1 = 1 is left.
    if (GetBeanById(k)->TotalStage <= currentlayer && currentlayer < GetBeanById(k + 1)->TotalStage) return k - openedcount;
  }
  return 0;
}

std::vector<const BoxChapter*> BoxChapterModel::GetCurrentList() {
  InitMaxID();
  std::vector<const BoxChapter*> list;
  // Starts at 0, so a chest with id 0 would be listed although mMaxID does not count it.
  for (int32_t id = 0; id <= mMaxID; ++id) {
    if (const BoxChapter* box = GetBeanById(id)) list.push_back(box);
  }
  return list;
}

std::string BoxChapterModel::ConvertTotalStageToUIText(int32_t totalStage) const {
  const BoxChapter* box = GetBeanByTotalStage(totalStage);
  if (box == nullptr) {
    SdkManager::Bugly_Report("Box_ChapterBoxModel_Extra",
                             "ConvertTotalStageToUIText stage[" + engine::Culture::ToString(totalStage) + "] has no chest.");
    return std::string();
  }
  // Searched by the running total, shown by chapter: a chest with Chapter 2 and Stage 15 gives
  // "2-15".
  return engine::Culture::ToString(box->Chapter) + "-" + engine::Culture::ToString(box->Stage);
}

void AfkRewardModel::Init() {
  if (const ConfigAfkReward* table = ConfigManager::Instance().configAfkReward.get()) Init(*table);
}

void AfkRewardModel::Init(const ConfigAfkReward& table) {
  if (_init) return;
  // The row's values are taken over as they stand, matched by position to the fields of AfkReward.
  for (const ConfigAfkRewardRecord& r : table.GetAllConfig()) pList.push_back(AfkReward{r.ID, r.GoldDrop, r.EquipExp, r.Soul, r.Exp});
  _init = true;
}
