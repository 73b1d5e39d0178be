/*
 * Holds back the outer view when a drag begins, then lets the first movement choose one view and
 * passes it the begin, drag and end calls. The choice is stored in the views' enabled flags, which
 * later events read to find their target; the end of the drag enables both again.
 */
#include "src/ui/MainUIScrollRectInsideCtrl.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "src/ui/ScrollRectBase.h"

float MainUIScrollRectInsideCtrl::AngleFromUp(engine::Vector2 delta) {
  const float length = delta.magnitude();
  if (length == 0.0f) return 0.0f;
  const float cosine = delta.y / length;
  // Rounding can push the cosine just past 1, where acos gives NaN. Movement (3, 4) has cosine
  // 0.8, about 37 degrees, and counts as vertical; (4, 3) gives about 53, sideways.
  return std::acos(cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine)) * 180.0f / 3.14159265358979f;
}

void MainUIScrollRectInsideCtrl::Awake() { thisScrollRect = gameObject()->GetComponent<ScrollRectBase>(); }

void MainUIScrollRectInsideCtrl::OnBeginDrag(engine::PointerEventData&) {
  if (!anotherScrollRect) return;
  anotherScrollRect->SetEnabled(false);
}

void MainUIScrollRectInsideCtrl::OnDrag(engine::PointerEventData& e) {
  if (!anotherScrollRect) return;
  if (bFirstDrag) {
    const float a = AngleFromUp(e.delta);
    const bool sideways = a > 45.0f && a < 135.0f;
    // Sideways goes to the horizontal view, up or down to the vertical one.
    const bool thisOn = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
    if (thisScrollRect) thisScrollRect->SetEnabled(thisOn);
    anotherScrollRect->SetEnabled(!thisOn);
  }
  ScrollRectBase* target = thisScrollRect && thisScrollRect->enabled() ? thisScrollRect.get() : anotherScrollRect.get();
  if (bFirstDrag) {
    target->OnBeginDragInternal(e);
    bFirstDrag = false;
  }
  target->OnDragInternal(e);
}

void MainUIScrollRectInsideCtrl::OnEndDrag(engine::PointerEventData& e) {
  if (!anotherScrollRect) return;
  // The target has to be read before both views are enabled below, which erases the choice.
  ScrollRectBase* target = thisScrollRect && thisScrollRect->enabled() ? thisScrollRect.get() : anotherScrollRect.get();
  target->OnEndDragInternal(e);
  if (thisScrollRect) thisScrollRect->SetEnabled(true);
  anotherScrollRect->SetEnabled(true);
  bFirstDrag = true;
}

void MainUIScrollRectInsideCtrl::OnPointerClick(engine::PointerEventData&) {
  if (!anotherScrollRect) return;
  if (Event_OnClick) Event_OnClick();
}
