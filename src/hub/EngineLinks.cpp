// The kit's links to the engine's battle platform: ray casts against the physics world, an object's
// collider components, and the battle camera's viewport mapping.
#include "src/hub/GameLinks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "src/core/CoreLinks.h"

void InstallEngineLinks() {
  CoreLinks& links = CoreLinks::Get();
  links.Physics_RaycastAll = [](engine::Vector3 origin, engine::Vector3 direction, float length, int32_t mask) {
    std::vector<RayHit> hits;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length, mask))
      hits.push_back(RayHit{hit.distance, hit.point, hit.collider});
    return hits;
  };
  links.Physics_GetColliders = [](engine::GameObject* object) {
    CoreLinks::Colliders colliders;
    if (object != nullptr) {
      colliders.box = object->GetComponent<engine::BoxCollider>();
      colliders.sphere = object->GetComponent<engine::SphereCollider>();
      colliders.capsule = object->GetComponent<engine::CapsuleCollider>();
    }
    return colliders;
  };
  // Without a camera there is no view yet: the neutral origin, as before the battle exists.
  links.Camera_WorldToViewportPoint = [](engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToViewportPoint(world) : engine::Vector3();
  };
}
