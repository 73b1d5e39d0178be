// Small builders for UI trees in tests: objects with a RectTransform placed by anchors and size,
// and the sample widget screen of the fixtures.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTestDriver.h"

namespace uitest {

// A test on a fresh scene and input state, both cleared again after it.
class FreshUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::ResetForTest();
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::FrameLoop::ResetForTest();
    engine::Input::Reset();
  }
};

inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                       engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// A root canvas "Canvas" with an event system beside it.
inline engine::RectTransform* MakeCanvas(const std::string& name = "Canvas") {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* rt = go->AddComponent<engine::RectTransform>();
  go->AddComponent<engine::Canvas>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Canvas::UpdateLayouts();
  return rt;
}

// n frames of 1/60 s with input applied at the start of each, as the app driver runs them.
inline void Frames(int n) { engine::UiTestDriver::Frames(n); }

// The fixture screen "ui/WidgetScreen" (texts in four scripts, a button, a toggle, a slider and a
// scrolling list under "Canvas"). Its atlas is read from content/ first and kept by the atlas cache;
// the prefab is read with the fixtures folder as content root. nullptr when it did not load.
inline engine::GameObject* LoadWidgetScreen() {
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  if (!engine::SpriteAtlases::Get("uicommon")) return nullptr;
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  engine::GameObject* root = engine::Resources::Instantiate("ui/WidgetScreen");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  return root;
}

}  // namespace uitest
