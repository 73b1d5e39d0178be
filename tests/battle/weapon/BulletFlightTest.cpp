#include <cmath>
#include <functional>

#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

using FlightTest = WeaponTest;

TEST_F(FlightTest, AStraightBulletEndsInTheFrameThatReachesItsRange) {
  struct Case {
    float speed;
    int frames;
    float distance;
  } cases[] = {{54.0f, 12, 10.8f}, {48.0f, 13, 10.4f}};  // 0.9 and 0.8 a frame: never clamped to 10
  for (const Case& c : cases) {
    BulletBase* b = Fire(nullptr, 3001, 0, -7, 0);
    ASSERT_NE(b, nullptr);
    b->mDistance = 10;
    b->mSpeed = c.speed;
    Frames(c.frames - 1);
    EXPECT_TRUE(b->bMoveEnable()) << c.speed;
    Frames(1);
    EXPECT_FALSE(b->bMoveEnable()) << c.speed;
    EXPECT_NEAR(b->CurrentDistance, c.distance, 1e-3) << c.speed;
  }
}

TEST_F(FlightTest, NothingMovesWhilePaused) {
  BulletBase* b = Fire(nullptr, 3001, 0, 0, 90);
  GameLogic::SetPause(true);
  Frames(10);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 0.0f);
  GameLogic::SetPause(false);
  Frames(1);
  EXPECT_GT(b->transform()->position().x, 0.0f);
}

TEST_F(FlightTest, AHorizontalShotFallsToTheGroundOverFiveUnits) {
  BulletBase* b = Fire(nullptr, 3001, 0, -6, 0);
  b->transform()->SetPosition({0, 1, -6});
  b->Init(nullptr, 3001);
  b->SetBulletAttribute(std::make_unique<BulletTransmit>(nullptr, 3001, true, false, false));
  Reshape(b, [](WeaponStat& row) { row.Ballistic = 3; });
  b->Horizontal_Curve = *LocalModelManager::Instance().CurveModel().GetCurve(100003);
  b->mSpeed = 6;  // 0.1 a frame
  Frames(25);
  EXPECT_TRUE(b->bMoveEnable());
  EXPECT_NEAR(b->transform()->position().y, b->Horizontal_Curve->Evaluate(2.5f / 5.0f), 1e-3);
  Frames(26);  // 5 units and a little: the fraction reaches 1
  EXPECT_FALSE(b->bMoveEnable());
  EXPECT_NEAR(b->transform()->position().y, 0.0f, 1e-3);
}

TEST_F(FlightTest, EachParabolaKeepsItsOwnStartHeight) {
  BulletBase* low = Fire(nullptr, 5001, 0, -6, 0);
  BulletBase* high = Fire(nullptr, 5001, 2, -6, 0);
  high->StartPositionY = 1.0f;
  low->SetPosFromTarget(4);
  high->SetPosFromTarget(4);
  EXPECT_FLOAT_EQ(low->Parabola_Curve->Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(high->Parabola_Curve->Evaluate(0), 1.0f / high->Parabola_MaxHeight);
  EXPECT_FLOAT_EQ(LocalModelManager::Instance().CurveModel().GetCurve(100002)->Evaluate(0), 0.0f);
}

// Beyond the map bounds a flight ends once: a long linger (DeadDelay past 30 frames) still runs out and
// the bullet goes back to its pool.
TEST_F(FlightTest, ABulletBeyondTheBoundsEndsOnceAndGoesBackToItsPool) {
  BulletBase* b = Fire(nullptr, 3001, 31, 0, 90);
  ASSERT_NE(b, nullptr);
  Reshape(b, [](WeaponStat& row) { row.DeadDelay = 1000; });
  Frames(2);
  EXPECT_FALSE(b->bMoveEnable());
  EXPECT_TRUE(b->GetInit()) << "lingers for its DeadDelay";
  Frames(62);  // 1 s and a little
  EXPECT_FALSE(b->GetInit());
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "back in its pool";
}

// An end with a delay returns the bullet on the updater: the first step after the end starts the wait on
// game time, the step that finds it over makes the return due, and the next step makes it. A second end
// while it waits starts the wait again. The delays fall between frames, so that rounding cannot move them.
TEST_F(FlightTest, AnEndWithADelayReturnsTheBulletOneStepAfterItsWaitIsOver) {
  struct Case {
    float delayMs;
    int againAt;  // the frame of a second end, or -1
    int returnsAfter;  // frames after the first end
  } cases[] = {
      {105.0f, -1, 2 + 7},       // 6.3 frames: over at the 7th after the wait's start
      {508.0f, -1, 2 + 31},      // 30.5 frames
      {105.0f, 4, 4 + 2 + 7},    // the wait starts again at frame 4
      {105.0f, 8, 8 + 2 + 7},    // the return was due: a second end still waits again
  };
  for (const Case& c : cases) {
    BulletBase* b = Fire(nullptr, 3001, 0, -6, 0);
    ASSERT_NE(b, nullptr);
    b->mSpeed = 0;
    b->DeInitDelay(c.delayMs);
    int frames = 0;
    while (b->GetInit() && frames < 100) {
      if (frames == c.againAt) b->DeInitDelay(c.delayMs);
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.returnsAfter) << c.delayMs << " ms, again at " << c.againAt;
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "back in its pool";
  }
}

// The alive time counts from each flight's start: a bullet taken from its pool again (the same object,
// its clock kept from the last flight) flies its whole time again, and ends at it.
TEST_F(FlightTest, APooledBulletsAliveTimeStartsAgainWithEachFlight) {
  // The row read at each Init, made a bullet that ends by its alive time for this test.
  auto* row = const_cast<WeaponStat*>(LocalModelManager::Instance().WeaponStatModel().GetBeanById(3001));
  ASSERT_NE(row, nullptr);
  const WeaponStat shipped = *row;
  row->SpecialAttribute = 1;
  row->AliveTime = 1000;
  row->bInitSpecial = false;
  struct Restore {
    WeaponStat* row;
    const WeaponStat& shipped;
    ~Restore() { *row = shipped; }
  } restore{row, shipped};
  engine::GameObject* first = nullptr;
  for (int flight = 0; flight < 2; ++flight) {
    BulletBase* b = Fire(nullptr, 3001, 0, -6, 0);
    ASSERT_NE(b, nullptr);
    if (flight == 0) first = b->gameObject();
    EXPECT_EQ(b->gameObject(), first) << "the pool hands the same object out again";
    b->mSpeed = 0;
    const int frames = static_cast<int>(std::ceil(b->m_Data->AliveTime / 1000.0f * 60.0f));
    Frames(frames - 2);
    EXPECT_TRUE(b->bMoveEnable()) << "flight " << flight;
    Frames(4);
    EXPECT_FALSE(b->bMoveEnable()) << "flight " << flight;
    Frames(30);  // its DeadDelay, and back to the pool
    EXPECT_FALSE(b->GetInit()) << "flight " << flight;
  }
}

// The goblins' arrows are drawn along their heading, each shipped row of the model.
TEST_F(FlightTest, AGoblinArrowPointsWhereItFlies) {
  for (int32_t id : {1038, 4003, 5004}) {
    BulletBase* b = Fire(nullptr, id, 0, -6, 90);
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->childMesh) << id;
    Frames(1);
    EXPECT_NEAR(b->childMesh->eulerAngles().y, 90.0f, 0.5f) << id;
    EXPECT_NEAR(std::fmod(b->childMesh->eulerAngles().x + 360.0f, 360.0f), 0.0f, 0.5f) << id;
  }
}

TEST_F(FlightTest, RotateSpeedTenSpinsSixHundredDegreesASecond) {
  BulletBase* b = Fire(nullptr, 4001, 0, -6, 0);
  Reshape(b, [](WeaponStat& row) { row.RotateSpeed = 10; });
  b->mSpeed = 1;
  ASSERT_TRUE(b->rotateTran);
  Frames(60);
  const float yaw = b->rotateTran->localEulerAngles().y;
  EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), 240.0f, 0.5f);  // 600 degrees
}

TEST_F(FlightTest, AHomingShotFollowsItsTargetAndKeepsItsHeadingWhenItDies) {
  DummyHero* hero = Hero(0, -6);
  Dummy* monster = Entity(3001, 4, 0);
  BulletBase* b = Fire(hero, 3001, 0, -6, 0);
  b->mBulletTransmit->attribute->ArrowTrack.InitValueCount(1);
  // The registry's pick of the target is its own test's: the shot is handed the monster.
  b->bGetTrackTarget = true;
  b->mTrackTarget = monster;
  b->mSpeed = 1;
  Frames(1);
  const float aimed = b->bulletAngle;
  EXPECT_NEAR(aimed, Utils::getAngle(4.0f, 6.0f), 0.5f);
  monster->m_EntityData->CurrentHP = 0;
  monster->transform()->SetPosition({-4, 0, 0});
  Frames(5);
  EXPECT_NEAR(b->bulletAngle, aimed, 0.5f);
}

// A monster's body can be freed while its arrow is still in the air: the arrow flies on as no one's
// and hits with nothing read from the freed shooter.
TEST_F(FlightTest, AShotOutlivesItsFreedShooter) {
  Dummy* shooter = Entity(3001, 0, 6);
  DummyHero* hero = Hero(0, 0);
  BulletBase* b = Fire(shooter, 3001, 0, 5, 180);
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit->AddDebuffs({1001});
  ASSERT_EQ(b->GetEntity(), shooter);
  engine::Object::DestroyImmediate(shooter->gameObject());
  EXPECT_EQ(b->GetEntity(), nullptr);
  EXPECT_EQ(b->mBulletTransmit->Owner(), nullptr);
  Frames(30);  // flies on and reaches the hero
  (void)hero;
}

TEST_F(FlightTest, AGrowingBulletsDamageFollowsItsCurrentSize) {
  Dummy* owner = Entity(3001, 0, -6);
  owner->m_EntityData->Modify_BulletScale(1);
  BulletBase* b = Fire(owner, 4001, 0, -6, 0);
  b->mSpeed = 60;  // 1 a frame
  Frames(1);
  EXPECT_NEAR(b->mBulletTransmit->attackratio, 1.5f, 1e-4);
  Frames(3);
  EXPECT_NEAR(b->mBulletTransmit->attackratio, 1.0f + 0.5f * 2.0f / 5.0f, 1e-4);
  Frames(4);
  EXPECT_NEAR(b->mBulletTransmit->attackratio, 1.0f, 1e-4);
}

// The arrow's shadow lies on the ground under the arrow's model and points where the arrow flies: after a
// level frame, a turn, a climb and a hidden stretch in which the arrow moved on.
TEST_F(FlightTest, AnArrowsShadowLiesUnderItAndPointsItsWay) {
  BulletBase* b = Fire(nullptr, 1001, 0, -6, 90);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->shadow) << "the arrow's model has a shadow";
  b->mSpeed = 3;  // 0.05 a frame: far from every wall for the frames below
  auto under = [b](const char* when) {
    const engine::Vector3 above = b->shadow->parent()->position();
    const engine::Vector3 at = b->shadow->position();
    EXPECT_NEAR(at.x, above.x, 1e-4) << when;
    EXPECT_NEAR(at.z, above.z, 1e-4) << when;
    EXPECT_NEAR(at.y, 0.1f, 1e-4) << when;
    const engine::Vector3 turn = b->shadow->eulerAngles();
    EXPECT_NEAR(turn.x, 90.0f, 1e-2) << when;
    EXPECT_NEAR(std::fmod(turn.y - b->transform()->eulerAngles().y + 360.0f, 360.0f), 0.0f, 1e-2) << when;
  };
  Frames(2);
  ASSERT_TRUE(b->bMoveEnable());
  under("level");
  b->bulletAngle = 200.0f;
  b->UpdateMoveDirection();
  Frames(1);
  under("turned");
  const engine::Vector3 p = b->transform()->position();
  b->transform()->SetPosition({p.x, 2.0f, p.z});
  Frames(1);
  under("raised");
  b->shadowGameObject->SetActive(false);
  b->bulletAngle = 20.0f;
  b->UpdateMoveDirection();
  Frames(3);
  b->shadowGameObject->SetActive(true);
  Frames(1);
  ASSERT_TRUE(b->bMoveEnable());
  under("shown again");
  // At rest the bullet's own place stays, so only a change below it, to the model alone, can move the
  // shadow's parent: the shadow is placed under it again all the same.
  b->bbMoveEnable = false;
  Frames(2);
  under("at rest");
  engine::Transform* model = b->shadow->parent();
  ASSERT_NE(model, b->transform()) << "the shadow hangs below the model";
  struct Change {
    const char* name;
    std::function<void()> apply;
  } changes[] = {
      {"the model raised", [model] { model->SetLocalPosition({0.0f, 1.5f, 0.0f}); }},
      {"the model turned", [model] { model->SetLocalRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)); }},
      {"the model grown", [model] { model->SetLocalScale({2.0f, 2.0f, 2.0f}); }},
  };
  for (const Change& c : changes) {
    c.apply();
    (void)model->position();  // read again before the bullet's turn, as another part of it may
    Frames(1);
    under(c.name);
    Frames(1);
    under(c.name);
  }
}

}  // namespace
}  // namespace weapon_test
