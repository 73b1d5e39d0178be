/*
 * Fires single bullets in a walled room, steps the world frame by frame and checks what contact
 * does to the bullet and to what it meets: sweep rate, damage sent, stopping, passing, bouncing,
 * splash and side bullets. A test changes the bullet's public fields after Fire returns and before
 * the first Frames call, so the whole flight runs on the changed values. Results are read from the
 * hits list of the dummy entities and from the bullet's own state. The table-driven tests share
 * one room between their cases, so their loops clear away the bullet and any monster before the
 * next case starts.
 */
#include <algorithm>
#include <cmath>

#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

class HitTest : public WeaponTest {
 protected:
  // The rebound and wall tests need something solid to meet, so the room is made here, after the
  // base set-up, for the whole fixture.
  void SetUp() override {
    WeaponTest::SetUp();
    Room();
  }
};

// A sweep is seen from outside as a change of LastTestFrame over one frame. At 60 frames a second,
// speed 2.4 moves 0.04 a frame and nine frames give three sweeps. Speed 6 lies right at 0.1 a
// frame and must already sweep on all nine, which pins the side the boundary belongs to.
TEST_F(HitTest, ASlowBulletSweepsEveryThirdFrameAndAFastOneEveryFrame) {
  struct Case {
    float speed;
    int frames;
    int sweeps;
  } cases[] = {{2.4f, 9, 3}, {6.0f, 9, 9}, {30.0f, 4, 4}};  // 0.04, 0.1 and 0.5 a frame
  for (const Case& c : cases) {
    BulletBase* b = Fire(nullptr, 4001, -3, -6, 0);
    b->mSpeed = c.speed;
    // The starting value is read before the loop so that a sweep in the very first frame counts
    // too; the 6.0 row needs nine changes in nine frames.
    int sweeps = 0, last = b->LastTestFrame();
    for (int i = 0; i < c.frames; ++i) {
      Frames(1);
      if (b->LastTestFrame() != last) ++sweeps, last = b->LastTestFrame();
    }
    EXPECT_EQ(sweeps, c.sweeps) << c.speed;
    b->DeInit();
  }
}

// The muzzle is at z -2, so a look-back of 0.8 ends at z -2.8. A body centred at -3 is met if its
// radius is over 0.2, while one centred at -3.5 would need a radius over 0.7.
TEST_F(HitTest, LookBackStartsAfterTheFirstSweepAndARayLooksBackAtMostPointEight) {
  struct Case {
    int32_t id;
    float speed;
    float behind;  // entity centre behind the muzzle
    bool hit;
  } cases[] = {
      {4001, 8.0f, 0.7f, false},    // sphere: 0.08 beyond its reach, never hit
      {1001, 120.0f, 1.0f, true},   // ray: 2 a frame looks back 0.8, into the body
      {1001, 120.0f, 1.5f, false},  // ...and not further
  };
  for (const Case& c : cases) {
    Dummy* monster = Entity(3001, 0, -2 - c.behind);
    BulletBase* b = Fire(Hero(0, -7.5f), c.id, 0, -2, 0);
    b->mSpeed = c.speed;
    // Two frames are needed: the first sweep does not look back yet, so a body behind the muzzle
    // can be hit in the second at the earliest.
    Frames(2);
    EXPECT_EQ(!monster->hits.empty(), c.hit) << c.id << " " << c.behind;
    engine::Object::Destroy(monster->gameObject());
    // A hit may already have ended the bullet, so it is ended here only while it is still running.
    // The frame after that lets the destroyed monster go before the next one is placed.
    if (b->GetInit()) b->DeInit();
    Frames(1);
  }
}

// Damage is sent as a negative number. 15 * 0.5 is 7.5 and goes out as -7, where rounding would
// give -8; an attack of 0 is raised to one and goes out as -1.
TEST_F(HitTest, DamageIsTruncatedAndAtLeastOne) {
  struct Case {
    int64_t attack;
    float ratio;
    int64_t sent;
  } cases[] = {{15, 0.5f, -7}, {0, 1.0f, -1}, {10, 1.0f, -10}};
  for (const Case& c : cases) {
    Dummy* monster = Entity(3001, 0, 0);
    BulletBase* b = Fire(Hero(0, -7), 1001, 0, -2, 0, c.attack);
    b->currentHitRatio = c.ratio;
    Frames(10);
    ASSERT_EQ(monster->hits.size(), 1u) << c.attack;
    EXPECT_EQ(monster->hits[0].before_hit, c.sent);
    EXPECT_EQ(monster->hits[0].sourcetype, HitSourceType::eBullet);
    ASSERT_NE(monster->hits[0].bulletdata, nullptr);
    // Either outcome is accepted after the hit: the bullet has ended, or it is still there but no
    // longer moves.
    EXPECT_FALSE(b->GetInit() && b->bMoveEnable());
    engine::Object::Destroy(monster->gameObject());
    Frames(1);
  }
}

// No hit is recorded in either case, so only the motion tells the two apart: after ten frames the
// passing bullet is beyond the body's centre at z 0 and the stopped one is still on the near side.
TEST_F(HitTest, AnInvincibleEnemyStopsABulletButNotAPassThroughOne) {
  for (bool through : {false, true}) {
    Dummy* monster = Entity(3001, 0, 0);
    monster->m_EntityData->Modify_Invincible(true);
    BulletBase* b = Fire(Hero(0, -7), 1001, 0, -2, 0);
    b->mBulletTransmit->mThroughEnemy = through ? 1 : 0;
    Frames(10);
    EXPECT_TRUE(monster->hits.empty());
    EXPECT_EQ(b->bMoveEnable(), through);
    if (through) { EXPECT_GT(b->transform()->position().z, 0.5f); }
    else EXPECT_LT(b->transform()->position().z, 0.0f);
    engine::Object::Destroy(monster->gameObject());
    if (b->GetInit()) b->DeInit();
    Frames(1);
  }
}

TEST_F(HitTest, AMultiHitBulletHitsOnceASecondWhileTheContactHolds) {
  Dummy* monster = Entity(3001, 0, 0, 1.0f);
  BulletBase* b = Fire(Hero(0, -7), 1001, 0, 0, 0);
  Reshape(b, [](WeaponStat& row) {
    row.SpecialAttribute = 16 + 1;  // multi-hit and persistent
    row.Ballistic = 0;
  });
  b->mSpeed = 12;           // over 0.1 a frame: a sweep every frame
  // Movement is switched off while the speed stays at 12, because the sweep rate follows the speed
  // and not the distance really covered.
  b->bbMoveEnable = false;  // lies on the body
  Frames(1);
  EXPECT_EQ(monster->hits.size(), 1u);
  // The first hit came in frame 1. Frame 60 is still within the second, so the count stays at 1;
  // by frame 62 the second hit must be there.
  Frames(59);
  EXPECT_EQ(monster->hits.size(), 1u);
  Frames(2);
  EXPECT_EQ(monster->hits.size(), 2u);
  // The contact breaks for a frame: the next contact hits at once.
  monster->transform()->SetPosition({0, 0, 5});
  // This frame has to run with the body away, so that a sweep finds nothing and the contact counts
  // as broken. Otherwise the third hit would be due only a second after the second one.
  Frames(1);
  monster->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(monster->hits.size(), 3u);
}

// With a factor of 0.5, for example, the three hits would send -100, -50 and -25, while the speed
// would drop to half at the first bounce and stay there.
TEST_F(HitTest, TwoBouncesCutDamageEachTimeAndSpeedOnce) {
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
  Dummy* a = Registered(Entity(3001, 0, 0));
  Dummy* b2 = Registered(Entity(3001, 3, 0));
  Dummy* c = Registered(Entity(3001, -3, 2));
  BulletBase* b = Fire(Hero(0, -7), 1001, 0, -2, 0, 100);
  b->mBulletTransmit->attribute->ArrowEject = EntityAttributeBase::ValueRange(1, 2, 2);
  // The attribute was changed after the bullet was fired, so the bullet has to take it up again
  // before the bounces count.
  b->UpdateBulletAttribute();
  // Read after the update and before the flight, since a bounce changes mSpeed itself.
  const float speed = b->mSpeed;
  const float f = GameConfig::GetArrowEject();
  Frames(60);
  // The first hit, a bounce to the next enemy (the first found), another bounce, the last hit.
  ASSERT_EQ(a->hits.size() + b2->hits.size() + c->hits.size(), 3u);
  EXPECT_EQ(a->hits[0].before_hit, -100);
  ASSERT_EQ(b2->hits.size(), 1u);
  // Each hit truncates -100 times the damage factor in single precision.
  EXPECT_EQ(b2->hits[0].before_hit, static_cast<int64_t>(-100.0f * f));
  // The second bounce may return to the first enemy or go on to the third. The last hit is
  // therefore looked up on the first enemy if it has two hits, and otherwise on the third.
  EXPECT_EQ((a->hits.size() == 2 ? a : c)->hits.back().before_hit, static_cast<int64_t>(-100.0f * (f * f)));
  EXPECT_EQ(b->mArrowEjectCount, 0);
  EXPECT_NEAR(b->currentHitRatio, f * f, 1e-5);
  EXPECT_NEAR(b->mSpeed, speed * f, 1e-4);
  EXPECT_NEAR(b->mBulletTransmit->mThunderRatio, f * f, 1e-5);
}

TEST_F(HitTest, HeroRebounds) {
  // Toward the right wall (a side face: x flips), then off the top wall (z flips).
  BulletBase* b = Fire(Hero(0, -7), 1001, 4, 4, 45, 100);
  b->mBulletTransmit->attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 2, 2);
  b->UpdateBulletAttribute();
  // The range is raised so that the flight cannot run out before the second wall.
  b->mDistance = 100;
  const float speed = b->mSpeed;
  float lastHeading = b->bulletAngle;
  std::vector<float> headings;
  // The frame limit ends the loop if a rebound never comes; the size check after it then fails.
  for (int i = 0; i < 120 && headings.size() < 2; ++i) {
    const engine::Vector3 before = b->transform()->position();
    Frames(1);
    if (b->bulletAngle != lastHeading) {
      headings.push_back(b->bulletAngle);
      lastHeading = b->bulletAngle;
      // The rebound frame moves the ray bullet to the contact, not further.
      EXPECT_NEAR(b->transform()->position().x, b->raycastPoint.x, 1e-3);
      (void)before;
    }
  }
  ASSERT_EQ(headings.size(), 2u);
  // The side wall turns 45 into -45, and the top wall turns that into 180 - (-45) = 225. Damage is
  // cut at both walls, the speed only once.
  EXPECT_NEAR(headings[0], -45.0f, 0.01f);
  EXPECT_NEAR(headings[1], 225.0f, 0.01f);
  const float hit = GameConfig::GetReboundHit();
  EXPECT_NEAR(b->currentHitRatio, hit * hit, 1e-5);
  EXPECT_NEAR(b->mSpeed, speed * GameConfig::GetReboundSpeed(), 1e-4);
}

TEST_F(HitTest, AMonsterReboundKeepsItsDamageFactor) {
  Dummy* monster = Entity(3001, -5, -7);
  BulletBase* b = Fire(monster, 4001, 4, 4, 45, 100);
  b->mBulletTransmit->attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 1, 1);
  b->UpdateBulletAttribute();
  b->mDistance = 100;
  const float speed = b->mSpeed;
  Frames(60);
  // The used-up count proves that the wall was really met, so a factor of 1 below cannot come from
  // a bullet that never bounced.
  EXPECT_EQ(b->mReboundWallCount, 0);
  EXPECT_FLOAT_EQ(b->currentHitRatio, 1.0f);
  EXPECT_NEAR(b->mSpeed, speed * GameConfig::GetReboundSpeed(), 1e-4);
}

// A direct hit is raised to at least one, but the splash is not: the struck enemy takes the hit,
// and the one ahead gets a splash of 0 marked as a skill hit. The enemy 3.5 behind gets none.
TEST_F(HitTest, TheSplashOfAOneDamageShotDealsNothing) {
  Dummy* a = Registered(Entity(3001, 0, 0));
  Dummy* ahead = Registered(Entity(3001, 0, 2));
  Dummy* behind = Registered(Entity(3001, 0, -3.5f));
  BulletBase* b = Fire(Hero(0, -7), 1001, 0, -2, 0, 1);
  b->mBulletTransmit->mHitSputter = 1;
  Frames(8);
  ASSERT_EQ(a->hits.size(), 1u);
  ASSERT_EQ(ahead->hits.size(), 1u);
  EXPECT_EQ(ahead->hits[0].before_hit, 0);
  EXPECT_EQ(ahead->hits[0].sourcetype, HitSourceType::eSkill);
  EXPECT_TRUE(behind->hits.empty());
  EXPECT_EQ(b->mBulletTransmit->mHitSputter, 0);
}

TEST_F(HitTest, SideBulletsLeaveTheHitEntityAtRightAngles) {
  DummyHero* hero = Hero(0, -7);
  Dummy* a = Entity(3001, 0, 0);
  BulletBase* b = Fire(hero, 1001, 0, -2, 0, 100);
  b->mBulletTransmit->mHitCreate2 = 1;
  b->mBulletTransmit->mHitCreate2Percent = 0.5f;
  Frames(8);
  ASSERT_EQ(a->hits.size(), 1u);
  std::vector<float> yaws;
  for (BulletBase* s : engine::Object::FindObjectsOfType<BulletBase>()) {
    if (s->BulletID() != 3001 || !s->GetInit()) continue;
    // Angles are brought into 0 to 360, so -90 becomes 270. Sorting then gives 90 before 270
    // whatever order the objects were found in.
    yaws.push_back(std::fmod(s->bulletAngle + 360.0f, 360.0f));
    EXPECT_FLOAT_EQ(s->mBulletTransmit->attackratio, 0.5f);
    EXPECT_EQ(s->GetEntity(), hero);
    EXPECT_NEAR(s->transform()->position().y, 1.0f, 1e-4);
  }
  std::sort(yaws.begin(), yaws.end());
  ASSERT_EQ(yaws.size(), 2u);
  EXPECT_NEAR(yaws[0], 90.0f, 0.05f);
  EXPECT_NEAR(yaws[1], 270.0f, 0.05f);
}

TEST_F(HitTest, WallsStopBulletsUnlessTheyPassThem) {
  struct Case {
    int32_t special;
    bool stopsAtStone;
  } cases[] = {{0, true}, {8, false}, {2, false}};
  for (const Case& c : cases) {
    BulletBase* b = Fire(nullptr, 4001, 3, -2, 0);
    Reshape(b, [&](WeaponStat& row) { row.SpecialAttribute = c.special; });
    // The long range leaves a wall as the only thing that can stop the bullet; in 14 frames at 0.5
    // a frame it goes from z -2 to z 5.
    b->mDistance = 100;
    b->mSpeed = 30;
    Frames(14);  // 7 units: past the stone at z 3, short of the outer wall
    EXPECT_EQ(b->bMoveEnable(), !c.stopsAtStone) << c.special;
    if (b->GetInit()) b->DeInit();
  }
}

}  // namespace
}  // namespace weapon_test
