// What the in-process runs' scripted players share: the one finger they hold on the on-screen joystick,
// and the look-up of what is on screen.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"

namespace e2e {

// The joystick's centre on the 720 x 1280 screen, and how far a finger drags it for full speed.
constexpr float kJoyX = 360.0f, kJoyY = 1000.0f, kJoyReach = 120.0f;

// One finger on the joystick: the first Hold puts it down at the centre, the next ones drag it to `to`.
class Joystick {
 public:
  void Hold(engine::Vector2 to) {
    if (!holding_) {
      engine::UiTestDriver::FingerDown(0, engine::Vector2(kJoyX, kJoyY));
      holding_ = true;
      return;
    }
    engine::UiTestDriver::FingerMove(0, to);
  }
  // Full speed toward the room direction (dx, dz); screen y grows downward, the room's z upward.
  void HoldToward(float dx, float dz) {
    const float len = std::hypot(dx, dz);
    if (len < 1e-3f) return;
    Hold(engine::Vector2(kJoyX + dx / len * kJoyReach, kJoyY - dz / len * kJoyReach));
  }
  void Release() {
    if (!holding_) return;
    engine::UiTestDriver::FingerUp(0, engine::Vector2(kJoyX, kJoyY));
    holding_ = false;
  }
  bool Holding() const { return holding_; }

 private:
  bool holding_ = false;
};

// The path of the first active object named `name` below the object at `root` (depth first), or "".
inline std::string FindActive(const std::string& root, const std::string& name) {
  engine::GameObject* start = engine::GameObject::Find(root);
  if (start == nullptr || !start->activeInHierarchy()) return "";
  std::string found;
  std::function<void(engine::Transform*, const std::string&)> walk = [&](engine::Transform* t, const std::string& p) {
    if (!found.empty() || !t->gameObject()->activeInHierarchy()) return;
    if (t->gameObject()->name() == name) {
      found = p;
      return;
    }
    for (int32_t i = 0; i < t->childCount(); ++i) walk(t->GetChild(i), p + "/" + t->GetChild(i)->gameObject()->name());
  };
  walk(start->transform(), root);
  return found;
}

}  // namespace e2e
