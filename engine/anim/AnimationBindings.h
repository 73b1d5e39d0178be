// The properties animation curves can drive, by name ("localScale.x", "anchoredPosition.y", "alpha",
// "active", ...): each name maps to a setter on a game object. The transform's properties are built
// in; the UI toolkit adds its own when it registers its components.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameObject;

class AnimationBindings {
 public:
  using Setter = std::function<void(GameObject* target, float value)>;
  // What a built-in property of the transform drives: one axis of its local position, scale or Euler
  // angles. A player that knows this can tell whether setting it again would change anything.
  enum class Channel : uint8_t { None, Position, Scale, Euler };
  struct TransformAxis {
    Channel channel = Channel::None;
    uint8_t axis = 0;
  };

  static void Register(const std::string& property, Setter setter);
  // False (and nothing set) for an unknown property or a null target.
  static bool Apply(GameObject* target, const std::string& property, float value);
  static bool Has(const std::string& property);
  // The setter of a property, nullptr for an unknown one. The pointer stays valid for the program's
  // life and sees a later Register of the same name, so players may keep it.
  static const Setter* Lookup(const std::string& property);
  // The transform axis a built-in property sets (Channel::None for any other property, and for a
  // built-in name that Register has given another setter).
  static TransformAxis AxisOf(const std::string& property);
  // Counts the calls of Register: what a player worked out from the names is stale once it moves.
  static uint64_t registrations() { return registrations_; }

 private:
  inline static uint64_t registrations_ = 0;
};

}  // namespace engine
