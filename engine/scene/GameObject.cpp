/*
 * Finds game objects by name or path and components by type, and passes creation, activation and
 * attachment on to SceneInternals. Component searches are untyped: the header templates hand in
 * CastTo<T> as a plain function pointer, and the void* that comes back is already a converted T*,
 * so it may be cast to that same T only. Scene-wide searches take the roots in list order and each
 * tree depth-first, parent before children.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/internal/CastMemo.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace {

// Splits at the first slash: "Canvas/Top/Gold" returns "Canvas" and leaves "Top/Gold" in rest.
// Without a slash rest is empty. Both views point into the caller's string.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    rest = {};
    return path;
  }
  rest = path.substr(slash + 1);
  return path.substr(0, slash);
}

// Depth-first over active objects: the first named `name` for which `accept` holds.
template <typename Accept>
GameObject* FindActive(Transform* transform, std::string_view name, Accept& accept) {
  GameObject* object = transform->gameObject();
  // An inactive object ends the search of its whole subtree, since nothing below it can be active
  // in the hierarchy.
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name) {
    // A refusal doesn't end the search. For "Top/Gold", a Top that has no Gold is passed over, and
    // its children and later objects are still tried.
    if (GameObject* found = accept(object)) return found;
  }
  for (Transform* child : transform->children()) {
    if (GameObject* found = FindActive(child, name, accept)) return found;
  }
  return nullptr;
}

// Whether a search "for active objects only" may look at this object. A template is never active in
// the hierarchy; there its own active flags up to the template root count.
bool Searchable(const GameObject* object) {
  if (!object->isPrefabTemplate()) return object->activeInHierarchy();
  for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
  }
  return true;
}

// Doesn't test the starting object's activity; callers do that with Searchable. Below it
// activeSelf is enough, because each ancestor down from the start has already passed, and this
// also works in templates, which are never active in the hierarchy.
void* FindInTree(const GameObject* object, detail::ComponentCast cast, bool includeInactive) {
  for (Component* component : object->components()) {
    if (void* found = detail::RememberedCast(cast, component)) return found;
  }
  for (Transform* child : object->transform()->children()) {
    const GameObject* childObject = child->gameObject();
    if (!includeInactive && !childObject->activeSelf()) continue;
    if (void* found = FindInTree(childObject, cast, includeInactive)) return found;
  }
  return nullptr;
}

// Same walk and same precondition as FindInTree, but it appends every match. It must not clear
// out, which the recursive calls share.
void CollectInTree(const GameObject* object, detail::ComponentCast cast, bool includeInactive,
                   std::vector<void*>& out) {
  for (Component* component : object->components()) {
    if (void* found = detail::RememberedCast(cast, component)) out.push_back(found);
  }
  for (Transform* child : object->transform()->children()) {
    const GameObject* childObject = child->gameObject();
    if (!includeInactive && !childObject->activeSelf()) continue;
    CollectInTree(childObject, cast, includeInactive, out);
  }
}

}  // namespace

// Specialised here, where GameObject is a complete type and can be cast down from Object. The cast
// is unchecked, and null stays null.
template <>
GameObject* Ref<GameObject>::get() const {
  return static_cast<GameObject*>(object());
}

namespace detail {

void* FindComponent(const GameObject* start, ComponentCast cast, Reach reach, bool includeInactive) {
  // Covers the shortcuts of a component that belongs to no object yet.
  if (start == nullptr) return nullptr;
  switch (reach) {
    // Self ignores includeInactive: asking an object for its own components works whether or not
    // it is active.
    case Reach::Self:
      for (Component* component : start->components()) {
        if (void* found = detail::RememberedCast(cast, component)) return found;
      }
      return nullptr;
    case Reach::Children:
      if (!includeInactive && !Searchable(start)) return nullptr;
      return FindInTree(start, cast, includeInactive);
    case Reach::Parents:
      for (const Transform* t = start->transform(); t != nullptr; t = t->parent()) {
        const GameObject* object = t->gameObject();
        // Skips this object but keeps climbing: from an inactive child of an active parent, the
        // parent's components are still found.
        if (!includeInactive && !Searchable(object)) continue;
        for (Component* component : object->components()) {
          if (void* found = detail::RememberedCast(cast, component)) return found;
        }
      }
      return nullptr;
  }
  return nullptr;
}

void CollectComponents(const GameObject* start, ComponentCast cast, Reach reach, bool includeInactive,
                       std::vector<void*>& out) {
  // Cleared before the null test, so a reused vector never keeps old results.
  out.clear();
  if (start == nullptr) return;
  switch (reach) {
    case Reach::Self:
      for (Component* component : start->components()) {
        if (void* found = detail::RememberedCast(cast, component)) out.push_back(found);
      }
      return;
    case Reach::Children:
      if (!includeInactive && !Searchable(start)) return;
      CollectInTree(start, cast, includeInactive, out);
      return;
    case Reach::Parents:
      for (const Transform* t = start->transform(); t != nullptr; t = t->parent()) {
        const GameObject* object = t->gameObject();
        if (!includeInactive && !Searchable(object)) continue;
        for (Component* component : object->components()) {
          if (void* found = detail::RememberedCast(cast, component)) out.push_back(found);
        }
      }
      return;
  }
}

void* FindInScene(ComponentCast cast, bool includeInactive) {
  for (Transform* root : SceneInternals::Get().roots.items()) {
    if (void* found = FindComponent(root->gameObject(), cast, Reach::Children, includeInactive)) return found;
  }
  return nullptr;
}

void CollectInScene(ComponentCast cast, bool includeInactive, std::vector<void*>& out) {
  out.clear();
  // CollectComponents empties the vector it is given, so each root is gathered here and then
  // appended; passing out directly would keep the last root's matches only.
  std::vector<void*> part;
  for (Transform* root : SceneInternals::Get().roots.items()) {
    CollectComponents(root->gameObject(), cast, Reach::Children, includeInactive, part);
    out.insert(out.end(), part.begin(), part.end());
  }
}

// A friend of GameObject, which lets the AddComponentTo template reach the private Attach.
Component* AttachNew(GameObject* object, Component* component, const ComponentType& type, bool isTransform) {
  object->Attach(component, type, isTransform);
  return component;
}

// Pairs components by position, relying on the clone listing them in the original's order: the
// component at index 2 maps to the clone's index 2. A clone with fewer components gives nullptr
// rather than a read past the end. The original must be attached to an object.
Component* MatchingComponent(const Component* original, const GameObject* clone) {
  const GameObject* object = original->gameObject();
  const auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i] == original) {
      return i < clone->components().size() ? clone->components()[i] : nullptr;
    }
  }
  return nullptr;
}

}  // namespace detail

GameObject* GameObject::Create(std::string name, Transform* parent) {
  if (parent != nullptr && parent->gameObject()->destroying()) {
    Log::Error("GameObject::Create: the parent of '" + name + "' is being destroyed");
    // The object is still made, but at the scene's root.
    parent = nullptr;
  }
  return detail::SceneInternals::Get().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // Must precede front(), which is undefined on an empty view.
  if (nameOrPath.empty()) return nullptr;
  auto& scene = detail::SceneInternals::Get();
  const bool anchored = nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  std::string_view rest;
  std::string_view first = FirstSegment(nameOrPath, rest);
  // One leading slash is removed, so "/" alone or a name starting with "//" ends here.
  if (first.empty()) return nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  auto accept = [&](GameObject* object) -> GameObject* {
    if (!isPath) return object;
    // The first segment has matched; the rest of the path is looked up from that object's
    // transform, and the object at its end must be active as well.
    Transform* found = object->transform()->Find(rest);
    return found != nullptr && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
  };
  for (Transform* root : scene.roots.items()) {
    // "/Canvas/Top" matches Canvas among the roots only, while "Canvas/Top" may begin at an active
    // object of any depth.
    if (anchored) {
      GameObject* object = root->gameObject();
      if (object->activeInHierarchy() && object->name() == first) {
        if (GameObject* found = accept(object)) return found;
      }
    } else if (GameObject* found = FindActive(root, first, accept)) {
      return found;
    }
  }
  return nullptr;
}

// Frees the component list but not the components, which it holds as plain pointers.
GameObject::~GameObject() = default;

void GameObject::SetLayer(int32_t layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  // Told only of a real change, and before the store, so layer() still returns the old value
  // during the call.
  if (layer != layer_ && transform_ != nullptr) detail::MoveWatch::LayerSet(transform_);
  layer_ = layer;
}

void GameObject::SetActive(bool active) { detail::SceneInternals::Get().SetActive(this, active); }

void GameObject::Attach(Component* component, const detail::ComponentType& type, bool isTransform) {
  detail::SceneInternals::Get().AttachComponent(this, component, type, isTransform);
}

}  // namespace engine
