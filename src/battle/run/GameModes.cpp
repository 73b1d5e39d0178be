/*
 * Answers the running battle's questions about maps, room counts, modifiers and drops from the
 * table rows of the active mode. Create picks the rule set, and each method then reads the battle
 * data for the current chapter, activity, day or tower and follows it into the tables. Nothing is
 * cached, so answers change with the current room. Many modifier lookups need the room generator
 * and return an empty list or 0 before it exists, while the map id lookups don't ask for it.
 */
#include <string>

#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/TowerModels.h"

namespace {

// Dereferenced without a test, so the battle data must exist before any rule that uses it is
// asked.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }
LocalModelManager& Tables() { return LocalModelManager::Instance(); }

std::vector<std::string> SplitNonEmpty(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound includes the text's end, so the last piece needs no closing separator. "a;;b;" gives
  // "a" and "b", and an empty text gives an empty list.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

int32_t SavedChapter() {
  LocalSave* save = LocalSave::InstanceIfExists();
  // Chapter 1 stands in when there is no save object.
  return save ? save->Stage_GetCurrentChapter() : 1;
}

}  // namespace

std::unique_ptr<GameModeBase> GameModeBase::Create(GameMode mode, BattleSource source) {
  switch (mode) {
    case GameMode::eTower:
      return std::make_unique<GameModeTower>();
    case GameMode::eDaily:
      return std::make_unique<GameModeDaily>();
    case GameMode::eTestHero:
      return std::make_unique<GameModeTestHero>();
    case GameMode::eLevel:
      return std::make_unique<GameModeLevel>();
    default:
      // Modes not named above are decided by where the battle was entered: the world source plays
      // by chapter rules, any other source by activity rules.
      if (source == BattleSource::eWorld) return std::make_unique<GameModeLevel>();
      return std::make_unique<GameModeGold1>();
  }
}

bool GameModeBase::HasGenerator() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->Mode()->RoomGenerate != nullptr;
}

int32_t GameModeBase::CurrentRoom() {
  ReleaseManager* release = GameLogic::Release();
  // Callers here test HasGenerator first, so the 0 for a missing release isn't used as a room
  // number in a table lookup.
  return release ? release->Mode()->GetCurrentRoomID() : 0;
}

// --- Chapter rules ---

std::vector<std::string> GameModeLevel::GetMonsterTmxAttributes() {
  if (!HasGenerator()) return {};
  return Tables().ChapterModel().GetChapter_Attributes(Data().Level_CurrentChapter(), CurrentRoom());
}

std::vector<std::string> GameModeLevel::GetMapAttributes() {
  if (!HasGenerator()) return {};
  return Tables().ChapterStatModel().GetStageLevelMapAttributes(Data().Level_CurrentChapter(), CurrentRoom());
}

std::vector<std::string> GameModeLevel::GetTmxIds(int32_t roomid, int32_t roomcount) {
  return Tables().ChapterModel().GetChapter_RoomIds(Data().Level_CurrentChapter(), roomid, roomcount);
}

int32_t GameModeLevel::GetTotalStageOfChapter() {
  // A main challenge runs on chapter rules but takes its length from the activity row, or 0 if
  // there is none.
  if (Data().Challenge_ismainchallenge()) {
    const Activity* row = Data().ActiveData();
    return row ? row->MaxLayer : 0;
  }
  return Tables().ChapterStatModel().GetTotalStageOfChapter(Data().Level_CurrentChapter());
}

int64_t GameModeLevel::GetMapStandardDefence() {
  if (!HasGenerator()) return 0;
  return Tables().ChapterStatModel().GetStageLevelStandardDefence(Data().Level_CurrentChapter(), CurrentRoom());
}

std::optional<GameModeBase::DropData> GameModeLevel::GetDropData() {
  // The chapter's factor is looked up without a generator test, since it doesn't depend on the
  // room.
  return DropData{Tables().ChapterStatModel().GetBeanByChapter(Data().Level_CurrentChapter()).EquipProb};
}

int32_t GameModeLevel::GetDropDataGold(const Soldier& row) { return row.GoldDropLevel; }
int32_t GameModeLevel::GetDropDataEquipExp(const Soldier& row) { return row.ScrollDropLevel; }

// --- Activity rules ---

std::vector<std::string> GameModeGold1::GetMonsterTmxAttributes() {
  // No generator test here: a missing level row alone leads to the empty list.
  const ActivityLevel* row = Data().ActiveLevelData();
  return row ? row->Attributes : std::vector<std::string>();
}

std::vector<std::string> GameModeGold1::GetMapAttributes() {
  const ActivityLevel* row = Data().ActiveLevelData();
  return row ? row->MapAttributes : std::vector<std::string>();
}

std::vector<std::string> GameModeGold1::GetTmxIds(int32_t roomid, int32_t) {
  // Looks up the room that was asked for, while the modifiers above use the current level's row.
  // The room count plays no part.
  const ActivityLevel* row = Data().GetActiveLevelData(roomid);
  return row ? row->RoomIDs : std::vector<std::string>();
}

int32_t GameModeGold1::GetTotalStageOfChapter() { return Tables().ActivityLevelModel().GetMaxLayer(Data().activeid); }

int64_t GameModeGold1::GetMapStandardDefence() {
  const ActivityLevel* row = Data().ActiveLevelData();
  return row ? row->StandardDefence : 0;
}

std::optional<GameModeBase::DropData> GameModeGold1::GetDropData() {
  const Activity* row = Data().ActiveData();
  return DropData{row ? row->EquipProb : 0};
}

// Activities pay gold from a different column than chapter and daily battles; the equipment
// experience column is the same for all three.
int32_t GameModeGold1::GetDropDataGold(const Soldier& row) { return row.GoldDropGold2; }
int32_t GameModeGold1::GetDropDataEquipExp(const Soldier& row) { return row.ScrollDropLevel; }

// --- Daily rules ---

std::vector<std::string> GameModeDaily::GetMonsterTmxAttributes() {
  if (!HasGenerator()) return {};
  const DailyMission* row = Data().DailyRoomData();
  if (row == nullptr) return {};
  // An event day takes its monster modifiers from the final stage of the player's saved chapter
  // instead of the daily row. The row must still exist, or the list is empty. GetMapAttributes
  // follows the same pattern.
  if (Data().mDailyTypeEnum() == DailyTypeEnum::Event) return Tables().ChapterModel().GetFinalStageChapterMobAtt(SavedChapter());
  return row->Attributes;
}

std::vector<std::string> GameModeDaily::GetMapAttributes() {
  if (!HasGenerator()) return {};
  const DailyMission* row = Data().DailyRoomData();
  if (row == nullptr) return {};
  if (Data().mDailyTypeEnum() == DailyTypeEnum::Event) return Tables().ChapterModel().GetFinalStageChapterMapAtt(SavedChapter());
  return row->MapAttributes;
}

std::vector<std::string> GameModeDaily::GetTmxIds(int32_t roomid, int32_t) {
  const DailyMission* row = Data().GetDailyRoomData(roomid);
  return row ? row->RoomIDs : std::vector<std::string>();
}

int32_t GameModeDaily::GetTotalStageOfChapter() {
  const ::DailyMissionStat* row = Data().DailyMissionStat();
  // One room for each entry in the day's mission list.
  return row ? static_cast<int32_t>(row->Mission.size()) : 0;
}

// One factor from the run settings serves every daily type.
std::optional<GameModeBase::DropData> GameModeDaily::GetDropData() { return DropData{RunSettings::Get().dailyEquipProb}; }

int32_t GameModeDaily::GetDropDataGold(const Soldier& row) { return row.GoldDropLevel; }
int32_t GameModeDaily::GetDropDataEquipExp(const Soldier& row) { return row.ScrollDropLevel; }

// --- Tower rules ---

std::vector<std::string> GameModeTower::GetMonsterTmxAttributes() {
  const Tower* row = Data().TowerData();
  if (!HasGenerator() || row == nullptr) return {};
  return row->Attributes;
}

std::vector<std::string> GameModeTower::GetMapAttributes() {
  const Tower* row = Data().TowerData();
  if (!HasGenerator() || row == nullptr) return {};
  return row->MapAttributes;
}

std::vector<std::string> GameModeTower::GetTmxIds(int32_t, int32_t) {
  const Tower* row = Data().TowerData();
  // A tower row holds a single map id, so the list has exactly one entry. Without a row that entry
  // is an empty string rather than the list being empty.
  return {row ? row->RoomIDs : std::string()};
}

// --- Trial-hero rules ---

std::vector<std::string> GameModeTestHero::GetMonsterTmxAttributes() {
  if (!HasGenerator()) return {};
  // The modifiers are one semicolon-separated text in the run settings, not a table row.
  return SplitNonEmpty(RunSettings::Get().testHeroMonsterAttributes);
}

// The same map id is returned for every room, so both arguments are ignored.
std::vector<std::string> GameModeTestHero::GetTmxIds(int32_t, int32_t) { return {RunSettings::Get().testHeroTmx}; }
