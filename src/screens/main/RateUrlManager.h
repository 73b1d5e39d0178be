// The two outside addresses the game opens: its page in the platform's app store and the maker's web
// page. Both are settings (content "settings/rate.json"). Only http and https addresses are opened, and
// an address is handed to the platform as one argument, never through a shell.
#pragma once
#include <functional>
#include <string>

class RateUrlManager {
 public:
  static void OpenAppUrl();
  static std::string getAppUrl();
  static void OpenAdUrl();
  static std::string getAdUrl();
  // Whether the address may be opened: http:// or https:// followed by a host, no blanks or controls.
  static bool IsOpenable(const std::string& url);
  // Opens one address; false (reported) for an address that is not openable.
  static bool OpenURL(const std::string& url);
  // The platform's open-address call (the stand-in logs "open-address <url>"). A test may set its own.
  static inline std::function<void(const std::string&)> Opener;
};

// The platform's in-app review flow. The stand-in's store-review service answers failure, which the
// routine logs before it ends.
class AndroidInAppRvBehavior {
 public:
  static void StartInAppReview();
};
