// A piece of behaviour or data attached to a game object (its transform, a renderer, a collider, the
// game's own behaviours). The game object owns its components; they are made only by AddComponent
// (or by cloning), and cloned by their copy constructor.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;
class CloneMap;
class Component;
namespace detail {
Behaviour* AsBehaviour(Component* component);
}

namespace detail {
// What the scene knows of a component class: how to copy it when its object is cloned.
struct ComponentType {
  Component* (*clone)(const Component& original);
  const std::type_info* type;
  // Whether the class (or a base between it and Component) has an OnCloned of its own: a copied tree
  // builds its map of clones only for those.
  bool ownOnCloned;
  // Whether the class is a Behaviour: -1 until first asked (see AsBehaviour).
  mutable int8_t behaviour = -1;
};
void WarnNotCopyable(const std::type_info& type);
template <typename T>
Component* CloneAs(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return new T(static_cast<const T&>(original));
  } else if constexpr (std::is_default_constructible_v<T>) {
    WarnNotCopyable(typeid(T));
    return new T();
  } else {
    return nullptr;
  }
}
template <typename T>
const ComponentType& ComponentTypeOf() {
  // A class whose OnCloned cannot be named from here (it made its own private, or has two) counts
  // as having one.
  constexpr bool ownOnCloned = [] {
    if constexpr (requires { &T::OnCloned; }) {
      return !std::is_same_v<decltype(&T::OnCloned), void (Component::*)(const CloneMap&)>;
    } else {
      return true;
    }
  }();
  static const ComponentType info{&CloneAs<T>, &typeid(T), ownOnCloned};
  return info;
}
}  // namespace detail

namespace detail {
// dynamic_cast<T*> through a plain function pointer, so that tree walks stay out of the headers and a
// component's shortcuts need no more of its game object than a pointer.
using ComponentCast = void* (*)(Component*);
template <typename T>
void* CastTo(Component* component) {
  return dynamic_cast<T*>(component);
}
enum class Reach : uint8_t { Self, Children, Parents };
void* FindComponent(const GameObject* start, ComponentCast cast, Reach reach, bool includeInactive);
void CollectComponents(const GameObject* start, ComponentCast cast, Reach reach, bool includeInactive,
                       std::vector<void*>& out);
void* FindInScene(ComponentCast cast, bool includeInactive);
void CollectInScene(ComponentCast cast, bool includeInactive, std::vector<void*>& out);
template <typename T>
std::vector<T*> Typed(const std::vector<void*>& found) {
  std::vector<T*> out;
  out.reserve(found.size());
  for (void* p : found) out.push_back(static_cast<T*>(p));
  return out;
}
Component* MatchingComponent(const Component* original, const GameObject* clone);
// Attaches a freshly made component as GameObject::AddComponent does, for code that knows the object by
// its name only (the prefab loader's factories).
Component* AttachNew(GameObject* object, Component* component, const ComponentType& type, bool isTransform);
template <typename T>
T* AddComponentTo(GameObject* object) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component classes");
  T* component = new T();
  AttachNew(object, component, ComponentTypeOf<T>(), std::is_base_of_v<Transform, T>);
  return component;
}
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  // The copy belongs to no object until Instantiate attaches it; classes keep the implicit copy
  // constructor, which is how their fields are cloned.
  Component(const Component& other) : Object(other) {}
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The game object's name and tag.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  // The class name, for logs ("HeroCtrl").
  std::string typeName() const;

  // Shortcuts to the same operations of the game object.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  // Called on each clone once the whole cloned tree exists and its Ref fields point at the clones: map
  // raw pointers into the original tree here (map(original) gives the clone, or the argument itself
  // when it is outside the cloned tree). Runs before Awake.
  virtual void OnCloned(const CloneMap& map) {}

 private:
  friend class detail::SceneInternals;
  friend class GameObject;
  friend Behaviour* detail::AsBehaviour(Component* component);
  template <typename T>
  friend const detail::ComponentType& detail::ComponentTypeOf();

  GameObject* gameObject_ = nullptr;
  const detail::ComponentType* type_ = nullptr;
};

// The originals of a cloned tree mapped to their clones (objects and components).
class CloneMap {
 public:
  // The clone of original, or original itself when it is not part of the cloned tree.
  template <typename T>
  T* operator()(T* original) const {
    auto it = map_.find(const_cast<Object*>(static_cast<const Object*>(original)));
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }
  Object* Find(const Object* original) const {
    auto it = map_.find(const_cast<Object*>(original));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  friend class detail::SceneInternals;
  std::unordered_map<Object*, Object*> map_;
};

// Component shortcuts: the same searches as the game object's, through its pointer only.
template <typename T>
T* Component::GetComponent() const {
  return static_cast<T*>(detail::FindComponent(gameObject_, &detail::CastTo<T>, detail::Reach::Self, true));
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  std::vector<void*> found;
  detail::CollectComponents(gameObject_, &detail::CastTo<T>, detail::Reach::Self, true, found);
  return detail::Typed<T>(found);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return static_cast<T*>(
      detail::FindComponent(gameObject_, &detail::CastTo<T>, detail::Reach::Children, includeInactive));
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  std::vector<void*> found;
  detail::CollectComponents(gameObject_, &detail::CastTo<T>, detail::Reach::Children, includeInactive, found);
  return detail::Typed<T>(found);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return static_cast<T*>(
      detail::FindComponent(gameObject_, &detail::CastTo<T>, detail::Reach::Parents, includeInactive));
}

// Object templates.
template <typename T>
T* Object::Instantiate(const T* original, Transform* parent) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
    return Instantiate(static_cast<const GameObject*>(original), parent, false);
  } else {
    if (original == nullptr) return nullptr;
    GameObject* clone = Instantiate(original->gameObject(), parent, false);
    return clone == nullptr ? nullptr : dynamic_cast<T*>(detail::MatchingComponent(original, clone));
  }
}
template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  return static_cast<T*>(detail::FindInScene(&detail::CastTo<T>, includeInactive));
}
template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<void*> found;
  detail::CollectInScene(&detail::CastTo<T>, includeInactive, found);
  return detail::Typed<T>(found);
}

}  // namespace engine
