// Set-up of the home-screen tests: the window test scene, the home screen's classes registered with a
// tutorial and an only-Main event of the test's own, and the battle page's template replaced by a
// fixture whose controller records what the window forwards to it.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/core/Registries.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/Notification.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

// The fixture battle page's controller: every call it gets, in order.
class RecordingPageCtrl : public MediatorCtrlBase {
 public:
  static inline std::vector<std::string> calls;
  void OnInit() override { calls.push_back("init"); }
  void OnOpen() override { calls.push_back("open"); }
  void OnClose() override { calls.push_back("close"); }
  void OnHandleNotification(const Notification& n) override { calls.push_back("note " + n.Name); }
  void OnLanguageChange() override { calls.push_back("language"); }
  std::any OnGetEvent(const std::string& name) override {
    if (name == "answer") return std::string("page 2");
    return {};
  }
};

class MainScreenTest : public UiWindowTest {
 protected:
  static constexpr const char* kMain = "UIRoot/Main/MainUIPanel";

  void SetUp() override {
    UiWindowTest::SetUp();
    engine::ComponentTypes::Register<RecordingPageCtrl>("RecordingPageCtrl");
    // The fixture stands where the battle page's template is looked up (prefabs are kept by path).
    static const bool fixture = [] {
      engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/screens");
      const bool loaded = engine::Resources::LoadPrefab("UIPanel/MainUI/2BattlePlus") != nullptr;
      engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
      return loaded;
    }();
    ASSERT_TRUE(fixture);
    RecordingPageCtrl::calls.clear();
    guide = GuideManager();
    onlyMain.Clear();
    MainScreenLinks links;
    links.Guide = [this] { return &guide; };
    links.OnOnlyMain = &onlyMain;
    Registries::Game().Fill({RegisterScreensMain});
    InstallMainScreenLinks(links);
    MainModuleMediator::ResetForTest();
    SetChapter(1);
  }
  void TearDown() override {
    MainModuleMediator::ResetForTest();
    MainScreenLinks::Reset();
    UiWindowTest::TearDown();
  }

  static void SetChapter(int32_t chapter) { LocalSave::Instance()->mStage()->CurrentChapter = chapter; }
  // Opens Main and lets its first frames run.
  MainModuleMediator* OpenMain() {
    WindowUI::ShowWindow(WindowID::WindowID_Main);
    engine::UiTestDriver::Frames(2);
    return MainModuleMediator::Current();
  }
  static std::string Tab(int32_t i) { return std::string(kMain) + "/Down/Button_" + std::to_string(i); }
  static std::string TabButton(int32_t i) { return Tab(i) + "/child/child/Button"; }
  static engine::GameObject* Find(const std::string& path) { return engine::UiTestDriver::Find(path); }
  static bool Active(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // The clip the tab's clip player plays now; "" when none.
  static std::string PlayingClip(int32_t tab) {
    engine::GameObject* o = Find(Tab(tab) + "/child");
    auto* anim = o != nullptr ? o->GetComponent<engine::Animation>() : nullptr;
    if (anim == nullptr) return "<no player>";
    for (const char* prefix : {"Button_Init", "Button_LeftOut", "Button_RightOut", "Button_LeftOutMove",
                                      "Button_RightOutMove", "Button_LeftIn", "Button_RightIn"}) {
      const std::string name = std::string(prefix) + std::to_string(tab);
      if (engine::AnimationState* s = anim->GetState(name); s != nullptr && s->enabled()) return name;
    }
    return "";
  }
  static float TabWidth(int32_t tab) {
    engine::GameObject* o = Find(TabButton(tab));
    auto* rect = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->sizeDelta().x : -1.0f;
  }

  GuideManager guide;
  engine::Event<> onlyMain;
};
