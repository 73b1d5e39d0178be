/*
 * Copies the chapter rows of one table into a list by chapter number, feeds the four material-drop
 * pickers from them, and answers questions about the chapter being played. Current chapter, mode,
 * layer and room are asked of TableLinks at each call, so the same getter can answer differently
 * as the battle moves on. Room counts and modifiers are not in these rows but come from
 * ChapterModel. That model must be filled before the first GetTotalStage call, because the sums
 * are kept and would stay at the values of an empty model.
 */
#include "src/tables/models/ChapterStatModel.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/MapGoods.h"

namespace {

// ";"-separated whole numbers; fewer than two items give the one entry 0.
std::vector<int32_t> IntArgs(const std::string& cell, const char* column) {
  const std::vector<std::string> items = SplitText(cell, ';');
  // A single number is dropped as well: "7" gives {0}, while "7;9" gives {7, 9}.
  if (items.size() < 2) return {0};
  return ToInts(items, "ConfigChapterStat", column);
}

// An empty cell is one item without a weight, so it logs the error line once.
void AddLimits(WeightRandom<>& picker, const std::string& cell, const char* column) {
  AddWeightedIds(picker, SplitText(cell, ';'), std::string("ConfigChapterStat: Wrong value ") + column, "ConfigChapterStat", column);
}

}  // namespace

int32_t ChapterStatModel::CurrentChapter() {
  return TableLinks::Get().BattleCurrentChapter();
}

void ChapterStatModel::Init() {
  // Without the table nothing is filled and _init stays false, so a later call can still do the
  // work.
  if (const ConfigChapterStat* table = ConfigManager::Instance().configChapterStat.get()) Init(*table);
}

void ChapterStatModel::Init(const ConfigChapterStat& table) {
  if (_init) return;
  listChapterStats.clear();
  // Takes position 0, so the first row becomes chapter 1. The position follows the row order, not
  // the ID.
  listChapterStats.emplace_back();
  // Counts the rows without the placeholder, which makes it the last valid position as well;
  // init_materialdrop relies on that.
  totalChapter = static_cast<int32_t>(table.GetAllConfig().size());
  for (const ConfigChapterStatRecord& r : table.GetAllConfig()) {
    ChapterStat& row = listChapterStats.emplace_back();
    row.ID = r.ID;
    row.Notes = r.Notes;
    row.TiledID = r.TiledID;
    row.GameType = r.GameType;
    row.StageLevel = r.StageLevel;
    row.OpenCondition = r.OpenCondition;
    row.ArgsOpen = r.ArgsOpen;
    row.GoldRate = r.GoldRate;
    row.EquipDropID = r.EquipDropID;
    row.EquipProb = r.EquipProb;
    row.IntegralRate = r.IntegralRate;
    row.ExpBase = r.ExpBase;
    row.ExpAdd = r.ExpAdd;
    row.DropAddProb = r.DropAddProb;
    row.AdProb = r.AdProb;
    row.GameArgs = IntArgs(r.GetGameArgs(), "GameArgs");
    row.StyleSequence = SplitText(r.StyleSequence, ';');
    row.GoldTurn = SplitList(r.GetGoldTurn(), ';');
    row.DropAddCond = IntArgs(r.DropAddCond, "DropAddCond");
    row.AdTurn = SplitList(r.GetAdTurn(), ';');
    row.ScrollRate = SplitList(r.GetScrollRate(), ';');
    row.ScrollRateBoss = SplitList(r.GetScrollRateBoss(), ';');
    row.SoulRate = SplitList(r.GetSoulRate(), ';');
    row.SoulRateBoss = SplitList(r.GetSoulRateBoss(), ';');
    row.FragmentRate = SplitList(r.GetFragmentRate(), ';');
    row.FragmentRateBoss = SplitList(r.GetFragmentRateBoss(), ';');
    row.ArtifactRate = SplitList(r.GetArtifactRate(), ';');
    row.ArtifactRateBoss = SplitList(r.GetArtifactRateBoss(), ';');
    row.SpawnID = SplitList(r.GetSpawnID(), ';');
    // In this order, which fixes the order of their error lines.
    AddLimits(row.WeightArtifactLimit, r.GetArtifactLimit(), "ArtifactLimit");
    AddLimits(row.WeightFragmentLimit, r.GetFragmentLimit(), "FragmentLimit");
    AddLimits(row.WeightEquipLimit, r.GetEquipLimit(), "EquipLimit");
  }
  // Needs the finished rows and totalChapter. It stands behind the _init test because a second run
  // would add the same keys to the pickers again.
  init_materialdrop();
  _init = true;
}

void ChapterStatModel::init_materialdrop() {
  for (int32_t i = 1; i <= totalChapter; ++i) {
    const ChapterStat& row = listChapterStats[i];
    // Turns the ID into the chapter number the drop getters pass to random: row 103 is added under
    // key 3. Unlike GetBeanByChapter, the pickers therefore depend on the ID and not on the row's
    // position.
    const int32_t key = row.ID - 100;
    mEquipScroll.add(key, row.ScrollRate, row.ScrollRateBoss);
    mHeroSoul.add(key, row.SoulRate, row.SoulRateBoss);
    mHeroFragment.add(key, row.FragmentRate, row.FragmentRateBoss);
    mArtifact.add(key, row.ArtifactRate, row.ArtifactRateBoss);
  }
}

const ChapterStat& ChapterStatModel::GetBeanByChapter(int32_t chapter) const {
  // Zeros and empty lists throughout, so getters built on this row need no null test.
  static const ChapterStat placeholder;
  if (chapter < 1 || static_cast<size_t>(chapter) >= listChapterStats.size()) return placeholder;
  return listChapterStats[chapter];
}

int32_t ChapterStatModel::GetTotalStageOfChapter(int32_t chapter) const {
  return LocalModelManager::Instance().ChapterModel().GetChapter(chapter).Count;
}

// With chapters of 10, 20 and 30 rooms, chapter 2 gives 30 and chapter 3 gives 60. The first call
// for a number adds up the chapters and stores the sum in mMaxLayers, which is mutable so that
// this const method can write it. Chapters ChapterModel does not have add 0.
int32_t ChapterStatModel::GetTotalStage(int32_t chapter) const {
  const auto found = mMaxLayers.find(chapter);
  if (found != mMaxLayers.end()) return found->second;
  int32_t sum = 0;
  for (int32_t k = 1; k <= chapter; ++k) sum += GetTotalStageOfChapter(k);
  mMaxLayers[chapter] = sum;
  return sum;
}

int32_t ChapterStatModel::GetAllMaxLevel() const {
  const int32_t current = CurrentChapter();
  // GetTotalStage would also give 0 here; returning early keeps such numbers out of mMaxLayers.
  return current < 1 ? 0 : GetTotalStage(current);
}

std::vector<std::string> ChapterStatModel::GetStageLevelAttributes(int32_t chapter, int32_t room) const {
  return LocalModelManager::Instance().ChapterModel().GetChapter_Attributes(chapter, room);
}

std::vector<std::string> ChapterStatModel::GetStageLevelMapAttributes(int32_t chapter, int32_t room) const {
  return LocalModelManager::Instance().ChapterModel().GetChapter_MapAttributes(chapter, room);
}

int64_t ChapterStatModel::GetStageLevelStandardDefence(int32_t chapter, int32_t room) const {
  return LocalModelManager::Instance().ChapterModel().GetChapter_Defence(chapter, room);
}

float ChapterStatModel::GetGoldDropPercent(int32_t room) const {
  // The list is returned by value and lives until the loop ends, so the references to its items
  // hold.
  for (const std::string& text : GetStageLevelAttributes(room)) {
    if (text.empty()) continue;  // a room without modifiers
    const MapGoods::GoodData data = MapGoods::GetGoodData(text);
    // A percentage is held in 1/10000: +50 % is 5000 and gives the factor 1.5.
    if (data.goodType == "GoldDrop%") return static_cast<float>(data.value) / 10000.0f + 1.0f;
  }
  return 1.0f;
}

int32_t ChapterStatModel::GetExp() const {
  if (TableLinks::Get().BattleMode() != ToId(GameMode::eLevel)) return 0;
  const int32_t layer = TableLinks::Get().BattleLayer();
  const ChapterStat& row = GetCurrentStageLevel();
  // With ExpBase 50, ExpAdd 3 and layer 12 this is 50 + 12 * 3 = 86.
  return row.ExpBase + layer * row.ExpAdd;
}

int32_t ChapterStatModel::GameArg(size_t i) const {
  const std::vector<int32_t>& args = GetCurrentStageLevel().GameArgs;
  // GameArgs may hold just the one entry 0, or nothing in the placeholder row; the missing wave
  // values then read as 0.
  return i < args.size() ? args[i] : 0;
}

std::string ChapterStatModel::GetChapterFullName(int32_t stageid) const {
  auto text = [](const std::string& tid) { return TableLinks::Get().GetLanguageByTID(tid); };
  const std::string id = engine::Culture::ToString(stageid);
  const std::string name = text("ChapterName_" + id);
  // 999 itself still counts as an ordinary chapter. The number shown is the full stageid, and the
  // name is looked up under that same number, as in "ChapterName_1001".
  if (stageid > kHeroModeStage) return text("Chapter_HeroMode") + id + "." + name;
  return id + "." + name;
}

engine::Color ChapterStatModel::GetChapterColor(int32_t stageid) const {
  if (stageid > kHeroModeStage) return engine::Color(1.0f, 59.0f / 255.0f, 83.0f / 255.0f, 1.0f);
  return engine::Color::white();
}

std::string ChapterStatModel::GetStyleString(int32_t room) const {
  const int32_t mode = TableLinks::Get().BattleMode();
  if (mode == ToId(GameMode::eLevel)) return GetStyleStringInternal(GetCurrentStageLevel().StyleSequence, room);
  const int32_t activity = TableLinks::Get().BattleActiveID();
  const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(activity);
  // Reported, not fatal: the empty text makes GetStyleID answer 0.
  if (row == nullptr) {
    SdkManager::Bugly_Report("Stage_Level_stagechapterModel_Extra",
                             "GetStyleString: activity " + engine::Culture::ToString(activity) + " has no row");
    return std::string();
  }
  return GetStyleStringInternal(row->StyleSequence, room);
}

std::string ChapterStatModel::GetStyleStringInternal(const std::vector<std::string>& list, int32_t room) {
  // Also keeps the modulo below from dividing by zero.
  if (list.empty()) return std::string();
  // Room 10 gives 9 / 10 = 0 and room 11 gives 10 / 10 = 1. With three entries, room 35 gives 34 /
  // 10 = 3 and wraps to entry 0. The lower bound of 1 keeps the index from going negative for room
  // 0 and below; rooms 1 and 2 still land on entry 0.
  int32_t k = room - 1 > 1 ? room - 1 : 1;
  k /= 10;
  return list[static_cast<size_t>(k) % list.size()];
}

int32_t ChapterStatModel::GetStyleID() const {
  if (!TableLinks::Get().HasRoomGenerator()) return 1;
  const int32_t room = TableLinks::Get().CurrentRoomID();
  const std::string style = GetStyleString(room);
  // substr from position 0 accepts a text shorter than two characters, even an empty one.
  return engine::Culture::ParseInt32(style.substr(0, 2)).value_or(0);
}
