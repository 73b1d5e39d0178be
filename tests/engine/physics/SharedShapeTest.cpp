// Colliders of one body with the same shape share one Box2D fixture (an entity's ground copies ride on
// its body shape). Each still meets only what its own layer meets, in contacts, pushes and queries,
// and going away takes only its own part out.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::Physics;
using engine::Vector3;
using namespace physicstest;

constexpr int32_t kBodyLayer = 1, kCopyLayer = 2, kBodyWall = 3, kCopyWall = 4;
constexpr int32_t kBoth = (1 << kBodyLayer) | (1 << kCopyLayer);

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Listener : public engine::Behaviour {
 protected:
  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c.collider); }

 private:
  void Note(const char* call, Collider* other) { Journal().push_back(name() + "." + call + "(" + other->name() + ")"); }
};

class SharedShapeTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Journal().clear();
    // The body's layer meets only its walls, the copy's only its own: the rows share no layer.
    for (int32_t a = 0; a < 32; ++a)
      for (int32_t b = a; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, true);
    Physics::IgnoreLayerCollision(kBodyLayer, kBodyWall, false);
    Physics::IgnoreLayerCollision(kCopyLayer, kCopyWall, false);
  }
  // A body with a circle on its own layer and an equal circle on the copy's layer in a child.
  void Entity(Vector3 at) {
    engine::GameObject* o = Place("Ent", at, 0.0f, kBodyLayer);
    body = o->AddComponent<engine::Rigidbody>();
    body->SetFreezeRotation(true);
    own = o->AddComponent<engine::SphereCollider>();
    own->SetRadius(0.5f);
    o->AddComponent<Listener>();
    copy = Circle("Copy", at, 0.5f, kCopyLayer, false, o->transform());
    copy->gameObject()->AddComponent<Listener>();
  }
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
  }
  static std::string Hits(int32_t mask) {
    std::string out;
    for (const engine::RaycastHit& hit : Physics::SphereCastAll({0, 0, 0}, 0.1f, {1, 0, 0}, 10.0f, mask))
      out += (out.empty() ? "" : " ") + hit.collider->name();
    return out;
  }
  // What a ray along +x from that point meets, the short rays (an arrow's frame) and the long ones.
  static std::string RayHits(Vector3 from, float length, int32_t mask) {
    std::string out;
    for (const engine::RaycastHit& hit : Physics::RaycastAll(from, {1, 0, 0}, length, mask))
      out += (out.empty() ? "" : " ") + hit.collider->name() + "@" + std::to_string(static_cast<int>(hit.distance * 10));
    return out;
  }
  engine::Rigidbody* body = nullptr;
  engine::SphereCollider* own = nullptr;
  engine::SphereCollider* copy = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(SharedShapeTest, EachSharerMeetsOnlyWhatItsLayerMeetsAndLeavesAlone) {
  Entity({3, 0, 0});
  Circle("BodyZone", {3, 0, 0}, 1.0f, kBodyWall, true)->gameObject()->AddComponent<Listener>();
  Circle("CopyZone", {3, 0, 0}, 1.0f, kCopyWall, true)->gameObject()->AddComponent<Listener>();
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Ent.TriggerEnter(BodyZone)", "BodyZone.TriggerEnter(Ent)", "Copy.TriggerEnter(CopyZone)",
                            "Ent.TriggerEnter(CopyZone)", "CopyZone.TriggerEnter(Copy)"}));
  EXPECT_EQ(Hits(1 << kCopyLayer), "Copy");
  EXPECT_EQ(Hits(kBoth), "Ent Copy") << "equal distances: the older first";
  for (float length : {1.5f, 10.0f}) {
    EXPECT_EQ(RayHits({1.5f, 0, 0}, length, kBoth), "Ent@10 Copy@10") << length;
    EXPECT_EQ(RayHits({1.5f, 0, 0}, length, 1 << kCopyLayer), "Copy@10") << length;
    EXPECT_EQ(RayHits({3, 0, 0}, length, kBoth), "Ent@0 Copy@0") << "from inside, " << length;
  }

  // The body's own shape goes while its copy stays: the copy keeps its zone and meets no other.
  own->SetEnabled(false);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Ent.TriggerExit(BodyZone)", "BodyZone.TriggerExit(Ent)"}));
  EXPECT_EQ(Hits(kBoth), "Copy");
  own->SetEnabled(true);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Ent.TriggerEnter(BodyZone)", "BodyZone.TriggerEnter(Ent)"}));

  copy->SetEnabled(false);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Copy.TriggerExit(CopyZone)", "Ent.TriggerExit(CopyZone)", "CopyZone.TriggerExit(Copy)"}));
  EXPECT_EQ(Hits(kBoth), "Ent");
}

TEST_F(SharedShapeTest, ASharedShapeIsStoppedByTheCopysWallAlone) {
  Entity({0, 0, 0});
  Box("CopyWall", {3, 0, 0}, {1, 1, 4}, 0.0f, kCopyWall);
  for (int frame = 0; frame < 60; ++frame) {
    body->SetVelocity({3, 0, 0});
    Frame();
  }
  EXPECT_NEAR(body->transform()->position().x, 2.0f, 0.05f) << "stopped at the wall by the copy";
  EXPECT_EQ(Calls(), (Lines{"Copy.CollisionEnter(CopyWall)", "Ent.CollisionEnter(CopyWall)"}));

  copy->SetEnabled(false);
  for (int frame = 0; frame < 60; ++frame) {
    body->SetVelocity({3, 0, 0});
    Frame();
  }
  EXPECT_GT(body->transform()->position().x, 4.0f) << "the body's own layer passes the wall";
}

// What a shared shape meets follows its sharers' layers and the matrix as they change.
TEST_F(SharedShapeTest, ASharedShapeMeetsWhatItsSharersMeetAfterALayerOrMatrixChange) {
  constexpr int32_t kLoner = 5;  // meets nothing
  struct Case {
    const char* name;
    std::function<void(Collider* copy)> change;
  };
  const Case cases[] = {
      {"the copy's layer and its wall no longer collide",
       [](Collider*) { Physics::IgnoreLayerCollision(kCopyLayer, kCopyWall, true); }},
      {"the copy moved to a layer that meets nothing",
       [](Collider* copy) {
         copy->gameObject()->SetLayer(kLoner);
         Physics::SyncTransforms();
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    Entity({0, 0, 0});
    Box("CopyWall", {3, 0, 0}, {1, 1, 4}, 0.0f, kCopyWall);
    Frame();
    c.change(copy);
    for (int frame = 0; frame < 90; ++frame) {
      body->SetVelocity({3, 0, 0});
      Frame();
    }
    EXPECT_GT(body->transform()->position().x, 4.0f) << c.name << ": nothing of the body meets the wall now";
    EXPECT_EQ(Calls(), Lines{}) << c.name;
  }
}

}  // namespace
