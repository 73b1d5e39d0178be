// The properties animation curves can drive, by name ("localScale.x", "anchoredPosition.y", "alpha",
// "active", ...): each name maps to a setter on a game object. The transform's properties are built
// in; the UI toolkit adds its own when it registers its components.
#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

class AnimationBindings {
 public:
  using Setter = std::function<void(GameObject* target, float value)>;
  static void Register(const std::string& property, Setter setter);
  // False (and nothing set) for an unknown property or a null target.
  static bool Apply(GameObject* target, const std::string& property, float value);
  static bool Has(const std::string& property);
  // The setter of a property, nullptr for an unknown one. The pointer stays valid for the program's
  // life and sees a later Register of the same name, so players may keep it.
  static const Setter* Lookup(const std::string& property);
};

}  // namespace engine
