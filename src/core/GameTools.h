// Helpers the screens and the battle use to place objects: re-parenting with a reset placement, UI
// anchoring, destroying children, collecting components, and reordering lists at random. Static.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "src/core/GameLogic.h"

class GameTools {
 public:
  // Puts child under parent without keeping its world placement, then local position 0, scale 1,
  // rotation 0, and for a UI rectangle anchored position (0, 0). Nothing without a child.
  static void SetParentNormal(engine::Transform* child, engine::Transform* parent);
  static void SetParentNormal(engine::GameObject* child, engine::GameObject* parent);
  static void SetParentNormal(engine::GameObject* child, engine::Transform* parent);
  static void SetParentNormal(engine::Transform* child, engine::GameObject* parent);
  // Detaches and destroys every child (the objects go at the end of the frame).
  static void DestroyChildren(engine::Transform* t);
  // For UI rectangles: anchors (0, 1) with pivot (0, 0.5); (0, 1) with pivot (0, 1); (0.5, 1) with
  // pivot (0.5, 1). Other transforms are left alone.
  static void SetLeft(engine::Transform* t);
  static void SetLeft(engine::GameObject* o);
  static void SetLeftTop(engine::Transform* t);
  static void SetLeftTop(engine::GameObject* o);
  static void SetTop(engine::Transform* t);
  // The T components of all descendants of t (not t itself), depth first in child order.
  template <typename T>
  static std::vector<T*> GetComponentsInChildrens(engine::Transform* t) {
    std::vector<void*> found;
    if (t != nullptr) CollectInDescendants(t, &engine::detail::CastTo<T>, found);
    return engine::detail::Typed<T>(found);
  }
  // Each item in turn is taken out and put back at a random position of the shortened list.
  template <typename T>
  static void RandomSort(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
      T item = std::move(list[i]);
      list.erase(list.begin() + i);
      int at = GameLogic::Random(0, static_cast<int32_t>(list.size()));
      list.insert(list.begin() + at, std::move(item));
    }
  }

 private:
  // The first component of each descendant that cast takes, depth first; out of line so that this
  // header needs the transform by name only.
  static void CollectInDescendants(engine::Transform* t, engine::detail::ComponentCast cast, std::vector<void*>& out);
};

class GameUtility {
 public:
  // The child by name (a name with "/" is a path); else the same search in each child in order, depth
  // first; the first found wins.
  static engine::Transform* FindDeepChild(engine::Transform* target, const std::string& childName);
  template <typename T>
  static T* FindDeepChild(engine::Transform* target, const std::string& childName) {
    return static_cast<T*>(FindDeepChildComponent(target, childName, &engine::detail::CastTo<T>));
  }
  // Puts child under target with scale 1, position 0, rotation 0 and target's layer for the whole subtree.
  static void AddChildToTarget(engine::Transform* target, engine::Transform* child);
  static void ChangeChildLayer(engine::Transform* t, int32_t layer);
  static void ChangeChildLayer(engine::GameObject* o, int32_t layer);

 private:
  static void* FindDeepChildComponent(engine::Transform* target, const std::string& childName,
                                      engine::detail::ComponentCast cast);
};

namespace Quib::Utils {
struct QuibExtension {
  static std::vector<engine::GameObject*> GetAllChilds(engine::GameObject* go);
  static std::vector<engine::Transform*> GetAllChilds(engine::Transform* trans);
};
}  // namespace Quib::Utils
