/*
 * Maps property names to setters through two tables built on first use: one holds the setter of
 * each known name, the other the transform axis that a built-in name drives. Register fills in the
 * built-in entries before it writes its own, so a name registered early replaces the built-in one
 * and is not overwritten later. Register changes both tables and moves the counter; Apply, Has and
 * Lookup read the first, and AxisOf reads the second.
 */
#include "engine/anim/AnimationBindings.h"

#include <unordered_map>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using Map = std::unordered_map<std::string, AnimationBindings::Setter>;
using Axes = std::unordered_map<std::string, AnimationBindings::TransformAxis>;

// The built-in names of the transform's axes; a name leaves once Register gives it another setter.
Axes& BuiltInAxes() {
  static Axes axes = [] {
    Axes a;
    using C = AnimationBindings::Channel;
    const std::pair<const char*, C> stems[] = {{"localPosition", C::Position}, {"localScale", C::Scale}, {"localEulerAngles", C::Euler}};
    static const char* const kAxes[] = {".x", ".y", ".z"};
    for (const auto& [stem, channel] : stems) {
      for (uint8_t axis = 0; axis < 3; ++axis) a[std::string(stem) + kAxes[axis]] = {channel, axis};
    }
    return a;
  }();
  return axes;
}

template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
void AddVector(Map& map, const std::string& stem) {
  for (int axis = 0; axis < 3; ++axis) {
    static const char* const kAxes[] = {".x", ".y", ".z"};
    map[stem + kAxes[axis]] = [axis](GameObject* go, float v) {
      Transform* t = go->transform();
      Vector3 value = (t->*Get)();
      // The setter takes a whole vector, so the other two axes are read first and written back as
      // they were.
      value[axis] = v;
      (t->*Set)(value);
    };
  }
}

Map& Bindings() {
  static Map map = [] {
    Map m;
    AddVector<&Transform::localPosition, &Transform::SetLocalPosition>(m, "localPosition");
    AddVector<&Transform::localScale, &Transform::SetLocalScale>(m, "localScale");
    AddVector<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(m, "localEulerAngles");
    // Curves carry only floats, so the flag flips above the halfway point: 0.5 itself still means
    // inactive.
    m["active"] = [](GameObject* go, float v) { go->SetActive(v > 0.5f); };
    return m;
  }();
  return map;
}

}  // namespace

void AnimationBindings::Register(const std::string& property, Setter setter) {
  // Assigning to an existing name replaces the function inside its map entry. Entries are never
  // erased and an unordered_map does not move them when it grows, which keeps the pointers given
  // out by Lookup valid.
  Bindings()[property] = std::move(setter);
  BuiltInAxes().erase(property);
  ++registrations_;
}

AnimationBindings::TransformAxis AnimationBindings::AxisOf(const std::string& property) {
  Bindings();  // the built-in setters are in place before any name is answered
  const Axes& axes = BuiltInAxes();
  auto it = axes.find(property);
  return it == axes.end() ? TransformAxis{} : it->second;
}

bool AnimationBindings::Apply(GameObject* target, const std::string& property, float value) {
  if (target == nullptr) return false;
  auto& map = Bindings();
  auto it = map.find(property);
  if (it == map.end()) return false;
  it->second(target, value);
  return true;
}

const AnimationBindings::Setter* AnimationBindings::Lookup(const std::string& property) {
  auto& map = Bindings();
  auto it = map.find(property);
  return it == map.end() ? nullptr : &it->second;
}

bool AnimationBindings::Has(const std::string& property) { return Bindings().count(property) > 0; }

}  // namespace engine
