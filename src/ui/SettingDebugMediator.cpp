/*
 * Ties sliders to numeric preferences that are stored as text. OnRegisterOnce finds the parent of
 * the rows, then OnRegisterEvery loads each stored text into its row's label and slider. Moving a
 * slider turns its 0 to 1 position into text, stores it, updates the label and runs OnValueChange.
 * The static readers parse the stored text anew on each call, so a change takes effect at the next
 * read.
 */
#include "src/ui/SettingDebugMediator.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/base/Preferences.h"
#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowUI.h"

namespace {

// Whole numbers pass through a float on the way, which is exact up to 16777216, far above the
// slider ranges used here.
std::optional<float> Parse(const std::string& text, bool whole) {
  if (whole) {
    if (const std::optional<int32_t> v = engine::Culture::ParseInt32(text)) return static_cast<float>(*v);
    return std::nullopt;
  }
  return engine::Culture::ParseFloat(text);
}

// The stored text, or the reader's default; a text that does not parse is reported and gives the default.
template <typename T>
T Read(const char* key, const char* fallback) {
  const std::string text = engine::Preferences::GetString(key, fallback);
  std::optional<float> value = Parse(text, std::is_integral_v<T>);
  if (!value) {
    SdkManager::Bugly_Report("SettingDebugMediator", std::string(key) + " \"" + text + "\" is not a number");
    // The fallback goes through the same parser as the stored text; the 0 below is reached only if
    // the fallback is not a number either.
    value = Parse(fallback, std::is_integral_v<T>);
  }
  return static_cast<T>(value.value_or(0.0f));
}

std::string TextOf(float value, bool whole) {
  return whole ? engine::Culture::ToString(static_cast<int32_t>(value)) : engine::Culture::ToString(value);
}

}  // namespace

SettingDebugMediator::SettingDebugMediator() : WindowMediator("SettingDebugMediator", "SettingDebugUIPanel") {}

float SettingDebugMediator::DoubleClick() { return Read<float>(DoubleClickString, "0.3"); }
int32_t SettingDebugMediator::JoyScaleTouch() { return Read<int32_t>(JoyScaleTouchString, "100"); }
int32_t SettingDebugMediator::JoyRadius() { return Read<int32_t>(JoyRadiusString, "100"); }
int32_t SettingDebugMediator::JoyScaleBG() { return Read<int32_t>(JoyScaleBGString, "100"); }
int32_t SettingDebugMediator::AbsorbDelay() { return Read<int32_t>(AbsorbDelayString, "0"); }

std::string SettingDebugMediator::GetValue(const std::string& name, const std::string& defaultValue) {
  return engine::Preferences::GetString(name, defaultValue);
}

void SettingDebugMediator::SetValue(const std::string& name, const std::string& value) {
  engine::Preferences::SetString(name, value);
}

// Linear between the ends: 70 to 130 at p = 0.34 gives 90.4, stored as "90" when whole.
std::string SettingDebugMediator::SliderText(float min, float max, float p, bool whole) {
  const float v = min + p * (max - min);
  return whole ? engine::Culture::ToString(static_cast<int32_t>(std::trunc(v))) : engine::Culture::ToString(Utils::GetFloat2(v));
}

// The inverse of SliderText, apart from what rounding lost: "90" in 70 to 130 gives 20 / 60 =
// 0.333, not the 0.34 it was stored from. An empty range gives 0 and avoids dividing by zero.
float SettingDebugMediator::SliderPosition(float min, float max, const std::string& text, bool whole) {
  if (max <= min) return 0.0f;
  return (Parse(text, whole).value_or(0.0f) - min) / (max - min);
}

// Adds the close listener without clearing earlier ones, so it relies on running once per view. A
// missing content parent is reported here, and SetSlider then returns quietly.
void SettingDebugMediator::OnRegisterOnce() {
  if (!_WindowView) return;
  engine::Transform* view = _WindowView->transform();
  if (engine::Transform* close = view->Find("Button_Close")) {
    if (auto* button = close->gameObject()->GetComponent<engine::Button>()) {
      button->onClick.Add([] { WindowUI::CloseWindow(WindowID::WindowID_SettingDebug); });
    }
  }
  ContentParent = engine::Ref<engine::Transform>(view->Find("Scroll View/Viewport/Content"));
  if (!ContentParent) SdkManager::Bugly_Report("SettingDebugMediator", "the view has no Scroll View/Viewport/Content");
}

// The defaults here are only what a row shows while nothing is stored. The readers have their own
// fallbacks, so an untouched AbsorbDelay row shows 300 while AbsorbDelay() returns 0.
void SettingDebugMediator::OnRegisterEvery() {
  SetSlider(DoubleClickString, 0.05f, 0.5f, 0.3f, false);
  SetSlider(AbsorbDelayString, 0.0f, 1000.0f, 300.0f, true);
  SetSlider(JoyScaleBGString, 70.0f, 130.0f, 100.0f, true);
  SetSlider(JoyScaleTouchString, 40.0f, 130.0f, 100.0f, true);
  SetSlider(JoyRadiusString, 50.0f, 150.0f, 100.0f, true);
}

// The key names both the preference and the row under the content parent, so renaming one without
// the other breaks the link. A row lacking its slider or label is reported and skipped.
void SettingDebugMediator::SetSlider(const char* key, float min, float max, float sliderDefault, bool whole) {
  if (!ContentParent) return;
  const std::string row(key);
  engine::Transform* sliderAt = ContentParent->Find(row + "/Slider");
  engine::Transform* labelAt = ContentParent->Find(row + "/Slider/Handle Slide Area/Handle/Text");
  auto* slider = sliderAt != nullptr ? sliderAt->gameObject()->GetComponent<engine::Slider>() : nullptr;
  auto* label = labelAt != nullptr ? labelAt->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (slider == nullptr || label == nullptr) {
    SdkManager::Bugly_Report("SettingDebugMediator", "the view has no slider or label for " + row);
    return;
  }
  const std::string text = GetValue(row, TextOf(sliderDefault, whole));
  label->SetText(text);
  // Set without notifying, so opening the window does not write the value back as if the player
  // had moved the slider.
  slider->SetValueWithoutNotify(SliderPosition(min, max, text, whole));
  // The view is cached between openings: the slider's listeners are set once.
  slider->onValueChanged.Clear();
  const engine::Ref<engine::Text> shown(label);
  // Captures values and a Ref but not the mediator, since what it calls is static.
  slider->onValueChanged.Add([row, min, max, whole, shown](float p) {
    const std::string stored = SliderText(min, max, p, whole);
    // Stored before OnValueChange runs, so a listener that uses the static readers gets the new
    // value.
    SetValue(row, stored);
    if (shown) shown->SetText(stored);
    if (OnValueChange) OnValueChange();
  });
}
