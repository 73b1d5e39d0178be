/*
 * Runs the battle window around whichever HUD fits the current game mode. Opening finds or builds
 * that HUD, starts the mode and opens the HUD; from then on notifications, event queries and
 * language changes are passed to it. Beside that forwarding, the window keeps the callbacks of the
 * room's wave turrets and tells them the wave number when a wave starts or the door opens. The HUD
 * list and the current HUD are static, so they outlast one opening, while the turret callbacks and
 * door subscriptions are dropped at closing.
 */
#include "src/screens/battle/BattleModuleMediator.h"

#include <algorithm>

#include "src/screens/battle/GameOverUICtrl.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/room/BattleLevelWaveData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"

namespace {
// The mode's enumerator name, or its number for a value that has none.
std::string ModeText(GameMode mode) {
  const char* name = RoomMapFormat::KnownModeName(mode);
  return name != nullptr ? name : std::to_string(static_cast<int32_t>(mode));
}

// Tries the object itself before its children, so a controller on the panel's root wins over a
// nested one. A null object gives null.
MediatorCtrlBase* FindCtrl(engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  if (auto* c = o->GetComponent<MediatorCtrlBase>()) return c;
  return o->GetComponentInChildren<MediatorCtrlBase>(true);
}
}  // namespace

// Modes that share a panel name still get separate HUDs, because the built ones are stored by
// mode: eLevel and eTower each instantiate their own "BattleLevelPanel". A mode not listed falls
// out of the switch to null, which OnRegisterEvery reports.
const char* BattleModuleMediator::PanelOf(GameMode mode) {
  switch (mode) {
    case GameMode::eLevel:
    case GameMode::eGold1:
    case GameMode::eChest1:
    case GameMode::eChallenge101:
    case GameMode::eChallenge102:
    case GameMode::eChallenge103:
    case GameMode::eChallenge104:
    case GameMode::eBomberman:
    case GameMode::eFlyDodge:
    case GameMode::eTower:
    case GameMode::eDaily: return "BattleLevelPanel";
    case GameMode::eBombDodge: return "BattleChallengePanel101";
    case GameMode::eMatchDefenceTime: return "BattleMatchDefenceTime";
    case GameMode::eTestHero: return "BattleTestHeroPanel";
  }
  return nullptr;
}

// Null has two causes: no HUD was built for the mode yet, or its view has since been destroyed.
// OnRegisterEvery answers both by building one.
MediatorCtrlBase* BattleModuleMediator::ModeCtrl(GameMode mode) {
  auto it = mModeCtrlList.find(mode);
  return it == mModeCtrlList.end() ? nullptr : it->second.get();
}

// Drops the references only; panels already built are neither closed nor destroyed here.
void BattleModuleMediator::ResetForTest() {
  mModeCtrlList.clear();
  mCurrentModeCtrl = nullptr;
}

std::vector<std::string> BattleModuleMediator::OnListNotificationInterests() {
  return {NotifyConst::BATTLE_GAMEOVER,
          NotifyConst::BATTLE_UI_BOSSHP_UPDATE,
          NotifyConst::BATTLE_LEVEL_UP,
          NotifyConst::BATTLE_EXP_UP,
          NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE,
          NotifyConst::BATTLE_ROOM_TYPE,
          NotifyConst::PUB_UI_UPDATE_CURRENCY,
          NotifyConst::BATTLE_GET_GOLD,
          NotifyConst::Mode_Greedy::CurrentWaveOver,
          NotifyConst::Mode_Greedy::UpdateCurrentWave,
          NotifyConst::Mode_DefenceOne::CurrentWaveOver,
          NotifyConst::Mode_DefenceOne::UpdateCurrentWave,
          NotifyConst::Mode_Adventure::CurrentWaveOver,
          NotifyConst::Mode_Adventure::UpdateCurrentWave,
          NotifyConst::Mode_Level::Currency_BattleKey,
          NotifyConst::Mode_DodgeBullets::UpdateWave,
          "MatchDefenceTime_me_dead",
          NotifyConst::BattleUI::level_wave_update};
}

void BattleModuleMediator::OnRegisterEvery() {
  GameOverModuleMediator::NewRun();  // a new run: its game over settles once
  BattleModuleData* data = BattleLinks::Get().BattleData();
  // Without battle data the window falls back to the ordinary level HUD.
  const GameMode mode = data != nullptr ? data->GetMode() : GameMode::eLevel;
  // A view dropped by the window cache counts as none (the Ref reads empty).
  mCurrentModeCtrl = ModeCtrl(mode);
  if (!mCurrentModeCtrl) {
    const char* panel = PanelOf(mode);
    if (panel == nullptr) {
      // Each early return here leaves mCurrentModeCtrl empty and the mode not started, and the
      // later handlers test for that empty HUD.
      SdkManager::Bugly_Report(NAME, Utils::FormatString("In {0} the GameNode.{1} is not achieve!", NAME, ModeText(mode)));
      return;
    }
    engine::GameObject* o = engine::Resources::Instantiate(std::string("UIPanel/BattleUI/") + panel);
    if (o == nullptr) {
      SdkManager::Bugly_Report(NAME, std::string("no HUD panel ") + panel);
      return;
    }
    // Parented before Init, so the controller already sits under the window when it sets itself
    // up.
    if (View() != nullptr) GameTools::SetParentNormal(o->transform(), View()->transform());
    MediatorCtrlBase* ctrl = FindCtrl(o);
    if (ctrl == nullptr) {
      SdkManager::Bugly_Report(NAME, std::string(panel) + " carries no HUD controller");
      return;
    }
    // Init runs once for each HUD built; a HUD found again in the list goes straight to Open.
    ctrl->Init();
    mCurrentModeCtrl = ctrl;
    mModeCtrlList[mode] = ctrl;
  } else {
    // A reused HUD was deactivated by OnRemoveAfter, so it has to be switched on again. The climb
    // stops at the direct child of this window's view: for view > panel > controller it ends on
    // the panel.
    engine::GameObject* view = mCurrentModeCtrl->gameObject();
    // The panel's root holds the controller or its parent does: activate and raise the panel itself.
    engine::Transform* panel = view->transform();
    while (panel->parent() != nullptr && View() != nullptr && panel->parent() != View()->transform()) panel = panel->parent();
    panel->gameObject()->SetActive(true);
    panel->SetAsLastSibling();
  }
  // The old callbacks go and the door is watched before the mode's Init, so a door or room event
  // raised during Init is heard and no turret of an earlier run is told.
  mWaveCallbacks.clear();
  WatchDoor();
  if (ReleaseManager* release = GameLogic::Release()) release->Mode()->Init();
  if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraSize();
  // The HUD opens after the mode's Init, and its texts are set after Open. The Ref is tested again
  // for each call because it reads empty once its view is gone.
  if (mCurrentModeCtrl) mCurrentModeCtrl->Open();
  if (mCurrentModeCtrl) mCurrentModeCtrl->OnLanguageChange();
  if (data != nullptr) data->Challenge_Start();
}

int32_t BattleModuleMediator::RoomWave() {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || !release->HasMapCreator()) return 0;
  const MapCreator* map = release->MapCreatorCtrl();
  if (!map->waveroom_has_waves()) return 1;
  // Waiting for the hero, or a resumed room whose waves count as done.
  const int32_t index = map->waveroom_currentwave;
  // Wave indexes count from 0 and turrets count from 1. With a maximum of 5, index 0 gives 1,
  // index 4 gives 5 capped to 3, and -1 or 6 gives 0.
  if (index < 0 || index > map->waveroom_get_maxwave()) return 0;
  return std::min(index + 1, kMaxTurretWave);
}

void BattleModuleMediator::TellWave(int32_t wave) {
  // A copy: a callback may end its turret, or the room, while the list is walked.
  const std::vector<WaveCallback> callbacks = mWaveCallbacks;
  // Callbacks registered while the list is walked are not in the copy, so they miss this round;
  // OnHandleNotification tells a new turret its wave by itself.
  for (const WaveCallback& callback : callbacks) {
    if (callback) callback(wave);
  }
}

void BattleModuleMediator::WatchDoor() {
  // Removing the old subscriptions first keeps a second call from leaving two handlers that would
  // each tell the turrets.
  UnwatchDoor();
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  ReleaseModeManager* mode = release->Mode();
  // Both handlers hold a bare this, so UnwatchDoor must take them off before the mediator goes.
  mDoorToken = mode->OnOpenDoor.Add([this](const RoomGenerateBase::Room&) { TellWave(0); });
  // A room with nothing to clear opens as it is entered, without the door event.
  mRoomToken = mode->OnGotoNextRoom.Add([this](const RoomGenerateBase::Room&) {
    // Looked up again when the event fires rather than captured, so no generator pointer is held
    // between rooms.
    RoomGenerateBase* rooms = GameLogic::Release() ? GameLogic::Release()->Mode()->RoomGenerate : nullptr;
    if (rooms != nullptr && rooms->IsDoorOpen()) TellWave(0);
  });
  // This flag, not the token values, tells UnwatchDoor that there is something to remove.
  mWatchingDoor = true;
}

void BattleModuleMediator::UnwatchDoor() {
  if (!mWatchingDoor) return;
  // Cleared even when the release manager is already gone: its events went with it, and a later
  // call must not use the old tokens.
  mWatchingDoor = false;
  if (ReleaseManager* release = GameLogic::Release()) {
    release->Mode()->OnOpenDoor.Remove(mDoorToken);
    release->Mode()->OnGotoNextRoom.Remove(mRoomToken);
  }
}

void BattleModuleMediator::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == NotifyConst::Mode_DodgeBullets::UpdateWave) {
    // The cast succeeds only if the sender stored exactly a std::function<void(int32_t)>; another
    // type, such as a bare lambda, is ignored.
    if (const auto* callback = std::any_cast<WaveCallback>(&notification.Body); callback != nullptr && *callback) {
      mWaveCallbacks.push_back(*callback);
      // A turret that registers during a running wave is told at once instead of waiting for the
      // next one. Wave 0 is not sent, but the callback stays in the list for later waves.
      const int32_t wave = RoomWave();
      if (wave != 0) (*callback)(wave);
    }
  } else if (name == NotifyConst::BATTLE_ROOM_TYPE) {
    mWaveCallbacks.clear();  // the turrets of the room left behind are gone with it
  } else if (name == NotifyConst::BattleUI::level_wave_update) {
    // Only started waves are passed on: 0 or less is dropped, 2 is told as 2 and 5 as 3.
    if (const auto* data = std::any_cast<BattleLevelWaveData>(&notification.Body); data != nullptr && data->currentwave >= 1)
      TellWave(std::min(data->currentwave, kMaxTurretWave));
  }
  // The HUD receives every notification, including those handled above.
  if (mCurrentModeCtrl) mCurrentModeCtrl->OnHandleNotification(notification);
}

// With no HUD the answer is an empty std::any, so callers must check for a value before casting.
std::any BattleModuleMediator::GetEvent(const std::string& eventName) {
  return mCurrentModeCtrl ? mCurrentModeCtrl->OnGetEvent(eventName) : std::any();
}

void BattleModuleMediator::OnLanguageChange() {
  if (mCurrentModeCtrl) mCurrentModeCtrl->OnLanguageChange();
}

void BattleModuleMediator::OnRemoveAfter() {
  // Before the HUD's closing ends the battle and its mode driver with it.
  mWaveCallbacks.clear();
  // Needed even when no HUD was found, hence before the return below.
  UnwatchDoor();
  if (!mCurrentModeCtrl) return;
  MediatorCtrlBase* ctrl = mCurrentModeCtrl.get();
  ctrl->Close();
  // The same climb as in OnRegisterEvery, so the object hidden here is the one activated there.
  engine::Transform* panel = ctrl->transform();
  while (panel->parent() != nullptr && View() != nullptr && panel->parent() != View()->transform()) panel = panel->parent();
  // Hidden, not destroyed, so the next battle in this mode finds the HUD through ModeCtrl.
  panel->gameObject()->SetActive(false);
}
