// A spinner: turns its object about z at a fixed speed, on the physics step.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

class AutoRotate : public engine::Behaviour {
 public:
  float speed = 0.0f;  // degrees per second

 protected:
  void FixedUpdate() override {
    engine::Vector3 e = transform()->localEulerAngles();
    e.z += speed * engine::Time::fixedDeltaTime();
    transform()->SetLocalEulerAngles(e);
  }
};
