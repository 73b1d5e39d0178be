/*
 * Fills the models of the daily modes, the endless rewards and the login calendar from the loaded
 * tables, and answers the queries that need more than a lookup by key. Each Init without arguments
 * hands its table, once loaded, to the overload that splits the cells into lists. The stat model
 * also prepares weighted pickers and drop tables while loading. At query time it joins them with
 * the running battle: the daily id and the current chapter select a row, and that row's ID selects
 * what is rolled. Login rewards are either parsed for display or passed to the save to be granted.
 */
#include "src/tables/models/DailyModels.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {

constexpr const char* kStat = "ConfigDailyMissionStat";

// The five limit columns all pass through here under the shared label "Limit" instead of their own
// names.
void AddLimits(WeightRandom<>& picker, const std::vector<std::string>& items) {
  AddWeightedIds(picker, items, "Wrong value weight random", kStat, "Limit");
}

}  // namespace

// While the table is not loaded this does nothing and leaves the flag unset, so a later call can
// still fill the model.
void DailyTypeModel::Init() {
  if (const ConfigDailyType* table = ConfigManager::Instance().configDailyType.get()) Init(*table);
}

void DailyTypeModel::Init(const ConfigDailyType& table) {
  if (_init) return;
  for (const ConfigDailyTypeRecord& r : table.GetAllConfig()) {
    // Copies the whole record into the base part, so a column added to the record reaches the
    // queries without a change here.
    dailyTypes.push_back(DailyType{r});
  }
  _init = true;
}

// Only Show is tested, not the opening weekdays, so a caller that needs the modes open today must
// check OpenDate as well. The pointers refer to rows owned by this model.
std::vector<const DailyType*> DailyTypeModel::GetAllAvaiableBean() const {
  std::vector<const DailyType*> list;
  for (const DailyType& row : dailyTypes) {
    if (row.Show) list.push_back(&row);
  }
  return list;
}

void DailyMissionModel::Init() {
  if (const ConfigDailyMission* table = ConfigManager::Instance().configDailyMission.get()) Init(*table);
}

void DailyMissionModel::Init(const ConfigDailyMission& table) {
  if (_init) return;
  for (const ConfigDailyMissionRecord& r : table.Records()) {
    // The values are matched to the members by position. Attributes and MapAttributes have the
    // same type, so swapping them would still compile.
    list.push_back(DailyMission{r.ID, SplitText(r.Attributes, ';'), SplitText(r.MapAttributes, ';'), r.StandardDefence,
                                SplitText(r.RoomIDs, ';'), r.TiledID});
  }
  _init = true;
}

void DailyMissionStatModel::Init() {
  if (const ConfigDailyMissionStat* table = ConfigManager::Instance().configDailyMissionStat.get()) Init(*table);
}

void DailyMissionStatModel::Init(const ConfigDailyMissionStat& table) {
  if (_init) return;
  for (const ConfigDailyMissionStatRecord& r : table.Records()) {
    // The row is filled in place. The reference is used only until the next row is appended.
    DailyMissionStat& row = listStats.emplace_back();
    row.ID = r.ID;
    row.Mission = ToInts(SplitList(r.Mission, ';'), kStat, "Mission");
    row.DailyType = r.DailyType;
    row.HPMaxRatio = r.HPMaxRatio;
    row.AttackRatio = r.AttackRatio;
    row.BodyHitRatio = r.BodyHitRatio;
    row.TrapHitRatio = r.TrapHitRatio;
    row.Initially = r.Initially;
    row.Standard = ToInts(SplitList(r.Standard, ';'), kStat, "Standard");
    row.ScoreDrop = r.ScoreDrop;
    row.ScoreRise = r.ScoreRise;
    row.ScoreDropLimit = r.ScoreDropLimit;
    row.ScoreRiseLimit = r.ScoreRiseLimit;
    row.ScoreNeed = r.ScoreNeed;
    row.StageLevel = r.StageLevel;
    row.BufferScore = r.BufferScore;
    row.GameArgs = ToInts(SplitNonEmpty(r.GameArgs, ';'), kStat, "GameArgs");
    row.StyleSequence = SplitText(r.StyleSequence, ';');
    row.IntegralRate = r.IntegralRate;
    row.ExpBase = r.ExpBase;
    row.ExpAdd = r.ExpAdd;
    // The rate and limit columns stay as text, the form in which the pickers and drop tables below
    // take them.
    row.ScrollRate = SplitList(r.GetScrollRate(), ';');
    row.ScrollRateBoss = SplitList(r.GetScrollRateBoss(), ';');
    row.ScrollLimit = SplitList(r.GetScrollLimit(), ';');
    row.SoulRate = SplitList(r.GetSoulRate(), ';');
    row.SoulRateBoss = SplitList(r.GetSoulRateBoss(), ';');
    row.SoulLimit = SplitList(r.GetSoulLimit(), ';');
    row.FragmentRate = SplitList(r.GetFragmentRate(), ';');
    row.FragmentRateBoss = SplitList(r.GetFragmentRateBoss(), ';');
    row.FragmentLimit = SplitList(r.GetFragmentLimit(), ';');
    row.EquipLimit = SplitList(r.GetEquipLimit(), ';');
    row.ArtifactRate = SplitList(r.GetArtifactRate(), ';');
    row.ArtifactRateBoss = SplitList(r.GetArtifactRateBoss(), ';');
    row.ArtifactLimit = SplitList(r.GetArtifactLimit(), ';');
    row.AdTurn = SplitList(r.GetAdTurn(), ';');
    row.ActivityRate = r.ActivityRate;
    row.ActivityRateBoss = r.ActivityRateBoss;
    row.ActivityMax = r.ActivityMax;
    // The pickers read the lists assigned above, so these calls must follow the assignments;
    // placed earlier they would get empty lists.
    AddLimits(row.WeightScrollLimit, row.ScrollLimit);
    AddLimits(row.WeightSoulLimit, row.SoulLimit);
    AddLimits(row.WeightFragmentLimit, row.FragmentLimit);
    AddLimits(row.WeightArtifactLimit, row.ArtifactLimit);
    AddLimits(row.WeightEquipLimit, row.EquipLimit);
    // The key is the row's ID, the same one Roll passes when it draws, and each table takes the
    // ordinary and the boss rates together.
    mEquipScroll.add(row.ID, row.ScrollRate, row.ScrollRateBoss);
    mHeroSoul.add(row.ID, row.SoulRate, row.SoulRateBoss);
    mHeroFragment.add(row.ID, row.FragmentRate, row.FragmentRateBoss);
    mArtifact.add(row.ID, row.ArtifactRate, row.ArtifactRateBoss);
  }
  _init = true;
}

// A later match replaces an earlier one, so the rows of a mode must stand in the file by rising
// StageLevel. With levels 1, 5 and 10 and chapter 7, the rows of 1 and 5 match and 5 is kept; in
// the order 5, 1 the row of 1 would win. The result is null when the mode has no row at or below
// the chapter.
const DailyMissionStat* DailyMissionStatModel::GetBeanByType(int32_t dailyType) const {
  const int32_t chapter = TableLinks::Get().Stage_GetCurrentChapter();
  const DailyMissionStat* found = nullptr;
  for (const DailyMissionStat& row : listStats) {
    if (row.DailyType == dailyType && row.StageLevel <= chapter) found = &row;
  }
  return found;
}

// Nothing is cached here: the daily id and the chapter are read on each call, so the row follows
// the battle that is running.
const DailyMissionStat* DailyMissionStatModel::Current() const {
  return GetBeanByType(TableLinks::Get().BattleDailyID());
}

const std::vector<int32_t>& DailyMissionStatModel::Roll(WeightDropData& drops, int32_t entityType) {
  const DailyMissionStat* row = Current();
  if (row == nullptr) {
    // The result is a reference, so it needs a list that outlives the call. Clearing the table's
    // own list also keeps the previous roll from being returned again.
    drops.list.clear();
    return drops.list;
  }
  return drops.random(row->ID, entityType);
}

// Experience grows linearly with the layer: with ExpBase 100 and ExpAdd 20, layer 3 gives 100 + 3
// x 20 = 160.
int32_t DailyMissionStatModel::GetExp() const {
  const DailyMissionStat* row = Current();
  if (row == nullptr) return 0;
  const int32_t layer = TableLinks::Get().BattleLayer();
  return row->ExpBase + layer * row->ExpAdd;
}

void EndlessRewardModel::Init() {
  if (const ConfigEndlessReward* table = ConfigManager::Instance().configEndlessReward.get()) Init(*table);
}

void EndlessRewardModel::Init(const ConfigEndlessReward& table) {
  if (_init) return;
  for (const ConfigEndlessRewardRecord& r : table.Records()) mList.push_back(EndlessReward{r.Stage, SplitText(r.GetReward(), ';')});
  _init = true;
}

void DailyLoginRewardModel::Init() {
  if (const ConfigDailyLoginReward* table = ConfigManager::Instance().configDailyLoginReward.get()) Init(*table);
}

void DailyLoginRewardModel::Init(const ConfigDailyLoginReward& table) {
  if (_init) return;
  for (const ConfigDailyLoginRewardRecord& r : table.GetAllConfig()) mList.push_back(DailyLoginReward{r.id, r.day, SplitList(r.GetReward(), ';')});
  _init = true;
}

// Only parses the row's texts and leaves the save alone, so it can be called repeatedly.
std::vector<DropModel::DropData> DailyLoginRewardModel::GetRewardReview(int32_t id) const {
  const DailyLoginReward* row = GetBeanById(id);
  if (row == nullptr) {
    DropModel::ReportInvalidDrops(id);
    return {};
  }
  return DropModel::GetDropDatas(row->Reward);
}

std::vector<DropModel::DropData> DailyLoginRewardModel::ClaimReward(int32_t id) const {
  const DailyLoginReward* row = GetBeanById(id);
  if (row == nullptr) {
    DropModel::ReportInvalidDrops(id);
    return {};
  }
  // A day without rewards ends here, before the save's reward parser is called.
  if (row->Reward.empty()) return {};
  return TableLinks::Get().GetDropFromString(row->Reward, true, kClaimContext);
}
