// The one scene: it owns every game object (prefab templates of the asset store aside). Drawing and
// tools walk it from its roots; tests and shutdown clear it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
 public:
  // The transforms of the root objects, in sibling order.
  static const std::vector<Transform*>& roots();
  // Every object depth-first in sibling order, parents before children. Objects inactive in the
  // hierarchy (and their subtrees) are skipped unless includeInactive. The visitor must not
  // create, move or destroy objects immediately.
  template <typename Visitor>
  static void ForEachObject(Visitor&& visit, bool includeInactive = false) {
    using V = std::remove_reference_t<Visitor>;
    VisitObjects([](const void* v, GameObject* object) { (*static_cast<V*>(const_cast<void*>(v)))(object); },
                 static_cast<const void*>(&visit), includeInactive);
  }
  // Number of live objects in the scene.
  static size_t objectCount();
  // Changes whenever the shape of the tree may have: an object made, placed, moved among its siblings
  // or freed, switched on or off by its own flag, or a component added or removed. While it stays the
  // same, a walk of the tree (which objects are there, active, in what order, with what components)
  // finds what it found before; names, fields and positions are not part of it.
  static uint64_t shapeVersion();
  // Changes whenever a behaviour is enabled or disabled, or starts or stops taking calls (its object
  // switched on or off, destroyed). With shapeVersion it tells a walk that asks which behaviours are
  // live that they are those it found before.
  static uint64_t liveVersion();
  // Told of every object that may have brought something new into the subtree above it: an object
  // placed under a parent (made, moved or copied there), switched on, given a component, or with a
  // behaviour switched on. Removals and switching off are not told. One listener; nullptr for none.
  static void SetGrowthListener(void (*listener)(const GameObject* object));
  // Destroys every object at once (OnDisable and OnDestroy run) and forgets pending destroys.
  static void Clear();

  // A prefab template root for the asset store: outside the scene, never active, so its behaviours
  // get no calls. Objects created under it (GameObject::Create with its transform as parent) belong to
  // the template. Freed with Object::DestroyImmediate.
  static GameObject* CreateTemplate(std::string name);

 private:
  // The walk itself, in Scene.cpp, so that the header needs no more of a game object than its name.
  static void VisitObjects(void (*call)(const void* visitor, GameObject* object), const void* visitor,
                           bool includeInactive);
};

}  // namespace engine
