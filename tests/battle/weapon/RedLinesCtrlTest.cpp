// The warning lines before aimed shots, in the AI arena: the fan's offsets around the heading toward
// the target, one segment more than the rebounds, segments ending at the first wall (inner walls
// ignored by through-wall shots, 40 units without a wall), the next segment starting there in the
// rebound heading, lines that stay put once the target is gone, and the segments back in the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/core/LayerManager.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

class RedLinesCtrlTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    saved = CoreLinks::Get();
    InstallEngineLinks();  // the lines' rays meet the walls of the physics world
  }
  void TearDown() override {
    CoreLinks::Get().Physics_RaycastAll = saved.Physics_RaycastAll;
    CoreLinks::Get().Physics_GetColliders = saved.Physics_GetColliders;
    AITest::TearDown();
  }
  CoreLinks saved;
  // A shooter in the middle of the arena with the hero due along one row below it.
  EntityBase* Shooter() {
    Hero(Cell(5, 14));
    EntityBase* e = Walker(Cell(5, 7));
    e->m_HatredTarget(hero);
    return e;
  }
  engine::Vector3 Toward(EntityBase* e) const {
    engine::Vector3 d = hero->position() - e->position();
    d.y = 0;
    return d / d.magnitude();
  }
  // A thin wall across the way `distance` units ahead of the shooter.
  engine::GameObject* WallAhead(EntityBase* e, int32_t layer, float distance) {
    engine::GameObject* w = engine::GameObject::Create("Wall");
    w->SetLayer(layer);
    w->transform()->SetPosition(e->position() + Toward(e) * distance);
    w->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 0.2f});
    return w;
  }
};

TEST_F(RedLinesCtrlTest, TheFanSpreadsAroundTheHeadingTowardTheTargetWithOneSegmentPerReboundMore) {
  struct Case {
    int32_t count;
    float perangle;
    int32_t rebounds;
    std::vector<float> offsets;
  } cases[] = {{1, 0, 0, {0}}, {2, 20, 1, {10, -10}}, {3, 30, 2, {30, 0, -30}}};
  EntityBase* e = Shooter();
  const float heading = Utils::getAngle(Toward(e));
  for (const Case& c : cases) {
    RedLinesCtrl lines;
    lines.Init(e, false, c.rebounds, c.count, c.perangle);
    EXPECT_EQ(lines.Offsets(), c.offsets) << c.count;
    ASSERT_EQ(lines.Lines().size(), static_cast<size_t>(c.count));
    for (size_t i = 0; i < lines.Lines().size(); ++i) {
      EXPECT_EQ(lines.Lines()[i]->ObjectCount(), static_cast<size_t>(c.rebounds + 1)) << c.count;
      EXPECT_NEAR(lines.Angles()[i], heading + c.offsets[i], 0.02f) << c.count;
    }
    lines.DeInit();
    EXPECT_TRUE(lines.Lines().empty());
    EXPECT_FALSE(lines.IsShown());
  }
}

TEST_F(RedLinesCtrlTest, SegmentsEndAtTheFirstWallAndTheNextStartsThereInTheReboundHeading) {
  struct Case {
    const char* name;
    bool throughWall;
    float inner, outer;  // units ahead; 0 for none
    float length;        // of the first segment
  } cases[] = {{"inner wall first", false, 2.0f, 4.0f, 1.9f},
               {"through the inner wall", true, 2.0f, 4.0f, 3.9f},
               {"no wall within 40", false, 0.0f, 0.0f, 40.0f}};
  for (const Case& c : cases) {
    EntityBase* e = Shooter();
    std::vector<engine::GameObject*> walls;
    if (c.inner > 0) walls.push_back(WallAhead(e, LayerManager::Bullet2Map, c.inner));
    if (c.outer > 0) walls.push_back(WallAhead(e, LayerManager::MapOutWall, c.outer));
    Frames(1);  // the walls in the physics world
    RedLinesCtrl lines;
    lines.Init(e, c.throughWall, 1, 1, 0);
    const auto& segments = lines.Lines()[0]->Segments();
    ASSERT_EQ(segments.size(), 2u) << c.name;
    EXPECT_NEAR(segments[0].length, c.length, 0.05f) << c.name;
    EXPECT_FALSE(segments[0].last) << c.name;
    EXPECT_TRUE(segments[1].last) << c.name;
    const engine::Vector3 end = segments[0].start + Toward(e) * segments[0].length;
    if (c.outer > 0) {
      // It starts where the first met its wall and runs back, off the wall's face.
      EXPECT_NEAR((segments[1].start - end).magnitude(), 0.0f, 0.05f) << c.name;
      EXPECT_NEAR(std::fabs(std::remainder(segments[1].angle - segments[0].angle, 360.0f)), 180.0f, 1.0f) << c.name;
    } else {
      // Without a wall it lies on top of the first.
      EXPECT_NEAR((segments[1].start - segments[0].start).magnitude(), 0.0f, 1e-3f) << c.name;
      EXPECT_NEAR(segments[1].angle, segments[0].angle, 1e-3f) << c.name;
    }
    lines.DeInit();
    for (engine::GameObject* w : walls) engine::Object::Destroy(w);
  }
}

TEST_F(RedLinesCtrlTest, LinesStayWhereTheyWereOnceTheTargetIsGoneAndGoBackToThePoolWhenRemoved) {
  EntityBase* e = Shooter();
  RedLinesCtrl lines;
  lines.Init(e, false, 0, 3, 30);
  const float before = lines.Angles()[1];
  for (const auto& line : lines.Lines()) ASSERT_EQ(line->ObjectCount(), 1u);
  engine::Object::Destroy(hero->gameObject());
  Frames(1);
  e->m_AttackCtrl.SetRotate(90.0f);
  lines.Update();
  EXPECT_NEAR(lines.Angles()[1], before, 1e-4f);
  const int idle = GameLogic::Release()->Effect()->IdleCount("Game/Bullet/Bullet1007_RedLine");
  lines.DeInit();
  EXPECT_EQ(GameLogic::Release()->Effect()->IdleCount("Game/Bullet/Bullet1007_RedLine"), idle + 3);
}

}  // namespace
