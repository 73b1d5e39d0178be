// The account windows' tests: the shipped views over the real backend in the test process, a new install
// per test. Shared by the windows' files; the fixture's steps are in AccountWindowsTestEnv.cpp.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/platform/SignInServices.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/DateTime.h"
#include "src/core/Registries.h"
#include "src/core/TimeSpan.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/online/BackendClient.h"
#include "src/online/OnlineSettings.h"
#include "src/online/PlayFabManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/AccountWindows.h"
#include "src/screens/main/NoticeWindows.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace account_windows_test {

using engine::UiTestDriver;

// In milliseconds, as the service's clock wants it; calls into the store divide by 1000, giving
// 1798524000.
constexpr int64_t kServerMs = 1798524000000;  // 2026-12-29 06:00:00 UTC
// Each path ends at the view's offset object and tests append the rest, such as /bg/Text_Title.
// The layer is part of the path, so moving a window to another layer means changing it here.
constexpr const char* kLink = "UIRoot/FrontEvent/LinkAccountMediator/LinkAccountUIPanel/offset";
constexpr const char* kSwitch = "UIRoot/FrontEvent/SwitchAccountMediator/SwitchAccountUIPanel/offset";
constexpr const char* kChange = "UIRoot/FrontMask/ChangeAccountMediator/ChangeAccountUIPanel/offset";
constexpr const char* kPush = "UIRoot/Front3/PushNotiRewardMediator/PushNotiRewardUIPanel/offset";
constexpr const char* kNotice = "UIRoot/FrontMask/ServerAssertMediator/ServerAssertUIPanel/offset";

class AccountWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // SetUp deletes this file, so a test starts with no account to sign in with until it calls
  // Accounts().
  static std::string SwitchFile() {
    return engine::Files::Join(engine::Paths::DataDir(), engine::SignInServices::kSwitchFile);
  }
  // Returns void because a failing ASSERT_TRUE leaves the function it stands in with a bare
  // return.
  static void Accounts(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAtomic(SwitchFile(), text)); }
  // Every answer delivered, and the frames after it run.
  static void Settle() {
    // One pass is not enough: an answer or a frame after it can send the next request, as when a
    // sign-in is followed by an import. Each of the 20 rounds empties the queue and then runs 3
    // frames, 60 in all.
    for (int i = 0; i < 20; ++i) {
      while (engine::HttpClient::Pending() > 0) engine::HttpClient::FinishAllForTest();
      UiTestDriver::Frames(3);
    }
  }
  // This install's account on the backend, logged in as the start does.
  std::string LogInThisInstall();
  // False for a path that finds nothing as well as for an object hidden by itself or by a parent.
  static bool Active(const std::string& path) {
    engine::GameObject* o = UiTestDriver::Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  static bool Tipped(const std::string& text) { return TipsUIManager::Instance().Find(text) != nullptr; }
  static std::string MainJson(uint64_t version, const std::string& pfid, int64_t gold);
  int64_t CloudGold(const std::string& player);

  // Declared in order of dependence, so that even plain destruction, which runs backwards, takes
  // the server down before the service and the store.
  std::unique_ptr<backend::BackendStore> store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
};

}  // namespace account_windows_test
