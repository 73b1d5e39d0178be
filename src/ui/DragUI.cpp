/*
 * Moves the button by setting its position from drag events. A flag raised when a drag begins and
 * lowered when it ends decides whether a click counts as a request.
 */
#include "src/ui/DragUI.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

engine::Vector3 DragUI::DragPosition(engine::Vector2 pointer, engine::Vector2 size) {
  return {pointer.x + size.y * 0.5f, pointer.y + size.x * 0.5f, 0.0f};
}

// The edge tests look at the pointer, not the button, and a pointer exactly on an edge counts as
// inside. On a screen 1080 wide, a pointer at x 1100 gives x 1080.
engine::Vector3 DragUI::DropPosition(engine::Vector2 pointer, engine::Vector2 size, engine::Vector2 screen) {
  float x = pointer.x < 0.0f ? size.x : pointer.x + size.y * 0.5f;
  float y = pointer.y < 0.0f ? size.y : pointer.y + size.x * 0.5f;
  if (pointer.x > screen.x) x = screen.x;
  if (pointer.y > screen.y) y = screen.y;
  return {x, y, 0.0f};
}

void DragUI::Start() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

engine::Vector2 DragUI::RectSize() const {
  if (!rectTransform) return engine::Vector2::zero();
  return {rectTransform->rect().width, rectTransform->rect().height};
}

void DragUI::OnBeginDrag(engine::PointerEventData&) { _startDraging = true; }

void DragUI::OnDrag(engine::PointerEventData& e) { transform()->SetPosition(DragPosition(e.position, RectSize())); }

void DragUI::OnEndDrag(engine::PointerEventData& e) {
  const engine::Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  transform()->SetPosition(DropPosition(e.position, RectSize(), screen));
  _startDraging = false;
}

// The flag blocks a click only until OnEndDrag clears it, so this relies on the click of a drag's
// release arriving first.
void DragUI::OnPointerClick(engine::PointerEventData&) {
  if (_startDraging) return;
  // The report form clears its current report and its fields and starts a new one.
  ++reportRequests;
  engine::Log::Info("DragUI: a new bug report was asked for");
}
