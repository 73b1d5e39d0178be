/*
 * Checks the scene anchors GameNode hands out, the layer masks, and the nearest-hit search of
 * RayCastManager. The GameNode tests use the fixture, which resets the anchors and the scene
 * before each test. The mask and ray tests are plain tests without that reset, so the ray test
 * installs its own caster and takes it out again.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/LayerManager.h"
#include "src/core/RayCastManager.h"
#include "tests/core/CoreTestSupport.h"

namespace {

class GameNodeTest : public CoreTest {};

// The anchors are cached, so the cache has to notice that its objects were destroyed and build the
// chain again.
TEST_F(GameNodeTest, BattleRootsAreMadeAgainAfterTeardown) {
  engine::Transform* battle = GameNode::m_Battle();
  engine::Transform* room = GameNode::m_Room();
  engine::Transform* monster = GameNode::m_Monster();
  EXPECT_EQ(room->parent(), battle);
  EXPECT_EQ(monster->parent(), room);
  EXPECT_EQ(GameNode::m_Room(), room);  // cached
  engine::Object::Destroy(battle->gameObject());
  // Destroyed objects leave at the end of a frame, so one has to pass before the anchors are asked
  // for again.
  engine::FrameLoop::Step(0.1f);
  // Only the room is asked for, yet the battle root above it must come back too; the count of 1
  // below shows that it was made once.
  engine::Transform* newRoom = GameNode::m_Room();
  ASSERT_NE(newRoom, nullptr);
  EXPECT_EQ(newRoom->gameObject()->name(), "Room");
  EXPECT_EQ(newRoom->parent()->gameObject()->name(), "BattleRoot");
  EXPECT_EQ(CountByName("BattleRoot"), 1);
}

TEST_F(GameNodeTest, MonsterNodeComesBackUnderTheCurrentRoom) {
  engine::Transform* monster = GameNode::m_Monster();
  GameNode::DestroyMonsterNode();
  // No frame is stepped after the destroy call: the very next request must already give a new node
  // and not the cached one.
  engine::Transform* fresh = GameNode::m_Monster();
  EXPECT_NE(fresh, monster);
  EXPECT_EQ(fresh->parent(), GameNode::m_Room());
}

TEST_F(GameNodeTest, SceneAnchorsAreFoundAndLookedUpAgainWhenMissing) {
  // Asked before UIRoot exists. The null answer must not be remembered, since the same call has to
  // find Main further down.
  EXPECT_EQ(GameNode::m_UIMain(), nullptr);
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  engine::GameObject* main = engine::GameObject::Create("Main", ui->transform());
  engine::GameObject* inGame = engine::GameObject::Create("InGame", ui->transform());
  engine::GameObject* gameUI = engine::GameObject::Create("GameUI", inGame->transform());
  engine::GameObject* tips = engine::GameObject::Create("Tips", inGame->transform());
  engine::GameObject* front = engine::GameObject::Create("Front", ui->transform());
  engine::GameObject* rig = engine::GameObject::Create("CameraControlM");
  engine::GameObject* child = engine::GameObject::Create("Child", rig->transform());
  engine::GameObject* camera = engine::GameObject::Create("Camera", child->transform());
  engine::GameObject* light = engine::GameObject::Create("light");
  EXPECT_EQ(GameNode::m_UIMain(), main->transform());
  // The anchor is the GameUI child, not the InGame object itself.
  EXPECT_EQ(GameNode::m_InGame(), gameUI->transform());
  EXPECT_EQ(GameNode::m_Tips(), tips->transform());
  EXPECT_EQ(GameNode::m_Front(), front->transform());  // found anywhere in the scene
  EXPECT_EQ(GameNode::m_Camera(), camera);
  // The camera's parent anchor is the rig at the top, two levels above the camera, not the Child
  // between them.
  EXPECT_EQ(GameNode::m_CameraParent(), rig);
  // SetInGame drives the active state of the camera; leaving the battle switches off the camera
  // and the light.
  GameLogic::SetInGame(true);
  EXPECT_TRUE(camera->activeSelf());
  GameLogic::SetInGame(false);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(light->activeSelf());
  EXPECT_FALSE(GameLogic::InGame());
}

TEST(LayerManager, MasksFromLayerNumbers) {
  auto bit = [](int32_t layer) { return 1 << layer; };
  EXPECT_EQ(LayerManager::GetBullet(0), bit(LayerManager::Player) | bit(LayerManager::MapOutWall) |
                                            bit(LayerManager::Bullet2Map) | bit(LayerManager::BulletResist));
  // Unlike kind 0, this mask has neither MapOutWall nor Bullet2Map, so map walls are not among its
  // hits; kind 3 hits nothing at all.
  EXPECT_EQ(LayerManager::GetBullet(2), bit(LayerManager::Player) | bit(LayerManager::BulletResist));
  EXPECT_EQ(LayerManager::GetBullet(3), 0);
  EXPECT_EQ(LayerManager::Move_Ground, bit(LayerManager::Stone) | bit(LayerManager::Waters));
  EXPECT_EQ(LayerManager::Move_Fly, 0);
  EXPECT_TRUE(LayerManager::IsCollisionMap(LayerManager::MapOutWall));
  EXPECT_FALSE(LayerManager::IsCollisionMap(LayerManager::Goods));
  EXPECT_EQ(LayerManager::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(RayCastManager::flyLayer(), bit(LayerManager::MapOutWall));
  EXPECT_EQ(RayCastManager::groundLayer(), bit(LayerManager::Bullet2Map) | bit(LayerManager::MapOutWall));
}

TEST(RayCastManager, NearestHitWithinForty) {
  RecordingCaster caster;
  caster.Install();
  const engine::Vector3 start{1, 0, 2};
  struct Case {
    const char* name;
    std::vector<float> distances;
    float want;
  };
  // 40 is both the cap and the answer when nothing is nearer: a hit at 45 lies within the 50 long
  // cast but still gives 40, with the start as position. Of 12 and 7 the 7 wins, although it comes
  // second.
  const Case cases[] = {
      {"only hit beyond forty", {45}, 40},
      {"nearest of two", {12, 7}, 7},
      {"no hit", {}, 40},
  };
  for (const Case& c : cases) {
    caster.hits.clear();
    // The hit point has z 0 while start has z 2, so a position equal to start cannot have come
    // from a hit.
    for (float d : c.distances) caster.hits.push_back({d, {d, 0, 0}, nullptr});
    // Starts at a value no case expects, so a call that leaves it unwritten fails.
    float mindis = -1;
    engine::Vector3 minpos;
    RayCastManager::CastMinDistance(start, engine::Vector3(1, 0, 0), false, mindis, minpos);
    EXPECT_FLOAT_EQ(mindis, c.want) << c.name;
    if (c.want == 40) {
      EXPECT_EQ(minpos, start) << c.name;
    }
    EXPECT_FLOAT_EQ(caster.lastLength, 50) << c.name;
  }
  float mindis = 0;
  RayCastManager::CastMinDistance(start, 90.0f, true, mindis);
  EXPECT_NEAR(caster.lastDirection.x, 1, 1e-6);  // 90 degrees is +x
  EXPECT_NEAR(caster.lastDirection.z, 0, 1e-6);
  EXPECT_EQ(caster.lastMask, RayCastManager::flyLayer());
  // The installed link points at caster, a local, and this plain test has no fixture to reset it.
  // Without this line the link would outlive the caster.
  CoreLinks::Reset();
}

}  // namespace
