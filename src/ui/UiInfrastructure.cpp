#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/ui/AutoApplySafeArea.h"
#include "src/ui/EventSystemCtrl.h"

void EventSystemCtrl::Start() {
  mEventSystem = engine::EventSystem::current();
  if (mEventSystem == nullptr) return;
  const float scale = GameLogic::WidthScale > 0.0f ? GameLogic::WidthScale : 1.0f;
  defaultDragThreshold = static_cast<int32_t>(static_cast<float>(mEventSystem->pixelDragThreshold()) * scale);
  mEventSystem->SetPixelDragThreshold(defaultDragThreshold);
  Instance = this;
}

void EventSystemCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EventSystemCtrl::SetDragEnable(bool value) {
  if (value == bEnable) return;
  bEnable = value;
  if (mEventSystem == nullptr) return;
  mEventSystem->SetPixelDragThreshold(value ? defaultDragThreshold : std::numeric_limits<int32_t>::max());
}

void AutoApplySafeArea::Start() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
}
