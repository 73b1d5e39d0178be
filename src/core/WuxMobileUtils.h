// The integration toolkit's services the game calls: network reachability, a text fetched by URL (the
// store wrapper's purchase settings), the core's configuration event, and the safe-area fit of a screen
// rectangle. The fetch goes through a web-get function that the online services install; until then every
// fetch fails, and the default text is handed over.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

namespace engine {
class RectTransform;
}

// The toolkit's configuration record.
struct KivConfigData {
  bool IsDebug = false;
  int32_t TargetFrameRate = 60;
  bool IsShowTextVersion = false;
  bool IsNeverSleep = true;
  std::string idOrNameApp;
  std::string urlAssetBundle;
  int32_t versionAssetBundle = 1;
  std::string urlConfigAds;
  int32_t versionAds = 1;
  std::string urlConfigWebView;
  int32_t versionWebView = 1;
  std::string urlInAppPurchase;
  int32_t versionIAP = 1;
  std::string urlSocial;
  int32_t versionSocial = 1;
  std::string urlConfigSms;
};

class KivCoreManager {
 public:
  // Raised with the configuration record and a success flag once the core has fetched its configuration.
  static inline engine::Event<const KivConfigData&, bool> OnDownloadKivConfigCompleted;
};

class WuxMobileUtils {
 public:
  // Answers through done(ok, body) on the main thread, at once or in a later frame.
  using WebGet = std::function<void(const std::string& url, std::function<void(bool ok, std::string body)> done)>;
  static void SetWebGet(WebGet get);
  // Network reachability as the device reports it; this build reports none until the online services
  // say otherwise.
  static bool IsInternetAvailable();
  static void SetInternetAvailable(bool available);
  // A routine to start on a behaviour: the body of an HTTP GET of url when it succeeds; else the default
  // text when there is one; else the empty text. Calls action with it when action is set.
  static engine::Routine AsyncGetDataFromUrl(std::string url, std::optional<std::string> defaultText,
                                             std::function<void(const std::string&)> action);
};

class KivUtils {
 public:
  // Fits the rectangle to the fixed safe area (0, 0, 1080 x 1960 pixels) of the screen; nothing without
  // a rectangle or a root canvas.
  static void ApplySafeArea(engine::RectTransform* rect);
};
