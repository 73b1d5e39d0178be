#include "engine/physics/internal/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

bool SameRotation(const float stored[4], Quaternion q) {
  return stored[0] == q.x && stored[1] == q.y && stored[2] == q.z && stored[3] == q.w;
}
void StoreRotation(float stored[4], Quaternion q) {
  stored[0] = q.x;
  stored[1] = q.y;
  stored[2] = q.z;
  stored[3] = q.w;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }

// Whether a shape's test would read the same again. Equal as numbers is enough: where a zero's sign
// differs, every value the test works out from it differs at most in a zero's sign too, which no
// distance it measures sees. A NaN never reads the same, and such a shape is looked at in full.
bool SameReads(const float (&now)[11], const float (&then)[11]) {
  bool same = true;
  for (int i = 0; i < 11; ++i) same &= now[i] == then[i];
  return same;
}

template <typename F>
void ForEachBehaviour(GameObject* object, F&& f) {
  if (object == nullptr) return;
  const std::vector<Component*>& components = object->components();
  // By index: a callback may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    if (Behaviour* behaviour = AsBehaviour(components[i])) f(behaviour);
  }
}

// Whether a component is a body, a collider or neither, asked once per class: the moved transforms'
// components are read on every cast, and a cast through the class tree costs more than the placing.
enum class PhysicsKind : uint8_t { None, Body, Shape };
PhysicsKind KindOf(Component* component) {
  const std::type_info* type = &typeid(*component);
  // The few classes on moved objects answer from a small table before the map is asked.
  struct Recent {
    const std::type_info* type;
    PhysicsKind kind;
  };
  static Recent recent[64];
  Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
  if (slot.type == type) return slot.kind;
  static std::unordered_map<const std::type_info*, PhysicsKind> known;
  auto [it, added] = known.try_emplace(type, PhysicsKind::None);
  if (added) {
    if (dynamic_cast<Rigidbody*>(component) != nullptr) {
      it->second = PhysicsKind::Body;
    } else if (dynamic_cast<Collider*>(component) != nullptr) {
      it->second = PhysicsKind::Shape;
    }
  }
  slot = {type, it->second};
  return it->second;
}

}  // namespace

float YawRadians(Quaternion rotation) {
  Vector3 f = rotation * Vector3::forward();
  if (f.x * f.x + f.z * f.z > 1e-10f) return std::atan2(-f.x, f.z);
  Vector3 r = rotation * Vector3::right();
  return std::atan2(r.z, r.x);
}

void Flatten(Vector3 direction, float& x, float& z, float& length) {
  length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  if (length < 1e-6f) {
    x = z = 0.0f;
    length = 0.0f;
    return;
  }
  x = direction.x / length;
  z = direction.z / length;
}

// Layers decide which fixtures meet: Box2D's 16 filter bits cannot hold the game's 32 layers.
class LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.ShouldCollide(ColliderOf(a), ColliderOf(b)); }

 private:
  const PhysicsWorld& world_;
};

// Box2D's pass for times of impact walks the whole contact list once for every impact it resolves
// (a crowd pressed into the walls makes dozens a step), and it reads a contact between two dynamic
// bodies, neither a bullet, only to pass over it. Such a contact is set aside (disabled) once the
// solver is done with it, so that the pass passes over it at its first test, and the step enables it
// again before anything else reads it: the bodies end where they would have. Nothing in the step
// reads the flag of such a contact after that: an island is built before its contacts are reported
// and takes no contact that does not touch, and an impact updates and solves only contacts with a
// static or kinematic body.
class SolvedContacts : public b2ContactListener {
 public:
  explicit SolvedContacts(b2World* world) : world_(world) { aside_.reserve(4096); }
  void PreSolve(b2Contact*, const b2Manifold*) override {
    // Before the solver's first report these calls come from the update of the contacts the solver is
    // about to read: nothing is set aside then. After it they come from the impacts.
    if (solved_) SetAsideNew();
  }
  void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
    if (!solved_) {
      // Every contact was updated before the solver began: one that does not touch now stays so
      // until the step is over.
      solved_ = true;
      seen_ = nullptr;
    }
    SetAsideNew();
    SetAside(contact);
  }
  // After the step: every contact set aside is enabled again, as Box2D left it.
  void StepDone() {
    for (b2Contact* c : aside_) c->SetEnabled(true);
    aside_.clear();
    solved_ = false;
    seen_ = nullptr;
  }

 private:
  static bool PassedOver(const b2Body* body) { return body->GetType() == b2_dynamicBody && !body->IsBullet(); }
  void SetAside(b2Contact* c) {
    if (!c->IsEnabled() || !PassedOver(c->GetFixtureA()->GetBody()) || !PassedOver(c->GetFixtureB()->GetBody()))
      return;
    c->SetEnabled(false);
    aside_.push_back(c);
  }
  // The contacts that do not touch from the head of the list down to the head at the last call: no
  // contact goes during a step, and the ones it makes (none touching yet) go in at the head.
  void SetAsideNew() {
    b2Contact* head = world_->GetContactList();
    for (b2Contact* c = head; c != seen_; c = c->GetNext()) {
      if (!c->IsTouching()) SetAside(c);
    }
    seen_ = head;
  }

  b2World* world_;
  std::vector<b2Contact*> aside_;
  bool solved_ = false;       // the solver's first report came
  b2Contact* seen_ = nullptr;  // the list's head at the last call
};

// Fixtures of static and kinematic bodies overlapping a kinematic body's trigger: Box2D makes
// contacts only where a dynamic body takes part.
class KinematicCollector : public b2QueryCallback {
 public:
  KinematicCollector(PhysicsWorld& world, b2Fixture* fixture) : world_(world), fixture_(fixture) {}
  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = other->GetBody();
    if (body == fixture_->GetBody() || body->GetType() == b2_dynamicBody) return true;
    Collider* a = ColliderOf(fixture_);
    Collider* b = ColliderOf(other);
    if (a == b || !(a->isTrigger() || b->isTrigger()) || !world_.ShouldCollide(a, b)) return true;
    if (!b2TestOverlap(fixture_->GetShape(), 0, other->GetShape(), 0, fixture_->GetBody()->GetTransform(),
                       body->GetTransform())) {
      return true;
    }
    PhysicsWorld::ForCarried(a, [&](Collider* x) {
      PhysicsWorld::ForCarried(b, [&](Collider* y) {
        if (world_.LayersMeet(x, y)) world_.AddFound(x, y, nullptr, false);
      });
    });
    return true;
  }

 private:
  PhysicsWorld& world_;
  b2Fixture* fixture_;
};

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: colliders of prefab templates may go at exit.
  static PhysicsWorld& world = *new PhysicsWorld;
  return world;
}

PhysicsWorld::PhysicsWorld() {
  std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
  world_ = new b2World(b2Vec2(0.0f, 0.0f));
  // Sleeping bodies would stop reporting their contacts.
  world_->SetAllowSleeping(false);
  filter_ = new LayerFilter(*this);
  world_->SetContactFilter(filter_);
  setAside_ = new SolvedContacts(world_);
  world_->SetContactListener(setAside_);
  // Room for a busy battle's contacts and query results, so that steady frames allocate nothing.
  for (std::vector<Pair>* list : {&pairs_, &found_, &staging_}) list->reserve(2048);
  order_.reserve(2048);
  kept_.reserve(256);
  candidates_.reserve(512);
  hits_.reserve(512);
  overlaps_.reserve(512);
  moveParts_.reserve(16);
  FrameLoop::AddHook(FramePhase::FixedStep, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); });
}

// A shared fixture meets another when any collider it carries meets any the other carries: when the
// rows of A's layers together have a bit of one of B's layers.
bool PhysicsWorld::ShouldCollide(const Collider* a, const Collider* b) const {
  if (a->guests_ == nullptr && b->guests_ == nullptr) return Collides(a->layer_, b->layer_);
  const uint32_t meets = a->guests_ != nullptr ? carriedRows_[a->slot_] : matrix_[a->layer_ & 31];
  const uint32_t layers = b->guests_ != nullptr ? carriedLayers_[b->slot_] : 1u << (b->layer_ & 31);
  return (meets & layers) != 0;
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::Register(Collider* collider) {
  collider->serial_ = nextSerial_++;
  if (freeSlots_.empty()) {
    collider->slot_ = static_cast<int32_t>(slots_.size());
    slots_.push_back(collider);
    carriedRows_.push_back(0);
    carriedLayers_.push_back(0);
  } else {
    collider->slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[collider->slot_] = collider;
  }
}

void PhysicsWorld::Unregister(Collider* collider) {
  if (collider->inWorld_) {
    // Gone without OnDisable: nothing can be told any more, the contacts are dropped.
    leavers_.erase(std::remove(leavers_.begin(), leavers_.end(), collider), leavers_.end());
    for (Pair& pair : pairs_) {
      if (pair.a == collider->serial_ || pair.b == collider->serial_) pair.removed = true;
    }
    LeaveQuietly(collider);
  }
  leavers_.erase(std::remove(leavers_.begin(), leavers_.end(), collider), leavers_.end());
  if (collider->slot_ >= 0) {
    slots_[collider->slot_] = nullptr;
    freeSlots_.push_back(collider->slot_);
    collider->slot_ = -1;
  }
}

Collider* PhysicsWorld::Live(int32_t slot, uint64_t serial) const {
  if (slot < 0 || slot >= static_cast<int32_t>(slots_.size())) return nullptr;
  Collider* c = slots_[slot];
  return c != nullptr && c->serial_ == serial ? c : nullptr;
}

Rigidbody* PhysicsWorld::NearestBody(Collider* collider, const Rigidbody* except) const {
  for (Transform* t = collider->transform(); t != nullptr; t = t->parent()) {
    for (Component* component : t->gameObject()->components()) {
      auto* body = dynamic_cast<Rigidbody*>(component);
      if (body != nullptr && body != except && body->body_ != nullptr) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::Enter(Collider* collider) {
  if (collider->inWorld_) return;
  collider->inWorld_ = true;
  collider->liveIndex_ = static_cast<int32_t>(live_.size());
  live_.push_back(collider);
  collider->layer_ = collider->gameObject()->layer();
  MoveWatch::Watch(collider->transform());
  Attach(collider, NearestBody(collider, nullptr));
}

void PhysicsWorld::Leave(Collider* collider, bool goingNow) {
  if (!collider->inWorld_) return;
  LeaveQuietly(collider);
  leavers_.push_back(collider);
  // In a dispatch the exits wait until the running call returns, unless the memory goes now.
  if (!dispatching_ || goingNow) EndContactsOfLeavers();
}

void PhysicsWorld::LeaveQuietly(Collider* collider) {
  Detach(collider);
  collider->inWorld_ = false;
  MoveWatch::Unwatch(collider->transform());
  int32_t index = collider->liveIndex_;
  if (index >= 0) {
    Collider* last = live_.back();
    live_[index] = last;
    last->liveIndex_ = index;
    live_.pop_back();
    collider->liveIndex_ = -1;
  }
}

void PhysicsWorld::Attach(Collider* collider, Rigidbody* body) {
  if (body != nullptr) {
    collider->rigidbody_ = body;
    CountMoving(collider->layer_, 1);
    collider->body_ = body->body_;
    collider->nextInBody_ = body->colliders_;
    body->colliders_ = collider;
  } else {
    Transform* t = collider->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(p.x, p.z);
    def.angle = YawRadians(q);
    collider->body_ = world_->CreateBody(&def);
    BoxesChanged(true);
    collider->syncedPos_[0] = p.x;
    collider->syncedPos_[1] = p.z;
    StoreRotation(collider->syncedRot_, q);
  }
  BuildFixtures(collider);
  if (body != nullptr) Configure(body);
}

void PhysicsWorld::Detach(Collider* collider) {
  if (collider->body_ == nullptr) return;
  DestroyFixtures(collider);
  if (Rigidbody* body = collider->rigidbody_) {
    for (Collider** link = &body->colliders_; *link != nullptr; link = &(*link)->nextInBody_) {
      if (*link == collider) {
        *link = collider->nextInBody_;
        break;
      }
    }
    collider->nextInBody_ = nullptr;
    collider->rigidbody_ = nullptr;
    CountMoving(collider->layer_, -1);
    if (body->body_ != nullptr) Configure(body);
  } else {
    Changing();
    world_->DestroyBody(collider->body_);
    BoxesChanged(true);
  }
  collider->body_ = nullptr;
}

void PhysicsWorld::DestroyFixtures(Collider* collider) {
  Changing();
  collider->placedStamp_ = 0;
  collider->checked_ = false;
  collider->shapeCount_ = 0;
  StandingGone(collider);
  if (Collider* host = collider->host_) {
    for (Collider** link = &host->guests_; *link != nullptr; link = &(*link)->nextGuest_) {
      if (*link == collider) {
        *link = collider->nextGuest_;
        break;
      }
    }
    collider->host_ = nullptr;
    collider->nextGuest_ = nullptr;
    Carried(host);
    return;
  }
  for (b2Fixture*& fixture : collider->fixtures_) {
    if (fixture != nullptr) {
      collider->body_->DestroyFixture(fixture);
      BoxesChanged(collider->body_);
    }
    fixture = nullptr;
  }
  // The shapes it carried go on in fixtures of their own, the first of them carrying the rest again.
  Collider* guest = collider->guests_;
  collider->guests_ = nullptr;
  while (guest != nullptr) {
    Collider* next = guest->nextGuest_;
    guest->host_ = nullptr;
    guest->nextGuest_ = nullptr;
    BuildFixtures(guest);
    guest = next;
  }
}

Collider* PhysicsWorld::HostFor(const Collider* collider) const {
  if (collider->rigidbody_ == nullptr) return nullptr;
  const uint32_t row = matrix_[collider->layer_ & 31];
  for (Collider* c = collider->rigidbody_->colliders_; c != nullptr; c = c->nextInBody_) {
    if (c == collider || c->host_ != nullptr || c->fixtures_[0] == nullptr || c->body_ != collider->body_ ||
        c->isTrigger_ != collider->isTrigger_ || c->shapeCount_ != collider->shapeCount_ ||
        c->shapeRadius_ != collider->shapeRadius_) {
      continue;
    }
    bool same = true;
    for (int32_t i = 0; i < c->shapeCount_ && same; ++i)
      same = c->shapeX_[i] == collider->shapeX_[i] && c->shapeY_[i] == collider->shapeY_[i];
    // Carried colliders must not meet the same layer: one fixture makes one contact where separate
    // ones would make one each, and the solver would push once where it pushed twice.
    bool apart = true;
    ForCarried(c, [&](Collider* m) { apart = apart && (matrix_[m->layer_ & 31] & row) == 0; });
    if (same && apart) return c;
  }
  return nullptr;
}

void PhysicsWorld::Carried(Collider* host) {
  float members = 0.0f;
  uint32_t rows = 0, layers = 0;
  ForCarried(host, [&](Collider* member) {
    members += 1.0f;
    rows |= matrix_[member->layer_ & 31];
    layers |= 1u << (member->layer_ & 31);
  });
  carriedRows_[host->slot_] = rows;
  carriedLayers_[host->slot_] = layers;
  // As heavy as the separate fixtures were, so that the body's mass and centre stay where they were.
  for (b2Fixture* fixture : host->fixtures_) {
    if (fixture != nullptr) fixture->SetDensity(members);
  }
  if (host->body_ != nullptr) Refilter(host->body_);
}

void PhysicsWorld::Rebuild(Collider* collider) {
  if (!collider->inWorld_ || collider->body_ == nullptr) return;
  DestroyFixtures(collider);
  BuildFixtures(collider);
  if (collider->rigidbody_ != nullptr) Configure(collider->rigidbody_);
}

// The shape in its body's frame from the collider's transform: centre, forward, lossy scale.
bool PhysicsWorld::BuildFixtures(Collider* collider, bool inPlace) {
  collider->placedStamp_ = 0;
  collider->checked_ = false;
  Transform* t = collider->transform();
  const b2Transform& xf = collider->body_->GetTransform();
  Vector3 scale = t->lossyScale();
  Vector3 centre = t->TransformPoint(collider->center_);
  Quaternion rotation = t->rotation();
  b2Vec2 rel = b2MulT(xf, b2Vec2(centre.x, centre.z));
  Vector3 fw = rotation * Vector3::forward();
  b2Vec2 relF = b2MulT(xf.q, b2Vec2(fw.x, fw.z));
  if (relF.Normalize() < 1e-6f) relF.Set(0.0f, 1.0f);
  collider->builtRel_[0] = rel.x;
  collider->builtRel_[1] = rel.y;
  collider->builtRel_[2] = relF.x;
  collider->builtRel_[3] = relF.y;
  collider->builtScale_ = scale;
  const float angle = std::atan2(-relF.x, relF.y);
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y), sz = std::fabs(scale.z);

  // The fixtures are made once the shape is known: another collider's may carry it.
  ShapePart parts[3];
  int32_t made = 0;
  auto addCircle = [&](b2Vec2 at, float radius) { parts[made++] = ShapePart{false, at.x, at.y, radius, 0.0f, 0.0f}; };
  auto addBox = [&](b2Vec2 at, float hx, float hy, float boxAngle) {
    parts[made++] = ShapePart{true, at.x, at.y, hx, hy, boxAngle};
  };

  if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
    float hx = std::fabs(box->size().x) * sx * 0.5f;
    float hz = std::fabs(box->size().z) * sz * 0.5f;
    addBox(rel, hx, hz, angle);
    b2Rot r(angle);
    const float cx[4] = {-hx, hx, hx, -hx};
    const float cy[4] = {-hz, -hz, hz, hz};
    for (int i = 0; i < 4; ++i) {
      b2Vec2 v = rel + b2Mul(r, b2Vec2(cx[i], cy[i]));
      collider->shapeX_[i] = v.x;
      collider->shapeY_[i] = v.y;
    }
    collider->shapeCount_ = 4;
    collider->shapeRadius_ = 0.0f;
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
    float radius = std::fabs(sphere->radius()) * std::max(sx, std::max(sy, sz));
    addCircle(rel, radius);
    collider->shapeX_[0] = rel.x;
    collider->shapeY_[0] = rel.y;
    collider->shapeCount_ = 1;
    collider->shapeRadius_ = radius;
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
    int32_t axis = capsule->direction();
    float along = axis == 0 ? sx : (axis == 2 ? sz : sy);
    float across = axis == 0 ? std::max(sy, sz) : (axis == 2 ? std::max(sx, sy) : std::max(sx, sz));
    float radius = std::fabs(capsule->radius()) * across;
    float half = std::max(0.0f, std::fabs(capsule->height()) * along * 0.5f - radius);
    // The axis as it lies on the ground: an upright or tilted-up capsule shrinks toward a circle.
    b2Vec2 dir(0.0f, 0.0f);
    if (axis != 1) {
      Vector3 w = rotation * (axis == 0 ? Vector3::right() : Vector3::forward());
      dir = b2MulT(xf.q, b2Vec2(w.x, w.z));
    } else {
      Vector3 w = rotation * Vector3::up();
      dir = b2MulT(xf.q, b2Vec2(w.x, w.z));
    }
    half *= dir.Length();
    if (half > 1e-4f) {
      dir.Normalize();
      b2Vec2 a = rel - half * dir;
      b2Vec2 b = rel + half * dir;
      addBox(rel, half, radius, std::atan2(dir.y, dir.x));
      addCircle(a, radius);
      addCircle(b, radius);
      collider->shapeX_[0] = a.x;
      collider->shapeY_[0] = a.y;
      collider->shapeX_[1] = b.x;
      collider->shapeY_[1] = b.y;
      collider->shapeCount_ = 2;
    } else {
      addCircle(rel, radius);
      collider->shapeX_[0] = rel.x;
      collider->shapeY_[0] = rel.y;
      collider->shapeCount_ = 1;
    }
    collider->shapeRadius_ = radius;
  }

  if (inPlace) return Reshape(collider, parts, made);
  if (Collider* host = HostFor(collider)) {
    collider->host_ = host;
    collider->nextGuest_ = host->guests_;
    host->guests_ = collider;
    Carried(host);
    return true;
  }
  b2FixtureDef def;
  def.density = 1.0f;
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.isSensor = collider->isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
  for (int32_t i = 0; i < made; ++i) {
    const ShapePart& part = parts[i];
    b2CircleShape circle;
    b2PolygonShape box;
    if (part.box) {
      box.SetAsBox(std::max(part.hx, 1e-4f), std::max(part.hy, 1e-4f), b2Vec2(part.x, part.y), part.angle);
      def.shape = &box;
    } else {
      circle.m_p = b2Vec2(part.x, part.y);
      circle.m_radius = std::max(part.hx, 1e-4f);
      def.shape = &circle;
    }
    collider->fixtures_[i] = collider->body_->CreateFixture(&def);
    BoxesChanged(collider->body_);
  }
  if (collider->rigidbody_ == nullptr) StandingPlaced(collider);
  return true;
}

bool PhysicsWorld::Reshape(Collider* collider, const ShapePart* parts, int32_t made) {
  if (HostFor(collider) != nullptr) return false;
  for (int32_t i = 0; i < 3; ++i) {
    b2Fixture* f = collider->fixtures_[i];
    if ((f != nullptr) != (i < made)) return false;
    if (f != nullptr && (f->GetType() == b2Shape::e_polygon) != parts[i].box) return false;
  }
  Changing();
  for (int32_t i = 0; i < made; ++i) {
    const ShapePart& part = parts[i];
    b2Shape* shape = collider->fixtures_[i]->GetShape();
    if (part.box) {
      auto* box = static_cast<b2PolygonShape*>(shape);
      box->SetAsBox(std::max(part.hx, 1e-4f), std::max(part.hy, 1e-4f), b2Vec2(part.x, part.y), part.angle);
    } else {
      auto* circle = static_cast<b2CircleShape*>(shape);
      circle->m_p = b2Vec2(part.x, part.y);
      circle->m_radius = std::max(part.hx, 1e-4f);
    }
  }
  // Placing the body where it stands fits its fixtures' boxes in the broad phase to the new shapes:
  // once for all of them, when the placing pass is over.
  if (std::find(reshaped_.begin(), reshaped_.end(), collider->body_) == reshaped_.end())
    reshaped_.push_back(collider->body_);
  return true;
}

void PhysicsWorld::FitReshaped() {
  if (reshaped_.empty()) return;
  Changing();
  for (b2Body* body : reshaped_) {
    body->SetTransform(body->GetPosition(), body->GetAngle());
    BoxesChanged(body);
  }
  reshaped_.clear();
}

// ---------------------------------------------------------------------------------------------
// Bodies

int PhysicsWorld::TypeOf(const Rigidbody* body) {
  if (body->frozen_) return b2_kinematicBody;
  if (!body->isKinematic_) return b2_dynamicBody;
  // A kinematic body of triggers only is simulated as a dynamic one: nothing pushes a sensor, and
  // Box2D then reports its overlaps with static colliders itself.
  for (Collider* c = body->colliders_; c != nullptr; c = c->nextInBody_) {
    if (!c->isTrigger_) return b2_kinematicBody;
  }
  return b2_dynamicBody;
}

void PhysicsWorld::Enter(Rigidbody* body) {
  if (body->body_ != nullptr) return;
  Transform* t = body->transform();
  MoveWatch::Watch(t);
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  b2BodyDef def;
  def.type = body->isKinematic_ || body->frozen_ ? b2_kinematicBody : b2_dynamicBody;
  def.position.Set(p.x, p.z);
  def.angle = YawRadians(q);
  def.fixedRotation = body->freezeRotation_;
  def.linearDamping = body->drag_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->body_ = world_->CreateBody(&def);
  BoxesChanged(false);
  body->syncedPos_[0] = p.x;
  body->syncedPos_[1] = p.z;
  StoreRotation(body->syncedRot_, q);
  body->bodyAt_[0] = p.x;
  body->bodyAt_[1] = p.z;
  body->bodyAt_[2] = def.angle;
  body->liveIndex_ = static_cast<int32_t>(bodies_.size());
  bodies_.push_back(body);
  if (!body->frozen_) body->body_->SetLinearVelocity(b2Vec2(body->velocity_.x, body->velocity_.z));
  // Colliders below that were static (or parts of a body further up) become parts of this one.
  std::vector<Collider*> below = body->GetComponentsInChildren<Collider>();
  for (Collider* c : below) {
    if (!c->inWorld_ || c->rigidbody_ == body || NearestBody(c, nullptr) != body) continue;
    Detach(c);
    Attach(c, body);
  }
  Configure(body);
}

void PhysicsWorld::Leave(Rigidbody* body) {
  if (body->body_ == nullptr) return;
  Changing();
  b2Vec2 v = body->body_->GetLinearVelocity();
  body->velocity_ = Vector3(v.x, 0.0f, v.y);
  // When the object goes inactive its colliders leave right after; otherwise they find another body or
  // stand alone.
  const bool subtreeGoes = !body->gameObject()->activeInHierarchy();
  while (Collider* c = body->colliders_) {
    DestroyFixtures(c);
    body->colliders_ = c->nextInBody_;
    c->nextInBody_ = nullptr;
    c->rigidbody_ = nullptr;
    CountMoving(c->layer_, -1);
    c->body_ = nullptr;
    if (!subtreeGoes) Attach(c, NearestBody(c, body));
  }
  reshaped_.erase(std::remove(reshaped_.begin(), reshaped_.end(), body->body_), reshaped_.end());
  world_->DestroyBody(body->body_);
  BoxesChanged(false);
  body->body_ = nullptr;
  MoveWatch::Unwatch(body->transform());
  KinematicChanged(body);
  int32_t index = body->liveIndex_;
  Rigidbody* last = bodies_.back();
  bodies_[index] = last;
  last->liveIndex_ = index;
  bodies_.pop_back();
  body->liveIndex_ = -1;
}

void PhysicsWorld::Configure(Rigidbody* body) {
  b2Body* b = body->body_;
  if (b == nullptr) return;
  auto type = static_cast<b2BodyType>(TypeOf(body));
  if (b->GetType() != type) {
    Changing();
    b->SetType(type);
    BoxesChanged(false);
  }
  KinematicChanged(body);
  b->SetFixedRotation(body->freezeRotation_);
  b->SetLinearDamping(body->isKinematic_ ? 0.0f : body->drag_);
  if (body->frozen_) {
    b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b->SetAngularVelocity(0.0f);
  }
  if (type == b2_dynamicBody) {
    b->ResetMassData();
    b2MassData mass;
    b->GetMassData(&mass);
    if (mass.mass > 0.0f) {
      float f = body->mass_ / mass.mass;
      mass.mass = body->mass_;
      mass.I *= f;
      b->SetMassData(&mass);
    }
  }
}

Vector3 PhysicsWorld::Velocity(const Rigidbody* body) const {
  if (body->body_ == nullptr) return body->velocity_;
  b2Vec2 v = body->body_->GetLinearVelocity();
  return Vector3(v.x, 0.0f, v.y);
}

void PhysicsWorld::SetVelocity(Rigidbody* body, Vector3 velocity) {
  body->velocity_ = Vector3(velocity.x, 0.0f, velocity.z);
  if (body->frozen_) body->velocity_ = Vector3::zero();
  if (body->body_ != nullptr) body->body_->SetLinearVelocity(b2Vec2(body->velocity_.x, body->velocity_.z));
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::PlaceBody(Rigidbody* body) {
  Transform* t = body->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (p.x == body->syncedPos_[0] && p.z == body->syncedPos_[1] && SameRotation(body->syncedRot_, q)) return;
  float angle = YawRadians(q);
  Changing();
  body->body_->SetTransform(b2Vec2(p.x, p.z), angle);
  BoxesChanged(false);
  body->syncedPos_[0] = p.x;
  body->syncedPos_[1] = p.z;
  StoreRotation(body->syncedRot_, q);
  body->bodyAt_[0] = p.x;
  body->bodyAt_[1] = p.z;
  body->bodyAt_[2] = angle;
}

void PhysicsWorld::PlaceAll() {
  for (Rigidbody* body : bodies_) {
    PlaceBody(body);
    b2Vec2 v = body->body_->GetLinearVelocity();
    body->velocityBeforeStep_ = Vector3(v.x, 0.0f, v.y);
  }
  for (Collider* c : live_) {
    // Most shapes (walls, stones, resting bodies) stand as the last look left them: PlaceCollider's
    // first test, asked here without the calls, as the pass takes every shape of the room each step.
    if (c->body_ != nullptr) {
      const GameObject* object = c->gameObject();
      const uint64_t stamp = object->transform()->worldStamp();
      if (stamp != 0 && stamp == c->placedStamp_ && object->layer() == c->layer_ && PlacedAt(c)) continue;
      PlaceLooked(c);
    }
  }
  FitReshaped();
  // Every watched transform in the world was read: it is clean, and its next change lists it again.
  MoveWatch::Clear();
}

void PhysicsWorld::PlaceCollider(Collider* c) {
  if (c->body_ == nullptr) return;
  // Nothing it is placed from changed since the last look: what that look left stands, and the same
  // reads would find the same again. Most shapes (walls, stones, resting bodies) end here.
  const uint64_t stamp = c->transform()->worldStamp();
  if (stamp != 0 && stamp == c->placedStamp_ && c->gameObject()->layer() == c->layer_ && PlacedAt(c)) return;
  PlaceLooked(c);
}

void PhysicsWorld::PlaceLooked(Collider* c) {
  Transform* t = c->transform();
  if (c->rigidbody_ == nullptr) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (p.x != c->syncedPos_[0] || p.z != c->syncedPos_[1] || !SameRotation(c->syncedRot_, q)) {
      Changing();
      c->body_->SetTransform(b2Vec2(p.x, p.z), YawRadians(q));
      BoxesChanged(true);
      c->syncedPos_[0] = p.x;
      c->syncedPos_[1] = p.z;
      StoreRotation(c->syncedRot_, q);
      StandingPlaced(c);
    }
  }
  int32_t layer = c->gameObject()->layer();
  if (layer != c->layer_) {
    if (c->rigidbody_ != nullptr) {
      CountMoving(c->layer_, -1);
      CountMoving(layer, 1);
    }
    c->layer_ = layer;
    // A shared fixture is shared again under the new layer, or split.
    if (c->host_ != nullptr || c->guests_ != nullptr) {
      Rebuild(c);
    } else {
      Refilter(c->body_);
    }
  }
  // A shape whose place in its body, turn or scale changed is built again.
  const b2Transform& xf = c->body_->GetTransform();
  Vector3 centre = t->TransformPoint(c->center_);
  const Quaternion rotation = t->rotation();
  Vector3 scale = t->lossyScale();
  const float in[11] = {centre.x - xf.p.x, centre.z - xf.p.y, xf.q.s, xf.q.c, rotation.x, rotation.y,
                        rotation.z, rotation.w, scale.x, scale.y, scale.z};
  if (c->checked_ && SameReads(in, c->checkedIn_)) {
    NotePlaced(c);
    return;
  }
  c->checked_ = false;
  Vector3 fw = rotation * Vector3::forward();
  b2Vec2 rel = b2MulT(xf, b2Vec2(centre.x, centre.z));
  b2Vec2 relF = b2MulT(xf.q, b2Vec2(fw.x, fw.z));
  if (relF.Normalize() < 1e-6f) relF.Set(0.0f, 1.0f);
  if (Near(rel.x, c->builtRel_[0]) && Near(rel.y, c->builtRel_[1]) && Near(relF.x, c->builtRel_[2]) &&
      Near(relF.y, c->builtRel_[3]) && Near(scale.x, c->builtScale_.x) && Near(scale.y, c->builtScale_.y) &&
      Near(scale.z, c->builtScale_.z)) {
    std::memcpy(c->checkedIn_, in, sizeof in);
    c->checked_ = true;
  } else {
    // A trigger of a body (a skill's sphere orbiting the hero moves every frame) keeps its fixtures,
    // given the new shapes where they are: a sensor's contacts hold nothing the solver reads, so they
    // touch as fresh ones would. A solid shape is built afresh, since its contacts carry the solver's
    // impulses from step to step.
    if (!c->isTrigger_ || !c->inWorld_ || c->rigidbody_ == nullptr || c->host_ != nullptr || c->guests_ != nullptr ||
        !BuildFixtures(c, true)) {
      Rebuild(c);
    } else {
      Configure(c->rigidbody_);
    }
  }
  NotePlaced(c);
}

bool PhysicsWorld::PlacedAt(const Collider* c) {
  const b2Transform& xf = c->body_->GetTransform();
  return xf.p.x == c->placedAt_[0] && xf.p.y == c->placedAt_[1] && xf.q.s == c->placedAt_[2] &&
         xf.q.c == c->placedAt_[3];
}

void PhysicsWorld::NotePlaced(Collider* c) {
  // A rebuild may have sent it out of the world or off its body.
  if (!c->inWorld_ || c->body_ == nullptr) {
    c->placedStamp_ = 0;
    return;
  }
  const b2Transform& xf = c->body_->GetTransform();
  c->placedStamp_ = c->transform()->worldStamp();
  c->placedAt_[0] = xf.p.x;
  c->placedAt_[1] = xf.p.y;
  c->placedAt_[2] = xf.q.s;
  c->placedAt_[3] = xf.q.c;
}

// Only what moved since the last placing: nothing else differs from the Box2D world, so placing every
// body and shape again (as the step does) would change nothing more. The bodies and shapes go in the
// order the step's full pass takes them, so that Box2D sees the same calls in the same order either way.
void PhysicsWorld::PlaceMoved() {
  const std::vector<Transform*>& moved = MoveWatch::Moved();
  if (moved.empty()) return;
  movedBodies_.clear();
  movedColliders_.clear();
  for (Transform* t : moved) {
    if (t == nullptr) continue;
    for (Component* component : t->gameObject()->components()) {
      const PhysicsKind kind = KindOf(component);
      if (kind == PhysicsKind::Body) {
        auto* body = static_cast<Rigidbody*>(component);
        if (body->body_ != nullptr && body->liveIndex_ >= 0) movedBodies_.push_back(body);
      } else if (kind == PhysicsKind::Shape) {
        auto* collider = static_cast<Collider*>(component);
        if (collider->inWorld_ && collider->liveIndex_ >= 0) movedColliders_.push_back(collider);
      }
    }
  }
  std::sort(movedBodies_.begin(), movedBodies_.end(),
            [](const Rigidbody* a, const Rigidbody* b) { return a->liveIndex_ < b->liveIndex_; });
  std::sort(movedColliders_.begin(), movedColliders_.end(),
            [](const Collider* a, const Collider* b) { return a->liveIndex_ < b->liveIndex_; });
  for (Rigidbody* body : movedBodies_) PlaceBody(body);
  for (Collider* c : movedColliders_) PlaceCollider(c);
  FitReshaped();
  MoveWatch::Clear();
}

void PhysicsWorld::ReadBack() {
  for (Rigidbody* body : bodies_) {
    b2Body* b = body->body_;
    b2Vec2 p = b->GetPosition();
    float angle = b->GetAngle();
    bool moved = p.x != body->bodyAt_[0] || p.y != body->bodyAt_[1];
    bool turned = !body->freezeRotation_ && angle != body->bodyAt_[2];
    if (!moved && !turned) continue;
    Transform* t = body->transform();
    if (moved) {
      Vector3 now = t->position();
      t->SetPosition(Vector3(p.x, now.y, p.y));
    }
    if (turned) t->SetRotation(Quaternion::Euler(0.0f, -angle * Mathf::Rad2Deg, 0.0f));
    Vector3 placed = t->position();
    body->syncedPos_[0] = placed.x;
    body->syncedPos_[1] = placed.z;
    StoreRotation(body->syncedRot_, t->rotation());
    body->bodyAt_[0] = p.x;
    body->bodyAt_[1] = p.y;
    body->bodyAt_[2] = angle;
  }
}

void PhysicsWorld::SyncTransforms() { PlaceMoved(); }

void PhysicsWorld::Step(float dt) {
  if (dt <= 0.0f) return;
  PlaceAll();
  world_->Step(dt, 8, 3);
  setAside_->StepDone();
  BoxesChanged(false);
  ReadBack();
  GatherContacts();
  Dispatch();
}

void PhysicsWorld::MatrixChanged() {
  // Carried shapes are shared again by the new rows, or split.
  std::vector<Collider*> guests;
  for (Collider* c : live_) {
    if (c->host_ != nullptr) guests.push_back(c);
  }
  for (Collider* c : guests) Rebuild(c);
  for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) Refilter(b);
}

void PhysicsWorld::Refilter(b2Body* body) {
  Changing();
  for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
  // Box2D 2.4.1's Refilter does not tell the world to look for new pairs; placing the body does.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  BoxesChanged(body);
}

// One proxy per static collider, over the boxes of its fixtures as Box2D placed them.
void PhysicsWorld::StandingPlaced(Collider* c) {
  b2AABB box;
  bool any = false;
  for (b2Fixture* f : c->fixtures_) {
    if (f == nullptr) continue;
    if (any) {
      box.Combine(f->GetAABB(0));
    } else {
      box = f->GetAABB(0);
      any = true;
    }
  }
  if (!any) {
    StandingGone(c);
    return;
  }
  // Static colliders seldom move: a moved one is put in again, its box fitted to where it stands.
  StandingGone(c);
  // Grown as Box2D grows its own, so that a query meets the same colliders it would meet there.
  const float grow = b2_aabbExtension;
  c->standingProxy_ = static_cast<int32_t>(standingBoxes_.size());
  standingBoxes_.push_back({box.lowerBound.x - grow, box.lowerBound.y - grow, box.upperBound.x + grow,
                            box.upperBound.y + grow, c});
}

void PhysicsWorld::StandingGone(Collider* c) {
  if (c->standingProxy_ < 0) return;
  const int32_t slot = c->standingProxy_;
  standingBoxes_[slot] = standingBoxes_.back();
  standingBoxes_[slot].collider->standingProxy_ = slot;
  standingBoxes_.pop_back();
  c->standingProxy_ = -1;
}

void PhysicsWorld::CountMoving(int32_t layer, int32_t delta) {
  const int32_t l = layer & 31;
  movingCount_[l] += delta;
  if (movingCount_[l] > 0) {
    movingLayers_ |= 1u << l;
  } else {
    movingLayers_ &= ~(1u << l);
  }
}

void PhysicsWorld::KinematicChanged(Rigidbody* body) {
  const bool kinematic = body->body_ != nullptr && body->body_->GetType() == b2_kinematicBody;
  if (kinematic == (body->kinematicIndex_ >= 0)) return;
  if (kinematic) {
    body->kinematicIndex_ = static_cast<int32_t>(kinematic_.size());
    kinematic_.push_back(body);
    return;
  }
  Rigidbody* last = kinematic_.back();
  kinematic_[body->kinematicIndex_] = last;
  last->kinematicIndex_ = body->kinematicIndex_;
  kinematic_.pop_back();
  body->kinematicIndex_ = -1;
}

// ---------------------------------------------------------------------------------------------
// Contacts

void PhysicsWorld::AddFound(Collider* a, Collider* b, b2Contact* contact, bool flip) {
  Pair pair;
  if (a->serial_ > b->serial_) {
    std::swap(a, b);
    flip = !flip;
  }
  pair.a = a->serial_;
  pair.b = b->serial_;
  pair.slotA = a->slot_;
  pair.slotB = b->slot_;
  pair.trigger = a->isTrigger_ || b->isTrigger_;
  if (!pair.trigger && contact != nullptr) {
    pair.contact = contact;
    pair.flip = flip;
    pair.unread = true;
  }
  found_.push_back(pair);
}

void PhysicsWorld::ReadPoints(const Pair& pair, Points& out) {
  b2WorldManifold manifold;
  pair.contact->GetWorldManifold(&manifold);
  out.count = std::min(pair.contact->GetManifold()->pointCount, 2);
  for (int32_t i = 0; i < out.count; ++i) {
    out.px[i] = manifold.points[i].x;
    out.py[i] = manifold.points[i].y;
    out.sep[i] = manifold.separations[i];
  }
  out.nx = pair.flip ? -manifold.normal.x : manifold.normal.x;
  out.ny = pair.flip ? -manifold.normal.y : manifold.normal.y;
}

void PhysicsWorld::ReadAllPoints() {
  unreadPoints_ = false;
  for (Pair& pair : pairs_) {
    if (pair.removed || !pair.unread) continue;
    pair.kept = static_cast<int32_t>(kept_.size());
    ReadPoints(pair, kept_.emplace_back());
    pair.unread = false;
  }
}

void PhysicsWorld::GatherContacts() {
  found_.clear();
  for (b2Contact* contact = world_->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (a->guests_ == nullptr && b->guests_ == nullptr) {
      if (a != b) AddFound(a, b, contact, false);
      continue;
    }
    // One contact of shared fixtures: a pair for each two colliders of them that meet.
    ForCarried(a, [&](Collider* x) {
      ForCarried(b, [&](Collider* y) {
        if (x != y && LayersMeet(x, y)) AddFound(x, y, contact, false);
      });
    });
  }
  for (Rigidbody* body : bodies_) {
    if (body->body_->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      KinematicCollector collector(*this, f);
      world_->QueryAABB(&collector, f->GetAABB(0));
    }
  }
  // By (a, b, trigger); of pairs found twice (two fixtures of one shape touching), the first after the
  // sort is kept.
  if (nextSerial_ >= (uint64_t{1} << 31)) {
    auto key = [](const Pair& p) { return std::tuple(p.a, p.b, p.trigger); };
    std::sort(found_.begin(), found_.end(), [&](const Pair& x, const Pair& y) { return key(x) < key(y); });
    found_.erase(std::unique(found_.begin(), found_.end(), [&](const Pair& x, const Pair& y) { return key(x) == key(y); }),
                 found_.end());
    return;
  }
  // Serials below 2^31 pack the three into one number that orders as they do. The sort compares the
  // same keys in the same places as a sort of the pairs themselves would, so it leaves them in the same
  // order, duplicates too, while it moves small entries.
  order_.clear();
  for (size_t i = 0; i < found_.size(); ++i) {
    const Pair& p = found_[i];
    order_.push_back({p.a << 32 | p.b << 1 | static_cast<uint64_t>(p.trigger), static_cast<uint32_t>(i)});
  }
  std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) { return x.key < y.key; });
  staging_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    if (i > 0 && order_[i].key == order_[i - 1].key) continue;
    staging_.push_back(found_[order_[i].index]);
  }
  std::swap(found_, staging_);
}

// What TakesStay found and kept for a collider in the world and its body, asked without a call: true
// when neither object takes the stay call of the kind.
inline bool PhysicsWorld::KnownQuiet(const Collider* collider, bool trigger) {
  const uint8_t kind = trigger ? 1 : 2;
  const GameObject* object = collider->gameObject();
  if (collider->quietStamp_ != object->componentStamp() || (collider->quietCalls_ & kind) == 0) return false;
  const Rigidbody* body = collider->rigidbody_;
  if (body == nullptr) return true;
  const GameObject* bodyObject = body->gameObject();
  return bodyObject == object || (body->quietStamp_ == bodyObject->componentStamp() && (body->quietCalls_ & kind) != 0);
}

void PhysicsWorld::Dispatch() {
  auto key = [](const Pair& p) { return std::tuple(p.a, p.b, p.trigger); };
  staging_.clear();
  size_t i = 0, j = 0;
  while (i < found_.size() || j < pairs_.size()) {
    if (j == pairs_.size() || (i < found_.size() && key(found_[i]) < key(pairs_[j]))) {
      staging_.push_back(found_[i++]);
      staging_.back().state = Pair::Enter;
      staging_.back().entered = false;
    } else if (i == found_.size() || key(pairs_[j]) < key(found_[i])) {
      staging_.push_back(pairs_[j++]);
      staging_.back().state = Pair::Exit;
    } else {
      staging_.push_back(found_[i++]);
      staging_.back().state = Pair::Stay;
      staging_.back().entered = pairs_[j++].entered;
    }
  }
  std::swap(pairs_, staging_);

  dispatching_ = true;
  unreadPoints_ = true;
  for (size_t k = 0; k < pairs_.size(); ++k) {
    Pair& pair = pairs_[k];
    if (pair.removed) continue;
    Collider* a = Live(pair.slotA, pair.a);
    Collider* b = Live(pair.slotB, pair.b);
    if (a == nullptr || b == nullptr) {
      pair.removed = true;
      continue;
    }
    switch (pair.state) {
      case Pair::Enter:
        // A collider that left the world earlier in this dispatch never enters.
        if (!a->inWorld_ || !b->inWorld_) {
          pair.removed = true;
          break;
        }
        pair.entered = true;
        Deliver(pair, a, b);
        break;
      case Pair::Stay:
        if (a->inWorld_ && b->inWorld_ && !(KnownQuiet(a, pair.trigger) && KnownQuiet(b, pair.trigger)))
          Deliver(pair, a, b);
        break;
      case Pair::Exit:
        pair.removed = true;
        if (pair.entered) Deliver(pair, a, b);
        break;
    }
    if (!leavers_.empty()) EndContactsOfLeavers();
  }
  dispatching_ = false;
  unreadPoints_ = false;
  kept_.clear();
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                              [](const Pair& p) { return p.removed || p.state == Pair::Exit; }),
               pairs_.end());
  // The points nobody was told of stay unread: the contacts are the step's, the next step makes its own.
  for (Pair& pair : pairs_) {
    pair.state = Pair::Stay;
    pair.unread = false;
    pair.kept = -1;
  }
}

void PhysicsWorld::EndContactsOfLeavers() {
  const bool wasDispatching = dispatching_;
  dispatching_ = true;
  while (!leavers_.empty()) {
    Collider* leaver = leavers_.back();
    leavers_.pop_back();
    for (size_t k = 0; k < pairs_.size(); ++k) {
      Pair& pair = pairs_[k];
      if (pair.removed || (pair.a != leaver->serial_ && pair.b != leaver->serial_)) continue;
      pair.removed = true;
      if (!pair.entered) continue;
      Collider* a = Live(pair.slotA, pair.a);
      Collider* b = Live(pair.slotB, pair.b);
      if (a == nullptr || b == nullptr) continue;
      Pair exit = pair;
      exit.state = Pair::Exit;
      Deliver(exit, a, b);
    }
  }
  dispatching_ = wasDispatching;
  if (!wasDispatching) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.removed; }), pairs_.end());
  }
}

GameObject* PhysicsWorld::BodyObject(Collider* collider) const {
  Rigidbody* body = collider->rigidbody_;
  if (body == nullptr && !collider->inWorld_) body = collider->GetComponentInParent<Rigidbody>(true);
  GameObject* object = body != nullptr ? body->gameObject() : nullptr;
  return object == collider->gameObject() ? nullptr : object;
}

bool PhysicsWorld::TakesStay(Collider* collider, GameObject* object, bool trigger) {
  if (object == nullptr) return false;
  Rigidbody* body = collider->rigidbody_;
  uint64_t* stamp = nullptr;
  uint8_t* quiet = nullptr;
  if (object == collider->gameObject()) {
    stamp = &collider->quietStamp_;
    quiet = &collider->quietCalls_;
  } else if (body != nullptr && object == body->gameObject()) {
    stamp = &body->quietStamp_;
    quiet = &body->quietCalls_;
  }
  const uint8_t kind = trigger ? 1 : 2;
  if (stamp != nullptr && *stamp == object->componentStamp() && (*quiet & kind) != 0) return false;
  bool taken = false;
  ForEachBehaviour(object, [&](Behaviour* behaviour) {
    taken = taken || (trigger ? behaviour->takesTriggerStay() : behaviour->takesCollisionStay());
  });
  if (!taken && stamp != nullptr) {
    if (*stamp != object->componentStamp()) {
      *stamp = object->componentStamp();
      *quiet = 0;
    }
    *quiet |= kind;
  }
  return taken;
}

// Calls reach the behaviours of A's object, then of A's body's object, then B's, then B's body's.
void PhysicsWorld::Deliver(const Pair& pair, Collider* a, Collider* b) {
  GameObject* objects[4] = {a->gameObject(), BodyObject(a), b->gameObject(), BodyObject(b)};
  // A lasting contact is told on every step: when none of the behaviours takes the stay call, the
  // calls and their contact data are left out.
  if (pair.state == Pair::Stay) {
    if (!TakesStay(a, objects[0], pair.trigger) && !TakesStay(a, objects[1], pair.trigger) &&
        !TakesStay(b, objects[2], pair.trigger) && !TakesStay(b, objects[3], pair.trigger)) {
      return;
    }
  }
  if (pair.trigger) {
    for (int side = 0; side < 4; ++side) {
      Collider* other = side < 2 ? b : a;
      ForEachBehaviour(objects[side], [&](Behaviour* behaviour) {
        switch (pair.state) {
          case Pair::Enter: behaviour->SendTriggerEnter(other); break;
          case Pair::Stay: behaviour->SendTriggerStay(other); break;
          case Pair::Exit: behaviour->SendTriggerExit(other); break;
        }
      });
    }
    return;
  }
  // An exit carries no points.
  Points points;
  if (pair.state != Pair::Exit) {
    if (pair.unread) {
      ReadPoints(pair, points);
    } else if (pair.kept >= 0) {
      points = kept_[pair.kept];
    }
  }
  Vector3 va = a->rigidbody_ != nullptr ? a->rigidbody_->velocityBeforeStep_ : Vector3::zero();
  Vector3 vb = b->rigidbody_ != nullptr ? b->rigidbody_->velocityBeforeStep_ : Vector3::zero();
  for (int half = 0; half < 2; ++half) {
    Collider* self = half == 0 ? a : b;
    Collider* other = half == 0 ? b : a;
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->rigidbody_;
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    collision.relativeVelocity = half == 0 ? vb - va : va - vb;
    // The pair's normal points from A toward B; each side gets it pointing at itself.
    float sign = half == 0 ? -1.0f : 1.0f;
    float height = self->transform()->position().y;
    collision.contactCount = points.count;
    for (int32_t k = 0; k < collision.contactCount; ++k) {
      ContactPoint& point = collision.contacts[k];
      point.point = Vector3(points.px[k], height, points.py[k]);
      point.normal = Vector3(sign * points.nx, 0.0f, sign * points.ny);
      point.thisCollider = self;
      point.otherCollider = other;
      point.separation = points.sep[k];
    }
    for (int side = half * 2; side < half * 2 + 2; ++side) {
      ForEachBehaviour(objects[side], [&](Behaviour* behaviour) {
        switch (pair.state) {
          case Pair::Enter: behaviour->SendCollisionEnter(collision); break;
          case Pair::Stay: behaviour->SendCollisionStay(collision); break;
          case Pair::Exit: behaviour->SendCollisionExit(collision); break;
        }
      });
    }
  }
}

}  // namespace engine::detail
