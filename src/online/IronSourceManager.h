// The advert network's start: when the scene object is created it listens to the network's impression
// records, starts the network with the application key of the advert settings and its two ad units, and
// asks for the integration check; it forwards the app's pauses and moves a playing video on each frame
// on unscaled time. Every rewarded video of the game goes through the network it starts. One component on
// the holder object, for the app's whole life.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

class IronSourceManager : public engine::Behaviour {
 public:
  static constexpr const char* SettingsPath = "settings/adverts.json";
  std::string YOUR_APP_KEY;  // not used: the key is the settings'

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  uint64_t mImpressionToken = 0;
  bool mSubscribed = false;
};

// The tracking-consent request of other platforms; nothing to ask on this one.
class AppTrackingTransparencyManager : public engine::Behaviour {
 public:
  void RequestAfterBegging() {}
};
