// The one Box2D world behind the physics components and queries: the colliders' fixtures, the bodies,
// the step in the frame's fixed phase, the contact table that becomes trigger and collision calls,
// and the buffers the queries reuse. Only engine/physics's own .cpp files include this.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BoxBands.h"

class b2World;
class b2ContactFilter;
class b2Contact;
class b2Body;
class b2Fixture;
struct b2AABB;
struct b2Vec2;

namespace engine::detail {

// A convex shape on the ground plane in world coordinates: 1 point (circle), 2 (stadium) or 4 (box),
// grown by radius.
struct GroundShape {
  float x[4] = {};
  float y[4] = {};
  int32_t count = 0;
  float radius = 0.0f;
};

// Ground-plane helpers shared by the files of this folder.
float YawRadians(Quaternion rotation);  // Box2D angle of a rotation's flattened forward
void Flatten(Vector3 direction, float& x, float& z, float& length);

class SolvedContacts;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // Colliders
  void Register(Collider* collider);    // constructed
  void Unregister(Collider* collider);  // destroyed
  void Enter(Collider* collider);       // OnEnable
  // OnDisable: the contacts end with exit calls (after the running contact call, unless goingNow).
  void Leave(Collider* collider, bool goingNow);
  void Rebuild(Collider* collider);     // a shape field or the trigger flag changed
  // Bodies
  void Enter(Rigidbody* body);
  void Leave(Rigidbody* body);
  void Configure(Rigidbody* body);  // type, rotation, damping, mass or freeze changed
  void PlaceBody(Rigidbody* body);  // at its transform, when that was written
  Vector3 Velocity(const Rigidbody* body) const;
  void SetVelocity(Rigidbody* body, Vector3 velocity);
  Vector3 MoveBy(Rigidbody* body, Vector3 offset);

  // Queries. The shape is at its start; (dx, dz) is the unit direction.
  std::span<const RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance, int32_t mask,
                                  QueryTriggerInteraction triggers);
  std::span<const RaycastHit> Cast(const GroundShape& shape, float height, Vector3 direction, float maxDistance,
                                   int32_t mask, QueryTriggerInteraction triggers);
  std::span<Collider* const> Overlap(const GroundShape& shape, int32_t mask, QueryTriggerInteraction triggers);

  // Matrix
  bool ShouldCollide(const Collider* a, const Collider* b) const;
  bool LayersMeet(const Collider* a, const Collider* b) const { return Collides(a->layer_, b->layer_); }
  bool Collides(int32_t layerA, int32_t layerB) const { return ((matrix_[layerA & 31] >> (layerB & 31)) & 1u) != 0; }
  uint32_t& MatrixRow(int32_t layer) { return matrix_[layer & 31]; }
  void MatrixChanged();

  void SyncTransforms();
  void Step(float dt);

  // The collider's query shape in world coordinates.
  void WorldShape(const Collider* collider, GroundShape& out) const;

  // A fixture's collider and every collider it carries.
  template <typename C, typename F>
  static void ForCarried(C* host, F&& f) {
    f(host);
    for (C* guest = host->guests_; guest != nullptr; guest = guest->nextGuest_) f(guest);
  }

 private:
  PhysicsWorld();

  // A touching pair as a step found it. Kept small: the step sorts and merges a crowd's worth of them.
  struct Pair {
    uint64_t a = 0, b = 0;  // serials, a < b
    int32_t slotA = -1, slotB = -1;
    // A collision's points are read from its contact only when a call that carries them goes out (most
    // lasting contacts are told to nobody), or into kept_ before anything moves a body or ends a
    // contact during the calls, so that they are what the step left either way.
    b2Contact* contact = nullptr;  // valid while unread
    int32_t kept = -1;             // its points in kept_, once read there
    bool trigger = false;
    enum State : uint8_t { Enter, Stay, Exit } state = Enter;
    bool entered = false;  // its enter call went out
    bool removed = false;
    bool flip = false;  // the contact's A is this pair's B
    bool unread = false;
  };
  // Contact points of a collision, from A toward B.
  struct Points {
    int32_t count = 0;
    float px[2] = {}, py[2] = {}, sep[2] = {};
    float nx = 0.0f, ny = 0.0f;
  };

  Collider* Live(int32_t slot, uint64_t serial) const;
  void LeaveQuietly(Collider* collider);
  void Attach(Collider* collider, Rigidbody* body);  // nullptr: its own static body
  void Detach(Collider* collider);
  // A part of a shape as a fixture is made of it: a box or a circle (radius in hx) in the body's frame.
  struct ShapePart {
    bool box = false;
    float x = 0.0f, y = 0.0f;
    float hx = 0.0f, hy = 0.0f, angle = 0.0f;
  };
  // Makes the collider's shape from its transform. In place: the collider's own fixtures, when they are
  // of the same kinds, take the new shape (true), else nothing of Box2D's is changed (false).
  bool BuildFixtures(Collider* collider, bool inPlace = false);
  bool Reshape(Collider* collider, const ShapePart* parts, int32_t made);
  void FitReshaped();  // the bodies whose fixtures Reshape changed are placed where they stand
  void DestroyFixtures(Collider* collider);
  // A collider of the same body whose fixtures can carry this one's shape, or nullptr.
  Collider* HostFor(const Collider* collider) const;
  void Carried(Collider* host);  // its guests changed: its fixtures weigh them all and are filtered again
  static int TypeOf(const Rigidbody* body);  // a b2BodyType
  Rigidbody* NearestBody(Collider* collider, const Rigidbody* except) const;
  // Every body and shape at its transform (the step); only those whose transforms moved (SyncTransforms).
  void PlaceAll();
  void PlaceMoved();
  void PlaceCollider(Collider* collider);
  void PlaceLooked(Collider* collider);  // PlaceCollider past its first test, which found a change
  // Whether the collider's body stands where it stood at the last look (placedAt_), and noting that look.
  static bool PlacedAt(const Collider* collider);
  static void NotePlaced(Collider* collider);
  void ReadBack();
  void Refilter(b2Body* body);  // after a layer or matrix change
  // The standing tree: a static collider's fixtures made, moved or gone.
  void StandingPlaced(Collider* collider);
  void StandingGone(Collider* collider);
  // A collider of a rigidbody came (+1) or went (-1) under a layer.
  void CountMoving(int32_t layer, int32_t delta);
  void KinematicChanged(Rigidbody* body);  // after its Box2D type was set, or as it leaves (body_ gone)
  void AddFound(Collider* a, Collider* b, b2Contact* contact, bool flip);
  void GatherContacts();
  void Dispatch();
  void EndContactsOfLeavers();
  GameObject* BodyObject(Collider* collider) const;
  void Deliver(const Pair& pair, Collider* a, Collider* b);
  static void ReadPoints(const Pair& pair, Points& out);
  // Called before Box2D's world is changed (a body placed or moved, a fixture or body destroyed, a
  // body's type set): during the calls of a step, every pair's points are read while the contacts
  // still hold what the step left.
  void Changing() {
    if (unreadPoints_) ReadAllPoints();
  }
  void ReadAllPoints();
  // Whether a behaviour of object (the collider's own or its body's) takes the stay call of the kind.
  static bool TakesStay(Collider* collider, GameObject* object, bool trigger);
  static bool KnownQuiet(const Collider* collider, bool trigger);
  // Queries
  void Collect(Collider* collider);  // a candidate, once per query
  static bool IsTrigger(const Collider* collider) { return collider->isTrigger_; }
  // The colliders of the mask whose fixtures' boxes overlap box, each once, into candidates_.
  void CollectFor(const b2AABB& box, int32_t mask, QueryTriggerInteraction triggers);
  // The same from the standing tree alone, when no collider of a rigidbody is on a layer of the mask.
  void CollectStanding(const b2AABB& box, int32_t mask, QueryTriggerInteraction triggers);
  // What a swept body can be stopped by: the solid static colliders and the solid shapes of kinematic
  // bodies whose boxes overlap box, each once, into candidates_.
  void CollectBlockers(const b2AABB& box);
  // Every fixture whose box in Box2D's tree meets the query's, in an order of their own. Box2D's tree
  // mixes room-long walls with a crowd, so that a short query walks most of it: the boxes are read
  // into lists sorted along x instead, read again only after something moved or changed. Static bodies'
  // boxes are kept apart from the rigidbodies': every step moves the latter, while walls, stones and
  // water stand for the whole room, so only the few moving boxes are read again after a step. The two
  // lists are merged into one for a busy run of queries.
  void FixturesMeeting(const b2AABB& box, std::vector<b2Fixture*>& out);
  // A fixture, its box or the set of them may have changed on a static body (standing) or on a
  // rigidbody's: that side's sorted boxes are read again.
  void BoxesChanged(bool standing) { (standing ? staticFixtures_ : movingFixtures_).read = false; }
  void BoxesChanged(const b2Body* body);
  // Whether every collider the mask takes stands on a static body, as the world holds them now: none of a
  // rigidbody is on a layer of the mask as last placed, nor on one now among those whose layer was set since
  // (a layer set lists its transform as moved). False too when too many moved to look through.
  bool OnlyStanding(int32_t mask) const;
  // A ray whose mask takes standing colliders only, answered from their boxes with each fixture's own ray
  // test, as Box2D's walk would test it. False (and no hits) where one collider's fixtures meet the ray at the
  // same distance: which of them counts then follows the order the walk finds them in, so the caller asks
  // the walk.
  bool StandingRay(Vector3 origin, b2Vec2 o, b2Vec2 end, float length, float dx, float dz, int32_t mask,
                   QueryTriggerInteraction triggers);
  bool Accept(const Collider* collider, int32_t mask, QueryTriggerInteraction triggers) const;
  void AddHit(Collider* collider, float distance, Vector3 point, Vector3 normal);
  void SortHits();

  b2World* world_ = nullptr;
  b2ContactFilter* filter_ = nullptr;
  SolvedContacts* setAside_ = nullptr;  // the contacts the step's impact pass need not look at
  uint32_t matrix_[32];
  uint64_t nextSerial_ = 1;
  std::vector<Collider*> slots_;
  // By slot, for a collider that carries others: its members' matrix rows and layer bits together, made
  // again whenever its members or their layers change (Carried), for ShouldCollide.
  std::vector<uint32_t> carriedRows_;
  std::vector<uint32_t> carriedLayers_;
  std::vector<int32_t> freeSlots_;
  std::vector<Collider*> live_;     // colliders in the world
  std::vector<Rigidbody*> bodies_;  // rigidbodies in the world
  std::vector<Rigidbody*> kinematic_;  // bodies Box2D moves as kinematic (frozen or kinematic solid ones)
  // Static colliders' boxes (their fixtures' together, grown as Box2D grows its own), for the ground
  // casts and the swept moves: their cost does not grow with the crowd of bodies in Box2D's tree, and a
  // flat list beats a tree that mixes room-long walls with small stones. Each collider's standingProxy_
  // is its place in it.
  struct StandingBox {
    float lowerX, lowerY, upperX, upperY;
    Collider* collider;
  };
  std::vector<StandingBox> standingBoxes_;
  // Each static collider whose standing box meets box, once, into candidates_ (solid ones only, if asked).
  void CollectStandingBoxes(const b2AABB& box, bool solidOnly);
  int32_t movingCount_[32] = {};  // colliders of rigidbodies by layer
  uint32_t movingLayers_ = 0;     // the layers of movingCount_ that are not zero
  std::vector<b2Body*> reshaped_;  // bodies of shapes reshaped in place during a placing pass
  std::vector<Rigidbody*> movedBodies_;  // PlaceMoved's lists
  std::vector<Collider*> movedColliders_;

  // The fixtures' boxes as Box2D's tree holds them: the narrow ones by their lower x, the few wide
  // ones (room-long walls) apart, so that a query takes the narrow ones of a short run of x.
  struct FixtureBox {
    float lowerX, lowerY, upperX, upperY;
    b2Fixture* fixture;
  };
  struct FixtureBoxes {
    std::vector<FixtureBox> narrow;
    std::vector<FixtureBox> wide;
    float narrowWidth = 0.0f;  // the widest of narrow
    bool read = false;
    // Narrow cut into bands along y as well, for a list that a crowd's queries walk many times.
    BoxBands bands;
    bool banded = false;
    void Clear();
    void Add(b2Fixture* fixture);
    void Sort();
    void Band();
    void Meeting(const b2AABB& box, std::vector<b2Fixture*>& out);
  };
  FixtureBoxes staticFixtures_;  // the static bodies' fixtures
  FixtureBoxes movingFixtures_;  // the rigidbodies' fixtures
  FixtureBoxes allFixtures_;     // both merged, once enough queries came since either was read again
  int32_t queriesSinceRead_ = 0;

  std::vector<Pair> pairs_;  // touching pairs, by (a, b, trigger)
  std::vector<Pair> found_;
  std::vector<Pair> staging_;
  struct Order {
    uint64_t key;
    uint32_t index;  // in found_
  };
  std::vector<Order> order_;  // found_'s sort
  std::vector<Collider*> leavers_;  // left the world during a dispatch: their exits follow it
  bool dispatching_ = false;
  bool unreadPoints_ = false;  // pairs_ holds pairs whose points are still in their contacts
  std::vector<Points> kept_;

  // Query buffers
  uint32_t stamp_ = 0;
  bool queryFilters_ = false;  // Collect applies the mask below
  int32_t queryMask_ = 0;
  QueryTriggerInteraction queryTriggers_ = QueryTriggerInteraction::Collide;
  std::vector<Collider*> candidates_;
  std::vector<RaycastHit> hits_;
  std::vector<Collider*> overlaps_;
  struct MovePart {
    Collider* collider = nullptr;
    GroundShape shape;
  };
  std::vector<MovePart> moveParts_;

  friend class BlockerCollector;
  friend class KinematicCollector;
  friend class RayCollector;
};

}  // namespace engine::detail
