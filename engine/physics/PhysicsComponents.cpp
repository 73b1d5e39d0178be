/*
 * Forwards component state to the shared PhysicsWorld. Setters store a value first and then ask
 * the world to rebuild the collider's shape or configure the body, so the world works from fields
 * already updated. Colliders are registered for their whole lifetime, while enabling and disabling
 * makes colliders and bodies enter and leave the world. Prefab loading goes through the same
 * setters, so loaded values meet the same checks as values set by game code.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using detail::PhysicsWorld;

// ---------------------------------------------------------------------------------------------
// Collider

Collider::Collider() { PhysicsWorld::Get().Register(this); }

// A copy must register itself, because the default constructor does not run for it and the
// destructor unregisters every collider.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {
  PhysicsWorld::Get().Register(this);
}

Collider::~Collider() { PhysicsWorld::Get().Unregister(this); }

void Collider::OnEnable() { PhysicsWorld::Get().Enter(this); }
// The world is told whether this is a plain disable or part of destruction.
void Collider::OnDisable() { PhysicsWorld::Get().Leave(this, destroying()); }

void Collider::ShapeChanged() { PhysicsWorld::Get().Rebuild(this); }

void Collider::SetIsTrigger(bool trigger) {
  // Only this collider setter skips the rebuild when the value is unchanged; the others rebuild on
  // every accepted call.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int32_t direction) {
  // A rejected direction keeps the old one and causes no rebuild.
  if (direction < 0 || direction > 2) {
    Log::Error("CapsuleCollider.direction " + std::to_string(direction) + " on '" + name() + "' is not 0, 1 or 2");
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

// ---------------------------------------------------------------------------------------------
// Rigidbody

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      isKinematic_(other.isKinematic_),
      freezeRotation_(other.freezeRotation_),
      frozen_(other.frozen_),
      mass_(other.mass_),
      drag_(other.drag_),
      velocity_(other.velocity()) {}

Rigidbody::~Rigidbody() {
  // Normally OnDisable took the body away; a body never disabled goes here.
  if (body_ != nullptr) PhysicsWorld::Get().Leave(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Enter(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Leave(this); }

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  PhysicsWorld::Get().Configure(this);
}
void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  PhysicsWorld::Get().Configure(this);
}
void Rigidbody::SetFrozen(bool frozen) {
  frozen_ = frozen;
  // Unfreezing does not bring the earlier velocity back.
  if (frozen) velocity_ = Vector3::zero();
  PhysicsWorld::Get().Configure(this);
}
void Rigidbody::SetMass(float mass) {
  // Written as a negated comparison so that NaN is refused too; mass <= 0 would let it through.
  if (!(mass > 0.0f)) {
    Log::Error("Rigidbody.mass " + std::to_string(mass) + " on '" + name() + "' is not above 0");
    return;
  }
  mass_ = mass;
  PhysicsWorld::Get().Configure(this);
}
void Rigidbody::SetDrag(float drag) {
  drag_ = drag < 0.0f ? 0.0f : drag;
  PhysicsWorld::Get().Configure(this);
}

Vector3 Rigidbody::velocity() const { return PhysicsWorld::Get().Velocity(this); }
void Rigidbody::SetVelocity(Vector3 velocity) { PhysicsWorld::Get().SetVelocity(this, velocity); }
// Callers should use the returned offset: a frozen body gives zero, and blockers can shorten or
// deflect x and z while y is applied in full. Moving 3 straight at a wall 1 away returns 0.995,
// stopping 0.005 short.
Vector3 Rigidbody::MoveBy(Vector3 offset) { return PhysicsWorld::Get().MoveBy(this, offset); }

// ---------------------------------------------------------------------------------------------
// Prefab fields

namespace {
void ReadCollider(Collider& c, const FieldReader& f) {
  c.SetIsTrigger(f.Bool("isTrigger", c.isTrigger()));
  c.SetCenter(f.Vec3("center", c.center()));
}
}  // namespace

void RegisterPhysicsComponents() {
  ComponentTypes::Register<Rigidbody>("Rigidbody", [](Rigidbody& b, const FieldReader& f) {
    b.SetIsKinematic(f.Bool("isKinematic", b.isKinematic()));
    b.SetFreezeRotation(f.Bool("freezeRotation", b.freezeRotation()));
    b.SetFrozen(f.Bool("freeze", b.frozen()));
    if (f.Has("mass")) b.SetMass(f.Float("mass", b.mass()));
    b.SetDrag(f.Float("drag", b.drag()));
    b.SetVelocity(f.Vec3("velocity", b.velocity()));
  });
  ComponentTypes::Register<BoxCollider>("BoxCollider", [](BoxCollider& c, const FieldReader& f) {
    ReadCollider(c, f);
    c.SetSize(f.Vec3("size", c.size()));
  });
  ComponentTypes::Register<SphereCollider>("SphereCollider", [](SphereCollider& c, const FieldReader& f) {
    ReadCollider(c, f);
    c.SetRadius(f.Float("radius", c.radius()));
  });
  ComponentTypes::Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, const FieldReader& f) {
    ReadCollider(c, f);
    // Each of these setters rebuilds the shape again, after the rebuild for the center.
    c.SetRadius(f.Float("radius", c.radius()));
    c.SetHeight(f.Float("height", c.height()));
    c.SetDirection(f.Int("direction", c.direction()));
  });
  // The existence check keeps a game without this asset from logging an error, since
  // LoadLayerCollisions reports a missing file.
  if (Resources::Exists("settings/physics")) Physics::LoadLayerCollisions("settings/physics");
}

}  // namespace engine
