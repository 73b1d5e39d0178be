/*
 * Lifts the component's rectangle by the platform's bottom height at Start and moves the optional
 * line down by that height divided by the width scale.
 */
#include "src/screens/main/MainBottomUICtrl.h"

#include "engine/scene/GameObject.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"

void MainBottomUICtrl::Start() {
  const float h = static_cast<float>(PlatformHelper::GetBottomHeight());
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, h});
  if (bottomline) bottomline->SetAnchoredPosition({0.0f, -h / GameLogic::WidthScaleAll});
}
