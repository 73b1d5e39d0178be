/*
 * Leads a battle from room to room. StartGame enters room 0, or the saved room of a resumed run,
 * and GotoNextDoor puts up its map, has the builder fill it and places the hero; when no enemy is
 * left the door opens, and EnterDoor clears up, raises currentRoomID and goes on until maxRoomID
 * is passed. roomList is kept one room ahead, so the next room is known before its door opens.
 * doorIndex names the room whose door was opened last and keeps that from happening twice. Modes
 * supply their own maps and rules through the On methods.
 */
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/RoomGenerateBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RunMaps.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/SequencePool.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/core/XRandom.h"
#include "src/save/LocalPrefsMgr.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameConfig.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/WindowUI.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }
EntityHero* Hero() { return BattleLogic::Self(); }
// The running battle's room builder, made on its first room; none outside a battle.
MapCreator* Builder() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorCtrl() : nullptr;
}
// The running battle's registry; none outside a battle.
EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}
EntityData* HeroNumbers() {
  EntityHero* hero = Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}
LocalSave* Save() { return LocalSave::InstanceIfExists(); }

ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode() : nullptr;
}

bool Restoring() {
  LocalSave* save = Save();
  return save != nullptr && save->BattleIn_GetIn();
}

}  // namespace

namespace {
// A build request into a room object.
MapCreator::Transfer TransferOf(RoomControlBase* ctrl, int32_t roomid, int32_t resourcesid, const std::string& tmxid) {
  MapCreator::Transfer t;
  t.roomctrl = ctrl;
  t.GoodsParent = ctrl != nullptr ? ctrl->GoodsParent() : nullptr;
  t.TileEditorParent = ctrl != nullptr ? ctrl->TileEditorParent() : nullptr;
  t.roomid = roomid;
  t.resourcesid = resourcesid;
  t.tmxid = tmxid;
  t.context = RunMaps::Context();
  return t;
}
}  // namespace

std::string RoomGenerateBase::FirstRoomTmx() { return S().firstRoomTmx; }
std::string RoomGenerateBase::EmptyRoomTmx() { return S().emptyRoomTmx; }

// --- Room ---

void RoomGenerateBase::Room::SetRoomID(int32_t id) {
  // Resets type, template and height to defaults, so it has to come before SetTmx, which replaces
  // them with the map's own.
  RoomID = id;
  roomType = RoomType::eNormal;
  ResourcesID = S().defaultTemplate;
  RoomHeight = S().defaultHeight;
}

void RoomGenerateBase::Room::SetTmx(const std::string& tmxid) {
  TMXID = tmxid;
  roomType = RoomMapFormat::CheckTmxID(tmxid);
  // The height is read first, because the template id is derived from it.
  RoomHeight = RunMaps::GetRoomHeight(tmxid);
  ResourcesID = RoomMapFormat::RoomResourceIDOfHeight(RoomHeight);
  InitPlayerY();
}

// --- Waves ---

struct WaveSeq {
  engine::Sequence seq;
};

RoomGenerateBase::WaveData::WaveData(float firstWaveTime_, const std::vector<std::string>& list)
    : firstWaveTime(firstWaveTime_), s_wave(std::make_shared<WaveSeq>()) {
  // A list of exactly two entries is count and interval: "3" and "12.5" give three waves 12.5
  // seconds apart. An unreadable count becomes 1, an unreadable interval 0; a list of another
  // length changes neither.
  if (list.size() == 2) {
    maxWave = engine::Culture::ParseInt32(list[0]).value_or(1);
    waveTime = engine::Culture::ParseFloat(list[1]).value_or(0.0f);
  }
}

void RoomGenerateBase::WaveData::Start() {
  currentWave = 0;
  UpdateActiveData();
}

// One call times one wave, and the callback calls again for the next. With a first time of 2, an
// interval of 10 and three waves they come at 2, 12 and 22 seconds; then currentWave is 3 and the
// chain ends.
void RoomGenerateBase::WaveData::UpdateActiveData() {
  if (currentWave >= maxWave) return;
  s_wave->seq = engine::Tweens::NewSequence();
  s_wave->seq.AppendInterval(currentWave == 0 ? firstWaveTime : waveTime);
  s_wave->seq.AppendCallback([this] {
    wavealivetime = Updater::AliveTime();
    ++currentWave;
    if (OnCreateWave) OnCreateWave();
    UpdateActiveData();
  });
}

bool RoomGenerateBase::WaveData::IsEnd() const {
  // The last wave must also be more than a second old: created at alive time 22, it is not yet
  // over at 22.5 and is at 23.5.
  return currentWave >= maxWave && Updater::AliveTime() - wavealivetime > 1.0f;
}

void RoomGenerateBase::WaveData::Stop() {
  if (s_wave->seq.IsActive()) s_wave->seq.Kill(false);
}

// --- Generator ---

struct RoomGenerateBase::Objects {
  // Map objects by prefab path, kept for reuse. The scene owns them, so an entry can be empty by
  // the time it is looked up.
  std::map<std::string, engine::Ref<engine::GameObject>> mapList;
  engine::Ref<RoomControlBase> roomCtrl;
  engine::Ref<engine::GameObject> currentMap;
};

RoomGenerateBase::RoomGenerateBase()
    : mObjects(std::make_unique<Objects>()), mSequencePool(std::make_unique<SequencePool>()), mDemonRatio(S().demonInitRatio) {}

RoomControlBase* RoomGenerateBase::RoomCtrl() const { return mObjects->roomCtrl.get(); }
engine::GameObject* RoomGenerateBase::CurrentMap() const { return mObjects->currentMap.get(); }

// A delayed door opening holds this generator in its callback, so pending sequences must go before
// the object does.
RoomGenerateBase::~RoomGenerateBase() { mSequencePool->Clear(); }

void RoomGenerateBase::SetCurrentRoomID(int32_t id) {
  currentRoomID = id;
  Data().BossHPClear();
}

void RoomGenerateBase::Init() {
  mCurrentRoomTime = Updater::AliveTime();
  if (LocalSave* save = Save()) save->BattleIn_Init();
  OnInit();
}

void RoomGenerateBase::StartGame() {
  roomList.clear();
  doorIndex = -1;
  const bool restoring = Restoring();
  if (restoring) {
    SetCurrentRoomID(Save()->BattleIn_GetRoomID());
    // Only the saved room enters the list: a run saved in room 7 starts with 7 alone, and
    // RandomNextRoom adds 8.
    Room room;
    room.SetRoomID(currentRoomID);
    room.SetTmx(Save()->BattleIn_GetTmxID());
    roomList[currentRoomID] = room;
  } else {
    SetCurrentRoomID(0);
    Room room;
    room.SetRoomID(0);
    room.SetTmx(OnGetFirstRoomTMX());
    roomList[0] = room;
    // Needs roomList[0], which it reads. A resumed run is not written here; its record stays as it
    // is until the door opens.
    UpdateBattleIn();
  }
  GameModeBase* rules = Data().mModeData.get();
  maxRoomID = rules ? rules->GetTotalStageOfChapter() : 0;
  if (!restoring) {
    LocalPrefsMgr::Instance().gametime.value = 0;
    LocalPrefsMgr::Instance().gametime.flush();
  }
  OnStartGame();
  GotoNextDoor();
  OnStartGameEnd();
}

// Rooms already in the list are kept, so the room announced behind a door is the one entered. With
// maxRoomID 20, entering room 4 adds 5 and entering 5 adds 6; room 20 has no successor.
void RoomGenerateBase::RandomNextRoom() {
  if (currentRoomID <= maxRoomID && roomList.count(currentRoomID) == 0) {
    Room room;
    room.SetRoomID(currentRoomID);
    room.SetTmx(currentRoomID == 0 ? EmptyRoomTmx() : OnGetTmxID(currentRoomID));
    roomList[currentRoomID] = room;
  }
  if (maxRoomID == 0) {
    SdkManager::Bugly_Report(ClassName(), "maxRoomID is 0");
    return;
  }
  if (currentRoomID + 1 <= maxRoomID && roomList.count(currentRoomID + 1) == 0) {
    Room room;
    room.SetRoomID(currentRoomID + 1);
    room.SetTmx(OnGetTmxID(currentRoomID + 1));
    roomList[currentRoomID + 1] = room;
  }
}

void RoomGenerateBase::GotoNextDoor() {
  RandomNextRoom();
  const Room room = roomList[currentRoomID];
  mObjects->currentMap = CreateMapObject(room.ResourcesID);
  mObjects->roomCtrl = mObjects->currentMap ? mObjects->currentMap->GetComponent<RoomControlBase>() : nullptr;
  if (mObjects->currentMap) {
    mObjects->currentMap->SetName(mObjects->currentMap->name() +
                        Utils::FormatString("_{0}_{1}_{2}", room.RoomID, room.ResourcesID, room.TMXID));
    mObjects->currentMap->transform()->SetPosition(engine::Vector3());
    mObjects->currentMap->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, GameLogic::RoomScaleZ));
  }
  std::optional<Room> next;
  if (auto it = roomList.find(currentRoomID + 1); it != roomList.end()) next = it->second;
  ReleaseModeManager* mode = Mode();
  if (mode && mObjects->roomCtrl) mode->SetGoodsParent(mObjects->roomCtrl->GetGoodsDropParent());
  if (MapCreator* creator = Builder()) creator->CreateMap(TransferOf(mObjects->roomCtrl.get(), room.RoomID, room.ResourcesID, room.TMXID));
  if (mObjects->roomCtrl) {
    RoomControlBase::Mode_LevelData data{room, next};
    mObjects->roomCtrl->mInitData = data;
    mObjects->roomCtrl->InitCloud();
    mObjects->roomCtrl->Init(std::any(data));
  }
  // Asked only after CreateMap has filled the room; before that no enemy would be counted and the
  // door would stand open. A room without enemies opens at once, without delay.
  if (gotonextdoor_canopen()) {
    OpenDoorDelay(0);
  } else {
    if (EntityHero* hero = Hero()) hero->SetAbsorb(false);
  }
  // Room 0 ends here: the hero is left at the waiting height that CreateHero gave it, for the
  // drop-in to bring down.
  if (currentRoomID == 0) return;
  GameConfig::MapGood().Init();
  if (EntityHero* hero = Hero(); hero != nullptr && room.IsBossRoom()) hero->OnInBossRoom();
  // The record is written when a door opens, so a resumed hero is put on the opposite side: a
  // playery of -8 becomes 8.
  const float z = Restoring() ? -room.playery : room.playery;
  if (EntityHero* hero = Hero()) hero->SetPosition(engine::Vector3(0.0f, 0.0f, z));
  if (mode) mode->OnGotoNextRoom(room);
  if (EntityHero* hero = Hero()) hero->OnGotoNextRoom();
  if (ReleaseManager* release = GameLogic::Release()) release->MapEffect()->Clear();
  if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraPosition();
  BattleLinks::Get().PreLoad(currentRoomID);
  engine::Resources::UnloadUnusedAssets();
}


// Adds to the standing room: the same room object and id are sent with another map, and no new map
// object is made.
void RoomGenerateBase::BuildWave(const std::string& tmxid, int32_t resourcesid, RoomType roomtype) {
  MapCreator* creator = Builder();
  if (creator == nullptr) return;
  MapCreator::Transfer t = TransferOf(mObjects->roomCtrl.get(), currentRoomID, resourcesid, tmxid);
  t.delay = true;
  t.roomtype = roomtype;
  creator->CreateMap(t);
}

void RoomGenerateBase::CloseDoor() {
  if (mObjects->roomCtrl) mObjects->roomCtrl->OpenDoor(false);
  // Lets OpenDoorDelay open the same room's door again.
  doorIndex = -1;
}

// Touches only the door itself; doorIndex, the save, the sound and the boss event are left alone.
void RoomGenerateBase::OpenDoorNow() {
  if (mObjects->roomCtrl) mObjects->roomCtrl->OpenDoor(true);
}

engine::GameObject* RoomGenerateBase::CreateMapObject(int32_t resourcesid) {
  const std::string style = SpriteManager::GetStylePrefix();
  const FormatArg args[] = {FormatArg(style), FormatArg(resourcesid)};
  std::string path;
  CompositeFormat::Append(path, S().mapTemplate, args, 2);
  auto cached = mObjects->mapList.find(path);
  // A second visit to a path with a live object reuses it; a destroyed one falls through and is
  // made anew.
  if (cached != mObjects->mapList.end() && cached->second) {
    engine::GameObject* o = cached->second.get();
    o->SetActive(true);
    o->transform()->SetParent(GameNode::m_Room(), false);
    // Puts back the plain path, because GotoNextDoor appends the room's numbers to the name and
    // they would pile up with each reuse.
    o->SetName(path);
    return o;
  }
  if (engine::Resources::LoadPrefab(path) == nullptr) {
    SdkManager::Bugly_Report("RoomGenerateBase", Utils::FormatString("CreateMapObject ResourceManager.Load[{0}] is invalid!!!", path));
  }
  engine::Log::Debug("@LOG CreateMapObject " + path);
  engine::GameObject* o = engine::Resources::Instantiate(path, GameNode::m_Room());
  if (o == nullptr) {
    SdkManager::Bugly_Report("RoomGenerateBase", Utils::FormatString("CreateMapObject Instantiate[{0}] is invalid!!!", path));
    return nullptr;
  }
  o->SetName(path);
  mObjects->mapList[path] = o;
  return o;
}

void RoomGenerateBase::CacheMap(engine::GameObject* map) {
  if (map == nullptr) return;
  if (RoomControlBase* ctrl = map->GetComponent<RoomControlBase>()) ctrl->Clear();
  // Parked, not destroyed, so CreateMapObject can wake it again; ReleaseManager::Release empties
  // this node at the battle's end.
  map->transform()->SetParent(GameNode::MapCacheNode(), false);
  map->SetActive(false);
}

bool RoomGenerateBase::CanRandomTmx(const std::string& id) const {
  return std::find(mUsedMaps.begin(), mUsedMaps.end(), id) == mUsedMaps.end();
}

std::string RoomGenerateBase::RandomTmx(const std::vector<std::string>& list, XRandom* generator) {
  // Unused existing ids first; once every id of the list was used, the used existing ones again; a list
  // with no existing map reads the first room, reported, rather than asking again without end.
  std::vector<std::string> unused, used;
  for (const std::string& id : list) (CanRandomTmx(id) ? unused : used).push_back(id);
  // Each draw removes its candidate, so the loop ends even if no map exists. Only the first draw
  // of a call takes the seeded generator; after a missing map GameLogic::Random is used.
  auto pick = [&](std::vector<std::string>& candidates, bool seeded) -> std::optional<std::string> {
    while (!candidates.empty()) {
      const int32_t count = static_cast<int32_t>(candidates.size());
      const int32_t index = seeded && generator ? generator->nextInt(count) : GameLogic::Random(0, count);
      const std::string id = candidates[static_cast<size_t>(index)];
      candidates.erase(candidates.begin() + index);
      // Marked before the map is looked up, so a missing map also counts as used and is not tried
      // among the unused ones again.
      if (CanRandomTmx(id)) AddUsedTmx(id);
      if (RunMaps::HaveTmx(id)) return id;
      SdkManager::Bugly_Report("RoomGenerateBase", Utils::FormatString("stage:{0} RandomTmx[{1}] is dont have!!!",
                                                                       Data().Level_CurrentChapter(), id));
      seeded = false;
    }
    return std::nullopt;
  };
  if (auto id = pick(unused, true)) return *id;
  if (auto id = pick(used, unused.empty())) return *id;
  SdkManager::Bugly_Report("RoomGenerateBase",
                           Utils::FormatString("stage:{0} room:{1} RandomTmx has no map to pick", Data().Level_CurrentChapter(),
                                               currentRoomID));
  return FirstRoomTmx();
}

bool RoomGenerateBase::NoEnemyActive() const {
  EntityManager* registry = Registry();
  return registry == nullptr || registry->GetActiveEntityCount() == 0;
}
// Asked right after a room is built, while CanOpenDoor is asked by CheckOpenDoor during play.
bool RoomGenerateBase::gotonextdoor_canopen() { return NoEnemyActive(); }
bool RoomGenerateBase::CanOpenDoor() { return NoEnemyActive(); }

std::string RoomGenerateBase::OnGetTmxID(int32_t roomid) {
  SdkManager::Bugly_Report("RoomGenerateBase.OnGetTmxID", Utils::FormatString("{0} {1} is not found.", ClassName(), roomid));
  return std::string();
}

void RoomGenerateBase::OnEnd() {
  // Cleared before the window appears, so a finished run is not resumed.
  if (LocalSave* save = Save()) save->BattleIn_DeInit();
  BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_GameOver));
}

void RoomGenerateBase::CheckOpenDoor() {
  if (!CanOpenDoor()) return;
  OpenDoor();
  if (EntityHero* hero = Hero()) hero->SetAbsorb(true);
}

void RoomGenerateBase::OpenDoor() {
  if (ReleaseModeManager* mode = Mode()) mode->OnOpenDoor(roomList[currentRoomID]);
  OpenDoorDelay(S().doorOpenDelay);
}

void RoomGenerateBase::OpenDoorDelay(float delay) {
  // Repeated calls for one room stop here, so the buff, the save and the boss event happen once
  // per opening.
  if (doorIndex == currentRoomID) return;
  doorIndex = currentRoomID;
  if (roomList[currentRoomID].IsBossRoom() && Hero() != nullptr) BattleLogic::SendBuff(Hero(), S().bossDoorBuff, {});
  UpdateBattleIn();
  if (delay <= 0) {
    OpenDoorDelayCallBack();
    return;
  }
  engine::Sequence seq = mSequencePool->Get();
  seq.AppendInterval(delay);
  seq.AppendCallback([this] {
    GameNode::CameraShake(CameraShakeType::Crit);
    OpenDoorDelayCallBack();
  });
}

void RoomGenerateBase::OpenDoorDelayCallBack() {
  SoundManager::PlayBattleSound(S().doorSound, engine::Vector3());
  if (mObjects->roomCtrl) {
    mObjects->roomCtrl->Collider_OpenDoor(true);
    mObjects->roomCtrl->OpenDoor(true);
  }
  ShowBossDeadEvent();
  OnOpenDoor();
}

void RoomGenerateBase::ShowBossDeadEvent() {
  if (!roomList[currentRoomID].IsBossRoom() || IsLastRoom()) return;
  EntityData* hero = HeroNumbers();
  if (hero != nullptr) {
    // The flat shield is read as a float, as the attribute table hands it over.
    const float shield = static_cast<float>(hero->attribute.KillBossShield.ValueLong());
    hero->UpdateHpShieldValue(static_cast<int64_t>(shield), "KillBossShield");
    const float percent = hero->attribute.KillBossShieldPercent.Value;
    const float base = static_cast<float>(hero->attribute.GetHPBase());
    // Rounded up: 0.15 of a base of 1010 is 151.5 and gives 152.
    hero->UpdateHpShieldValue(static_cast<int64_t>(std::ceil(percent * base)), "KillBossShield");
  }
  const int32_t r = GameLogic::Random(0, 100);
  // r runs from 0 to 99, so a ratio of 30 means 30 in 100 for the demon; GetOnlyDemon overrides
  // the draw.
  const bool demon = r < mDemonRatio || (hero != nullptr && hero->GetOnlyDemon());
  // HasMapCreator is asked first, because MapCreatorCtrl would make a builder that has no room.
  if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->HasMapCreator())
    release->MapCreatorCtrl()->CreateOneGoods(demon ? S().demonGood : S().angelGood, S().bossEventCell.x, S().bossEventCell.y);
}

void RoomGenerateBase::PlayerHitted(int64_t changehp) {
  if (changehp < 0) {
    // Each loss of health makes the demon less likely, down to the minimum: from 50 with 5 per hit
    // and a minimum of 20, six hits reach 20 and a seventh changes nothing. EnterDoor sets the
    // ratio back.
    mDemonRatio -= GameConfig::GetDemonPerHit();
    if (mDemonRatio < GameConfig::GetDemonMin()) mDemonRatio = GameConfig::GetDemonMin();
  }
  OnPlayerHitted(changehp);
}

void RoomGenerateBase::PlayerMove() {
  // Works once per room: if 0.4 seconds have passed, the start moves back to make it 1.4, and
  // later moves fail the test.
  if (Updater::AliveTime() - mCurrentRoomTime < 1.0f) mCurrentRoomTime -= 1.0f;
}

void RoomGenerateBase::EnterDoor() {
  mDemonRatio = S().demonInitRatio;
  OnEnterDoorBefore();
  GameNode::DestroyMonsterNode();
  if (mObjects->roomCtrl) mObjects->roomCtrl->Clear();
  // Must come before GotoNextDoor: the next room may reuse this very object, and parking it
  // afterwards would switch the new room off.
  CacheMap(mObjects->currentMap.get());
  // Monsters left in the registry would keep gotonextdoor_canopen from opening an empty room.
  if (EntityManager* registry = Registry()) registry->MonstersClear();
  SetCurrentRoomID(currentRoomID + 1);
  mCurrentRoomTime = Updater::AliveTime();
  if (currentRoomID <= maxRoomID) GotoNextDoor();
  OnEnterDoorAfter();
}

bool RoomGenerateBase::OnIsBattleLoad() {
  Data().SetLayer(currentRoomID);
  // With maxRoomID 20, room 19 answers true; room 20 ends the run and answers false.
  if (currentRoomID < maxRoomID) return true;
  OnEnd();
  return false;
}

void RoomGenerateBase::UpdateBattleIn() {
  if (Data().GetMode() == GameMode::eTestHero) return;
  LocalSave* save = Save();
  if (save == nullptr) return;
  const Room& room = roomList[currentRoomID];
  const EntityData* hero = HeroNumbers();
  save->BattleIn_UpdateMP(hero != nullptr ? hero->CurrentMP : 0.0f);
  save->BattleIn_UpdateRoomID(currentRoomID);
  save->BattleIn_UpdateTmxID(room.TMXID);
  save->BattleIn_UpdateResourcesID(room.ResourcesID);
  save->BattleIn_SetHaveBattle(true);
  save->BattleIn_UpdateGold(Data().GetGold());
  save->BattleIn_UpdateExp(hero != nullptr ? hero->GetCurrentExp() : 0.0f);
  save->BattleIn_UpdateLevel(hero != nullptr ? hero->GetLevel() : 1);
}

void RoomGenerateBase::DeInit() {
  CacheMap(mObjects->currentMap.get());
  // A pending door opening would otherwise still run on the parked map.
  mSequencePool->Clear();
  OnDeInit();
}

RoomGenerateBase::RoomType RoomGenerateBase::GetCurrentRoomType() const {
  auto it = roomList.find(currentRoomID);
  return it == roomList.end() ? RoomType::eInvalid : it->second.roomType;
}

bool RoomGenerateBase::IsDoorOpen() const { return mObjects->roomCtrl && mObjects->roomCtrl->IsDoorOpen(); }

void RoomGenerateBase::AddGuildToMap(engine::GameObject* o) {
  if (o == nullptr || !mObjects->currentMap) return;
  o->transform()->SetParent(mObjects->currentMap->transform(), false);
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// The pointer stays good while other rooms are added, since a std::map keeps its elements in
// place, but not after StartGame clears the list.
const RoomGenerateBase::Room* RoomGenerateBase::GetRoom(int32_t id) const {
  auto it = roomList.find(id);
  return it == roomList.end() ? nullptr : &it->second;
}
