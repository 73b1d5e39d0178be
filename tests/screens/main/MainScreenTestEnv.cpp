/*
 * Gives each test a home screen in a known state and small probes to read it by path. SetUp puts
 * the recording page where the battle page's template is looked up, empties the shared call list,
 * links the screen to the fixture's own guide and event, and starts at chapter 1. TearDown drops
 * the mediator and the links before the base scene goes. The probes look their object up anew at
 * each call and answer with a marker value when it is absent, so a wrong path shows up as a failed
 * comparison.
 */
#include "tests/screens/main/MainScreenTestEnv.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/Notification.h"
#include "src/ui/WindowUI.h"

// Static because the window creates the controller from the prefab and a test holds no pointer to
// it; SetUp must empty it, or one test would see the calls of the last.
std::vector<std::string> RecordingPageCtrl::calls;

void RecordingPageCtrl::OnInit() { calls.push_back("init"); }
void RecordingPageCtrl::OnOpen() { calls.push_back("open"); }
void RecordingPageCtrl::OnClose() { calls.push_back("close"); }
void RecordingPageCtrl::OnHandleNotification(const Notification& n) { calls.push_back("note " + n.Name); }
void RecordingPageCtrl::OnLanguageChange() { calls.push_back("language"); }
// Only "answer" has a value; other names get an empty std::any, so a test can tell an answered
// event from an unanswered one.
std::any RecordingPageCtrl::OnGetEvent(const std::string& name) {
  if (name == "answer") return std::string("page 2");
  return {};
}

void MainScreenTest::SetUp() {
  UiWindowTest::SetUp();
  engine::ComponentTypes::Register<RecordingPageCtrl>("RecordingPageCtrl");
  // The fixture stands where the battle page's template is looked up (prefabs are kept by path).
  static const bool fixture = [] {
    // Runs once per process. The content folder points at the fixtures for this one load and goes
    // back at once, so later prefabs come from the shipped content. A failed load is remembered
    // and stops each SetUp at the assertion below.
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
  // The links point into this fixture object, which is why TearDown has to reset them before it is
  // destroyed.
  links.Guide = [this] { return &guide; };
  links.OnOnlyMain = &onlyMain;
  Registries::Game().Fill({RegisterScreensMain});
  InstallMainScreenLinks(links);
  MainModuleMediator::ResetForTest();
  SetChapter(1);
}

void MainScreenTest::TearDown() {
  MainModuleMediator::ResetForTest();
  MainScreenLinks::Reset();
  UiWindowTest::TearDown();
}

void MainScreenTest::SetChapter(int32_t chapter) { LocalSave::Instance()->mStage()->CurrentChapter = chapter; }

MainModuleMediator* MainScreenTest::OpenMain() {
  WindowUI::ShowWindow(WindowID::WindowID_Main);
  engine::UiTestDriver::Frames(2);
  return MainModuleMediator::Current();
}

bool MainScreenTest::Active(const std::string& path) {
  engine::GameObject* o = Find(path);
  return o != nullptr && o->activeInHierarchy();
}

// Clip names are prefix plus tab number, such as "Button_LeftIn3" for tab 3. The first enabled
// state in the list's order wins; "<no player>" keeps a missing tab or component apart from the ""
// of an idle one.
std::string MainScreenTest::PlayingClip(int32_t tab) {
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

// A width of -1 means that the button or its rect was not found.
float MainScreenTest::TabWidth(int32_t tab) {
  engine::GameObject* o = Find(TabButton(tab));
  auto* rect = o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->sizeDelta().x : -1.0f;
}
