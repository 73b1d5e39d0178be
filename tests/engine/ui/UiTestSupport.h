// Small builders for UI trees in tests: objects with a RectTransform placed by anchors and size.
#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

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
inline void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Input::BeginFrame();
    engine::FrameLoop::Step(1.0f / 60.0f);
  }
}

}  // namespace uitest
