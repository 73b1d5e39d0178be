// The bullets that end in something: rings, fans, timed rings, shots to a point and falling shots.
// SplitBulletsEndsTest.cpp has the summoning throws and the bombs.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/battle/weapon/SplitBulletsTestFixture.h"

namespace weapon_test {
namespace {

using split_test::kChild;
using split_test::kShot;
using split_test::SplitTest;

TEST_F(SplitTest, ARingOfFourAtFortyFiveFliesAtTheSameWorldHeadingsWhateverTheParentsHeading) {
  for (float heading : {0.0f, 77.0f, 200.0f}) {
    auto* b = Make<BulletDivideBase>(kShot, 0, 0, heading, nullptr, [](BulletDivideBase& d) {
      d.DivideID = kChild;
      d.DivideCount = 4;
      d.AngelOffset = 45;
    });
    // One frame at speed 8 covers 0.133 units, so this range is used up in the first step.
    b->mDistance = 0.1f;
    Frames(1);
    ASSERT_FALSE(b->GetInit()) << heading;
    const std::vector<BulletBase*> ring = Flying(kChild);
    EXPECT_EQ(Headings(ring), (std::multiset<int>{45, 135, 225, 315})) << heading;
    for (BulletBase* child : ring) {
      EXPECT_FLOAT_EQ(child->transform()->position().y, 1.0f);
      // Sent back before the next heading is tried, as Flying would otherwise return this ring's
      // children along with the next.
      child->DeInit();
    }
  }
}

TEST_F(SplitTest, AFanSpreadsFromItsMinimumToItsMaximumTurnedByOneDraw) {
  GameLogic::ScriptedFloat = [](float, float max) { return max; };  // r = angle_random / 2
  auto* b = Make<BulletDivideRangeBase>(kShot, 0, 0, 0, nullptr, [](BulletDivideRangeBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 3;
    d.angle_min = -30;
    d.angle_max = 30;
    d.angle_random = 20;
  });
  b->mDistance = 0.1f;
  Frames(1);
  // The draw gives r = 10, which turns the whole fan: -30, 0 and 30 become -20, 10 and 40, and -20
  // reads as 340.
  EXPECT_EQ(Headings(Flying(kChild)), (std::multiset<int>{340, 10, 40}));
}

TEST_F(SplitTest, ABulletThatStopsAtAWallStillSplits) {
  Room();
  // From z = 6 its range of 6 would carry it to 12, so an end short of 8 can only come from the
  // wall.
  auto* b = Make<BulletDivideBase>(kShot, 0, 6, 0, nullptr, [](BulletDivideBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 3;
  });
  for (int i = 0; i < 40 && b->GetInit(); ++i) Frames(1);
  ASSERT_FALSE(b->GetInit());
  EXPECT_LT(Z(b), 8.0f) << "it stopped at the wall, before its range";
  // Made also counts bullets back in the pool, since children born at the wall may have ended
  // already.
  EXPECT_EQ(Made(kChild), 3);
}

TEST_F(SplitTest, ATimedSplitFiresEveryHalfSecondOfBattleTimeAndNotWhilePaused) {
  auto* b = Make<BulletFlyDivideBase>(kShot, 0, 0, 0, nullptr, [](BulletFlyDivideBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 2;
    d.DivideTime = 0.5f;
  });
  // Slow enough that the parent stays far inside its range for the whole test.
  b->mSpeed = 0.1f;
  const float start = b->updatetime;
  // Rings are read from the split clock, which moves on by DivideTime with each one. Counting the
  // children would not do, as earlier ones may have ended.
  auto rings = [&] { return static_cast<int>(std::lround((b->updatetime - start) / 0.5f)); };
  Frames(29);
  EXPECT_EQ(rings(), 0);
  Frames(2);
  EXPECT_EQ(rings(), 1);
  EXPECT_EQ(Flying(kChild).size(), 2u);
  GameLogic::SetPause(true);
  Frames(60);
  EXPECT_EQ(rings(), 1);
  GameLogic::SetPause(false);
  // 29 + 2 + 30 = 61 unpaused frames, just past the one second of the second ring.
  Frames(30);
  EXPECT_EQ(rings(), 2);
}

TEST_F(SplitTest, AShotToAPointEndsThereAndNotByRangeAndOneWhoseEndIsItsStartEndsInItsFirstStep) {
  auto* same = Make<BulletSlopeBase>(kShot, 1, 1, 0);
  same->SetEndPos({1, 0, 1});
  Frames(1);
  EXPECT_FALSE(same->GetInit());

  auto* far = Make<BulletSlopeBase>(kShot, 0, -5, 0);
  far->SetEndPos({0, 0, 5});  // 10 units, beyond its range of 6
  // At speed 8 the range of 6 is used up after 45 frames, while the 10 units to the point take 75.
  // The shot must therefore still fly at 60 and be gone at 80.
  Frames(60);
  EXPECT_TRUE(far->GetInit());
  Frames(20);
  EXPECT_FALSE(far->GetInit());
  EXPECT_NEAR(Z(far), 5.0f, 0.1f);
}

TEST_F(SplitTest, AFallingShotFiresItsRingAroundWhereItLands) {
  auto* b = Make<BulletSlopeCreateBase>(kShot, 0, 0, 0, nullptr, [](BulletSlopeCreateBase& s) {
    s.DivideID = kChild;
    s.DivideCount = 4;
    s.ForwardLength = 1;
  });
  b->transform()->SetPosition({0, 3, 0});
  // Init runs again after the move, so that the flight starts from height 3 and not from where
  // Make put the bullet.
  b->Init(nullptr, kShot);
  b->SetEndPos({2, 0, 0});
  b->mSpeed = 60;
  EXPECT_FLOAT_EQ(b->height, 3.0f);
  Frames(5);
  ASSERT_FALSE(b->GetInit());
  std::vector<std::pair<float, float>> at;
  for (BulletBase* child : Flying(kChild)) {
    // Rounded to hundredths, so that the sort and the exact comparison are not upset by float
    // noise.
    at.emplace_back(std::round(child->StartPosition.x * 100) / 100, std::round(child->StartPosition.z * 100) / 100);
    EXPECT_NEAR(child->StartPositionY, 0.3f, 1e-3);
  }
  std::sort(at.begin(), at.end());
  // The four children start ForwardLength = 1 from the landing point (2, 0), one on each side
  // along x and z.
  EXPECT_EQ(at, (std::vector<std::pair<float, float>>{{1, 0}, {2, -1}, {2, 1}, {3, 0}}));
}

TEST_F(SplitTest, TheFallingShotsOfThePoolFlyToTheirEndWithTheirAttack) {
  BulletSlopeBase* b = release->Bullet()->CreateSlopeBullet(nullptr, 9110040, {0, 21, 0}, {2, 0, 0}, 77);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Transmit()->attack, 77);
  EXPECT_FLOAT_EQ(b->endpos.x, 2.0f);
  Frames(120);
  EXPECT_FALSE(b->GetInit());
  EXPECT_EQ(release->Bullet()->CreateSlopeBullet(nullptr, kShot, {0, 21, 0}, {2, 0, 0}), nullptr) << "no slope class";
}

}  // namespace
}  // namespace weapon_test
