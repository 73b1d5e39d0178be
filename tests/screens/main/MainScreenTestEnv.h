// Set-up of the home-screen tests: the window test scene, the home screen's classes registered with a
// tutorial and an only-Main event of the test's own, and the battle page's template replaced by a
// fixture whose controller records what the window forwards to it. The bodies are in
// MainScreenTestEnv.cpp, compiled once for the test programs that open the home screen.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/UiTestDriver.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/MediatorCtrlBase.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

class MainModuleMediator;
class Notification;
namespace engine {
class GameObject;
}  // namespace engine

// The fixture battle page's controller: every call it gets, in order.
class RecordingPageCtrl : public MediatorCtrlBase {
 public:
  static std::vector<std::string> calls;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& n) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& name) override;
};

class MainScreenTest : public UiWindowTest {
 protected:
  static constexpr const char* kMain = "UIRoot/Main/MainUIPanel";

  void SetUp() override;
  void TearDown() override;

  static void SetChapter(int32_t chapter);
  // Opens Main and lets its first frames run.
  MainModuleMediator* OpenMain();
  static std::string Tab(int32_t i) { return std::string(kMain) + "/Down/Button_" + std::to_string(i); }
  static std::string TabButton(int32_t i) { return Tab(i) + "/child/child/Button"; }
  static engine::GameObject* Find(const std::string& path) { return engine::UiTestDriver::Find(path); }
  static bool Active(const std::string& path);
  // The clip the tab's clip player plays now; "" when none.
  static std::string PlayingClip(int32_t tab);
  static float TabWidth(int32_t tab);

  GuideManager guide;
  engine::Event<> onlyMain;
};
