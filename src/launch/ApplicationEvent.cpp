/*
 * Joins the window system's open and close events and the platform's pause and quit calls to work
 * done once a frame. The window handlers only set flags; EndOfFrame, run from LateUpdate, acts on
 * them, so a close followed by an open in the same frame leads to no only-Main check. The same
 * frame step counts battle seconds into the gametime preference, which a pause or a quit flushes.
 * The check after the start and the one-time notice stand apart from this loop and run only when
 * called.
 */
#include "src/launch/ApplicationEvent.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Time.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkChores.h"
#include "src/hub/HoldManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalPrefsMgr.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/StandInRecords.h"
#include "src/save/DailyLoginRewardData.h"
#include "src/save/QuestData.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

namespace {

// The card, equipment, hero and artifact guides, asked in that order; the first that starts ends the check
bool AnyGuideStarts() {
  GuideManager* guide = GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr;
  // Without a hold or a guide manager no guide can start, so OnlyMainCheck goes on to raise
  // OnOnlyMain.
  if (guide == nullptr) return false;
  for (int32_t i = 0; i < GuideManager::kGuideCount; ++i) {
    if (guide->Guides(i)->CheckGuide()) return true;
  }
  return false;
}

// A calendar day can be claimed and the calendar is not over.
bool DailyLoginRewardDue() {
  const LocalSave::DailyLoginRewardData* login = LocalSave::Instance()->mDailyLoginReward();
  return login != nullptr && login->CanClaim() && !login->wasClaimAllReward();
}
bool IdleRewardCollectable() {
  const LocalSave::HarvestData* harvest = LocalSave::Instance()->mHarvest();
  return harvest != nullptr && harvest->can_reward();
}

}  // namespace

void ApplicationEvent::Awake() {
  // Both handlers capture this, so their tokens are kept for OnDestroy to remove; a handler left
  // behind would run on a destroyed component.
  _Instance = this;
  mOpenHandler = WindowUI::OnInGameWindowOpen.Add(
      [this](WindowID id, const std::vector<WindowID>& windows) { OnWindowOpen(id, windows); });
  mCloseHandler = WindowUI::OnInGameWindowClose.Add(
      [this](WindowID id, const std::vector<WindowID>& windows) { OnWindowClose(id, windows); });
}

void ApplicationEvent::OnDestroy() {
  WindowUI::OnInGameWindowOpen.Remove(mOpenHandler);
  WindowUI::OnInGameWindowClose.Remove(mCloseHandler);
  // Cleared only while it still points here, so destroying an older component does not drop a
  // newer one's registration.
  if (_Instance == this) _Instance = nullptr;
}

// Anything opened over Main withdraws a check that is still pending; Main's own opening leaves the
// flags alone.
void ApplicationEvent::OnWindowOpen(WindowID id, const std::vector<WindowID>& windows) {
  if (id == WindowID::WindowID_Main) return;
  bCheckOnlyMain = false;
  bOnlyMain = false;
}

void ApplicationEvent::OnWindowClose(WindowID id, const std::vector<WindowID>& windows) {
  // The close counts only when the list holds Main and nothing else. With [Main, another window]
  // the flags stay as they were.
  if (windows.size() == 1 && windows[0] == WindowID::WindowID_Main) {
    bCheckOnlyMain = true;
    bOnlyMain = true;
  }
}

void ApplicationEvent::EndOfFrame() {
  if (bCheckOnlyMain) OnlyMainCheck();
  if (GameLogic::InGame()) {
    LocalPrefsMgr::PrefDataInt& counter = LocalPrefsMgr::Instance().gametime;
    gametime = counter.value;
    currentgametime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    // Adds one when the whole second of the real-time clock changes, not the time that went by:
    // from 41 to 42 adds 1, and a long frame from 41 to 45 also adds 1. lastgametime stands still
    // outside battles, so time spent in menus adds at most the one second of the next battle
    // frame.
    if (currentgametime != lastgametime) {
      lastgametime = currentgametime;
      ++gametime;
      counter.value = gametime;
    }
  }
}

void ApplicationEvent::OnlyMainCheck() {
  // Cleared before the guides and listeners run, so a window they open and close can ask for a new
  // check and not have it wiped afterwards.
  bCheckOnlyMain = false;
  // A guide that starts takes the place of OnOnlyMain for this check; the page update below is
  // sent in both cases.
  if (!AnyGuideStarts()) OnOnlyMain.Invoke();
  Facade::Instance().SendNotification("MainUI_UpdatePage");
}

void ApplicationEvent::OnApplicationPause(bool paused) {
  // The platform's first call after the start only says that the app runs.
  if (bFirstInGame) {
    bFirstInGame = false;
    return;
  }
  // isPause starts as true and first follows the platform here, from the second call on. Listeners
  // of OnAppPause hear both directions, before the flush and before the Pause window opens.
  isPause = paused;
  OnAppPause.Invoke(paused);
  if (paused) {
    // EndOfFrame only sets the counter's value; the flush belongs here because the app may be
    // ended while in the background without a quit call.
    LocalPrefsMgr::Instance().gametime.flush();
    AnalyticsManager::LogAppEnd();
    return;
  }
  if (!GameLogic::InGame()) return;
  HoldManager* hold = GameLogic::Hold();
  const bool defence = hold != nullptr && hold->BattleData() != nullptr &&
                       hold->BattleData()->mMode == static_cast<int32_t>(GameMode::eMatchDefenceTime);
  // A resume opens the Pause window only in a running battle: not in the eMatchDefenceTime mode,
  // not when the game is already paused, and not a second time over an open Pause window.
  if (!defence && !GameLogic::Paused() && !WindowUI::IsWindowOpened(WindowID::WindowID_Pause)) {
    WindowUI::ShowWindow(WindowID::WindowID_Pause);
  }
}

void ApplicationEvent::OnApplicationQuit() {
  LocalPrefsMgr::Instance().gametime.flush();
  AnalyticsManager::LogAppEnd();
  bQuit = true;
}

// The battle state is initialised first because BattleIn_GetIn is asked further down. The daily
// reward window may open as well, but it does not make the result true. An unfinished battle goes
// before the idle reward, so at most one of those two windows opens.
bool ApplicationEvent::check_app_start() {
  LocalSave* save = LocalSave::Instance();
  save->BattleIn_CheckInit();
  LocalModelManager::Instance().ShopModel().CheckStaterPackOffer();
  if (DailyLoginRewardDue()) WindowUI::ShowWindow(WindowID::WindowID_DailyLoginReward);
  if (QuestManager::QuestData* quest = save->mQuest()) quest->CheckQuest(QuestProp::DailyLogin, 1);
  bool result = false;
  if (save->BattleIn_GetIn()) {
    WindowUI::ShowWindow(WindowID::WindowID_CheckBattleIn);
    result = true;
  } else if (NetManager::NetTime() > 0 && IdleRewardCollectable() && save->Card_GetHarvestAvailable()) {
    WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
    result = true;
  }
  // Runs whichever window opened, which is why the branches above set result and do not return.
  save->CheckUnlockNewChapter();
  return result;
}

void ApplicationEvent::on_gamecenter_change(const std::string& message) {
  engine::Log::Info("授权 on_gamecenter_change = " + message);
  if (message == "true" || SdkChores::GameCenter_get_login_count() == 0) {
    WindowUI::TryLogin();
    return;
  }
  SdkChores::GameCenter_add_login_count();
}

void ApplicationEvent::on_login_callback(const std::string& gamecenterid) {
  engine::Log::Info("授权 on_login_callback = " + gamecenterid);
  if (login_callback) engine::Log::Info("授权 on_login_callback success!!!");
}

void ApplicationEvent::ResetForTest() {
  _Instance = nullptr;
  bQuit = false;
  login_callback = nullptr;
  OnAppPause.Clear();
  OnOnlyMain.Clear();
}

namespace {

constexpr int64_t kNoticeAfterSeconds = 2 * 86400;
constexpr const char* kNoticeKey = "first_test_notice";

// The first start's time, kept in ticks (100 ns since 0001-01-01 UTC); none before it is set.
std::optional<int64_t> FirstSetupTime() {
  constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
  constexpr int64_t kTicksPerSecond = 10000000;
  const int64_t ticks = SdkChores::get_first_setup_time();
  // The epoch itself and anything before it, such as an unset 0, count as unknown. One second
  // after the epoch is 10000000 ticks more and gives 1.
  if (ticks <= kTicksAtUnixEpoch) return std::nullopt;
  return (ticks - kTicksAtUnixEpoch) / kTicksPerSecond;
}

}  // namespace

bool ApplicationEvent::CheckNotice() {
  const std::optional<int64_t> installed = InstalledAt ? InstalledAt() : FirstSetupTime();
  // An unknown installation time refuses the notice. The limit is 172800 seconds: an age of 172799
  // is too young, 172800 passes.
  if (!installed || engine::WallClock::UtcNowSeconds() - *installed < kNoticeAfterSeconds) return false;
  // The key's presence decides, not its value, so storing 0 is enough to keep the notice from
  // showing again.
  if (LocalPrefsEncrypt::HasKey(kNoticeKey)) return false;
  LocalPrefsEncrypt::SetInt(kNoticeKey, 0);
  WindowUI::ShowWindow(WindowID::WindowID_TestNotice);
  return true;
}
