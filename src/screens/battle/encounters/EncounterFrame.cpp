/*
 * Holds the shared steps of the encounter windows as free functions and two small stateful
 * helpers. PauseHold and VideoListener each remember whether they are active, so a repeated start
 * still leaves one pause request or one subscription. A video goes out through ShowVideo to the
 * advert service and its reward comes back separately through the listener, so a window has to
 * call Start before it shows a video.
 */
#include "src/screens/battle/encounters/EncounterFrame.h"

#include "engine/platform/AdvertService.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/core/GameLogic.h"
#include "src/online/AnalyticsManager.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"

namespace EncounterFrame {

void PlayOpenSound() { UiLinks::Get().PlaySound(OpenSound); }

void PauseHold::Hold() {
  // Two Hold calls send one SetPause(true), which keeps it matched by the single SetPause(false)
  // in Resume.
  if (held) return;
  held = true;
  GameLogic::SetPause(true);
}

void PauseHold::Resume() {
  if (!held) return;
  held = false;
  GameLogic::SetPause(false);
}

void ReportClose(WindowID id, std::any data) {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release ? release->Mode() : nullptr;
  // Without a release, a mode or a room generator the close goes unreported.
  if (mode == nullptr || mode->RoomGenerate == nullptr) return;
  RoomGenerateBase::EventCloseTransfer transfer;
  transfer.windowid = static_cast<int32_t>(id);
  transfer.data = std::move(data);
  mode->RoomGenerate->EventClose(transfer);
}

EntityHero* Hero() { return BattleLogic::Self(); }

std::string ModeName() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  const char* name = data ? RoomMapFormat::ModeName(data->GetMode()) : nullptr;
  return name ? name : "";
}

bool VideoAvailable(const std::string& placement) {
  return engine::AdvertService::IsRewardedVideoAvailable() && !engine::AdvertService::IsRewardedVideoPlacementCapped(placement);
}

bool ShowVideo(const std::string& placement, const std::string& source) {
  if (VideoAvailable(placement)) {
    engine::AdvertService::ShowRewardedVideo(placement);
    if (!source.empty()) AnalyticsManager::LogEventAd(source, "IMPRESSION", 0, 0, "SUCCESS", "");
    // True means the video was asked to show, not that it was watched; the reward comes through
    // VideoListener.
    return true;
  }
  NotReady(placement);
  return false;
}

void NotReady(const std::string& placement) {
  engine::Log::Debug(std::string("@LOG ") + placement + " video available " +
                     (engine::AdvertService::IsRewardedVideoAvailable() ? "true" : "false") + " capped " +
                     (engine::AdvertService::IsRewardedVideoPlacementCapped(placement) ? "true" : "false"));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

void VideoListener::Start(const std::string& placement, std::function<void()> onReward) {
  // Dropping the old subscription first keeps a repeated Start from paying one video twice.
  Stop();
  mPlacement = placement;
  mOnReward = std::move(onReward);
  // The lambda holds this, so the listener must stay at its address until Stop removes it by
  // token.
  token = engine::AdvertService::OnRewardedVideoAdRewarded += [this](const std::string& done) {
    if (done != mPlacement) {
      engine::Log::Debug("@LOG video " + done + " is not " + mPlacement + ": nothing here");
      return;
    }
    if (mOnReward) mOnReward();
  };
}

void VideoListener::Stop() {
  if (token == 0) return;
  engine::AdvertService::OnRewardedVideoAdRewarded.Remove(token);
  token = 0;
}

}  // namespace EncounterFrame
