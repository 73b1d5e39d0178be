// What a behaviour learns of a contact between two solid colliders: the other collider and its body,
// and where they touch. Made by the physics world after a step and valid during the call only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;   // on the ground plane, at the receiving collider's height
  Vector3 normal;  // unit, from the other collider toward this one (y = 0)
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.0f;  // negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, nullptr for a static collider
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity;  // the other's velocity minus this one's (y = 0)
  // Up to two points; none on exit.
  int32_t contactCount = 0;
  std::array<ContactPoint, 2> contacts;

  const ContactPoint& GetContact(int32_t index) const { return contacts[index < 0 ? 0 : (index > 1 ? 1 : index)]; }
};

}  // namespace engine
