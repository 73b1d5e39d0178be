// The kit's physics links once the hub installed them: the ray casts of the warning lines and weapons meet the
// physics world's walls, and an object's colliders are its components.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/CoreLinks.h"
#include "src/core/LayerManager.h"
#include "src/core/RayCastManager.h"
#include "src/battle/EngineLinks.h"

TEST(PhysicsLinks, RaysMeetTheWorldsWallsAndCollidersAreComponents) {
  engine::FrameLoop::ResetForTest();
  InstallEngineLinks();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(LayerManager::MapOutWall);
  wall->transform()->SetPosition({0, 0, 10});
  auto* box = wall->AddComponent<engine::BoxCollider>();
  box->SetSize({20, 1, 2});

  float mindis = 0;
  engine::Vector3 minpos;
  const engine::Collider* hit = nullptr;
  RayCastManager::CastMinDistance({0, 0, 0}, {0, 0, 1}, true, mindis, minpos, hit);
  EXPECT_NEAR(mindis, 9.0f, 1e-4f);
  EXPECT_NEAR(minpos.z, 9.0f, 1e-4f);
  EXPECT_EQ(hit, box);

  CoreLinks::Colliders colliders = CoreLinks::Get().Physics_GetColliders(wall);
  EXPECT_EQ(colliders.box, box);
  EXPECT_EQ(colliders.sphere, nullptr);
  EXPECT_EQ(CoreLinks::Get().Physics_GetColliders(nullptr).box, nullptr);

  CoreLinks::Reset();
  engine::FrameLoop::ResetForTest();
}
