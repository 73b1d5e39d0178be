/*
 * Sizes the fill to value_ times a full size that is read once from the template. UpdateFill looks
 * the fill up itself, so SetValue also works before Awake.
 */
#include "src/ui/ProgressCtrl.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ProgressCtrl::Awake() {
  InitFill();
  tran = dynamic_cast<engine::RectTransform*>(transform());
  // Runs last, so subclasses find fill and tran already set.
  OnAwake();
}

void ProgressCtrl::InitFill() {
  if (fillSearched) return;
  fillSearched = true;
  if (engine::Transform* t = transform()->Find("Slider/Fill")) {
    fill = dynamic_cast<engine::RectTransform*>(t);
    if (fill) {
      width = fill->sizeDelta().x;
      height = fill->sizeDelta().y;
    }
  }
}

void ProgressCtrl::RefreshSize() {
  // A fill with zero width of its own takes its parent's size as full.
  if (width != 0.0f || !fill || fill->parent() == nullptr) return;
  if (auto* parent = dynamic_cast<engine::RectTransform*>(fill->parent())) {
    width = parent->sizeDelta().x;
    height = parent->sizeDelta().y;
  }
}

void ProgressCtrl::UpdateFill() {
  InitFill();
  RefreshSize();
  // At value 0.25 and width 200 the fill is 50 wide.
  if (fill) fill->SetSizeDelta({value_ * width, height});
}

void ProgressCtrl::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  UpdateFill();
}
