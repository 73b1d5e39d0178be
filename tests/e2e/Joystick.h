// What the in-process runs' scripted players share: the one finger they hold on the on-screen joystick,
// and the look-up of what is on screen.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/ui/WindowUI.h"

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
// Players ask this for several windows every frame: the walk compares names only, and the path is spelt
// out once, for the object found.
inline engine::Transform* FindActiveBelow(engine::Transform* t, const std::string& name) {
  for (engine::Transform* c : t->children()) {
    if (!c->gameObject()->activeInHierarchy()) continue;
    if (c->gameObject()->name() == name) return c;
    if (engine::Transform* found = FindActiveBelow(c, name)) return found;
  }
  return nullptr;
}
// Names a walk looks for, with a mask of their lengths: most names met are passed by on one bit, and
// the letters are compared only where a length matches.
struct NameSet {
  explicit NameSet(const std::vector<const char*>& list) : names(list.begin(), list.end()) {
    for (std::string_view n : names) lengths |= Bit(n.size());
  }
  bool Has(std::string_view name) const {
    if ((lengths & Bit(name.size())) == 0) return false;
    for (std::string_view n : names)
      if (name == n) return true;
    return false;
  }
  static uint64_t Bit(size_t size) { return uint64_t{1} << (size < 63 ? size : 63); }
  std::vector<std::string_view> names;  // the texts outlive the set (literals)
  uint64_t lengths = 0;
};
// Whether any active object below the object at `root`, at most `depth` levels down, bears one of
// `names` (one walk for them all).
inline bool AnyActiveBelow(engine::Transform* t, const NameSet& names, int32_t left) {
  for (engine::Transform* c : t->children()) {
    if (!c->gameObject()->activeInHierarchy()) continue;
    if (names.Has(c->gameObject()->name())) return true;
    if (left > 1 && AnyActiveBelow(c, names, left - 1)) return true;
  }
  return false;
}
inline bool AnyActive(const std::string& root, const NameSet& names, int32_t depth = std::numeric_limits<int32_t>::max()) {
  engine::GameObject* start = engine::GameObject::Find(root);
  if (start == nullptr || !start->activeInHierarchy()) return false;
  return AnyActiveBelow(start->transform(), names, depth);
}
inline std::string FindActive(const std::string& root, const std::string& name) {
  engine::GameObject* start = engine::GameObject::Find(root);
  if (start == nullptr || !start->activeInHierarchy()) return "";
  if (start->name() == name) return root;
  engine::Transform* found = FindActiveBelow(start->transform(), name);
  if (found == nullptr) return "";
  std::vector<const std::string*> names;
  for (engine::Transform* t = found; t != start->transform(); t = t->parent()) names.push_back(&t->gameObject()->name());
  std::string path = root;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += "/" + **it;
  return path;
}

// Level-ups offer skills: the first is taken once the reels stop, with a tap of a finger of its own (the
// joystick's is let go). Take is true while the offer is shown.
class SkillOffers {
 public:
  static constexpr int32_t kTapFinger = 1;  // taps on windows; finger 0 is the joystick's

  bool Take(int64_t frame, Joystick& joystick, const std::function<void(const std::string&)>& note) {
    if (tapping_) {
      engine::UiTestDriver::FingerUp(kTapFinger, tapAt_);
      tapping_ = false;
    }
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) {
      offerAt_ = -1;
      return false;
    }
    joystick.Release();
    if (offerAt_ < 0) offerAt_ = frame;
    const std::string panel = FindActive("Game/UIRoot", "ChooseSkillUIPanel");
    if (panel.empty() || frame - offerAt_ < 30 || frame % 30 != 0) return true;
    engine::GameObject* blocker = engine::GameObject::Find(panel + "/offset/cantclick");
    if (blocker != nullptr && blocker->activeInHierarchy()) return true;
    if (std::optional<engine::Vector2> at = engine::UiTestDriver::PointOf(panel + "/offset/skills/0")) {
      tapAt_ = *at;
      engine::UiTestDriver::FingerDown(kTapFinger, tapAt_);
      tapping_ = true;
      note("took the first skill offered");
    }
    return true;
  }

 private:
  bool tapping_ = false;
  engine::Vector2 tapAt_;
  int64_t offerAt_ = -1;
};

}  // namespace e2e
