// A body the physics world moves: a hero, a monster, a bullet. Dynamic bodies are pushed by contacts
// and push each other; kinematic bodies move only when told and push without being pushed. The
// colliders on its object and below it (down to the next Rigidbody) are its parts. Its place is the
// object's transform: a transform write places the body at the next step, MoveBy moves it at once
// against walls, stones and water. Height (y) is the transform's and never simulated.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class b2Body;

namespace engine {

class Collider;
namespace detail {
class PhysicsWorld;
}

class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  // Copies the settings and the velocity; the copy makes its own body.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Keeps the body from turning under contacts (entities turn their model child instead).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // A frozen body stays where it is: no velocity, never pushed, MoveBy moves nothing; others bump
  // into it. A transform write still places it.
  bool frozen() const { return frozen_; }
  void SetFrozen(bool frozen);
  float mass() const { return mass_; }
  void SetMass(float mass);  // > 0; others are refused
  // Velocity loss per second (0: none).
  float drag() const { return drag_; }
  void SetDrag(float drag);

  // World units per second on the ground plane (y is always 0).
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);

  // Moves the body by offset now, sweeping its solid colliders against the solid colliders of the
  // layers they collide with (other dynamic bodies aside: those are pushed by the step): at the first
  // contact the rest of the move slides along the surface. The y part moves the transform as it is.
  // Returns the offset applied. Outside the world it moves the transform by the whole offset.
  Vector3 MoveBy(Vector3 offset);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsWorld;
  friend class Collider;

  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool frozen_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  Vector3 velocity_;  // kept while outside the world

  // Runtime state, owned by the physics world.
  b2Body* body_ = nullptr;
  int32_t liveIndex_ = -1;
  int32_t kinematicIndex_ = -1;    // in the world's list of bodies Box2D moves as kinematic
  Collider* colliders_ = nullptr;  // linked through Collider::nextInBody_
  float syncedPos_[2] = {};        // the place last written or read, to notice transform writes
  float syncedRot_[4] = {};        // the transform rotation then (quaternion)
  float bodyAt_[3] = {};           // the body's x, y and angle then, to notice the step's moves
  Vector3 velocityBeforeStep_;     // what contacts report: the step's solver may already have stopped it
  uint64_t quietStamp_ = 0;        // as Collider's: whether the body's object takes stay calls
  uint8_t quietCalls_ = 0;
};

}  // namespace engine
