// The fixture of the settings window tests, shared by the files that test the window, its gift-code
// window and its side pages (one file for all of them took too long to compile): the window test scene
// with the home screen's classes, the language links, and the browser's openings recorded. The bodies
// are in SettingScreensTestEnv.cpp, compiled once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/UiTestDriver.h"
#include "src/ui/WindowID.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace setting_screens_test {

using engine::UiTestDriver;

inline constexpr const char* kSetting = "UIRoot/FrontEvent/SettingMediator/SettingUIPanel/offset";
inline constexpr const char* kLanguage = "UIRoot/FrontEvent/LanguageMediator/LanguageUIPanel/offset";
inline constexpr const char* kGiftCode = "UIRoot/FrontEvent/GiftCodeMediator/GiftCodeUIPanel/offset";

class SettingScreensTest : public UiWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void Open(WindowID id);
  static void Close(WindowID id);
  static std::string Text(const std::string& path);
  static bool Active(const std::string& path);
  static void Tap(const std::string& path, int32_t times);
  static bool Badge(const std::string& path);
  static std::string Base(const char* window) { return std::string(window) + "/bg"; }

  std::vector<std::string> opened;
};

}  // namespace setting_screens_test
