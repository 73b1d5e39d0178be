/*
 * Runs the modes played from room to room: chapters, dailies, tower floors, the trial hero and the
 * tutorial. The base flow calls the hooks around each trip; they keep the room sign current, place
 * pickups, and hand out skills in the trial and tutorial. Maps are drawn from the candidates the
 * mode rules give, except in the tutorial, where the room number alone names the map. Chapters and
 * tower floors may consist of waves, and then the MapCreator holds the wave state that the door
 * questions consult. Flags in the save keep some start pickups from being offered again.
 */
#include "src/battle/run/RoomGenerators.h"

#include <stdexcept>

#include "src/battle/drop/DropManager.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/WindowUI.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }
// The room builder of the running battle; none when no battle has built a room yet.
MapCreator* Builder() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasMapCreator() ? release->MapCreatorCtrl() : nullptr;
}
// Without a builder the pickup is dropped silently; callers get no sign of it.
void CreateOneGoods(int32_t goodId, int32_t x, int32_t y) {
  if (MapCreator* creator = Builder()) creator->CreateOneGoods(goodId, x, y);
}
void CreateGoodExtra(int32_t goodId, int32_t x, int32_t y) {
  if (MapCreator* creator = Builder()) creator->CreateGoodExtra(goodId, x, y);
}
BattleLinks& Up() { return BattleLinks::Get(); }
// Needs battle data to exist already, as the pointer is not checked.
BattleModuleData& Data() { return *Up().BattleData(); }
EntityHero* Hero() { return BattleLogic::Self(); }
void LearnSkill(int32_t id) {
  if (EntityHero* hero = Hero()) hero->LearnSkill(id);
}

// The hero's energy bar and its charging, on or off together.
void ShowHeroMP(bool on) {
  if (EntityHero* hero = Hero()) {
    hero->ShowMP(on);
    hero->IsMpChargeable = on;
  }
}
// Can be null, so each use checks it. The pickup conditions read a missing save as "not taken yet"
// and still offer the pickup.
LocalSave* Save() { return LocalSave::InstanceIfExists(); }
LocalModelManager& Tables() { return LocalModelManager::Instance(); }

std::vector<std::string> RulesTmxIds(int32_t roomid, int32_t count) {
  GameModeBase* rules = Data().mModeData.get();
  return rules ? rules->GetTmxIds(roomid, count) : std::vector<std::string>();
}

// Wave chapters and wave floors: a resumed run starts with its waves done; the door waits for the last
// wave, each clear room bringing the next at once.
void WaveStartGame(bool wave) {
  if (wave && Builder() != nullptr) Builder()->waveroom_battlecache_init();
}
// Called as the hero leaves through the door, so that a wave still waiting does not come up during
// or after the move.
void WaveStop(bool wave) {
  if (wave && Builder() != nullptr) Builder()->waveroom_killseq();
}
// Answers for the door without looking at enemies: the start room is open, and so is a room when
// there is no builder to hold wave state; otherwise the waves must be done.
bool WaveDoorCanOpenAtBuild(int32_t room) {
  MapCreator* creator = Builder();
  return room == 0 || creator == nullptr || creator->waveroom_is_clear();
}
// The clear is reported first and the state read afterwards, so clearing the last wave can open
// the door within the same call. Because of that report, a call in an empty room moves the waves
// on and is no mere query.
bool WaveCanOpenDoor(bool noEnemy) {
  MapCreator* creator = Builder();
  if (creator == nullptr) return noEnemy;
  if (noEnemy) creator->waveroom_currentwave_clear();
  return creator->waveroom_is_clear() && noEnemy;
}
// Looked up anew at each call, so the hooks follow the chapter the battle data names at that
// moment.
bool LevelIsWave() { return Tables().ChapterStatModel().is_wave_room(Data().Level_CurrentChapter()); }
bool TowerIsWave() {
  // A missing floor row counts as an ordinary floor, which leaves the door to the base rules.
  const Tower* floor = Data().TowerData();
  return floor != nullptr && floor->GameType == 1;
}

}  // namespace

// Room 0 shows a blank sign, room 3 shows "3". A missing room control is accepted, so callers pass
// RoomCtrl() unchecked.
void RoomSignUpdate(RoomControlBase* ctrl, int32_t roomid) {
  if (ctrl == nullptr) return;
  ctrl->SetText(roomid == 0 ? std::string() : std::to_string(roomid));
}

// --- Chapter ---

bool RoomGenerateLevel::IsLastRoom() {
  return Tables().ChapterStatModel().IsMaxLevel(Data().Level_CurrentChapter(), currentRoomID);
}

void RoomGenerateLevel::OnStartGame() {
  maxRoomID = Tables().ChapterStatModel().GetTotalStageOfChapter(Data().Level_CurrentChapter());
  WaveStartGame(LevelIsWave());
}

void RoomGenerateLevel::OnEnterDoorBefore() { WaveStop(LevelIsWave()); }

// Wave chapters ask the builder's wave state; the others keep the base answer. CanOpenDoor splits
// the same way, so the two must agree on what a wave chapter is.
bool RoomGenerateLevel::gotonextdoor_canopen() {
  return LevelIsWave() ? WaveDoorCanOpenAtBuild(currentRoomID) : RoomGenerateBase::gotonextdoor_canopen();
}

bool RoomGenerateLevel::CanOpenDoor() { return LevelIsWave() ? WaveCanOpenDoor(NoEnemyActive()) : RoomGenerateBase::CanOpenDoor(); }

void RoomGenerateLevel::OnStartGameEnd() {
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  LocalSave* save = Save();
  // The start hook can also run in a later room of a resumed run, hence the test for room 0. The
  // wheel further needs chapter mode, a high enough chapter and no record of it in the save.
  if (currentRoomID == 0 && Data().GetMode() == GameMode::eLevel && Data().Level_CurrentChapter() >= S().goldWheelMinChapter &&
      !(save && save->BattleIn_GetGoldTurn())) {
    CreateGoodExtra(S().goldWheelGood, S().goldWheelCell.x, S().goldWheelCell.y);
  }
}

std::string RoomGenerateLevel::OnGetTmxID(int32_t roomid) {
  LocalSave* save = Save();
  // The saved layer count for this chapter and room goes to the rules along with the room number;
  // it is 0 without a save.
  const int32_t count = save ? save->SaveExtra()->GetLayerCount(Data().Level_CurrentChapter(), roomid) : 0;
  return RandomTmx(RulesTmxIds(roomid, count));
}

void RoomGenerateLevel::OnEnterDoorAfter() {
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  // The drop rules count on from what was picked up
  Up().Drop()->SetDropCount();
}

void RoomGenerateLevel::OnOpenDoor() {
  // Remembers the room already handled, so a door that opens twice in one room does not place its
  // pickups or roll for the shop again.
  if (bossdeadecentid == currentRoomID) return;
  bossdeadecentid = currentRoomID;
  // The test for a positive setting also guards the remainder against division by zero. With a
  // setting of 5, rooms 5, 10 and 15 get nothing, like the start room.
  if (currentRoomID == 0 || (S().quietRoomEvery > 0 && currentRoomID % S().quietRoomEvery == 0)) return;
  // No return follows, so room 1 can get this pickup and the shop as well.
  if (currentRoomID == 1) CreateOneGoods(S().firstRoomGood, S().firstRoomGoodCell.x, S().firstRoomGoodCell.y);
  const int32_t chapter = Data().Level_CurrentChapter();
  ShopMysticModel& shop = Tables().ShopMysticModel();
  // Once a shop has been placed, later doors only call AddRatio; until then each one rolls for a
  // shop with the chapter, room number and room type.
  if (bShowMysticShop) {
    shop.AddRatio(chapter);
  } else if (shop.RandomShop(chapter, currentRoomID, static_cast<int32_t>(GetCurrentRoomType()))) {
    bShowMysticShop = true;
    CreateOneGoods(S().mysticShopGood, S().mysticShopCell.x, S().mysticShopCell.y);
  }
}

void RoomGenerateLevel::OnEnd() {
  LocalSave* save = Save();
  // The null test has to stay first, as the second half reads through the save.
  if (save == nullptr || save->SaveExtra()->alreadyRating) {
    RoomGenerateBase::OnEnd();
    return;
  }
  // This branch does not pass through the base OnEnd, so the save's battle state is closed here
  // before the rating window opens.
  save->BattleIn_DeInit();
  BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_Rate));
}

void RoomGenerateLevel::OnReceiveEvent(const std::string& eventName, const std::any&) {
  // A name this generator does not know is a programming error, the one that throws.
  throw std::runtime_error(Utils::FormatString("{0}.OnReceiveEvent Receive [{1}] is not expected!", ClassName(), eventName));
}

void RoomGenerateLevel::OnDeInit() { CacheMap(CurrentMap()); }

// --- Daily ---

void RoomGenerateDaily::OnStartGame() {
  const ::DailyType* type = Data().DailyType();
  // Shifts room numbers to the daily's own levels. With a FirstLevel of 11 the offset is 10, so
  // OnGetTmxID asks the rules for level 11 in room 1 and for 13 in room 3.
  firstRoomID = type ? type->FirstLevel - 1 : 0;
  switch (Data().mDailyTypeEnum()) {
    case DailyTypeEnum::Endless: AnalyticsManager::LogEventEndless("start", 0); break;
    case DailyTypeEnum::Event: AnalyticsManager::LogEventBoss("start", 0); break;
    // The dual-boss event also carries the stage chapter, with 1 standing in when there is no
    // save.
    case DailyTypeEnum::DualBoss: AnalyticsManager::LogEventDualBoss("start", 0, Save() ? Save()->Stage_GetCurrentChapter() : 1); break;
    default: break;
  }
}

void RoomGenerateDaily::OnStartGameEnd() {
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  // The sign above is set in any case; the pickup belongs to the start room of a daily run only.
  if (currentRoomID != 0 || Data().GetMode() != GameMode::eDaily) return;
  LocalSave* save = Save();
  const RunCell cell = S().dailyStartGoodCell;
  // At most one pickup appears, since both use the same cell. Each type has its own flag in the
  // save, and other daily types get none.
  if (Data().mDailyTypeEnum() == DailyTypeEnum::Endless && !(save && save->BattleIn_GetFirstMagician())) {
    CreateGoodExtra(S().firstMagicianGood, cell.x, cell.y);
  } else if (Data().mDailyTypeEnum() == DailyTypeEnum::Event && !(save && save->BattleIn_GetTowerChooseSkill())) {
    CreateGoodExtra(S().skillChoiceGood, cell.x, cell.y);
  }
}

std::string RoomGenerateDaily::OnGetTmxID(int32_t roomid) { return RandomTmx(RulesTmxIds(roomid + firstRoomID, 0)); }

void RoomGenerateDaily::OnEnterDoorBefore() {
  if (Data().mDailyTypeEnum() == DailyTypeEnum::Defense) AnalyticsManager::LogEventDefense("start", currentRoomID);
}

void RoomGenerateDaily::OnEnterDoorAfter() {
  if (Data().mDailyTypeEnum() == DailyTypeEnum::Defense) AnalyticsManager::LogEventDefense("end", currentRoomID);
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  // The drop rules count on from what was picked up
  Up().Drop()->SetDropCount();
}

void RoomGenerateDaily::OnOpenDoor() {
  // Same guard as in chapters: terrain and pickup are handled once for each room.
  if (bossdeadecentid == currentRoomID) return;
  bossdeadecentid = currentRoomID;
  // The built terrain of a defence room goes once the room is done.
  if (GetCurrentRoomType() == RoomType::eDefence) {
    if (MapCreator* creator = Builder()) creator->HideTerrain();
  }
  if (currentRoomID == 1) CreateOneGoods(S().firstRoomGood, S().firstRoomGoodCell.x, S().firstRoomGoodCell.y);
}

void RoomGenerateDaily::OnDeInit() { CacheMap(CurrentMap()); }

// --- Tower ---

void RoomGenerateTower::OnStartGame() {
  // A floor is the start room plus a single room behind its door.
  maxRoomID = 1;
  WaveStartGame(TowerIsWave());
}

void RoomGenerateTower::OnEnterDoorBefore() { WaveStop(TowerIsWave()); }

bool RoomGenerateTower::gotonextdoor_canopen() {
  return TowerIsWave() ? WaveDoorCanOpenAtBuild(currentRoomID) : RoomGenerateBase::gotonextdoor_canopen();
}

bool RoomGenerateTower::CanOpenDoor() { return TowerIsWave() ? WaveCanOpenDoor(NoEnemyActive()) : RoomGenerateBase::CanOpenDoor(); }

void RoomGenerateTower::OnStartGameEnd() {
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  LocalSave* save = Save();
  // There is no test for room 0 here: the skill choice is offered wherever the run starts, until
  // the save records it.
  if (!(save && save->BattleIn_GetTowerChooseSkill())) {
    CreateGoodExtra(S().towerSkillGood, S().towerSkillGoodCell.x, S().towerSkillGoodCell.y);
  }
}

// The room number is ignored and the rules are asked for room 0, so both rooms draw from the same
// request.
std::string RoomGenerateTower::OnGetTmxID(int32_t) { return RandomTmx(RulesTmxIds(0, 0)); }

void RoomGenerateTower::OnEnterDoorAfter() { RoomSignUpdate(RoomCtrl(), currentRoomID); }

void RoomGenerateTower::OnDeInit() { CacheMap(CurrentMap()); }

// --- Trial hero ---

void RoomGenerateTestHero::OnStartGameEnd() {
  RoomSignUpdate(RoomCtrl(), currentRoomID);
  // Offered at each start; no flag in the save holds it back.
  CreateGoodExtra(S().testHeroGood, S().testHeroGoodCell.x, S().testHeroGoodCell.y);
}

std::string RoomGenerateTestHero::OnGetTmxID(int32_t) { return RandomTmx(RulesTmxIds(0, 0)); }

void RoomGenerateTestHero::OnEnterDoorAfter() {
  // The skills and the energy bar wait for the last room; earlier rooms only update the sign.
  if (currentRoomID == maxRoomID) {
    LocalSave* save = Save();
    const LocalSave::HeroOne* trial = save ? save->GetTestHero() : nullptr;
    // Skill ids are built from the hero's id: HeroID 7 gives base 70, and an offset of 2 then
    // teaches skill 72.
    const int32_t base = (trial ? trial->HeroID : 0) * 10;
    for (int32_t offset : S().testHeroSkillOffsets) LearnSkill(base + offset);
    for (int32_t skill : S().testHeroSkills) LearnSkill(skill);
    ShowHeroMP(true);
  }
  RoomSignUpdate(RoomCtrl(), currentRoomID);
}

bool RoomGenerateTestHero::CanOpenDoor() {
  // The door stays shut from the last room on, even with no enemy left, so the trial cannot be
  // walked out of.
  if (currentRoomID >= maxRoomID) return false;
  return RoomGenerateBase::CanOpenDoor();
}

void RoomGenerateTestHero::OnDeInit() { CacheMap(CurrentMap()); }

// --- Tutorial ---

void RoomGenerateLevelGuide::OnStartGame() { maxRoomID = S().guideLastRoom; }

std::string RoomGenerateLevelGuide::OnGetTmxID(int32_t roomid) {
  const FormatArg arg(roomid);
  std::string id;
  CompositeFormat::Append(id, S().guideTmx, &arg, 1);
  return id;
}

void RoomGenerateLevelGuide::OnEnterDoorAfter() {
  // The begin event goes out before the step of room 1, so the log shows the tutorial starting
  // ahead of its first step.
  if (currentRoomID == 1) AnalyticsManager::LogTutorialBegin();
  AnalyticsManager::LogTutorialStep("battle", std::to_string(currentRoomID));
  RoomControlBase* ctrl = RoomCtrl();
  // Rooms before the last hide the sign and stop here; only the last one shows its text and gives
  // the guide skills and the energy bar.
  if (currentRoomID < maxRoomID) {
    if (ctrl) {
      ctrl->SetText(std::string());
      ctrl->LayerShow(false);
    }
    return;
  }
  if (ctrl) {
    ctrl->LayerShow(true);
    ctrl->SetText(S().guideLastRoomSign);
  }
  for (int32_t skill : S().guideSkills) LearnSkill(skill);
  ShowHeroMP(true);
}

// Takes back what the last room gave, so the hero leaves the tutorial without its skills or a
// charging bar.
void RoomGenerateLevelGuide::OnEnd() {
  if (EntityHero* hero = Hero()) hero->ChangeMP(S().guideEndMP);
  ShowHeroMP(false);
  if (EntityHero* hero = Hero()) {
    hero->ShowFullMpEffect(false);
    // Removed in the reverse of the order they were learned.
    for (auto it = S().guideSkills.rbegin(); it != S().guideSkills.rend(); ++it) hero->RemoveSkill(*it);
  }
  // The end action runs from a loading callback that captures this generator, which therefore has
  // to stay alive until then; an unset action is skipped.
  WindowUI::ShowLoading([this] { if (mGuidEndAction) mGuidEndAction(); }, [] {}, [] {}, BattleLoadProxy::LoadingType::eMiss);
}
