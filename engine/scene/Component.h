// A piece of behaviour or data attached to a game object (its transform, a renderer, a collider, the
// game's own behaviours). The game object owns its components; they are made only by AddComponent
// (or by cloning), and cloned by their copy constructor.
#pragma once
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
  static const ComponentType info{&CloneAs<T>, &typeid(T)};
  return info;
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

}  // namespace engine

#include "engine/scene/GameObject.h"
