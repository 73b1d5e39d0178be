/*
 * Turns preference text into numbers for the joystick. Each reader hands its key and default to
 * one template, which looks the text up again on every call, so a changed preference counts from
 * the next read.
 */
#include "src/battle/entity/SettingDebugMediator.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/Preferences.h"
#include "src/core/SdkManager.h"

namespace {

// The whole text must be the number; anything else is reported and gives the default.
template <typename T>
T Read(const char* key, T fallback) {
  const std::string text = engine::Preferences::GetString(key, "");
  if (text.empty()) return fallback;
  T value{};
  const char* end = text.data() + text.size();
  // from_chars skips no leading space and the text must be used up, so "1.5" read as an integer
  // stops at the dot and gives the default.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    SdkManager::Bugly_Report("SettingDebugMediator", std::string(key) + " \"" + text + "\" is not a number");
    return fallback;
  }
  return value;
}

}  // namespace

float SettingDebugMediator::DoubleClick() { return Read<float>("DoubleClick", 0.3f); }
int32_t SettingDebugMediator::JoyScaleTouch() { return Read<int32_t>("JoyScaleTouch", 100); }
int32_t SettingDebugMediator::JoyRadius() { return Read<int32_t>("JoyRadius", 100); }
int32_t SettingDebugMediator::JoyScaleBG() { return Read<int32_t>("JoyScaleBG", 100); }
