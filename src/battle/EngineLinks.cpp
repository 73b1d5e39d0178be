/*
 * Fills two of the kit's links with the engine's physics, copying each engine hit into the kit's
 * own RayHit in the order the engine returns them.
 */
#include "src/battle/EngineLinks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "src/core/CoreLinks.h"

void InstallEngineLinks() {
  CoreLinks& links = CoreLinks::Get();
  links.Physics_RaycastAll = [](engine::Vector3 origin, engine::Vector3 direction, float length, int32_t mask) {
    std::vector<RayHit> hits;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length, mask))
      hits.push_back(RayHit{hit.distance, hit.point, hit.collider});
    return hits;
  };
  // The three kinds are looked up independently; a null object gives the default Colliders.
  links.Physics_GetColliders = [](engine::GameObject* object) {
    CoreLinks::Colliders colliders;
    if (object != nullptr) {
      colliders.box = object->GetComponent<engine::BoxCollider>();
      colliders.sphere = object->GetComponent<engine::SphereCollider>();
      colliders.capsule = object->GetComponent<engine::CapsuleCollider>();
    }
    return colliders;
  };
}
