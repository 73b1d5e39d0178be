// The developer tuning window's readers of the joystick's feel: four plain preferences kept as text
// ("DoubleClick", "JoyScaleTouch", "JoyRadius", "JoyScaleBG"), each with its default when the key is
// missing or its text does not parse, and the action the window runs after a slider change. The
// window itself comes with the developer tools; the joystick reads these at every wake.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class SettingDebugMediator {
 public:
  static float DoubleClick();
  static int32_t JoyScaleTouch();
  static int32_t JoyRadius();
  static int32_t JoyScaleBG();
  // Set by the last joystick to wake to its own recomputation; run by the tuning window.
  static inline std::function<void()> OnValueChange;
};
