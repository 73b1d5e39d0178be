// Physics components made from prefab files: fields, the nearest body above, sizes by lossy scale,
// and clones with bodies of their own.
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics;
using engine::Vector3;
using namespace physicstest;

class PrefabTest : public PhysicsTest {
 protected:
  // The content directory must point at the fixtures before the physics components are registered,
  // because registering them also reads the layer matrix from there.
  void SetUp() override {
    PhysicsTest::SetUp();
    saved_ = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/physics");
    engine::RegisterSceneComponents();
    engine::RegisterPhysicsComponents();
  }
  // The base class clears the scene first, then the loaded resources go, and the content directory
  // comes back last.
  void TearDown() override {
    PhysicsTest::TearDown();
    engine::Resources::ClearForTest();
    engine::Paths::SetContentDir(saved_);
  }
  // The content directory is shared by the whole process, so the earlier value is kept here to be
  // put back after each test.
  std::string saved_;
};

TEST_F(PrefabTest, AHeroPrefabIsOneBodyWithItsParts) {
  engine::GameObject* hero = engine::Resources::Instantiate("Prefabs/Hero");
  ASSERT_NE(hero, nullptr);
  auto* body = hero->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->freezeRotation());
  EXPECT_EQ(body->mass(), 2.0f);
  EXPECT_EQ(body->drag(), 1.0f);
  auto* feet = hero->transform()->Find("Entity2Stone")->GetComponent<engine::SphereCollider>();
  auto* absorb = hero->transform()->Find("Absorb")->GetComponent<engine::SphereCollider>();
  EXPECT_EQ(feet->attachedRigidbody(), body);
  EXPECT_EQ(feet->radius(), 0.4f);
  EXPECT_TRUE(absorb->isTrigger());
  EXPECT_FALSE(absorb->inWorld()) << "disabled in the prefab";
  // The flag alone would not prove it: a query 2.5 from the hero's centre must also come back
  // empty.
  EXPECT_EQ(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f).size(), 0u);
  // The point is 0.45 out, beyond the feet's radius of 0.4, and the mask admits layer 8 alone, so
  // the one hit has to be the capsule.
  EXPECT_EQ(Physics::OverlapPoint({0.45f, 0, 0}, 1 << 8).size(), 1u) << "the upright capsule is a circle";

  engine::GameObject* copy = engine::Object::Instantiate(hero);
  copy->transform()->SetPosition({10, 0, 0});
  // The step places the moved copy's colliders; the point query at x = 10 below relies on it.
  Frame();
  auto* copyFeet = copy->transform()->Find("Entity2Stone")->GetComponent<engine::SphereCollider>();
  // The clone's parts must hang on the clone's own body, not on the original's.
  EXPECT_EQ(copyFeet->attachedRigidbody(), copy->GetComponent<engine::Rigidbody>());
  EXPECT_GT(copyFeet->serial(), feet->serial());
  EXPECT_EQ(Physics::OverlapPoint({10, 0, 0}, 1 << 18).size(), 1u);
}

TEST_F(PrefabTest, ARoomScaledInDepthScalesItsColliders) {
  ASSERT_NE(engine::Resources::Instantiate("Prefabs/Room"), nullptr);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f, 1 << 12));
  // Centre and half depth both stretch with the room: 6.15 - 1.23 = 4.92.
  EXPECT_NEAR(hit.distance, 5 * 1.23f - 1.23f, 1e-4f);
  // The log lies along z, 4 long (times 1.23), its centre 1 forward (times 1.23).
  ASSERT_TRUE(Physics::Raycast({10, 0, 10}, {0, 0, -1}, hit, 20.0f, 1 << 20));
  // The ray comes back from z = 10 and meets the log's far end at 1.23 + 2.46 = 3.69, so it
  // travels 6.31.
  EXPECT_NEAR(hit.distance, 10 - (1.23f + 2 * 1.23f), 1e-4f);
}

}  // namespace

namespace {

// SetUp leaves a matrix of its own, and a successful load replaces it whole: pairs the file does
// not list end up ignored, even a layer with itself.
TEST_F(PrefabTest, TheLayerMatrixComesFromSettingsAndABrokenFileChangesNothing) {
  ASSERT_TRUE(Physics::LoadLayerCollisions("settings/two_pairs"));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 30));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8)) << "only the pairs listed";
  // The mask holds a bit for each layer that 8 still meets, 13 and 30, whichever way round a pair
  // is asked for.
  EXPECT_EQ(Physics::GetLayerCollisionMask(8), (1 << 13) | (1 << 30));

  // Both failures must return false and leave the matrix of the last good load in force, so a load
  // may not clear the old pairs and then give up.
  EXPECT_FALSE(Physics::LoadLayerCollisions("settings/unknown_layer"));
  EXPECT_FALSE(Physics::LoadLayerCollisions("settings/missing"));
  EXPECT_EQ(Physics::GetLayerCollisionMask(8), (1 << 13) | (1 << 30)) << "kept as it was";
}

}  // namespace
