/*
 * Puts the settings window on the game's real language manager while keeping the browser out of
 * the tests. SetUp registers the screens, installs the language links, goes to English and records
 * each address that would be opened; TearDown takes these hooks out again before the base scene
 * goes. The remaining helpers drive windows by id and read objects by path, letting frames run
 * after each opening and closing so that callers see a settled window.
 */
#include "tests/screens/main/SettingScreensTestEnv.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/online/PlayFabManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/main/SettingRows.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/WindowUI.h"

namespace setting_screens_test {

void SettingScreensTest::SetUp() {
  UiWindowTest::SetUp();
  Registries::Game().Fill({RegisterScreensMain});
  MainScreenLinks links;
  links.LanguageList = LanguageManager::languagedic;
  links.CurrentLanguage = [] { return GameLogic::Hold()->Language()->GetLanguageString(); };
  links.ChangeLanguage = [](const std::string& code) { GameLogic::Hold()->Language()->ChangeLanguage(code); };
  InstallMainScreenLinks(links);
  SettingLanguageCtrl::ResetForTest();
  // A language chosen by an earlier test would otherwise carry over into the texts compared here.
  GameLogic::Hold()->Language()->ChangeLanguage("EN");
  opened.clear();
  // Captures this fixture, so TearDown must clear it.
  RateUrlManager::Opener = [this](const std::string& url) { opened.push_back(url); };
}

void SettingScreensTest::TearDown() {
  PlayFabManager::ResetForTest();
  RateUrlManager::Opener = nullptr;
  // Set by the notice test with a function that refers to its local variables, so it may not stay
  // for the next test.
  ApplicationEvent::InstalledAt = nullptr;
  MainScreenLinks::Reset();
  UiWindowTest::TearDown();
}

void SettingScreensTest::Open(WindowID id) {
  WindowUI::ShowWindow(id);
  UiTestDriver::Frames(30);
}

void SettingScreensTest::Close(WindowID id) {
  WindowUI::CloseWindow(id);
  UiTestDriver::Frames(30);
}

std::string SettingScreensTest::Text(const std::string& path) { return UiTestDriver::ReadText(path).value_or("<none>"); }

bool SettingScreensTest::Active(const std::string& path) {
  engine::GameObject* o = UiTestDriver::Find(path);
  return o != nullptr && o->activeInHierarchy();
}

// A failed click ends this helper but not the test that called it, so the remaining taps are left
// out and the test goes on.
void SettingScreensTest::Tap(const std::string& path, int32_t times) {
  for (int32_t i = 0; i < times; ++i) ASSERT_TRUE(UiTestDriver::Click(path)) << path;
}

// Also false when the object or its badge component is missing.
bool SettingScreensTest::Badge(const std::string& path) {
  engine::GameObject* o = UiTestDriver::Find(path);
  auto* badge = o != nullptr ? o->GetComponent<RedNodeCtrl>() : nullptr;
  return badge != nullptr && badge->childActive();
}

}  // namespace setting_screens_test
