// The reward reveal windows' tests: the purchase tests' scene with the home and hero screens registered and
// the reveal links installed. Shared by RewardRevealTest.cpp and RewardRevealTestPass.cpp.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "src/core/Registries.h"
#include "src/save/BattlePassData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/SaveLinks.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/BattlePassUICtrls.h"
#include "src/screens/shop/BoxRevealUICtrls.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace reward_reveal_test {

using engine::UiTestDriver;

// Common ground for the reward reveal tests: a wait measured in seconds, and a fixture that can
// put one drop on screen and find the window showing it. The wait becomes whole driver frames,
// rounded to the nearest one, so a time that is no exact multiple of a frame can end up to half a
// frame off.
inline void Seconds(float s) { UiTestDriver::Frames(static_cast<int32_t>(s / UiTestDriver::kFrameDelta + 0.5f)); }

class RevealTest : public PurchaseTest {
 protected:
  // The base scene comes first, then the screens and links this fixture adds to it. A derived
  // SetUp must call this one before it opens a window.
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    InstallBoxRevealLinks();
  }
  // The drop is registered as a proxy before the window is shown, so it is already there when the
  // window opens. The two frames let the window come up before a test looks for it.
  static void ShowOne(const DropModel::DropData& data) {
    Facade::Instance().RegisterProxy(std::make_shared<Proxy>("BoxOpenOneProxy", data));
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
    UiTestDriver::Frames(2);
  }
  // Searches the scene on each call and keeps no pointer, so a test should check the result before
  // using it.
  static BoxOpenOneUICtrl* One() { return engine::Object::FindObjectOfType<BoxOpenOneUICtrl>(); }
};

}  // namespace reward_reveal_test
