// Fits its rectangle to the device's safe area when started. The platform reports no cut-outs, so the
// safe area is the whole screen: the rectangle fills its parent, whatever the screen's size.
#pragma once
#include "engine/scene/Behaviour.h"

class AutoApplySafeArea : public engine::Behaviour {
 public:
  void Start() override;
};
