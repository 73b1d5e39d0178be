/*
 * Builds the scene in which the window tests run and puts shared state back afterwards. SetUp
 * swaps the widget test's canvas for the shipped UIRoot, then loads tables and texts, installs the
 * links and resets the window manager and the save. The tables and the text file are read once per
 * process, while the scene is made anew for every test.
 */
#include "tests/hub/ui/UiWindowTestEnv.h"

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/run/RegisterRun.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

void UiWindowTest::SetUp() {
  UiWidgetTest::SetUp();
  engine::Object::Destroy(canvas->gameObject());
  engine::Object::Destroy(engine::GameObject::Find("EventSystem"));
  // Destroy takes effect only as frames run, so one passes before UIRoot comes in and the old
  // canvas and event system cannot stand beside it.
  engine::UiTestDriver::Frames(1);
  ASSERT_NE(engine::Resources::Instantiate("Scene/UIRoot"), nullptr);
  GameNode::ResetForTest();
  static const bool tables = [] {
    LocalModelManager::Instance().Init();
    return true;
  }();
  (void)tables;
  static ConfigLanguage table;  // the shipped texts
  static const bool loaded = [] {
    auto text = engine::Resources::LoadText("Configs/ConfigLanguage.txt");
    if (text) table.LoadFromTextAsset("ConfigLanguage", *text);
    return text.has_value();
  }();
  ASSERT_TRUE(loaded);
  LocalModelManager::Instance().LanguageModel().Init(table);
  engine::GameObject::Create("GameRoot")->AddComponent<HoldManager>();
  // The world's components (sounds, the in-house video) and the run's and the drops' templates come
  // with some windows' views.
  engine::RegisterWorldComponents();
  Registries::Game().Fill({RegisterRun, RegisterDrop});
  InstallGameLinks();
  WindowUI::ResetForTest();
  LocalSave::Instance()->InitData();
}

void UiWindowTest::TearDown() {
  WindowUI::ResetForTest();
  // Time scale and wall clock are global, so a test's changes would leak into the next one.
  engine::Time::SetTimeScale(1.0f);
  engine::WallClock::SetFixedUtcMs(std::nullopt);
  UiWidgetTest::TearDown();
}

// Walks up to the root, putting each name in front: "c", "b/c", "a/b/c". A nullptr gives an empty
// path.
std::string UiWindowTest::PathOf(const engine::GameObject* o) {
  std::string path;
  for (const engine::Transform* t = o != nullptr ? o->transform() : nullptr; t != nullptr; t = t->parent()) {
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  }
  return path;
}

void UiWindowTest::Shot(const std::string& name) {
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/" + name + ".png"));
}
