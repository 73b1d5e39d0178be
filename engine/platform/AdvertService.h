// The advert network's rewarded videos, as this desktop can give them: initialisation with an
// application key and ad units, an integration check (a log line), pause forwarding, availability (a
// video is filled a while after the start and after each show), a cap of shows per placement per UTC
// day (the day's counts kept in the data folder, "adverts_shown.json"), showing a video by placement
// name (it "plays" for a while on unscaled time, paused while the app is), the rewarded event carrying
// the placement name, the closed and failed-show events, and an impression record for every show.
//
// What a show does is decided by a queue of outcomes (tests), else by the switch file
// "adverts_standin.json" in the data folder ({"outcome": a name of OutcomeFromName, "available": bool}),
// else the video plays to its end and rewards. Main thread only; Update, run each frame by the
// network's client with the unscaled frame time, moves a playing video on.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

class AdvertService {
 public:
  static constexpr const char* CountsFile = "adverts_shown.json";
  static constexpr const char* SwitchFile = "adverts_standin.json";

  struct Settings {
    std::string appKey;
    float fillDelaySeconds = 2.0f;   // from the start and from each show's end until a video is ready
    float videoSeconds = 15.0f;      // how long a video plays
    int32_t dailyCap = 10;           // shows per placement per UTC day, unless the placement has its own
    std::map<std::string, int32_t> placementCaps;
    // {"app_key", "fill_delay_seconds", "video_seconds", "daily_cap", "placement_caps": {name: n}};
    // a broken document or member is reported in error and keeps its default.
    static Settings FromJson(const std::string& text, std::string* error = nullptr);
  };
  struct ImpressionData {
    std::string placement;
    std::string adUnit = "rewarded_video";
    double revenue = 0;
    std::string allData;  // the record as JSON text
  };
  enum class Outcome {
    Reward,        // plays to its end, then rewards
    EarlyClose,    // the player closes it before the end: no reward
    ShowFail,      // it cannot be shown
    DoubleReward,  // the network rewards twice
    LateReward,    // the reward comes a while after the video closed
  };
  static std::optional<Outcome> OutcomeFromName(const std::string& name);

  static inline Event<const std::string&> OnRewardedVideoAdRewarded;  // placement name
  static inline Event<const std::string&> OnRewardedVideoAdClosed;
  static inline Event<const std::string&> OnRewardedVideoAdShowFailed;
  static inline Event<const ImpressionData&> OnImpressionDataReady;

  static void Init(const Settings& settings, const std::vector<std::string>& adUnits);
  static bool IsInitialized();
  static void ValidateIntegration();
  static void OnApplicationPause(bool paused);
  static bool IsRewardedVideoAvailable();
  static bool IsRewardedVideoPlacementCapped(const std::string& placement);
  // Shows for the placement; a failed show when none is ready or the placement is capped.
  static void ShowRewardedVideo(const std::string& placement);
  static bool IsShowing();
  static void Update(float unscaledDeltaSeconds);

  static void QueueOutcome(Outcome outcome);
  // A video ready at once (tests that do not wait for the fill).
  static void FillNowForTest();
  // Not initialised, no queue, no counts read; the events keep their handlers.
  static void ResetForTest();
};

}  // namespace engine
