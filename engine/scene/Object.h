// The base of everything that lives in the scene: game objects and their components. It carries the
// life block that engine::Ref reads, and the static operations that create, clone and destroy objects.
// The scene owns every object; game code holds raw pointers within a frame and Refs across frames.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Component;
class Transform;

namespace detail {
// Shared by an object and every Ref to it; outlives the object while Refs remain. Main thread only.
struct Life {
  uint32_t refs = 1;  // the object's own hold plus one per Ref
  bool alive = true;
};
class SceneInternals;
class RefBase;
}  // namespace detail

class Object {
 public:
  Object(Object&&) = delete;
  Object& operator=(const Object&) = delete;
  Object& operator=(Object&&) = delete;
  virtual ~Object();

  // Destroy takes effect at the end of the frame (after LateUpdate and the end-of-frame routines), or
  // after delaySeconds of scaled time; until then the object stays usable. Destroying a game object
  // destroys its children and components. nullptr and repeated requests are ignored; prefab templates
  // are refused (the asset store owns them).
  static void Destroy(GameObject* object, float delaySeconds = 0.0f);
  static void Destroy(Component* component, float delaySeconds = 0.0f);
  // At once: OnDisable and OnDestroy run now and the memory is freed before returning. Never call it on
  // the object whose callback is running. (The asset store frees its templates this way.)
  static void DestroyImmediate(GameObject* object);
  static void DestroyImmediate(Component* component);

  // Deep clone of an object tree with its components (each copied by its copy constructor), placed under
  // parent (or at the scene's root). Ref fields that point into the cloned tree are redirected to the
  // clones; Component::OnCloned fixes anything else. The clone gets Awake and OnEnable at once when it
  // is active. Without a parent it keeps the original's world position and rotation; with a parent it
  // takes the original's local values relative to the parent, unless worldPositionStays.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);
  // Clones the component's whole object and returns the clone's matching component.
  template <typename T>
  static T* Instantiate(const T* original, Transform* parent = nullptr);

  // Marks a root object as one the game keeps for its whole run (the updater, singletons). The scene has
  // no loads, so this only records the wish; Scene::Clear still destroys it.
  static void DontDestroyOnLoad(GameObject* object);

  // The first / every component of type T in the scene, depth-first in sibling order.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Destroy was requested and has not run yet.
  bool destroyPending() const { return destroyPending_; }

 protected:
  Object() = default;
  // A copy is a new object: fresh life, nothing pending. Used when components are cloned.
  Object(const Object&) {}
  // OnDisable / OnDestroy running, memory about to go.
  bool destroying() const { return destroying_; }

 private:
  friend class detail::SceneInternals;
  friend class detail::RefBase;
  detail::Life* LifeBlock() const;

  mutable detail::Life* life_ = nullptr;  // made on the first Ref
  bool destroyPending_ = false;
  bool destroying_ = false;  // OnDisable / OnDestroy running, memory about to go
};

}  // namespace engine

// The templates above are defined in Component.h.
