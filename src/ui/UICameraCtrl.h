// The UI camera's set-up. The canvas already maps the design size to the screen, so there is no camera
// to place: the component removes itself when started.
#pragma once
#include "engine/scene/Behaviour.h"

class UICameraCtrl : public engine::Behaviour {
 protected:
  void Start() override;
};
