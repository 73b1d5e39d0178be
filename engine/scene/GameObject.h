// A thing in the scene: a hero, a bullet, a window, the updater. It has a name, a tag, a layer (0..31),
// its own active flag, a transform that places it in the parent-child tree, and components found by
// type. The scene owns every game object; they are made with Create, Instantiate or from prefabs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject final : public Object {
 public:
  // A new active object with a plain Transform, at the scene's root or under parent (local values zero).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // A root object active in the hierarchy by name, or by path from a root ("Canvas/Top/Gold"; a leading
  // "/" is allowed). nullptr when missing.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t layer() const { return layer_; }
  // Layers outside 0..31 are refused with an error line.
  void SetLayer(int32_t layer);

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active; never for prefab templates.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation sends Awake (first time) and OnEnable down the subtree; deactivation sends OnDisable and
  // stops the subtree's routines.
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  // A template held by the asset store: never active, not part of the scene.
  bool isPrefabTemplate() const { return template_; }
  bool persistent() const { return persistent_; }

  // Adds a new T. A T derived from Transform replaces the object's transform (keeping place, parent
  // and children), as a UI object's RectTransform does. On an active object Awake and OnEnable run
  // before this returns.
  template <typename T>
  T* AddComponent();
  // The first component that is a T (also a base class or an interface of it), or nullptr.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  // This object first, then its descendants depth-first in sibling order; inactive objects only when
  // asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its parents up to the root.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Every component, the transform first, in the order added.
  const std::vector<Component*>& components() const { return components_; }
  // Changes whenever a component is added, replaced or removed; never the same for two objects or two
  // states of one, so a cache of what an object's components are (even one keyed by a reused address)
  // is checked with one compare.
  uint64_t componentStamp() const { return componentStamp_; }

 private:
  friend class detail::SceneInternals;
  friend class Transform;
  friend Component* detail::AttachNew(GameObject*, Component*, const detail::ComponentType&, bool);
  explicit GameObject(std::string name) : name_(std::move(name)), componentStamp_(NewComponentStamp()) {}
  static uint64_t NewComponentStamp() { return ++lastComponentStamp_; }
  void ComponentsChanged() { componentStamp_ = NewComponentStamp(); }
  void Attach(Component* component, const detail::ComponentType& type, bool isTransform);

  std::string name_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool persistent_ = false;
  bool building_ = false;  // being cloned or loaded: no callbacks yet
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  uint64_t componentStamp_;
  inline static uint64_t lastComponentStamp_ = 0;
};

template <typename T>
T* GameObject::AddComponent() {
  return detail::AddComponentTo<T>(this);
}

template <typename T>
T* GameObject::GetComponent() const {
  for (Component* c : components_) {
    if (T* found = dynamic_cast<T*>(c)) return found;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (Component* c : components_) {
    if (T* found = dynamic_cast<T*>(c)) out.push_back(found);
  }
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return static_cast<T*>(detail::FindComponent(this, &detail::CastTo<T>, detail::Reach::Children, includeInactive));
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<void*> found;
  detail::CollectComponents(this, &detail::CastTo<T>, detail::Reach::Children, includeInactive, found);
  return detail::Typed<T>(found);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  return static_cast<T*>(detail::FindComponent(this, &detail::CastTo<T>, detail::Reach::Parents, includeInactive));
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<void*> found;
  detail::CollectComponents(this, &detail::CastTo<T>, detail::Reach::Parents, includeInactive, found);
  return detail::Typed<T>(found);
}

}  // namespace engine
