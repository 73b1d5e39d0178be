/*
 * Reads two addresses from the settings file and opens one on request. An address passes from
 * Setting through OpenURL, where IsOpenable must accept it before it reaches Opener or, if none is
 * set, the log.
 */
#include "src/screens/main/RateUrlManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kPath = "settings/rate.json";

// Reads and parses the file anew on each call. A missing file, malformed JSON, an absent key and a
// value that is not a string all end in one report and an empty string, which OpenURL then refuses
// with a report of its own.
std::string Setting(const char* key) {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object() || !doc.contains(key) || !doc[key].is_string()) {
    SdkManager::Bugly_Report("RateUrlManager", std::string(kPath) + " lacks " + key);
    return {};
  }
  return doc[key].get<std::string>();
}

}  // namespace

bool RateUrlManager::IsOpenable(const std::string& url) {
  size_t rest = 0;
  if (url.rfind("https://", 0) == 0) {
    rest = 8;
  } else if (url.rfind("http://", 0) == 0) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() <= rest || url[rest] == '/') return false;
  // The bytes are compared as unsigned char; as signed values, those above 0x7F would be negative
  // and be rejected as controls.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

bool RateUrlManager::OpenURL(const std::string& url) {
  if (!IsOpenable(url)) {
    SdkManager::Bugly_Report("RateUrlManager", "not an http(s) address: " + url);
    return false;
  }
  if (Opener) {
    Opener(url);
  } else {
    engine::Log::Info("open-address " + url);
  }
  // True means that the address was accepted, also when it was only logged.
  return true;
}

std::string RateUrlManager::getAppUrl() { return Setting("appUrl"); }
std::string RateUrlManager::getAdUrl() { return Setting("adUrl"); }
void RateUrlManager::OpenAppUrl() { OpenURL(getAppUrl()); }
void RateUrlManager::OpenAdUrl() { OpenURL(getAdUrl()); }

void AndroidInAppRvBehavior::StartInAppReview() {
  // The store-review service's stand-in has no review flow to give.
  engine::Log::Info("in-app review: request failed (no store-review service)");
}
