// The draggable floating button that opens the bug-report form: dragged by the pointer, dropped
// within the screen's edges, and a click (not after a drag) asks for a new report. The report form
// is a platform package with no counterpart here: the request is logged.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

class DragUI : public engine::Behaviour,
               public engine::IPointerClickHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
 public:
  // Where the button goes for a pointer position (pixels) while dragging, and when dropped on a
  // screen of that size.
  static engine::Vector3 DragPosition(engine::Vector2 pointer, engine::Vector2 rectSize);
  static engine::Vector3 DropPosition(engine::Vector2 pointer, engine::Vector2 rectSize, engine::Vector2 screen);

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  int32_t ReportRequests() const { return reportRequests; }

 protected:
  void Start() override;

 private:
  engine::Vector2 RectSize() const;

  bool _startDraging = false;
  int32_t reportRequests = 0;
  engine::Ref<engine::RectTransform> rectTransform;
};
