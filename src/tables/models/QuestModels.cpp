/*
 * Copies the quest, quest-point, choose-one and boss reward tables into lists, once each, and
 * picks rewards from them on request. Rewards stay as texts in the rows and become drop data only
 * when a getter asks for them. Quest-point rewards depend on the saved count of cleared stages,
 * boss rewards on the health share the caller passes in. Choose-one entries are stored without an
 * amount, which GetListReward appends.
 */
#include "src/tables/models/QuestModels.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

void QuestModel::Init() {
  if (const ConfigQuest* table = ConfigManager::Instance().configQuest.get()) Init(*table);
}

void QuestModel::Init(const ConfigQuest& table) {
  if (_init) return;
  for (const ConfigQuestRecord& r : table.GetAllConfig()) {
    // The cast does not check the number: a Type outside the enum is kept, and GetListQuestByType
    // finds it under none of the named types.
    mList.push_back(Quest{r.ID, r.Name, r.Icon, static_cast<QuestType>(r.Type), r.Target, r.Property, r.Point, r.GoTo, r.StageUnlock,
                          r.Weight, ToInts(SplitList(r.UserRole, ';'), "ConfigQuest", "UserRole")});
  }
  _init = true;
}

std::vector<const Quest*> QuestModel::GetListQuestByType(QuestType qType) const {
  std::vector<const Quest*> quests;
  for (const Quest& quest : mList) {
    // The pointers lead into mList, which only the first successful Init fills, so they must not
    // be used after the model is gone.
    if (quest.Type == qType) quests.push_back(&quest);
  }
  return quests;
}

void QuestRewardModel::Init() {
  if (const ConfigQuestReward* table = ConfigManager::Instance().configQuestReward.get()) Init(*table);
}

void QuestRewardModel::Init(const ConfigQuestReward& table) {
  if (_init) return;
  for (const ConfigQuestRewardRecord& r : table.Records()) {
    // A cell "5_10" gives the bounds 5 and 10. Reading range[0] without a test relies on SplitText
    // returning at least one item, even for an empty cell.
    const std::vector<std::string> range = SplitText(r.TotalStage, '_');
    const int32_t low = ToInt(range[0], "ConfigQuestReward", "TotalStage");
    // A cell without "_" has no upper bound; ToInt then gets an empty text and treats it as it
    // would an empty cell of this column.
    const int32_t high = range.size() > 1 ? ToInt(range[1], "ConfigQuestReward", "TotalStage") : ToInt("", "ConfigQuestReward", "TotalStage");
    mList.push_back(QuestReward{r.PointValue, low, high, SplitList(r.GetReward(), ';')});
  }
  _init = true;
}

std::vector<const QuestReward*> QuestRewardModel::GetPointValueList(int32_t value) const {
  std::vector<const QuestReward*> rows;
  for (const QuestReward& row : mList) {
    if (row.PointValue == value) rows.push_back(&row);
  }
  return rows;
}

std::vector<DropModel::DropData> QuestRewardModel::GetDrops(int32_t pointValue) const {
  const int32_t stage = TableLinks::Get().TotalStageCleared();
  for (const QuestReward* row : GetPointValueList(pointValue)) {
    // Both ends belong to the range, and the first match in table order wins: with ranges 5..10
    // and 10..20, stage 10 takes the first.
    if (row->minStage <= stage && stage <= row->maxStage) return DropModel::GetDropDatas(row->Reward);
  }
  return {};
}

void RewardSelectionModel::Init() {
  if (const ConfigRewardSelection* table = ConfigManager::Instance().configRewardSelection.get()) Init(*table);
}

void RewardSelectionModel::Init(const ConfigRewardSelection& table) {
  if (_init) return;
  // Quotes go before the split, otherwise they would stay attached to the first and last entries.
  for (const ConfigRewardSelectionRecord& r : table.Records()) mList.push_back(RewardSelection{r.ID, r.Icon, SplitList(TrimQuotes(r.Reward), ';')});
  _init = true;
}

std::vector<std::string> RewardSelectionModel::GetListReward(int32_t id, int32_t amount) const {
  std::vector<std::string> texts;
  const RewardSelection* row = GetBeanById(id);
  if (row == nullptr) return texts;
  // An entry "1,7" with amount 5 becomes "1,7,5".
  for (const std::string& entry : row->Reward) texts.push_back(entry + "," + engine::Culture::ToString(amount));
  return texts;
}

std::vector<std::string> RewardSelectionModel::GetListReward(const DropModel::DropData& dropData) const {
  if (dropData.type != PropType::eRewardSelection) {
    engine::Log::Error("drop data is not a selection type !!!");
    return {};
  }
  // The overload called below returns an empty list for an unknown id without a word, so the
  // lookup is made here first to log it.
  if (GetBeanById(dropData.id) == nullptr) {
    engine::Log::Error("list selection rewards not found !!!");
    return {};
  }
  return GetListReward(dropData.id, dropData.count);
}

void EventBossRewardModel::Init() {
  if (const ConfigEventBossReward* table = ConfigManager::Instance().configEventBossReward.get()) Init(*table);
}

void EventBossRewardModel::Init(const ConfigEventBossReward& table) {
  if (_init) return;
  for (const ConfigEventBossRewardRecord& r : table.GetAllConfig()) mList.push_back(EventBossReward{r.HPStage, r.HPPercent, SplitList(r.GetReward(), ';')});
  _init = true;
}

std::vector<DropModel::DropData> EventBossRewardModel::GetRewardByBossHpPercent(float bossHp) const {
  std::vector<DropModel::DropData> entries;
  for (const EventBossReward& row : mList) {
    // A threshold counts only when it lies strictly above the remaining share, and all that do add
    // up: with rows at 0.8, 0.5 and 0.2, a bossHp of 0.5 collects the 0.8 row alone. The argument
    // must be on the same 0 to 1 scale as HPPercent.
    if (row.HPPercent <= bossHp || row.Rewards.empty()) continue;
    for (DropModel::DropData& data : TableLinks::Get().GetDropFromString(row.Rewards, false, kRewardContext)) entries.push_back(std::move(data));
  }
  std::vector<DropModel::DropData> merged;
  // Merging waits until all thresholds are collected, so an id won from two of them ends up in one
  // entry.
  for (DropModel::DropData& entry : entries) DropModel::MergeInto(merged, std::move(entry), false);  // by id alone
  return merged;
}
