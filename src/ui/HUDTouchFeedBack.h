// The touch feedback: on every press of the primary pointer its effect rectangle jumps to the touch and
// plays its clip, and OnTouch is told. The app takes one pointer only.
#pragma once
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#define HUDTouchFeedBack_FIELDS(F) \
  /* Set in the template: the effect's rectangle, with the clip to play on an Animation beside it. */ \
  F(engine::Ref<engine::RectTransform>, fxTouch) \
  F(engine::Ref<engine::Canvas>, myCanvas)

class HUDTouchFeedBack : public engine::Behaviour {
 public:
  static inline std::function<void()> OnTouch;

  PREFAB_FIELDS(HUDTouchFeedBack, HUDTouchFeedBack_FIELDS)

 protected:
  void Update() override;
};
