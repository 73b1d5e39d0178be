// A spinner: turns its object about z at a fixed speed, on the physics step.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#define AutoRotate_FIELDS(F) \
  F(float, speed, 0.0f) /* degrees per second */

class AutoRotate : public engine::Behaviour {
 public:
  PREFAB_FIELDS(AutoRotate, AutoRotate_FIELDS)

 protected:
  void FixedUpdate() override {
    engine::Vector3 e = transform()->localEulerAngles();
    e.z += speed * engine::Time::fixedDeltaTime();
    transform()->SetLocalEulerAngles(e);
  }
};
