// The developer tuning window: the readers' defaults (the drop delay 0 until its slider first moves), the
// sliders' labels and positions from the stored texts, and what a slider move stores: a decimal cut to two
// places, a whole value cut toward zero.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/SettingDebugMediator.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

// The window's hooks run on a view read from its template, without the window manager.
class OpenedTuning : public SettingDebugMediator {
 public:
  void Open(engine::GameObject* view) {
    _WindowView = engine::Ref<engine::GameObject>(view);
    OnRegisterOnce();
    OnRegisterEvery();
  }
};

class SettingDebugTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    SettingDebugMediator::OnValueChange = nullptr;
  }
  void TearDown() override {
    SettingDebugMediator::OnValueChange = nullptr;
    UiWidgetTest::TearDown();
  }
  void Open() {
    engine::GameObject* view = engine::Resources::Instantiate("UIPanel/SettingDebugUIPanel", canvas);
    ASSERT_NE(view, nullptr);
    window.Open(view);
    ASSERT_TRUE(SettingDebugMediator::ContentParent);
  }
  static engine::Slider* SliderOf(const std::string& key) {
    engine::Transform* at = SettingDebugMediator::ContentParent->Find(key + "/Slider");
    return at != nullptr ? at->gameObject()->GetComponent<engine::Slider>() : nullptr;
  }
  static std::string LabelOf(const std::string& key) {
    engine::Transform* at = SettingDebugMediator::ContentParent->Find(key + "/Slider/Handle Slide Area/Handle/Text");
    return at != nullptr ? at->gameObject()->GetComponent<engine::Text>()->text() : "(none)";
  }
  OpenedTuning window;
};

TEST_F(SettingDebugTest, ReadersGiveTheirDefaultsUntilAValueIsStored) {
  EXPECT_FLOAT_EQ(SettingDebugMediator::DoubleClick(), 0.3f);
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 0);
  EXPECT_EQ(SettingDebugMediator::JoyScaleBG(), 100);
  EXPECT_EQ(SettingDebugMediator::JoyScaleTouch(), 100);
  EXPECT_EQ(SettingDebugMediator::JoyRadius(), 100);
  SettingDebugMediator::SetValue("AbsorbDelay", "250");
  SettingDebugMediator::SetValue("JoyRadius", "not a number");
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 250);
  EXPECT_EQ(SettingDebugMediator::JoyRadius(), 100) << "a broken text reads as the default";
  EXPECT_EQ(SettingDebugMediator::GetValue("AbsorbDelay", "x"), "250");
}

TEST_F(SettingDebugTest, TheWindowPlacesItsSlidersAndStoresWhatTheyAreMovedTo) {
  SettingDebugMediator::SetValue("JoyScaleBG", "85");
  SettingDebugMediator::SetValue("JoyScaleTouch", "oops");
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Shown {
    const char* key;
    const char* label;
    float position;
  } shown[] = {
      {"DoubleClick", "0.3", (0.3f - 0.05f) / 0.45f},
      {"AbsorbDelay", "300", 0.3f},  // the slider's default, while the drops still read 0
      {"JoyScaleBG", "85", 0.25f},
      {"JoyScaleTouch", "oops", -40.0f / 90.0f},  // placed as if 0
      {"JoyRadius", "100", 0.5f},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.key);
    ASSERT_NE(SliderOf(s.key), nullptr);
    EXPECT_EQ(LabelOf(s.key), s.label);
    EXPECT_NEAR(SliderOf(s.key)->value(), std::max(0.0f, s.position), 1e-4f);
  }
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 0);

  int changes = 0;
  SettingDebugMediator::OnValueChange = [&] { ++changes; };
  struct Move {
    const char* key;
    float position;
    const char* stored;
  } moves[] = {
      {"DoubleClick", 0.5f, "0.27"},  // 0.275 cut to two decimals
      {"JoyRadius", 0.999f, "149"},   // 149.9 cut toward zero
      {"AbsorbDelay", 0.0f, "0"},
      {"AbsorbDelay", 1.0f, "1000"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.key) + " to " + std::to_string(m.position));
    SliderOf(m.key)->SetValue(m.position);
    EXPECT_EQ(engine::Preferences::GetString(m.key, "(none)"), m.stored);
    EXPECT_EQ(LabelOf(m.key), m.stored);
  }
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 1000);
  EXPECT_EQ(SettingDebugMediator::JoyRadius(), 149);

  // Opening again sets the sliders up once more without doubling their listeners.
  window.Open(window.View());
  changes = 0;
  SliderOf("JoyRadius")->SetValue(0.0f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SettingDebugMediator::JoyRadius(), 50);
}

}  // namespace
