// Scales its object by the screen's width scale once, when started, then turns itself off.
#pragma once
#include "engine/scene/Behaviour.h"

class UIWidthScaler : public engine::Behaviour {
 protected:
  void Start() override;
};
