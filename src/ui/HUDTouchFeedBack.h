// The touch feedback: on every press of the primary pointer its effect rectangle jumps to the touch and
// plays its clip, and OnTouch is told. The app takes one pointer only.
#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class HUDTouchFeedBack : public engine::Behaviour {
 public:
  static inline std::function<void()> OnTouch;

  // Set in the template: the effect's rectangle, with the clip to play on an Animation beside it.
  engine::Ref<engine::RectTransform> fxTouch;
  engine::Ref<engine::Canvas> myCanvas;

 protected:
  void Update() override;
};
