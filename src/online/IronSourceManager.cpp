/*
 * Ties the advert service to the game's analytics and to the life of a scene object. Awake
 * subscribes to the impression event and then starts the service from its settings file, after
 * which frames and pauses are passed straight on. The token and flag stored by Awake let OnDestroy
 * take the handler off again.
 */
#include "src/online/IronSourceManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/Time.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"

void IronSourceManager::Awake() {
  // Subscribed before Init below, so that no impression of the started service can come ahead of
  // the handler. The handler captures nothing and so does not depend on this component.
  mImpressionToken = engine::AdvertService::OnImpressionDataReady.Add([](const engine::AdvertService::ImpressionData& d) {
    engine::Log::Debug("ImpressionDataReadyEvent " + d.allData);
    AnalyticsManager::ImpressionData record;
    record.adNetwork = d.placement;
    record.adUnit = d.adUnit;
    record.instanceName = d.placement;
    record.hasRevenue = d.revenue > 0;
    record.revenue = d.revenue;
    AnalyticsManager::LogEventAdImpression(record);
  });
  mSubscribed = true;
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), SettingsPath));
  std::string error;
  const auto settings = engine::AdvertService::Settings::FromJson(text.value_or(""), &error);
  // A settings error is reported but does not stop the start: Init still runs with what FromJson
  // returned.
  if (!error.empty()) SdkManager::Bugly_Report("IronSourceManager", SettingsPath + std::string(": ") + error);
  // Interstitials are started with the rewarded videos, though nothing in the game shows one.
  engine::AdvertService::Init(settings, {"rewarded_video", "interstitial"});
  engine::AdvertService::ValidateIntegration();
}

void IronSourceManager::Update() { engine::AdvertService::Update(engine::Time::unscaledDeltaTime()); }

void IronSourceManager::OnApplicationPause(bool paused) { engine::AdvertService::OnApplicationPause(paused); }

void IronSourceManager::OnDestroy() {
  // The flag, not the token's value, tells whether a handler is registered, so destruction without
  // a prior Awake removes nothing.
  if (mSubscribed) engine::AdvertService::OnImpressionDataReady.Remove(mImpressionToken);
  mSubscribed = false;
}
