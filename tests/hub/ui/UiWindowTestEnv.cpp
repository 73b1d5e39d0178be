#include "tests/hub/ui/UiWindowTestEnv.h"

void UiWindowTest::SetUp() {
  UiWidgetTest::SetUp();
  engine::Object::Destroy(canvas->gameObject());
  engine::Object::Destroy(engine::GameObject::Find("EventSystem"));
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
  engine::Time::SetTimeScale(1.0f);
  engine::WallClock::SetFixedUtcMs(std::nullopt);
  UiWidgetTest::TearDown();
}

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
