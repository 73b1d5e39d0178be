// Casts, overlaps and the swept moves of bodies. Candidates come from Box2D's tree (QueryAABB, its ray
// cast) or, for short rays, the standing tree and the bodies' own fixtures, and for rays that ask only
// standing layers, the standing colliders' list; each collider is then tested once on its exact ground
// shape (a box, a circle, a stadium):
// b2ShapeCast finds the contact on Box2D's slightly grown shapes and a few distance steps bring it to
// the true surface, so hits do not stop short by Box2D's skin.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

namespace {

constexpr float kFar = 1.0e5f;     // stands for an infinite cast
constexpr float kTouch = 1.0e-5f;  // gaps this small count as touching
constexpr float kSkin = 0.005f;    // a moved body stops this far before what blocks it
// Rays up to this long take the fixtures in their box in one walk; a longer one's box would hold far
// more fixtures than it meets, and Box2D's own ray walk passes those by.
constexpr float kShortRay = 2.0f;
// Fixture boxes wider than this (walls along the room) are kept out of the list sorted along x.
constexpr float kWideBox = 3.0f;
constexpr int32_t kQueriesBeforeMerge = 8;  // see FixturesMeeting
constexpr size_t kBandedBoxes = 64;           // a merged list this long is cut into bands
// Once a layer was set since the last placing, a query on standing layers looks through the transforms
// moved since then for it; past this many, as after a crowd's moves, that costs more than the standing list
// saves, and the query takes Box2D's tree and the bodies' boxes instead.
constexpr size_t kMovedToLookThrough = 64;

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

struct Proxy {
  b2Vec2 points[4];
  b2DistanceProxy proxy;
  float radius = 0.0f;
  explicit Proxy(const GroundShape& shape, b2Vec2 offset = b2Vec2(0.0f, 0.0f)) {
    for (int32_t i = 0; i < shape.count; ++i) points[i].Set(shape.x[i] + offset.x, shape.y[i] + offset.y);
    proxy.m_vertices = points;
    proxy.m_count = shape.count;
    proxy.m_radius = shape.radius;
    radius = shape.radius;
  }
};

// Distance between the true shapes, mover B shifted by t; normal from A toward B when they are apart.
struct Gap {
  float gap = 0.0f;
  float core = 0.0f;
  b2Vec2 normal{0.0f, 0.0f};
  b2Vec2 pointA{0.0f, 0.0f};
};
Gap Measure(const Proxy& a, const Proxy& b, b2Vec2 shift) {
  b2DistanceInput input;
  input.proxyA = a.proxy;
  input.proxyB = b.proxy;
  input.transformA.SetIdentity();
  input.transformB.Set(shift, 0.0f);
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  Gap g;
  g.core = output.distance;
  g.gap = output.distance - a.radius - b.radius;
  g.pointA = output.pointA;
  if (output.distance > 1e-6f) {
    g.normal = output.pointB - output.pointA;
    g.normal *= 1.0f / output.distance;
    g.pointA += a.radius * g.normal;
  }
  return g;
}

enum class Meet { Miss, Hit, Overlap };
struct Impact {
  Meet meet = Meet::Miss;
  float distance = 0.0f;
  b2Vec2 normal{0.0f, 0.0f};  // from the target toward the mover; zero for a deep overlap
  b2Vec2 point{0.0f, 0.0f};   // on the target
};

// Mover B travels along the unit direction for up to length; A stands.
Impact TimeOfImpact(const Proxy& a, const Proxy& b, b2Vec2 dir, float length) {
  Impact impact;
  Gap start = Measure(a, b, b2Vec2(0.0f, 0.0f));
  if (start.gap <= kTouch) {
    impact.meet = Meet::Overlap;
    impact.normal = start.normal;
    impact.point = start.pointA;
    return impact;
  }
  float travelled = 0.0f;
  b2ShapeCastInput input;
  input.proxyA = a.proxy;
  input.proxyB = b.proxy;
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.translationB = length * dir;
  b2ShapeCastOutput output;
  if (b2ShapeCast(&output, &input)) {
    travelled = output.lambda * length;
  } else if (start.gap > 4.0f * b2_polygonRadius) {
    return impact;  // not even Box2D's grown shapes meet
  }
  // Conservative advancement on the true shapes: the gap is convex along the path, so each step
  // lands at or before the contact.
  for (int iteration = 0; iteration < 24; ++iteration) {
    Gap g = Measure(a, b, travelled * dir);
    if (g.gap <= 1e-5f) {
      impact.meet = Meet::Hit;
      impact.distance = travelled;
      impact.normal = g.normal;
      impact.point = g.pointA;
      return impact;
    }
    float closing = -b2Dot(dir, g.normal);
    if (closing <= 1e-6f) return impact;
    travelled += g.gap / closing;
    if (travelled > length) return impact;
  }
  Gap g = Measure(a, b, travelled * dir);
  impact.meet = Meet::Hit;
  impact.distance = travelled;
  impact.normal = g.normal;
  impact.point = g.pointA;
  return impact;
}

b2AABB BoundsOf(const GroundShape& shape) {
  b2AABB box;
  box.lowerBound.Set(shape.x[0], shape.y[0]);
  box.upperBound = box.lowerBound;
  for (int32_t i = 1; i < shape.count; ++i) {
    box.lowerBound = b2Min(box.lowerBound, b2Vec2(shape.x[i], shape.y[i]));
    box.upperBound = b2Max(box.upperBound, b2Vec2(shape.x[i], shape.y[i]));
  }
  b2Vec2 r(shape.radius + 1e-4f, shape.radius + 1e-4f);
  box.lowerBound -= r;
  box.upperBound += r;
  return box;
}

b2AABB Swept(b2AABB box, b2Vec2 move) {
  b2AABB end = box;
  end.lowerBound += move;
  end.upperBound += move;
  box.Combine(end);
  return box;
}

}  // namespace

// What a swept body can be stopped by in Box2D's tree: solid fixtures of static and kinematic bodies.
class BlockerCollector : public b2QueryCallback {
 public:
  BlockerCollector(PhysicsWorld& world) : world_(world) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->IsSensor() && fixture->GetBody()->GetType() != b2_dynamicBody) world_.Collect(ColliderOf(fixture));
    return true;
  }

 private:
  PhysicsWorld& world_;
};

namespace {

// The ray's found fixtures, kept between rays (main thread only).
std::vector<b2Fixture*>& RayFixtures() {
  static std::vector<b2Fixture*> found;
  return found;
}

}  // namespace

class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(PhysicsWorld& world, float length, float height, int32_t mask, QueryTriggerInteraction triggers)
      : world_(world), length_(length), height_(height), mask_(mask), triggers_(triggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    bool accepted = false;
    PhysicsWorld::ForCarried(ColliderOf(fixture), [&](Collider* c) {
      if (!world_.Accept(c, mask_, triggers_)) return;
      accepted = true;
      world_.AddHit(c, fraction * length_, Vector3(point.x, height_, point.y), Vector3(normal.x, 0.0f, normal.y));
    });
    return accepted ? 1.0f : -1.0f;
  }

 private:
  PhysicsWorld& world_;
  float length_, height_;
  int32_t mask_;
  QueryTriggerInteraction triggers_;
};

void PhysicsWorld::Collect(Collider* host) {
  ForCarried(host, [this](Collider* c) {
    if (c->queryStamp_ == stamp_) return;
    c->queryStamp_ = stamp_;
    if (queryFilters_ && !Accept(c, queryMask_, queryTriggers_)) return;
    candidates_.push_back(c);
  });
}

void PhysicsWorld::CollectFor(const b2AABB& box, int32_t mask, QueryTriggerInteraction triggers) {
  ++stamp_;
  candidates_.clear();
  queryFilters_ = true;
  queryMask_ = mask;
  queryTriggers_ = triggers;
  // Every caller sorts what it finds, so the order the boxes come in does not matter.
  std::vector<b2Fixture*>& found = RayFixtures();
  found.clear();
  FixturesMeeting(box, found);
  for (b2Fixture* f : found) Collect(ColliderOf(f));
  queryFilters_ = false;
  ++stamp_;
}

void PhysicsWorld::CollectStandingBoxes(const b2AABB& box, bool solidOnly) {
  for (const StandingBox& b : standingBoxes_) {
    if (b.lowerX > box.upperBound.x || b.upperX < box.lowerBound.x || b.lowerY > box.upperBound.y ||
        b.upperY < box.lowerBound.y) {
      continue;
    }
    if (!solidOnly || !b.collider->isTrigger_) Collect(b.collider);
  }
}

void PhysicsWorld::CollectStanding(const b2AABB& box, int32_t mask, QueryTriggerInteraction triggers) {
  ++stamp_;
  candidates_.clear();
  queryFilters_ = true;
  queryMask_ = mask;
  queryTriggers_ = triggers;
  CollectStandingBoxes(box, false);
  queryFilters_ = false;
  ++stamp_;
}

// Other dynamic bodies are pushed by the step instead: in a crowd they are most of what the swept box
// meets, so the blockers come from the standing tree and the few kinematic bodies, not Box2D's tree.
void PhysicsWorld::CollectBlockers(const b2AABB& box) {
  ++stamp_;
  candidates_.clear();
  CollectStandingBoxes(box, true);
  for (Rigidbody* body : kinematic_) {
    for (Collider* c = body->colliders_; c != nullptr; c = c->nextInBody_) {
      if (c->host_ != nullptr || c->isTrigger_) continue;
      for (b2Fixture* f : c->fixtures_) {
        if (f != nullptr && b2TestOverlap(f->GetAABB(0), box)) {
          Collect(c);
          break;
        }
      }
    }
  }
}

void PhysicsWorld::FixtureBoxes::Clear() {
  narrow.clear();
  wide.clear();
  narrowWidth = 0.0f;
  banded = false;
}

void PhysicsWorld::FixtureBoxes::Add(b2Fixture* f) {
  const b2AABB& a = f->GetAABB(0);
  const FixtureBox box{a.lowerBound.x, a.lowerBound.y, a.upperBound.x, a.upperBound.y, f};
  const float width = a.upperBound.x - a.lowerBound.x;
  if (width > kWideBox) {
    wide.push_back(box);
  } else {
    narrow.push_back(box);
    narrowWidth = std::max(narrowWidth, width);
  }
}

void PhysicsWorld::FixtureBoxes::Sort() {
  std::sort(narrow.begin(), narrow.end(), [](const FixtureBox& x, const FixtureBox& y) { return x.lowerX < y.lowerX; });
  read = true;
}

void PhysicsWorld::FixtureBoxes::Band() {
  bands.Build(narrow, narrowWidth);
  banded = true;
}

void PhysicsWorld::FixtureBoxes::Meeting(const b2AABB& box, std::vector<b2Fixture*>& out) {
  auto meets = [&box](const FixtureBox& f) {
    return f.lowerX <= box.upperBound.x && f.upperX >= box.lowerBound.x && f.lowerY <= box.upperBound.y &&
           f.upperY >= box.lowerBound.y;
  };
  for (const FixtureBox& f : wide) {
    if (meets(f)) out.push_back(f.fixture);
  }
  if (banded) {
    bands.Meeting(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y,
                  [&](uint32_t i) { out.push_back(narrow[i].fixture); });
    return;
  }
  // A narrow box meeting the query starts no further left than the widest one's width.
  const float from = box.lowerBound.x - narrowWidth;
  auto it =
      std::lower_bound(narrow.begin(), narrow.end(), from, [](const FixtureBox& f, float x) { return f.lowerX < x; });
  for (; it != narrow.end() && it->lowerX <= box.upperBound.x; ++it) {
    if (meets(*it)) out.push_back(it->fixture);
  }
}

void PhysicsWorld::BoxesChanged(const b2Body* body) { BoxesChanged(body->GetType() == b2_staticBody); }

void PhysicsWorld::FixturesMeeting(const b2AABB& box, std::vector<b2Fixture*>& out) {
  if (!staticFixtures_.read || !movingFixtures_.read) {
    if (!staticFixtures_.read) {
      staticFixtures_.Clear();
      for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() != b2_staticBody) continue;
        for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) staticFixtures_.Add(f);
      }
      staticFixtures_.Sort();
    }
    // Every body that is not static is a rigidbody's.
    if (!movingFixtures_.read) {
      movingFixtures_.Clear();
      for (Rigidbody* body : bodies_) {
        for (b2Fixture* f = body->body_->GetFixtureList(); f != nullptr; f = f->GetNext()) movingFixtures_.Add(f);
      }
      movingFixtures_.Sort();
    }
    allFixtures_.read = false;
    queriesSinceRead_ = 0;
  }
  if (allFixtures_.read) {
    allFixtures_.Meeting(box, out);
    return;
  }
  // The two lists are merged into one once enough queries are asked of them to pay for the merge: a
  // crowd's bullets ask hundreds between two steps, a quiet room a few.
  if (++queriesSinceRead_ < kQueriesBeforeMerge) {
    staticFixtures_.Meeting(box, out);
    movingFixtures_.Meeting(box, out);
    return;
  }
  allFixtures_.Clear();
  const auto byX = [](const FixtureBox& x, const FixtureBox& y) { return x.lowerX < y.lowerX; };
  std::merge(staticFixtures_.narrow.begin(), staticFixtures_.narrow.end(), movingFixtures_.narrow.begin(),
             movingFixtures_.narrow.end(), std::back_inserter(allFixtures_.narrow), byX);
  allFixtures_.wide = staticFixtures_.wide;
  allFixtures_.wide.insert(allFixtures_.wide.end(), movingFixtures_.wide.begin(), movingFixtures_.wide.end());
  allFixtures_.narrowWidth = std::max(staticFixtures_.narrowWidth, movingFixtures_.narrowWidth);
  allFixtures_.read = true;
  // A crowd's list is walked by hundreds of queries before it is read again: a short one then walks only
  // its own bands. A quiet room's few boxes are walked as they are.
  if (allFixtures_.narrow.size() >= kBandedBoxes) allFixtures_.Band();
  allFixtures_.Meeting(box, out);
}

bool PhysicsWorld::Accept(const Collider* c, int32_t mask, QueryTriggerInteraction triggers) const {
  if (!c->inWorld_ || c->body_ == nullptr) return false;
  if (triggers == QueryTriggerInteraction::Ignore && c->isTrigger_) return false;
  const int32_t layer = c->gameObject()->layer();
  return ((static_cast<uint32_t>(mask) >> (layer & 31)) & 1u) != 0;
}

// One hit per collider: a nearer one replaces it.
void PhysicsWorld::AddHit(Collider* c, float distance, Vector3 point, Vector3 normal) {
  if (c->queryStamp_ == stamp_ && c->queryIndex_ >= 0) {
    RaycastHit& old = hits_[c->queryIndex_];
    if (distance < old.distance) old = RaycastHit{c, point, normal, distance};
    return;
  }
  c->queryStamp_ = stamp_;
  c->queryIndex_ = static_cast<int32_t>(hits_.size());
  hits_.push_back(RaycastHit{c, point, normal, distance});
}

void PhysicsWorld::SortHits() {
  std::sort(hits_.begin(), hits_.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->serial_ < y.collider->serial_;
  });
  for (RaycastHit& hit : hits_) hit.collider->queryIndex_ = -1;
}

bool PhysicsWorld::OnlyStanding(int32_t mask) const {
  const uint32_t bits = static_cast<uint32_t>(mask);
  if ((bits & movingLayers_) != 0) return false;
  // A layer set since the last placing is not in movingLayers_ yet; its transform is listed as moved.
  if (!MoveWatch::LayersSet()) return true;
  const std::vector<Transform*>& moved = MoveWatch::Moved();
  if (moved.size() > kMovedToLookThrough) return false;
  for (const Transform* t : moved) {
    if (t != nullptr && ((bits >> (t->gameObject()->layer() & 31)) & 1u) != 0) return false;
  }
  return true;
}

bool PhysicsWorld::StandingRay(Vector3 origin, b2Vec2 o, b2Vec2 end, float length, float dx, float dz, int32_t mask,
                               QueryTriggerInteraction triggers) {
  if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(end.x) || !std::isfinite(end.y)) return false;
  ++stamp_;
  const b2Vec2 lower = b2Min(o, end) - b2Vec2(1e-4f, 1e-4f);
  const b2Vec2 upper = b2Max(o, end) + b2Vec2(1e-4f, 1e-4f);
  // Box2D's walk passes by a box the ray's line misses; the standing boxes are grown as Box2D grows its
  // own, so this test keeps every box whose fixtures the ray can meet.
  const b2Vec2 across = b2Cross(1.0f, (1.0f / length) * (end - o));
  const b2Vec2 acrossAbs = b2Abs(across);
  b2RayCastInput input;
  input.p1 = o;
  input.p2 = end;
  input.maxFraction = 1.0f;
  for (const StandingBox& b : standingBoxes_) {
    if (b.lowerX > upper.x || b.upperX < lower.x || b.lowerY > upper.y || b.upperY < lower.y) continue;
    const b2Vec2 centre(0.5f * (b.lowerX + b.upperX), 0.5f * (b.lowerY + b.upperY));
    const b2Vec2 half(0.5f * (b.upperX - b.lowerX), 0.5f * (b.upperY - b.lowerY));
    if (std::fabs(b2Dot(across, o - centre)) - b2Dot(acrossAbs, half) > 0.0f) continue;
    Collider* c = b.collider;
    if (!Accept(c, mask, triggers)) continue;
    bool inside = false;
    for (b2Fixture* f : c->fixtures_) {
      if (f != nullptr && f->TestPoint(o)) {
        inside = true;
        break;
      }
    }
    // A collider around the origin is met at once, and no hit along the ray replaces that.
    if (inside) {
      AddHit(c, 0.0f, Vector3(origin.x, origin.y, origin.z), Vector3(-dx, 0.0f, -dz));
      continue;
    }
    bool met = false;
    float nearest = 0.0f;
    b2RayCastOutput best;
    for (b2Fixture* f : c->fixtures_) {
      b2RayCastOutput output;
      if (f == nullptr || !f->RayCast(&output, input, 0)) continue;
      const float distance = output.fraction * length;
      if (met && distance == nearest) {
        for (RaycastHit& hit : hits_) hit.collider->queryIndex_ = -1;
        hits_.clear();
        return false;
      }
      if (!met || distance < nearest) {
        met = true;
        nearest = distance;
        best = output;
      }
    }
    if (!met) continue;
    const float fraction = best.fraction;
    const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    AddHit(c, nearest, Vector3(point.x, origin.y, point.y), Vector3(best.normal.x, 0.0f, best.normal.y));
  }
  SortHits();
  return true;
}

void PhysicsWorld::WorldShape(const Collider* c, GroundShape& out) const {
  const b2Transform& xf = c->body_->GetTransform();
  out.count = c->shapeCount_;
  out.radius = c->shapeRadius_;
  for (int32_t i = 0; i < c->shapeCount_; ++i) {
    b2Vec2 v = b2Mul(xf, b2Vec2(c->shapeX_[i], c->shapeY_[i]));
    out.x[i] = v.x;
    out.y[i] = v.y;
  }
}

std::span<const RaycastHit> PhysicsWorld::Ray(Vector3 origin, Vector3 direction, float maxDistance, int32_t mask,
                                              QueryTriggerInteraction triggers) {
  hits_.clear();
  float dx, dz, dirLength;
  Flatten(direction, dx, dz, dirLength);
  if (dirLength == 0.0f || !(maxDistance > 0.0f)) return {};
  const float length = std::min(maxDistance, kFar);
  const b2Vec2 o(origin.x, origin.z);
  const b2Vec2 end = o + length * b2Vec2(dx, dz);
  // Walls, stones and water ask nothing of the crowd: their rays skip Box2D's tree and the bodies' boxes.
  if (OnlyStanding(mask) && StandingRay(origin, o, end, length, dx, dz, mask, triggers)) return hits_;
  if (length > kShortRay) {
    // A collider around the origin is met at once.
    b2AABB box;
    box.lowerBound = o - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = o + b2Vec2(1e-4f, 1e-4f);
    CollectFor(box, mask, triggers);
    for (Collider* c : candidates_) {
      for (b2Fixture* f : (c->host_ != nullptr ? c->host_ : c)->fixtures_) {
        if (f != nullptr && f->TestPoint(o)) {
          AddHit(c, 0.0f, Vector3(origin.x, origin.y, origin.z), Vector3(-dx, 0.0f, -dz));
          break;
        }
      }
    }
    RayCollector rays(*this, length, origin.y, mask, triggers);
    world_->RayCast(&rays, o, end);
    SortHits();
    return hits_;
  }
  // A short ray (a bullet's frame of flight) gathers its fixtures once for both tests: those whose
  // boxes meet the segment's box (the origin's small box inside it) are every fixture Box2D's own ray
  // walk would test and every one that can hold the origin. Each is tested exactly and the hits are
  // sorted, so the order they are found in does not change them.
  b2AABB box;
  box.lowerBound = b2Min(o, end) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = b2Max(o, end) + b2Vec2(1e-4f, 1e-4f);
  std::vector<b2Fixture*>& found = RayFixtures();
  found.clear();
  FixturesMeeting(box, found);
  ++stamp_;
  // A collider around the origin is met at once; these go first, so that a ray hit at the origin of the
  // same collider does not replace them.
  for (b2Fixture* f : found) {
    if (!f->TestPoint(o)) continue;
    ForCarried(ColliderOf(f), [&](Collider* c) {
      if (Accept(c, mask, triggers)) AddHit(c, 0.0f, Vector3(origin.x, origin.y, origin.z), Vector3(-dx, 0.0f, -dz));
    });
  }
  b2RayCastInput input;
  input.p1 = o;
  input.p2 = end;
  input.maxFraction = 1.0f;
  for (b2Fixture* f : found) {
    b2RayCastOutput output;
    bool cast = false, met = false;
    ForCarried(ColliderOf(f), [&](Collider* c) {
      if (!Accept(c, mask, triggers)) return;
      // The fixture is tested once, for the first of its colliders the ray may meet.
      if (!cast) {
        cast = true;
        met = f->RayCast(&output, input, 0);
      }
      if (!met) return;
      const float fraction = output.fraction;
      const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
      AddHit(c, fraction * length, Vector3(point.x, origin.y, point.y), Vector3(output.normal.x, 0.0f, output.normal.y));
    });
  }
  SortHits();
  return hits_;
}

std::span<const RaycastHit> PhysicsWorld::Cast(const GroundShape& shape, float height, Vector3 direction,
                                               float maxDistance, int32_t mask, QueryTriggerInteraction triggers) {
  hits_.clear();
  float dx, dz, dirLength;
  Flatten(direction, dx, dz, dirLength);
  if (dirLength == 0.0f || !(maxDistance > 0.0f)) return {};
  const float length = std::min(maxDistance, kFar);
  const b2Vec2 dir(dx, dz);
  // Hits are sorted by distance and collider, so where the candidates come from does not change them.
  const b2AABB swept = Swept(BoundsOf(shape), length * dir);
  if (OnlyStanding(mask)) {
    CollectStanding(swept, mask, triggers);
  } else {
    CollectFor(swept, mask, triggers);
  }
  Proxy mover(shape);
  GroundShape target;
  for (Collider* c : candidates_) {
    WorldShape(c, target);
    Proxy standing(target);
    Impact impact = TimeOfImpact(standing, mover, dir, length);
    if (impact.meet == Meet::Miss) continue;
    if (impact.meet == Meet::Overlap) {
      AddHit(c, 0.0f, Vector3(shape.x[0], height, shape.y[0]), Vector3(-dx, 0.0f, -dz));
    } else {
      AddHit(c, impact.distance, Vector3(impact.point.x, height, impact.point.y),
             Vector3(impact.normal.x, 0.0f, impact.normal.y));
    }
  }
  SortHits();
  return hits_;
}

std::span<Collider* const> PhysicsWorld::Overlap(const GroundShape& shape, int32_t mask,
                                                 QueryTriggerInteraction triggers) {
  overlaps_.clear();
  CollectFor(BoundsOf(shape), mask, triggers);
  Proxy probe(shape);
  GroundShape target;
  for (Collider* c : candidates_) {
    WorldShape(c, target);
    if (Measure(Proxy(target), probe, b2Vec2(0.0f, 0.0f)).gap <= kTouch) overlaps_.push_back(c);
  }
  std::sort(overlaps_.begin(), overlaps_.end(), [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
  return overlaps_;
}

// ---------------------------------------------------------------------------------------------
// Moves

Vector3 PhysicsWorld::MoveBy(Rigidbody* body, Vector3 offset) {
  Transform* t = body->transform();
  if (body->body_ == nullptr) {
    t->SetPosition(t->position() + offset);
    return offset;
  }
  if (body->frozen_) return Vector3::zero();
  PlaceBody(body);
  b2Vec2 start = body->body_->GetPosition();
  b2Vec2 remaining(offset.x, offset.z);
  b2Vec2 moved(0.0f, 0.0f);
  // The solid parts where they stand now; one tree query per sweep covers them all.
  moveParts_.clear();
  for (Collider* part = body->colliders_; part != nullptr; part = part->nextInBody_) {
    if (part->isTrigger_ || part->shapeCount_ == 0) continue;
    moveParts_.emplace_back();
    moveParts_.back().collider = part;
    WorldShape(part, moveParts_.back().shape);
  }
  GroundShape target;
  for (int iteration = 0; iteration < 4 && !moveParts_.empty(); ++iteration) {
    float length = remaining.Length();
    if (length < 1e-6f) break;
    b2Vec2 dir = (1.0f / length) * remaining;
    b2AABB box = BoundsOf(moveParts_[0].shape);
    for (const MovePart& part : moveParts_) box.Combine(BoundsOf(part.shape));
    box.lowerBound += moved;
    box.upperBound += moved;
    box = Swept(box, length * dir);
    box.lowerBound -= b2Vec2(kSkin, kSkin);
    box.upperBound += b2Vec2(kSkin, kSkin);
    // The nearest blocker; of two colliders met at the same distance, the one Box2D's tree gives first.
    float nearest = length;
    b2Vec2 normal(0.0f, 0.0f);
    bool blocked = false;
    bool tied = false;
    auto meet = [&] {
      nearest = length;
      blocked = tied = false;
      const Collider* first = nullptr;
      for (Collider* c : candidates_) {
        if (c->rigidbody_ == body || !c->inWorld_ || c->shapeCount_ == 0) continue;
        bool shaped = false;
        for (const MovePart& part : moveParts_) {
          if (!Collides(part.collider->layer_, c->layer_)) continue;
          if (!shaped) {
            WorldShape(c, target);
            shaped = true;
          }
          Impact impact = TimeOfImpact(Proxy(target), Proxy(part.shape, moved), dir, length);
          if (impact.meet == Meet::Miss) continue;
          if (impact.meet == Meet::Overlap) {
            // Already inside: moving deeper is refused, moving out is free.
            if (impact.normal.LengthSquared() == 0.0f || b2Dot(dir, impact.normal) >= 0.0f) continue;
            impact.distance = 0.0f;
          }
          if (!blocked || impact.distance < nearest) {
            nearest = impact.distance;
            normal = impact.normal;
            blocked = true;
            tied = false;
            first = c;
          } else if (impact.distance == nearest && c != first) {
            tied = true;
          }
        }
      }
    };
    CollectBlockers(box);
    meet();
    if (tied) {
      // The standing tree finds the blockers in an order of its own: a tie is settled in the order
      // Box2D's tree gives them, as the crowd left it.
      ++stamp_;
      candidates_.clear();
      BlockerCollector collector(*this);
      world_->QueryAABB(&collector, box);
      meet();
    }
    if (!blocked) {
      moved += remaining;
      break;
    }
    // Stop where the gap is the skin (measured across the surface, so oblique moves keep it too).
    float closing = std::max(-b2Dot(dir, normal), 0.1f);
    float step = std::max(0.0f, nearest - kSkin / closing);
    moved += step * dir;
    remaining = (length - step) * dir;
    // Slide: keep what runs along the surface.
    float into = b2Dot(remaining, normal);
    if (into < 0.0f) remaining -= into * normal;
  }
  if (moveParts_.empty()) moved = remaining;
  b2Vec2 end = start + moved;
  Changing();
  body->body_->SetTransform(end, body->body_->GetAngle());
  BoxesChanged(false);
  Vector3 now = t->position();
  t->SetPosition(Vector3(end.x, now.y + offset.y, end.y));
  Vector3 placed = t->position();
  body->syncedPos_[0] = placed.x;
  body->syncedPos_[1] = placed.z;
  body->bodyAt_[0] = end.x;
  body->bodyAt_[1] = end.y;
  return Vector3(moved.x, offset.y, moved.y);
}

}  // namespace engine::detail
