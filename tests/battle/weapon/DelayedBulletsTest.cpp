// The bullets that differ from the plain flight in timing or shape.
#include <cmath>

#include "src/battle/weapon/BulletFastSlowBase.h"
#include "src/battle/weapon/BulletFireLineBase.h"
#include "src/battle/weapon/BulletFlyOffsetBase.h"
#include "src/battle/weapon/BulletHitOnceBase.h"
#include "src/battle/weapon/BulletParabolaBase.h"
#include "src/battle/weapon/BulletUpWaitBase.h"
#include "src/battle/weapon/BulletWaitBase.h"
#include "src/battle/weapon/BulletFlySwordBase.h"
#include "src/battle/weapon/BulletWaitOverBase.h"
#include "src/battle/weapon/BulletWaitFly2Self.h"
#include "src/battle/weapon/BulletWaitMove4.h"
#include "tests/battle/weapon/BulletBasesSupport.h"

namespace weapon_test {
namespace {

constexpr int32_t kShot = 4001;  // speed 8, range 6, straight, no linger

using DelayedTest = BasesTest;

// The bullet starts on top of the monster, so it would hit at once if its wait did not hold it
// back. The wait of 0.5 s is 30 frames: nothing may happen by frame 29, and by frame 32 the hit
// has come and the bullet has ended.
TEST_F(DelayedTest, AWaitingBulletOnAnEnemyNeitherMovesNorHitsNorEndsUntilItsWaitIsOver) {
  Dummy* monster = Entity(3001, 0, 0);
  auto* b = Make<BulletWaitBase>(kShot, 0, 0, 0, Hero(0, -7), [](BulletWaitBase& w) { w.waitTime = 0.5f; });
  b->mDistance = 0.01f;  // a plain flight of this range would end in its first frame
  Frames(29);
  EXPECT_FLOAT_EQ(Z(b), 0.0f);
  EXPECT_TRUE(monster->hits.empty());
  EXPECT_TRUE(b->GetInit());
  Frames(3);
  EXPECT_EQ(monster->hits.size(), 1u) << "after its wait it flies as a plain bullet";
  EXPECT_FALSE(b->GetInit());
}

// The climb takes 30 frames and the wait 15 more. At frame 32 the bullet is at its height and has
// not moved forward; at frame 48 it is flying.
TEST_F(DelayedTest, ARisingBulletClimbsToItsHeightWaitsAndOnlyThenFlies) {
  auto* b = Make<BulletUpWaitBase>(kShot, 0, 0, 0, nullptr, [](BulletUpWaitBase& u) {
    u.upTime = 0.5f;
    u.upHeight = 2;
    u.waitTime = 0.25f;
  });
  Frames(32);
  EXPECT_NEAR(b->transform()->position().y, 2.0f, 1e-3);
  EXPECT_FLOAT_EQ(Z(b), 0.0f);
  Frames(16);
  EXPECT_GT(Z(b), 0.0f);
}

TEST_F(DelayedTest, ABladeGrowsFromNothingAndFliesOnlyAfterItsWait) {
  auto* b = Make<BulletFlySwordBase>(kShot, 0, 0, 0);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.0f);
  Frames(15);
  EXPECT_GT(b->transform()->localScale().x, 0.2f);
  EXPECT_LT(b->transform()->localScale().x, 1.0f);
  Frames(40);  // 0.5 s of growth and part of the 0.6 s wait
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Z(b), 0.0f);
  // Growth and wait together last 1.1 s, or 66 frames. The check above falls at frame 55 and this
  // one at frame 85, on either side of the start.
  Frames(30);
  EXPECT_TRUE(b->bStart);
  EXPECT_GT(Z(b), 0.0f);
}

// The box is open at frame 19, just past 0.3 s, and shut again by frame 22. The wait of 0.6 s is
// 36 frames, so the bullet is gone at frame 38.
TEST_F(DelayedTest, AWaitOverBulletHitsOnlyAtThreeTenthsOfASecondAndEndsAfterItsWait) {
  auto* b = Make<BulletWaitOverBase>(kShot, 0, 0, 0, nullptr, [](BulletWaitOverBase& w) { w.waitTime = 0.6f; });
  EXPECT_FALSE(b->bBoxEnable);
  Frames(19);
  EXPECT_TRUE(b->bBoxEnable);
  Frames(3);
  EXPECT_FALSE(b->bBoxEnable);
  Frames(16);
  EXPECT_FALSE(b->GetInit());
}

TEST_F(DelayedTest, AReturningBulletWhoseOwnerIsGoneEndsInTheNextFrame) {
  Dummy* owner = Entity(3001, 0, -5);
  auto* b = Make<BulletWaitFly2Self>(kShot, 0, 0, 0, owner, [](BulletWaitFly2Self& w) { w.waitTime = 0.1f; });
  Frames(10);
  // The bullet was fired toward positive z with its owner behind it at -5, so a negative z can
  // only come from the turn back.
  EXPECT_LT(Z(b), 0.0f) << "it turns back to its owner";
  engine::Object::Destroy(owner->gameObject());
  Frames(1);  // the owner goes at the frame's end
  // The bullet can first notice the missing owner in this second frame.
  Frames(1);
  EXPECT_FALSE(b->GetInit());
}

// The odd starting heading of 37 shows that the final heading comes from the draw alone: 0, 90,
// 180 or 270.
TEST_F(DelayedTest, TheFourWayBulletTakesEachOfItsFourHeadings) {
  for (int32_t draw = 0; draw < 4; ++draw) {
    GameLogic::ScriptedRange = [draw](int32_t, int32_t) { return draw; };
    auto* b = Make<BulletWaitMove4>(kShot, 0, 0, 37, nullptr, [](BulletWaitMove4& w) { w.waitTime = 0.2f; });
    EXPECT_FALSE(b->bBoxEnable) << "no hits while it waits";
    Frames(12);
    EXPECT_FLOAT_EQ(X(b), 0.0f) << draw;
    EXPECT_FLOAT_EQ(Z(b), 0.0f) << draw;
    Frames(15);
    EXPECT_TRUE(b->bStart) << draw;
    EXPECT_FLOAT_EQ(b->bulletAngle, 90.0f * draw);
    const float expected[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The projection on the expected direction equals the distance covered only if the bullet went
    // exactly that way. At a distance of 0 this would hold for any direction, so the check after
    // it asks for real movement.
    EXPECT_NEAR(X(b) * expected[draw][0] + Z(b) * expected[draw][1], std::hypot(X(b), Z(b)), 1e-3) << draw;
    EXPECT_GT(std::hypot(X(b), Z(b)), 0.1f) << draw;
    b->DeInit();
  }
}

// The flame takes 0.3 s to reach its length of 7, holds it, and has collapsed after 0.8 s. The box
// centre stays at half the length, so the near end remains at the bullet while the far end moves
// out.
TEST_F(DelayedTest, AFlameLineReachesForwardHoldsAndCollapsesAndWithoutABoxHitsNothing) {
  Dummy* monster = Entity(3001, 0, 3);
  auto* bare = Make<BulletFireLineBase>(kShot, 0, 0, 0, Hero(0, -7), nullptr, {});
  Frames(40);
  EXPECT_TRUE(monster->hits.empty());
  EXPECT_EQ(bare->mBoxCollider, nullptr);
  // The bullet without a box is ended first, so hits recorded from here on belong to the flame.
  bare->DeInit();

  auto* flame = Make<BulletFireLineBase>(kShot, 0, 0, 0, Hero(0, -7));
  Reshape(flame, [](WeaponStat& row) { row.SpecialAttribute = 4; });  // through bodies: it burns on
  engine::BoxCollider* box = flame->mBoxCollider;
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->size().z, 0.0f);
  Frames(9);  // 0.15 s: half way
  EXPECT_NEAR(box->size().z, 3.5f, 1e-3);
  EXPECT_NEAR(box->center().z, 1.75f, 1e-3);
  Frames(21);  // 0.5 s: full length, the monster at 3 is in it
  EXPECT_NEAR(box->size().z, 7.0f, 1e-3);
  EXPECT_FLOAT_EQ(Z(flame), 0.0f) << "the flame does not move";
  EXPECT_FALSE(monster->hits.empty());
  Frames(20);  // past 0.8 s
  EXPECT_FLOAT_EQ(box->size().z, 0.0f);
}

// The delay is in milliseconds: 200 is 12 frames. At frame 11 the box is still shut although the
// monster stands on the bullet, and by frame 14 it has been hit once.
TEST_F(DelayedTest, AHitWindowBulletHitsOnlyDuringItsHundredMilliseconds) {
  Dummy* monster = Entity(3001, 0, 0);
  auto* b = Make<BulletHitOnceBase>(kShot, 0, 0, 0, Hero(0, -7), [](BulletHitOnceBase& h) { h.DelayTimeEnable = 200; });
  Frames(11);
  EXPECT_FALSE(b->bBoxEnable);
  EXPECT_TRUE(monster->hits.empty());
  Frames(3);
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(DelayedTest, ADriftOfMinusTwoAtFourSlidesTwoUnitsToTheRightInHalfASecond) {
  auto* b = Make<BulletFlyOffsetBase>(kShot, 0, -4, 0);
  b->SetOffset(-2, 4);
  b->mSpeed = 1;
  Frames(30);
  EXPECT_NEAR(X(b), 2.0f, 1e-3);
  Frames(10);
  EXPECT_NEAR(X(b), 2.0f, 1e-4) << "it stops at its offset";
  EXPECT_NEAR(Z(b), -4 + 40 / 60.0f, 1e-3) << "while flying on";
  b->DeInit();
  // The same object is started again without SetOffset, so a drift left over from the first flight
  // would show in X.
  Start(b, kShot, 0, -4, 0);  // a template offset of 0: the next flight does not drift
  Frames(10);
  EXPECT_FLOAT_EQ(X(b), 0.0f);
}

TEST_F(DelayedTest, AnOvershootOfOneWithMaximumZeroAddsExactlyOne) {
  // Without a scripted value the draws are real random ones, so the check is repeated twenty
  // times; a maximum of 0 must leave no spread around 4 + 1 = 5.
  GameLogic::ScriptedFloat = nullptr;
  for (int i = 0; i < 20; ++i) {
    auto* b = Make<BulletParabolaBase>(kShot, 0, 0, 0, nullptr, [](BulletParabolaBase& p) {
      p.PosOffsetMin = 1;
      p.PosOffsetMax = 0;
    });
    b->PosFromStart2Target = 4;
    b->SetTarget(nullptr, 1);
    EXPECT_FLOAT_EQ(b->PosFromStart2Target, 5.0f);
    b->DeInit();
  }
}

// The speed is multiplied by 1 + 4c, where c is read from the curve at the flight time over 0.7 s.
// A curve value of 0 gives the plain speed of 8 and 0.5 would give three times that. The counted
// distance leaves out the room's z scale, which only the position gets.
TEST_F(DelayedTest, ASurgeFliesFasterByTheCurve) {
  auto* b = Make<BulletFastSlowBase>(kShot, 0, -6, 0);
  ASSERT_NE(b->curve, nullptr) << "Curve 100006";
  Frames(1);
  const float c = b->curve->Evaluate(kFrame / 0.7f);
  EXPECT_NEAR(b->CurrentDistance, 8 * kFrame * (1 + 4 * c), 1e-4);
  EXPECT_NEAR(Z(b), -6 + 8 * kFrame * (1 + 4 * c) * GameLogic::RoomScaleZ, 1e-4);
}

}  // namespace
}  // namespace weapon_test
