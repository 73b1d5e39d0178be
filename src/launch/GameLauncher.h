// The start-up component of the one scene, alive as long as the app. It prepares the screen when the scene
// is made, arms the start time-out on its first frame and owns LauncherGame, the single entry through which
// the game starts once the account flow has settled the save (or the time-out gives up waiting). It also
// shows the ban panel, handles the back key and sums the play time across app pauses.
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"

#define GameLauncher_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, cover) \
  F(engine::Ref<engine::GameObject>, banned) \
  F(engine::Ref<engine::Text>, banned_Time) \
  F(engine::Ref<engine::Text>, banned_Reason) \
  F(engine::Ref<engine::Text>, banned_Device) \
  F(engine::Ref<ButtonCtrl>, banned_Copy) \
  F(engine::Ref<engine::Text>, Text_UID) \
  F(engine::Ref<engine::Text>, Text_version) \
  F(engine::Ref<engine::GameObject>, UID) \
  F(engine::Ref<engine::GameObject>, authenUI)

class GameLauncher : public engine::Behaviour {
 public:
  static constexpr float StartTimeout = 120.0f;  // scaled seconds before the game starts offline
  static constexpr float QuitPressWindow = 2.0f;  // seconds within which a second back press quits
  static constexpr float QuitHintHeight = 0.12f;  // the hint's height as a share of the design height
  static constexpr int32_t FrameRate = 60;
  static constexpr int32_t PlayTimeConversionMinutes = 20;
  static constexpr const char* PlayTimeKey = "app_play_time";
  static constexpr const char* PlayTimeTriggerKey = "trigger_play_time_20";

  static GameLauncher* Instance() { return _Instance; }
  bool bInit() const { return pbInit; }

  // Starts the game once; later calls do nothing. reason "timeout" is the time-out's own call.
  void LauncherGame(const std::string& reason, const std::string& localVersion, const std::string& cloudVersion);
  void StopTimeout();
  // The ban notice: the panel with the reason, the time and the player's backend account id, whose copy
  // button copies that id. A banned account never starts: the time-out is stopped.
  void BannedGame(const std::string& reason, const std::string& time);
  void SetUIDShow(const std::string& id);
  void CopyDeviceIDToClipboard();
  bool TimeoutArmed() const { return static_cast<bool>(cor); }

  float touchtime = -std::numeric_limits<float>::infinity();
  bool bPause = false;
  bool pbInit = false;
  PREFAB_FIELDS(GameLauncher, GameLauncher_FIELDS)
  bool bStarted = false;
  engine::Coroutine cor;
  int64_t time_start = 0;

  // The back key's rule, for the frame in which it went down.
  void OnBackKey();
  // The play-time count of one pause (true) or resume (false).
  void CountPlayTime(bool pause);
  static void ResetForTest() { _Instance = nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine StartTimeoutRoutine();
  static inline GameLauncher* _Instance = nullptr;
};
