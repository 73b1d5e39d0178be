/*
 * Drives the wave-based modes: each generator picks a room's map, times its monster waves and
 * decides whether the door may open. A start or door hook reads a layer row through
 * GetActiveLevelData, a WaveData or a tween sequence does the waiting, and the callback hands a
 * map to BuildWave for the room the hero is in. The row's number is the room number, except in
 * challenges 102 and 103, which count waves in waveid. Those callbacks capture the generator
 * itself, so OnDeInit has to stop whatever is still pending.
 */
#include "src/battle/run/RoomGenerateActivity.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/culture/Culture.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/EventChest1Proxy.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/core/XRandom.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowID.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }
// Dereferenced without a check, so nothing here may run before BattleLinks holds battle data.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }
LocalModelManager& Tables() { return LocalModelManager::Instance(); }

// Gold, challenge 102 with its child 103, and the defence match accept this name and do nothing
// with it: their waves are scheduled here, not by the event.
constexpr const char* kNextWave = "Mode_Adventure_CreateNextWave";

// With no mode rules set the list is empty, and RandomTmx gets that empty list to draw from.
std::vector<std::string> RulesTmxIds(int32_t roomid) {
  GameModeBase* rules = Data().mModeData.get();
  return rules ? rules->GetTmxIds(roomid, 0) : std::vector<std::string>();
}

// A name no generator of these modes expects is a programming error: the one place that throws.
[[noreturn]] void Unexpected(const char* generator, const std::string& eventName) {
  throw std::runtime_error(Utils::FormatString("{0}.OnReceiveEvent Receive [{1}] is not expected!", generator, eventName));
}

// Exactly one argument is passed, so the format can refer to index 0 only.
std::string Formatted(const std::string& format, int32_t value) {
  const FormatArg arg(value);
  std::string out;
  CompositeFormat::Append(out, format, &arg, 1);
  return out;
}

// The first entry of a layer row's Args as seconds; 0 without one.
float FirstArgSeconds(const ActivityLevel* row) {
  if (row == nullptr || row->Args.empty()) return 0.0f;
  // Text that does not parse as a number counts as 0 too.
  return engine::Culture::ParseFloat(row->Args[0]).value_or(0.0f);
}

// A uniformly random entry of a layer row's RoomIDs, repeats allowed; empty without a row or ids.
std::string AnyRoomOf(const ActivityLevel* row) {
  if (row == nullptr || row->RoomIDs.empty()) return std::string();
  // The index stays in range only because Random leaves out its upper bound: for three ids it has
  // to give 0, 1 or 2.
  return row->RoomIDs[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(row->RoomIDs.size())))];
}

}  // namespace

// --- Gold ---

void RoomGenerateGold1::OnStartGame() { maxRoomID = Tables().ActivityLevelModel().GetMaxLayer(Data().activeid); }

// Room 0 is the empty start room and needs no row. Later rooms draw anew at each call, so asking
// twice for one room can give two different maps.
std::string RoomGenerateGold1::OnGetTmxID(int32_t roomid) {
  if (roomid == 0) return EmptyRoomTmx();
  return AnyRoomOf(Data().GetActiveLevelData(roomid));
}

void RoomGenerateGold1::OnEnterDoorAfter() {
  CloseDoor();
  StartCurrentRoomWave();
}

// Relies on currentRoomID already being the room just entered, since that number picks the row
// whose Args shape the waves.
void RoomGenerateGold1::StartCurrentRoomWave() {
  activitydata = Data().GetActiveLevelData(currentRoomID);
  // The last room's wave is stopped before the assignment below destroys it.
  if (mWave) mWave->Stop();
  mWave = std::make_unique<WaveData>(0.0f, activitydata ? activitydata->Args : std::vector<std::string>());
  // Set before Start, so that a wave due at once, with a delay of 0 here, finds its handler.
  mWave->OnCreateWave = [this] { OnCreateWave(); };
  mWave->Start();
}

// The map name depends on the room number alone, so all waves of a room share one map; a room that
// cannot be found falls back to the default template.
void RoomGenerateGold1::OnCreateWave() {
  const Room* room = GetRoom(currentRoomID);
  BuildWave(Formatted(S().goldWaveTmx, currentRoomID), room ? room->ResourcesID : S().defaultTemplate, RoomType::eInvalid);
}

// Both tests are needed: between two waves the room can be empty of enemies, and after the last
// wave has come its monsters may still be alive. Without a wave object the answer is no.
bool RoomGenerateGold1::CanOpenDoor() { return mWave && mWave->IsEnd() && NoEnemyActive(); }

void RoomGenerateGold1::OnReceiveEvent(const std::string& eventName, const std::any&) {
  if (eventName != kNextWave) Unexpected(ClassName(), eventName);
}

// The wave's handler points back at this generator and must not fire once the run is torn down.
void RoomGenerateGold1::OnDeInit() {
  if (mWave) mWave->Stop();
}

// --- Chest ---

bool RoomGenerateChest1::IsLastRoom() {
  return Tables().ChapterStatModel().IsMaxLevel(Data().Level_CurrentChapter(), currentRoomID);
}

// The row is cached, and StartWave, OnCreateWave and OnGetEvent all read it later, so this has to
// run again after each change of currentRoomID.
void RoomGenerateChest1::UpdateActivityData() { activitydata = Data().GetActiveLevelData(currentRoomID); }

void RoomGenerateChest1::OnStartGame() {
  UpdateActivityData();
  maxRoomID = Tables().ActivityLevelModel().GetMaxLayer(Data().activeid);
}

std::string RoomGenerateChest1::OnGetTmxID(int32_t) { return S().chestTmx; }

void RoomGenerateChest1::OnEnterDoorAfter() {
  CloseDoor();
  UpdateActivityData();
  // The full list is kept for ChestWheelArgs, while the window's copy is cut down. The cut is
  // bounded by the size: of three Args two are shown, of one just that one.
  mWheelArgs = activitydata ? activitydata->Args : std::vector<std::string>();
  // The wheel shows the first two drops; the third is asked for by the wave (GetEvent_TurnTable_DropID),
  // so the window gets exactly the two it reads.
  std::vector<std::string> shown(mWheelArgs.begin(), mWheelArgs.begin() + std::min<size_t>(2, mWheelArgs.size()));
  // Registered before the stand is placed, so this room's drops are ready by the time a touch can
  // open the window.
  Facade::Instance().RegisterProxy(std::make_shared<EventChest1Proxy>(std::move(shown)));
  // The wheel's stand: touching it opens the wheel, whose result opens the door or calls the boss wave.
  ReleaseManager* release = GameLogic::Release();
  if (release != nullptr && release->HasMapCreator())
    release->MapCreatorCtrl()->CreateGoodExtra(S().chestWheelGood, S().chestWheelCell.x, S().chestWheelCell.y);
}

// Runs on a wheel event rather than on entering, after a set delay; it uses the row cached when
// the room was entered.
void RoomGenerateChest1::StartWave() {
  if (mWave) mWave->Stop();
  mWave = std::make_unique<WaveData>(S().chestWaveDelay, activitydata ? activitydata->Args : std::vector<std::string>());
  mWave->OnCreateWave = [this] { OnCreateWave(); };
  mWave->Start();
}

void RoomGenerateChest1::OnCreateWave() {
  // A local Room serves to turn a drawn map name into the TMXID and ResourcesID that BuildWave
  // takes. The draw happens per wave, so waves of one room can differ.
  Room record;
  record.SetRoomID(currentRoomID);
  record.SetTmx(RandomTmx(activitydata ? activitydata->RoomIDs : std::vector<std::string>()));
  // The chest's guards are built as boss-room monsters.
  BuildWave(record.TMXID, record.ResourcesID, RoomType::eBoss);
}

void RoomGenerateChest1::OnEventClose(const EventCloseTransfer& transfer) {
  if (transfer.windowid != static_cast<int32_t>(WindowID::WindowID_EventChect1)) return;
  // The pointer form of any_cast gives null instead of throwing when the data is of another type.
  // Such a close, like any result other than Boss, opens the door at once.
  const TurnTableType* result = std::any_cast<TurnTableType>(&transfer.data);
  if (result != nullptr && *result == TurnTableType::Boss) return;  // the boss wave opens it by the base rule
  OpenDoorNow();
}

// Both wheel events start the same wave; the name makes no difference to what is built.
void RoomGenerateChest1::OnReceiveEvent(const std::string& eventName, const std::any&) {
  if (eventName == Event_TurnTable_Monster || eventName == Event_TurnTable_Boss) {
    StartWave();
    return;
  }
  Unexpected(ClassName(), eventName);
}

// Unlike OnReceiveEvent, an unknown name is answered with an empty value and does not throw.
std::any RoomGenerateChest1::OnGetEvent(const std::string& eventName, const std::any&) {
  if (eventName != GetEvent_TurnTable_DropID) return {};
  if (activitydata == nullptr || activitydata->Args.size() < 3) {
    SdkManager::Bugly_Report(ClassName(), "GetEvent_TurnTable_DropID: the layer row has no third Args entry");
    return {};
  }
  // The answer holds an int32_t, and whoever asks must cast to exactly that type. An entry that is
  // not a number gives 0.
  return engine::Culture::ParseInt32(activitydata->Args[2]).value_or(0);
}

void RoomGenerateChest1::OnDeInit() {
  if (mWave) mWave->Stop();
}

// --- Challenge 101 and the dodge modes ---

std::string RoomGenerateChallenge101::OnGetTmxID(int32_t roomid) { return RandomTmx(RulesTmxIds(roomid)); }

void RoomGenerateChallenge101::OnEnterDoorAfter() { CloseDoor(); }

// No event is expected in these modes. The dodge classes inherit this, and the virtual ClassName
// puts their own name in the message.
void RoomGenerateChallenge101::OnReceiveEvent(const std::string& eventName, const std::any&) { Unexpected(ClassName(), eventName); }

std::string RoomGenerateBombDodge::OnGetFirstRoomTMX() {
  // The number is drawn between the two configured bounds and then formatted into the map name.
  return Formatted(S().bombDodgeTmx, GameLogic::Random(S().bombDodgeMaps[0], S().bombDodgeMaps[1]));
}

// Shuts the start room's door; rooms reached later are shut by the inherited OnEnterDoorAfter.
void RoomGenerateBombDodge::OnStartGameEnd() { CloseDoor(); }

void RoomGenerateFlyDodge::OnStartGameEnd() { CloseDoor(); }

// --- Challenge 102 and 103 ---

void RoomGenerateChallenge102::OnStartGame() {
  // Wave numbers start at 0, where the row only supplies the wait before wave 1. StartWave is
  // virtual, so challenge 103 begins with its own timing from here.
  waveid = 0;
  StartWave();
}

void RoomGenerateChallenge102::OnStartGameEnd() { CloseDoor(); }

std::string RoomGenerateChallenge102::OnGetTmxID(int32_t roomid) { return RandomTmx(RulesTmxIds(roomid)); }

void RoomGenerateChallenge102::OnEnterDoorAfter() { CloseDoor(); }

// Each row's first Args entry is the wait before the following wave. Row 0 is read and waited out,
// CreateWave raises waveid to 1 and builds from row 1, then StartWave reads row 1 for the wait
// before wave 2.
void RoomGenerateChallenge102::StartWave() {
  activitydata = Data().GetActiveLevelData(waveid);
  if (seq.IsActive()) seq.Kill(false);
  // Past the activity's last layer (its missing row is reported) no more waves come; so it is for a row
  // that gives no wait, which would bring a wave every frame.
  if (activitydata == nullptr) return;
  if (activitydata->Args.empty()) {
    SdkManager::Bugly_Report(ClassName(), "layer row " + activitydata->RoomID + " gives no seconds before its wave");
    return;
  }
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(FirstArgSeconds(activitydata));
  // The order matters: CreateWave moves waveid on, and StartWave reads it to find the next wait.
  seq.AppendCallback([this] {
    CreateWave();
    StartWave();
  });
}

void RoomGenerateChallenge102::CreateWave() {
  // Raised even when no row follows. With 5 layers, the wait of row 5 ends in waveid 6, nothing is
  // built, and the StartWave after it finds no row and ends the chain.
  ++waveid;
  const ActivityLevel* row = Data().GetActiveLevelData(waveid);
  if (row == nullptr) return;
  Room record;
  record.SetRoomID(waveid);
  record.SetTmx(RandomTmx(row ? row->RoomIDs : std::vector<std::string>()));
  BuildWave(record.TMXID, record.ResourcesID, RoomType::eInvalid);
}

void RoomGenerateChallenge102::OnReceiveEvent(const std::string& eventName, const std::any&) {
  if (eventName != kNextWave) Unexpected(ClassName(), eventName);
}

void RoomGenerateChallenge102::OnDeInit() {
  if (seq.IsActive()) seq.Kill(false);
}

// The wait is a fixed setting instead of the row's Args, and the callback does not chain: the next
// wave is scheduled by CanOpenDoor.
void RoomGenerateChallenge103::StartWave() {
  activitydata = Data().GetActiveLevelData(waveid);
  if (seq.IsActive()) seq.Kill(false);
  time = S().clearWaveDelay;
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(time);
  seq.AppendCallback([this] { CreateWave(); });
}

// A question with a side effect: asking about the door in a clear room is what schedules the next
// wave.
bool RoomGenerateChallenge103::CanOpenDoor() {
  // A clear room asks again at every death: one pending wave at a time.
  if (NoEnemyActive() && !seq.IsActive()) StartWave();
  return false;
}

// --- Challenge 104 ---

std::string RoomGenerateChallenge104::OnGetTmxID(int32_t roomid) { return RandomTmx(RulesTmxIds(roomid)); }

void RoomGenerateChallenge104::OnReceiveEvent(const std::string& eventName, const std::any&) { Unexpected(ClassName(), eventName); }

// --- Defence match ---

void RoomGenerateMatchDefenceTime::OnStartGame() {
  // Must come before StartWave, which looks up its row by this number. The hero stays in one room
  // here, so currentRoomID counts waves.
  SetCurrentRoomID(0);
  maxRoomID = Tables().ActivityLevelModel().GetMaxLayer(Data().activeid);
  StartWave();
}

void RoomGenerateMatchDefenceTime::OnStartGameEnd() { CloseDoor(); }

void RoomGenerateMatchDefenceTime::OnEnterDoorAfter() { CloseDoor(); }

std::string RoomGenerateMatchDefenceTime::OnGetTmxID(int32_t roomid) {
  if (roomid == 0) return EmptyRoomTmx();
  return AnyRoomOf(Data().GetActiveLevelData(roomid));
}

// Only the first wave is timed, by row 0; the later ones come straight from CanOpenDoor.
void RoomGenerateMatchDefenceTime::StartWave() {
  activitydata = Data().GetActiveLevelData(currentRoomID);
  if (activitydata == nullptr) return;
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(FirstArgSeconds(activitydata));
  seq.AppendCallback([this] { CreateWave(); });
}

void RoomGenerateMatchDefenceTime::CreateWave() {
  // Kept aside until a list is found: on failure currentRoomID is unchanged and the same wave is
  // tried again later.
  const int32_t next = currentRoomID + 1;
  const std::any rowAnswer = Data().Challenge_GetEvent("MatchDefenceTime_get_random_roomid_row");
  // The challenge rules choose which of the row's three lists is used. An answer that is not an
  // int32_t, an index outside 0 to 2 or a missing row leaves the list null.
  const int32_t* rowIndex = std::any_cast<int32_t>(&rowAnswer);
  const ActivityLevel* row = Data().GetActiveLevelData(next);
  const std::vector<std::string>* list = nullptr;
  if (rowIndex != nullptr && row != nullptr) {
    if (*rowIndex == 0) list = &row->RoomIDs;
    if (*rowIndex == 1) list = &row->RoomIDs1;
    if (*rowIndex == 2) list = &row->RoomIDs2;
  }
  if (list == nullptr) {
    // No list to draw from: no wave now, the room stays as it is, and the next clear asks again.
    SdkManager::Bugly_Report("RoomGenerateMatchDefenceTime.CreateWave",
                             Utils::FormatString("(NotifyConst.MatchDefenceTime.get_random_roomid_row[{0}] is invalid.",
                                                 rowIndex != nullptr ? std::to_string(*rowIndex) : std::string("null")));
    return;
  }
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->ClearGoods();
  SetCurrentRoomID(next);
  Room record;
  record.SetRoomID(currentRoomID);
  // Both players draw from the match's seeded generator, so they meet the same maps.
  const std::any randomAnswer = Data().Challenge_GetEvent("MatchDefenceTime_get_xrandom");
  XRandom* const* generator = std::any_cast<XRandom*>(&randomAnswer);
  // Equal maps depend on both sides making the same draws in the same order, so an added draw on
  // one side would shift the later ones; a failed wave returns above before it reaches this one.
  record.SetTmx(RandomTmx(*list, generator != nullptr ? *generator : nullptr));
  BuildWave(record.TMXID, record.ResourcesID, RoomType::eInvalid);
}

// Asking in a clear room builds the next wave on the spot, without the pause challenge 103 makes.
bool RoomGenerateMatchDefenceTime::CanOpenDoor() {
  if (NoEnemyActive()) CreateWave();
  return false;
}

void RoomGenerateMatchDefenceTime::OnReceiveEvent(const std::string& eventName, const std::any&) {
  if (eventName != kNextWave) Unexpected(ClassName(), eventName);
}

void RoomGenerateMatchDefenceTime::OnDeInit() {
  if (seq.IsActive()) seq.Kill(false);
}
