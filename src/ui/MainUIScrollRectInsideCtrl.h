// The arbiter for a scroll view inside a page of another scroll view: on the first movement of a
// gesture it decides from the direction which of the two takes the whole gesture. On the inner view's
// object; the inner view takes no drags of its own (bUseScrollEvent off in the template).
#pragma once
#include "engine/assets/PrefabFields.h"
#include "src/ui/ScrollRectBase.h"
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"



#define MainUIScrollRectInsideCtrl_FIELDS(F) \
  F(engine::Ref<ScrollRectBase>, anotherScrollRect) /* the outer page scroll, set in the template */ \
  F(bool, thisIsUpAndDown, true)

class MainUIScrollRectInsideCtrl : public engine::Behaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler,
                                   public engine::IPointerClickHandler {
 public:
  // Degrees between a movement and straight up (0 for no movement).
  static float AngleFromUp(engine::Vector2 delta);

  PREFAB_FIELDS(MainUIScrollRectInsideCtrl, MainUIScrollRectInsideCtrl_FIELDS)
  std::function<void()> Event_OnClick;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  ScrollRectBase* thisScroll() const { return thisScrollRect.get(); }

 protected:
  void Awake() override;

 private:
  engine::Ref<ScrollRectBase> thisScrollRect;
  bool bFirstDrag = true;
};
