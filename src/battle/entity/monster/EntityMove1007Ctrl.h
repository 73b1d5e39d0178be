// Reports the collisions of a charging entity: the charge moves attach the object carrying it to their
// entity and listen through CollisionEnterAction.
#pragma once
#include <functional>

#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

class EntityMove1007Ctrl : public engine::Behaviour {
 public:
  std::function<void(const engine::Collision&)> CollisionEnterAction;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (CollisionEnterAction) CollisionEnterAction(collision);
  }
};
