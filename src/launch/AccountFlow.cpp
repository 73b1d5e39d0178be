#include "src/launch/AccountFlow.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "src/core/DateTime.h"
#include "src/core/SdkManager.h"
#include "src/launch/GameLauncher.h"
#include "src/online/TitleData.h"
#include "src/save/LocalPrefsEncrypt.h"

AccountFlow::Switch AccountFlow::ReadSwitch() {
  Switch out;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::DataDir(), SwitchFile));
  if (!text) return out;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("AccountFlow", std::string(SwitchFile) + " is not a JSON object; the log-in fails offline");
    return out;
  }
  const std::string answer = doc.value("answer", "offline");
  if (answer == "none") {
    out.answer = Answer::None;
  } else if (answer == "ban") {
    out.answer = Answer::Ban;
  } else if (answer != "offline") {
    SdkManager::Bugly_Report("AccountFlow", "unknown answer '" + answer + "'; the log-in fails offline");
  }
  if (doc.contains("delaySeconds") && doc["delaySeconds"].is_number()) out.delaySeconds = doc["delaySeconds"].get<float>();
  out.accountId = doc.value("accountId", "");
  out.banReason = doc.value("banReason", "");
  out.banTime = doc.value("banTime", "");
  return out;
}

void AccountFlow::Start() {
  mSwitch = ReadSwitch();
  mStartTime = engine::Time::time();
}

// In Update, not Start: every scene component has had its first frame's start, the launcher among them.
void AccountFlow::Update() {
  if (mSettled || mSwitch.answer == Answer::None) return;
  if (engine::Time::time() - mStartTime < mSwitch.delaySeconds) return;
  Settle();
}

void AccountFlow::Settle() {
  mSettled = true;
  GameLauncher* launcher = GameLauncher::Instance();
  if (launcher == nullptr) {
    SdkManager::Bugly_Report("AccountFlow", "no launcher to report the log-in to");
    return;
  }
  if (mSwitch.answer == Answer::Ban) {
    mPlayFabId = mSwitch.accountId;
    launcher->SetUIDShow(mPlayFabId);
    engine::Log::Info("[AccountFlow] the backend refused the log-in: banned");
    launcher->BannedGame(mSwitch.banReason, mSwitch.banTime);
    return;
  }
  engine::Log::Info("[AccountFlow] log-in failed (offline)");
  launcher->LauncherGame("", "", "");
}

void AccountFlow::InitSdks() {}

void AccountFlow::RecordFirstSetupTime() {
  const DateTime unixEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  if (LocalPrefsEncrypt::HasKey(FirstSetupTimeKey)) {
    // Earlier builds kept Unix seconds here. Every time in ticks since 0001-01-01 lies past the ticks of 1970,
    // so a smaller positive value is such a start: it becomes ticks once and is never read as seconds again.
    const int64_t stored = LocalPrefsEncrypt::GetLong(FirstSetupTimeKey, 0);
    if (stored > 0 && stored < unixEpoch.Ticks()) {
      LocalPrefsEncrypt::SetLong(FirstSetupTimeKey, unixEpoch.Ticks() + stored * TimeSpan::TicksPerSecond);
    }
    return;
  }
  LocalPrefsEncrypt::SetLong(FirstSetupTimeKey, DateTime::UtcNow().Ticks());
}

void AccountFlow::GetTileDataAfterLaunch() {
  // No backend serves title data yet: the shipped documents stand in for its answer, signed in or not,
  // so that the battle pass has its season.
  TitleData::LoadShipped();
  if (mPlayFabId.empty()) return;
  engine::Log::Info("[AccountFlow] no backend to read the title data from");
}
