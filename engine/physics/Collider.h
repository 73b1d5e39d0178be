// The shapes the physics world knows an object by: walls, stones, water, entity bodies, bullets and
// pick-ups. On the ground plane a box is a yaw-turned rectangle, a sphere a circle, an upright capsule
// a circle and a capsule along x or z a stadium, all sized by the object's lossy scale. A collider is a
// part of the nearest Rigidbody above it; without one it is a static body that follows its transform.
// It takes part while enabled on an active object; its layer is its own object's layer.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
}

class Collider : public Behaviour {
 public:
  Collider();
  // Copies the shape and the trigger flag; the copy joins the world on its own.
  Collider(const Collider& other);
  ~Collider() override;

  // Triggers (sensors) overlap everything and report trigger calls; solid colliders block and report
  // collision calls.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  // The body this collider is part of; nullptr for a static collider or one outside the world.
  Rigidbody* attachedRigidbody() const { return rigidbody_; }
  // Taking part in the world now: enabled, on an active object.
  bool inWorld() const { return inWorld_; }
  // Creation order: ties among query hits go to the older collider.
  uint64_t serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // After a shape field changed: the world rebuilds the shape at once.
  void ShapeChanged();

 private:
  friend class detail::PhysicsWorld;
  friend class Rigidbody;

  bool isTrigger_ = false;
  Vector3 center_;

  // Runtime state, owned by the physics world; never copied.
  uint64_t serial_ = 0;
  int32_t slot_ = -1;          // in the world's collider table
  int32_t liveIndex_ = -1;     // in the world's list of colliders in the world
  bool inWorld_ = false;
  Rigidbody* rigidbody_ = nullptr;
  Collider* nextInBody_ = nullptr;  // the body's colliders
  b2Body* body_ = nullptr;          // the rigidbody's, or its own static body
  b2Fixture* fixtures_[3] = {nullptr, nullptr, nullptr};
  // Colliders of one body with the same shape and trigger flag share the first one's fixtures (an
  // entity's ground copies ride on its body shape): Box2D pairs each fixture with each other one
  // before any layer rejects them, so every extra copy multiplies the broad phase's work.
  Collider* host_ = nullptr;       // whose fixtures carry this shape; nullptr: its own
  Collider* nextGuest_ = nullptr;  // the host's list of the colliders it carries
  Collider* guests_ = nullptr;
  int32_t layer_ = 0;  // as the fixtures were filtered
  // The shape in its body's frame, for queries: up to 4 points and a radius (circle: 1 point; stadium:
  // 2 points; box: 4 points, radius 0).
  float shapeX_[4] = {};
  float shapeY_[4] = {};
  int32_t shapeCount_ = 0;
  float shapeRadius_ = 0.0f;
  // What the shape was built from, to notice changes.
  float builtRel_[4] = {};  // centre x, z and forward x, z in the body's frame
  Vector3 builtScale_;
  float syncedPos_[2] = {};  // a static collider's body: its transform's place when last placed
  float syncedRot_[4] = {};
  // The last placing that looked at it found the shape, the layer and (for a static collider) its body as
  // its transform, layer and body then were: its transform's worldStamp() (0: none yet, or the shape was
  // made or undone since) and its body's place and turn (x, y, sine, cosine). While all read the same, a
  // placing has nothing to do.
  uint64_t placedStamp_ = 0;
  float placedAt_[4] = {};
  // What the last full look that kept the shape as built read: the centre's offset from its body's
  // place, the body's turn (sine, cosine), the transform's turn and its lossy scale. The shape's test is
  // a function of these alone, so the same reads give the same answer without working it out (a body's
  // own shape, carried along as the body moves, reads the same every step). checked_ is false when no
  // such look stands (none yet, the shape was built since, or the last look rebuilt it).
  float checkedIn_[11] = {};
  bool checked_ = false;
  int32_t standingProxy_ = -1;  // a static collider's slot in the world's list of standing boxes
  uint32_t queryStamp_ = 0;  // last query that looked at this collider
  // Lasting contacts ask on every step whether the object's behaviours take stay calls: the answer
  // "none does" holds while its components stay as they were (quietStamp_), for the kinds of call in
  // quietCalls_ (1: trigger, 2: collision). A behaviour never starts taking a call it once passed up.
  uint64_t quietStamp_ = 0;
  uint8_t quietCalls_ = 0;
  int32_t queryIndex_ = -1;  // its hit in that query
};

// A yaw-turned rectangle of size.x by size.z (size.y is the height, not simulated).
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  Vector3 size_ = Vector3::one();
};

// A circle of radius times the largest axis of the lossy scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

// Along y (direction 1, the default) a circle; along x (0) or z (2) a stadium of that length.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int32_t direction() const { return direction_; }
  void SetDirection(int32_t direction);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int32_t direction_ = 1;
};

}  // namespace engine
