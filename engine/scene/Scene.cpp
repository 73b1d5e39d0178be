/*
 * Answers the static Scene calls from SceneInternals, which keeps the roots and counters, and
 * walks the tree for ForEachObject. The visitor arrives as an untyped pointer with a function that
 * knows its type.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace {

void Walk(GameObject* object, void (*call)(const void*, GameObject*), const void* visitor, bool includeInactive) {
  // An inactive object ends the walk of its whole subtree, even where a child's own flag is on.
  if (!includeInactive && !object->activeInHierarchy()) return;
  call(visitor, object);
  for (Transform* child : object->transform()->children()) Walk(child->gameObject(), call, visitor, includeInactive);
}

}  // namespace

const std::vector<Transform*>& Scene::roots() { return detail::SceneInternals::Get().roots.items(); }

size_t Scene::objectCount() { return detail::SceneInternals::Get().objectCount; }
uint64_t Scene::shapeVersion() { return detail::SceneInternals::ShapeVersion(); }
uint64_t Scene::liveVersion() { return detail::SceneInternals::liveChanges; }

void Scene::SetGrowthListener(void (*listener)(const GameObject*)) { detail::SceneInternals::growthListener = listener; }

void Scene::Clear() { detail::SceneInternals::Get().Clear(); }

GameObject* Scene::CreateTemplate(std::string name) {
  // No parent is given, and true asks for a template.
  return detail::SceneInternals::Get().NewObject(std::move(name), nullptr, true);
}

void Scene::VisitObjects(void (*call)(const void*, GameObject*), const void* visitor, bool includeInactive) {
  for (Transform* root : roots()) Walk(root->gameObject(), call, visitor, includeInactive);
}

}  // namespace engine
