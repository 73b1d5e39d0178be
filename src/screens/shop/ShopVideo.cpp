/*
 * Checks the connection before it asks the advert service anything, and returns true only on the
 * path that requests the video. Both refusals show their own tip.
 */
#include "src/screens/shop/ShopVideo.h"

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/SaveLinks.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsUIManager.h"

bool RequestShopVideo(const std::string& placement, const std::string& adSource, const std::string& logName) {
  if (!SaveLinks::Get().IsNetConnect()) {
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return false;
  }
  const bool ready = engine::AdvertService::IsRewardedVideoAvailable();
  const bool capped = engine::AdvertService::IsRewardedVideoPlacementCapped(placement);
  if (ready && !capped) {
    engine::AdvertService::ShowRewardedVideo(placement);
    // Logged right after the show request, without waiting for the video to end.
    AnalyticsManager::LogEventAd(adSource, "IMPRESSION", 0, 0, "SUCCESS", "");
    return true;
  }
  // The flags print as 1 or 0, so "ready:1 capped:1" means the cap alone refused it.
  engine::Log::Info(logName + " video ready:" + std::to_string(ready) + " capped:" + std::to_string(capped));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
  return false;
}
