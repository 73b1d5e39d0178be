// Registers the physics components (Rigidbody, BoxCollider, SphereCollider, CapsuleCollider) with the
// prefab loader, with the readers of their prefab fields, and reads the game's layer collision matrix
// from "settings/physics". Called once at start-up.
#pragma once

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
