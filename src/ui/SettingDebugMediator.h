// The developer tuning window (window 49) and the readers of what it tunes: the joystick's feel and the
// delay before a landed drop can be picked up, each a plain preference kept as decimal text under a
// fixed key. The game reads them through the static readers, each with its default while nothing is
// stored; only developer builds register the window, so a player's game always reads the defaults.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/ui/WindowMediator.h"

class SettingDebugMediator : public WindowMediator {
 public:
  static constexpr const char* DoubleClickString = "DoubleClick";
  static constexpr const char* AbsorbDelayString = "AbsorbDelay";
  static constexpr const char* JoyScaleBGString = "JoyScaleBG";
  static constexpr const char* JoyScaleTouchString = "JoyScaleTouch";
  static constexpr const char* JoyRadiusString = "JoyRadius";

  SettingDebugMediator();

  // Seconds between the two taps of a double tap.
  static float DoubleClick();
  // Percent of the joystick's default sizes.
  static int32_t JoyScaleTouch();
  static int32_t JoyRadius();
  static int32_t JoyScaleBG();
  // Milliseconds a landed drop waits before it can be picked up (0 until the slider is first moved).
  static int32_t AbsorbDelay();
  static std::string GetValue(const std::string& name, const std::string& defaultValue);
  static void SetValue(const std::string& name, const std::string& value);

  // The text a slider of the range stores at a position p in [0, 1]: a whole value is cut toward zero,
  // a decimal one to two decimals.
  static std::string SliderText(float min, float max, float p, bool whole);
  // The slider position of a stored text (the default's when nothing is stored; 0 for the value of a
  // text that does not parse).
  static float SliderPosition(float min, float max, const std::string& text, bool whole);

  // Set by the last joystick to wake to its own recomputation; run after every slider change.
  static inline std::function<void()> OnValueChange;
  // The view's "Scroll View/Viewport/Content", one row per key.
  static inline engine::Ref<engine::Transform> ContentParent;

 protected:
  void OnRegisterOnce() override;
  void OnRegisterEvery() override;
  void OnLanguageChange() override {}

 private:
  void SetSlider(const char* key, float min, float max, float sliderDefault, bool whole);
};
