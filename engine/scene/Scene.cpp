#include "engine/scene/Scene.h"

#include "engine/scene/internal/SceneInternals.h"

namespace engine {

const std::vector<Transform*>& Scene::roots() { return detail::SceneInternals::Get().roots.items(); }

size_t Scene::objectCount() { return detail::SceneInternals::Get().objectCount; }

void Scene::Clear() { detail::SceneInternals::Get().Clear(); }

GameObject* Scene::CreateTemplate(std::string name) {
  return detail::SceneInternals::Get().NewObject(std::move(name), nullptr, true);
}

}  // namespace engine
