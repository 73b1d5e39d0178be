// The battle window (window 3): open for the whole of a battle, it owns no widgets of its own. It picks
// the HUD of the running game mode (one built per mode and kept across battles), starts the run through
// the mode driver and hands every battle notification, query and language change to that HUD.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowMediator.h"

class BattleModuleMediator : public WindowMediator {
 public:
  static constexpr const char* NAME = "BattleModuleMediator";
  static constexpr const char* Event_GetGoldPosition = "Event_GetGoldPosition";

  BattleModuleMediator() : WindowMediator(NAME, "BattleUI") {}

  // The HUD panel of a mode below "UIPanel/BattleUI/"; none for a mode without a HUD.
  static const char* PanelOf(GameMode mode);
  static MediatorCtrlBase* CurrentModeCtrl() { return mCurrentModeCtrl.get(); }
  static MediatorCtrlBase* ModeCtrl(GameMode mode);
  static void ResetForTest();
  // The wave a turret of the room built last is told: 0 once the door is open or while a wave room waits
  // for its first wave; 1 in a room without waves; in a wave room the running wave, at most kMaxTurretWave.
  static int32_t RoomWave();
  static constexpr int32_t kMaxTurretWave = 3;

  std::any GetEvent(const std::string& eventName) override;

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
  void OnRegisterOnce() override {}
  void OnRegisterEvery() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void OnRemoveAfter() override;

 private:
  using WaveCallback = std::function<void(int32_t)>;
  using RoomEvent = engine::Event<const RoomGenerateBase::Room&>;
  // Tells every turret of the room its wave.
  void TellWave(int32_t wave);
  void WatchDoor();
  void UnwatchDoor();

  // The wave turrets of the room, each by the callback its "UpdateWave" carried; forgotten when a room
  // is built and when the window closes.
  std::vector<WaveCallback> mWaveCallbacks;
  RoomEvent::Token mDoorToken = 0, mRoomToken = 0;
  bool mWatchingDoor = false;
  static inline std::map<GameMode, engine::Ref<MediatorCtrlBase>> mModeCtrlList;
  static inline engine::Ref<MediatorCtrlBase> mCurrentModeCtrl;
};

// The window-argument proxy of the battle window; nothing creates or reads one.
#include "src/ui/Proxy.h"
class BattleProxy : public Proxy {
 public:
  static constexpr const char* NAME = "BattleProxy";
  explicit BattleProxy(std::any data) : Proxy(NAME, std::move(data)) {}
};
