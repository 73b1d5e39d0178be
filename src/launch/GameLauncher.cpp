#include "src/launch/GameLauncher.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/base/Preferences.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkChores.h"
#include "src/core/Utils.h"
#include "src/core/WuxMobileUtils.h"
#include "src/hub/HoldManager.h"
#include "src/launch/AppFacade.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalPrefsMgr.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveStartCheck.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLoadReport.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The play time runs on the server's clock: before any backend log-in stored it (missing, unreadable, or
// the offline mark of 0 or less), nothing is counted.
bool ServerTimeKnown() {
  if (!engine::Preferences::HasKey("ServerTimestamp")) return false;
  std::optional<int64_t> stored = engine::Culture::ParseInt64(engine::Preferences::GetString("ServerTimestamp"));
  return stored && *stored > 0;
}

}  // namespace

void GameLauncher::Awake() {
  engine::Application::SetTargetFrameRate(FrameRate);
  engine::Application::SetNeverSleep(true);
  GameLogic::InitDesignMetrics();
  GameLogic::ResetMaxResolution();
  SetActive(authenUI, true);
}

void GameLauncher::Start() {
  _Instance = this;
  cor = StartCoroutine(StartTimeoutRoutine());
}

engine::Routine GameLauncher::StartTimeoutRoutine() {
  co_await engine::WaitForSeconds{StartTimeout};
  LauncherGame("timeout", "", "");
}

void GameLauncher::StopTimeout() {
  if (cor) StopCoroutine(cor);
  cor = {};
}

void GameLauncher::LauncherGame(const std::string& reason, const std::string& localVersion,
                                const std::string& cloudVersion) {
  if (bStarted) return;
  bStarted = true;
  // The routine that calls this ends with it; any other start leaves it armed, and its late call is
  // ignored above.
  if (reason == "timeout") StopTimeout();
  SetActive(UID, false);
  engine::Log::Info("[GameLauncher] LauncherGame " + reason);
  SetActive(cover, false);
  ResourceManager::Init();
  SdkChores::InitSdks();
  SdkChores::set_first_setup_time();
  // Nothing before this line reads a design table.
  LocalModelManager::Instance().Init();
  TableLoadReport::LogSummary();
  LocalPrefsMgr::Instance().Init();
  SaveStartCheck::InitSave();
  LocalSave::Instance()->BattleIn_CheckInit();
  if (HoldManager* hold = GameLogic::Hold()) hold->Guide()->Init();
  NetManager::mNetCache()->Init();
  NetManager::StartPing();
  AnalyticsManager::SetUserProperties();
  AnalyticsManager::LogAppStart(reason, localVersion, cloudVersion);
  WindowUI::Init();
  Facade::Create<AppFacade>();
  pbInit = true;
  PlayFabManager::Instance().GetTileDataAfterLaunch();
  // The toolkit core's configuration, once the tables, the save and the windows are up: the store starts
  // then, and a purchase an earlier run left unfinished is granted into the loaded save. This build
  // fetches no configuration, so the record names no purchase-settings address and the store wrapper
  // starts from its cache or the shipped document.
  KivCoreManager::OnDownloadKivConfigCompleted.Invoke(KivConfigData{}, true);
}

void GameLauncher::BannedGame(const std::string& reason, const std::string& time) {
  // Showing the notice and then starting offline anyway would let the banned account play: the
  // time-out goes, so only an explicit start could follow.
  StopTimeout();
  SetText(banned_Reason, reason);
  SetText(banned_Time, time);
  SetText(banned_Device, PlayFabManager::Instance().GetPlayFabId());
  // The sign-in is over: its overlay does not go on under the notice.
  SetActive(authenUI, false);
  SetActive(banned, true);
  if (banned_Copy) banned_Copy->onClick = [this] { CopyDeviceIDToClipboard(); };
}

// The backend account id, not the device's identifier: the notice is shown to whoever holds the phone,
// and the device id is what this device logs in with.
void GameLauncher::CopyDeviceIDToClipboard() { engine::Clipboard::SetText(PlayFabManager::Instance().GetPlayFabId()); }

void GameLauncher::SetUIDShow(const std::string& id) {
  SetText(Text_UID, id);
  SetText(Text_version, PlatformHelper::GetAppVersionName());
}

void GameLauncher::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void GameLauncher::OnBackKey() {
  if (!WindowUI::isRootWindow()) {
    WindowUI::ReturnPreviousWindow();
    return;
  }
  const float now = engine::Time::time();
  if (now - touchtime <= QuitPressWindow) {
    engine::Log::Info("[GameLauncher] back pressed twice on the main window: quitting");
    engine::Application::Quit();
    return;
  }
  touchtime = now;
  engine::Log::Info("[GameLauncher] back pressed on the main window: press again to quit");
  TipsUIManager::Instance().ShowQuitHint();
}

void GameLauncher::OnApplicationPause(bool paused) { CountPlayTime(paused); }

void GameLauncher::CountPlayTime(bool pause) {
  if (!ServerTimeKnown()) return;
  if (!pause) {
    time_start = Utils::GetTimeStamp();
    return;
  }
  // A pause with no resume seen since the server time became known has no start to count from.
  if (time_start <= 0) return;
  int64_t minutes = (Utils::GetTimeStamp() - time_start) / 60;
  // The server clock moved back: the span is not play time lost.
  if (minutes < 0) minutes = 0;
  const int32_t before = engine::Preferences::GetInt(PlayTimeKey, 0);
  const int32_t total = before + static_cast<int32_t>(minutes);
  engine::Log::Info(std::to_string(before) + " " + std::to_string(minutes) + " " + std::to_string(total));
  engine::Preferences::SetInt(PlayTimeKey, total);
  if (engine::Preferences::GetInt(PlayTimeTriggerKey, 0) != 1 && total >= PlayTimeConversionMinutes) {
    engine::Preferences::SetInt(PlayTimeTriggerKey, 1);
    AnalyticsManager::LogConversionPlay20Minutes();
  }
}
