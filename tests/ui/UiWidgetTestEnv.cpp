/*
 * Every widget test gets its starting state here and leaves through the same fixture. SetUp sets
 * the content and data folders, resets the global state and links, registers the component types,
 * and finally builds a 720 x 1280 canvas and an event system. TearDown resets the tips, the frame
 * loop and the local save. In between, tests build their objects with MakeRect and move time with
 * Frames.
 */
#include "tests/ui/UiWidgetTestEnv.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/ui/RegisterUi.h"
#include "src/ui/TipsManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"

void UiWidgetTest::SetUp() {
  // One data folder per test process, removed when the process ends.
  struct DataDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dorvelin-ui-" + std::to_string(::getpid()));
    DataDir() { std::filesystem::create_directories(path); }
    ~DataDir() {
      // With an error code remove_all reports a failure instead of throwing, which would end the
      // process from inside a destructor.
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  // Being static, it is made in the first SetUp and shared by the later tests, so stored data has
  // to be cleared for each test.
  static const DataDir data;
  const std::string dataDir = data.path.string();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir(dataDir);
  engine::Preferences::DeleteAll();
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  GameLogic::ResetForTest();
  GameNode::ResetForTest();
  SaveLinks::Reset();
  // The widgets' sounds, texts and pools answer neutrally, as the hub's do before a holder and a battle exist;
  // a test of them with the game's links installed is in tests/hub/ui.
  UiLinks::Reset();
  LocalSave::SetManualWriterForTest(true);
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::RegisterAnimComponents();
  Registries::Game().Fill({RegisterUi});
  TipsUIManager::Instance().ResetForTest();
  // The count includes the waiting toasts, so it and the list must be cleared together.
  TipsManager::Instance().tipsCount = 0;
  TipsManager::Instance().mCacheList.clear();
  // Tests rely on this size in their numbers, such as a centre at (360, 640).
  canvas = MakeRect("Canvas", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
  canvas->gameObject()->AddComponent<engine::Canvas>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Canvas::UpdateLayouts();
}

void UiWidgetTest::TearDown() {
  TipsUIManager::Instance().ResetForTest();
  engine::FrameLoop::ResetForTest();
  LocalSave::ResetForTest();
}

engine::RectTransform* UiWidgetTest::MakeRect(const std::string& name, engine::Transform* parent,
                                              engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 size,
                                              engine::Vector2 position) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  // Both anchors sit on one point, so the size delta is the rect's plain size, whatever the parent
  // measures.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

void UiWidgetTest::Frames(int count, float delta) {
  // Game time moves by count x delta x time scale: 100 steps of 0.05 are 5 s at scale 1.
  for (int i = 0; i < count; ++i) engine::FrameLoop::Step(delta);
}
