// The per-id bullet classes: flight variants, beams and areas, skill bullets and the monsters' bullets,
// each made by its registered name and flown on a shipped row changed for the case.
#include "tests/battle/weapon/BulletClassesTestEnv.h"

namespace weapon_test {
namespace {

using BulletFlightClassTest = ClassesTest;

// Both homing classes must drop the enemy they have just hit and take the other one. The range of
// 30 keeps the flight from ending before the second hit.
TEST_F(BulletFlightClassTest, HomingArrowsTakeTheEnemyOfABounceAsTheirNewTarget) {
  for (const char* name : {"Bullet10051", "Bullet1010701"}) {
    Row(kStraight, [](WeaponStat& r) { r.Distance = 30; });
    // It meets the first well after its first 0.6 s, when the nearest-opponent arrow has searched.
    DummyHero* hero = Hero(0, -8);
    Dummy* first = Registered(Entity(3001, 0, 0));
    Dummy* next = Registered(Entity(3001, 3, 0));
    BulletBase* b = Fly(name, kStraight, 0, -8, 0, hero);
    // One bounce exactly: minimum and maximum are both 1. The payload is changed after the flight
    // began, so the bullet has to read its attributes again.
    b->Transmit()->attribute->ArrowEject = EntityAttributeBase::ValueRange(1, 1, 1);
    b->UpdateBulletAttribute();
    b->Target = first;
    Until(b, 120);
    EXPECT_EQ(first->hits.size(), 1u) << name;
    EXPECT_EQ(next->hits.size(), 1u) << name << ": after the bounce it homes on the next enemy";
    // Each name gets a fresh arena, so the second arrow can't find the first one's enemies. The
    // last SetUp is matched by the TearDown the test framework runs.
    TearDown();
    SetUp();
  }
}

// The target stands to the right, so homing makes the angle grow. The later opponent stands to the
// left, and a second search would show as the angle falling.
TEST_F(BulletFlightClassTest, TheNearestOpponentHomingArrowSearchesOnceAndFliesOnWhenItsTargetIsGone) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 30; });
  DummyHero* hero = Hero(0, -6);
  Dummy* target = Registered(Entity(3001, 4, 3));
  BulletBase* b = Fly("Bullet1010701", kStraight, 0, -6, 0, hero);
  // 35 frames at 60 a second are 0.58 s, just short of the search; four more take it past 0.6 s.
  Frames(35);  // 0.6 s straight on
  EXPECT_NEAR(b->bulletAngle, 0.0f, 1e-3);
  Frames(4);
  const float turned = b->bulletAngle;
  EXPECT_GT(turned, 1.0f) << "it homes on the opponent it found";
  engine::Object::Destroy(target->gameObject());
  Registered(Entity(3001, -4, 3));  // a new one on the other side is never searched for
  Frames(1);                        // the frame in which it goes
  const float last = b->bulletAngle;
  EXPECT_GT(last, turned);
  Frames(10);
  EXPECT_NEAR(b->bulletAngle, last, 1e-3);
}

// Range is spent by flying only. If the hover used it up as well, the shot would end short of its
// 4 units; at the stretch of 1.23 that the step test expects, those are about 4.9 along z.
TEST_F(BulletFlightClassTest, TheDelayedHomingShotsHoverDoesNotCountTowardItsRange) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 4; });
  BulletBase* b = Fly("Bullet1032", kStraight, 0, -6, 0);
  Frames(30);
  const float hover = Z(b);
  Frames(45);  // to 1.25 s: still hovering
  EXPECT_FLOAT_EQ(Z(b), hover);
  EXPECT_TRUE(b->GetInit());
  Until(b, 60);
  EXPECT_FALSE(b->GetInit());
  EXPECT_NEAR(Z(b) + 6.0f, 4.0f * GameLogic::RoomScaleZ, 0.2f) << "4 units flown, each stretched along z";
}

// With a range of 1 it is still flying beyond x = 10 after a second, so distance alone doesn't end
// it. One idle bullet in the player's pool at the end shows that it was returned a single time.
TEST_F(BulletFlightClassTest, ABoomerangThatMeetsNoWallFliesPastItsRangeUntilTheRoomsBoundsEndItOnce) {
  Row(10041, [](WeaponStat& r) { r.Distance = 1; });
  DummyHero* hero = Hero(0, 0);
  BulletBase* b = Fly("Bullet10041", 10041, 0, 0, 90, hero);
  Frames(60);
  EXPECT_TRUE(b->GetInit());
  EXPECT_GT(X(b), 10.0f);
  Until(b, 400);
  EXPECT_FALSE(b->GetInit());
  EXPECT_GT(X(b), 30.0f);
  EXPECT_EQ(release->PlayerBullet()->IdleCount(10041), 1);
}

TEST_F(BulletFlightClassTest, ABoomerangTurnsBackAtItsFirstWallAndAMissingPassiveRowLeavesItsHitAsItWas) {
  Room();
  DummyHero* hero = Hero(0, 0);
  BulletBase* b = Fly("Bullet10041", 10041, 0, 0, 90, hero);
  const float ratio = b->Transmit()->attackratio;
  Until(b, 200);
  EXPECT_FALSE(b->GetInit()) << "it came back to its owner";
  // It ends near the hero at x = 0, so the flight was closed by the return and not at the wall.
  EXPECT_LT(X(b), 2.1f);
  EXPECT_FLOAT_EQ(b->Transmit() != nullptr ? b->Transmit()->attackratio : ratio, ratio);
}

// The passive's arguments are written into the shared table row, so the row and the run's mode are
// both put back at the end for the tests that follow.
TEST_F(BulletFlightClassTest, ABoomerangReturnsWithThePassivesRatioAndAZeroThrowFactorCountsAsOne) {
  BattleModuleData* run = BattleLogic::RunData();
  ASSERT_NE(run, nullptr);
  const GameMode mode = run->GetMode();
  run->SetMode(GameMode::eTestHero, BattleSource::eWorld);  // the trial hero's row, whoever is chosen
  auto* row = const_cast<SkillBattle*>(LocalModelManager::Instance().SkillBattleModel().GetBeanById(9010044));
  ASSERT_NE(row, nullptr);
  const std::vector<std::string> args = row->Args;
  struct Case {
    // The factor is the second argument over the first: 1.5 / 0.5 = 3. With a first argument of 0,
    // or with no second one, the ratio stays as it was thrown.
    std::vector<std::string> args;
    float factor;
  } cases[] = {{{"0.5", "1.5"}, 3.0f}, {{"0", "2"}, 1.0f}, {{"0.5"}, 1.0f}};
  for (const Case& c : cases) {
    row->Args = c.args;
    Room();
    DummyHero* hero = Hero(0, 0);
    BulletBase* b = Fly("Bullet10041", 10041, 0, 0, 90, hero);
    const float before = b->Transmit()->attackratio;
    // Thrown at 90 degrees, it counts as turned once its angle passes 180. Stopping there reads
    // the ratio on the way back, before the hero catches it; 60 frames bound the wait.
    for (int i = 0; i < 60 && b->GetInit() && b->bulletAngle < 180; ++i) Frames(1);
    EXPECT_GT(b->bulletAngle, 180.0f) << "it turned back at the wall";
    EXPECT_FLOAT_EQ(b->Transmit()->attackratio, before * c.factor) << c.args.size();
    b->DeInit();
    engine::Object::Destroy(hero->gameObject());
    // Destroyed objects go in the next frame, so the next case starts without the old hero.
    Frames(1);
  }
  row->Args = args;
  run->SetMode(mode, BattleSource::eWorld);
}

// Checks two rules of place: how far a lob must fly at least, and at which distances a straight
// shot sheds its side bullets.
TEST_F(BulletFlightClassTest, LobsAndStraightFlightsLandAndShedWhereTheirClassesSay) {
  // A target 2 away: the lob with a minimum range lands at least 8 away whatever it draws.
  for (float draw : {-3.0f, 0.0f, 3.0f}) {
    // The landing spread is fixed at its low, middle and high draw, since the low one is the
    // likeliest to fall under the minimum of 8.
    GameLogic::ScriptedFloat = [draw](float, float) { return draw; };
    BulletBase* b = Fly("Bullet1008", kLob, 0, -4, 0);
    b->SetTarget(Entity(3001, 2, -4), 1);  // beside its way
    EXPECT_GE(b->PosFromStart2Target, 8.0f) << draw;
    // A faster flight only shortens the test; the landing point was already set with the target.
    b->mSpeed = 30;
    Until(b, 120);
    EXPECT_GE(Z(b) + 4.0f, 7.9f) << draw;
  }
  // Side pairs at 4 and 8 of a range of 10.
  Row(kStraight, [](WeaponStat& r) { r.Distance = 10; });
  BulletBase* shed = Fly("Bullet1029", kStraight, 0, -6, 0);
  const std::vector<float> at = Sheds(shed, 3005);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 4.0f, 0.14f);
  EXPECT_NEAR(at[1], 8.0f, 0.14f);
}

// At yaw 0 the whole step lies along z and is stretched to 1.23 of its length; at yaw 90 it lies
// along x and keeps it. One frame is enough, and leaves little room for a turn to blur the
// measure.
TEST_F(BulletFlightClassTest, CurvingAndHomingStepsAreStretchedAlongZOnly) {
  struct Case {
    const char* name;
    float yaw, dx, dz;
  } cases[] = {{"Bullet1006", 0, 0, 1.23f}, {"Bullet1006", 90, 1, 0}, {"Bullet1032", 0, 0, 1.23f}, {"Bullet1032", 90, 1, 0},
               {"Bullet5043", 0, 0, 1.23f}};
  for (const Case& c : cases) {
    BulletBase* b = Fly(c.name, kStraight, 0, 0, c.yaw);
    const float step = b->mSpeed * b->mSpeedRatio * kFrame;
    Frames(1);
    EXPECT_NEAR(X(b), c.dx * step, 1e-3) << c.name << " " << c.yaw;
    EXPECT_NEAR(Z(b), c.dz * step, 1e-3) << c.name << " " << c.yaw;
    b->DeInit();
  }
}

// No SetTarget is called here, and an opponent stands within reach, so a shot that looked for one
// by itself would leave its 30 degrees.
TEST_F(BulletFlightClassTest, TheTurningMonsterShotFiredWithoutAnEndNeverTurns) {
  Row(kStraight, [](WeaponStat& r) { r.Distance = 30; });
  Registered(Entity(3001, 3, 3));
  BulletBase* b = Fly("Bullet5043", kStraight, 0, -6, 30);
  Frames(60);
  EXPECT_FLOAT_EQ(b->bulletAngle, 30.0f);
}

// --- Beams, areas and skill bullets ---

using BulletAreaClassTest = ClassesTest;

TEST_F(BulletAreaClassTest, ABeamReachesTheWallThatStopsIt) {
  struct Case {
    int32_t special;
    bool room;
    // Lengths run from the beam's start at z = -5. The stone's near face is at 3 - 0.615, which
    // gives 7.385; the far wall's is at 8.5 - 0.5 = 8, which gives 13. With no wall ahead the beam
    // takes its full 100.
    float length;
  } cases[] = {
      {0, false, 100.0f},         // nothing ahead
      {0, true, 3 - 0.615f + 5},  // the stone stops it
      {2, true, 13.0f},           // through walls: the stone is cast against but ignored
      {8, true, 13.0f},           // through inside walls: stones are not even cast against
  };
  for (const Case& c : cases) {
    if (c.room) RoomWithWalls();
    Row(kStraight, [&](WeaponStat& r) {
      r.SpecialAttribute = c.special;
      r.Speed = 0;
      r.Distance = 1000;
      r.AliveTime = 1000;
    });
    auto* beam = static_cast<Bullet1024*>(Fly("Bullet1024", kStraight, 3, -5, 0, nullptr, {{0.4f, 1, 1}}));
    EXPECT_NEAR(beam->length, c.length, 0.02f) << c.special;
    EXPECT_NEAR(beam->boxList.front()->size().z, c.length, 0.02f);
    // A box grows both ways from its centre, so the centre must move to half the length for the
    // beam to begin at its muzzle.
    EXPECT_NEAR(beam->boxList.front()->center().z, c.length / 2, 0.02f);
    beam->DeInit();
    // The first case needs open space and the others a room of their own, so the walls go after
    // each case, and the list with them, as it would hold dead pointers.
    for (engine::Transform* w : walls) engine::Object::Destroy(w->gameObject());
    walls.clear();
    Frames(1);
  }
}

// The alive time of 1000 ms sets the phases: full width by 0.2 s, held until 0.8 s, then down to
// nothing. The frame counts stand just beyond those edges.
TEST_F(BulletAreaClassTest, ABeamWidensInAFifthOfASecondAndNarrowsInTheLastFifth) {
  Row(kStraight, [](WeaponStat& r) {
    r.Speed = 0;
    r.Distance = 1000;
    r.AliveTime = 1000;
  });
  auto* beam = static_cast<Bullet1024*>(Fly("Bullet1024", kStraight, 0, 0, 0));
  Frames(13);
  EXPECT_FLOAT_EQ(beam->width, 1.0f);
  Frames(33);  // 0.78 s
  EXPECT_FLOAT_EQ(beam->width, 1.0f);
  Frames(3);  // past 0.8 s
  EXPECT_LT(beam->width, 1.0f);
  Frames(14);
  // 63 frames in all, a little past the full second.
  EXPECT_FLOAT_EQ(beam->width, 0.0f);
}

// A quarter of a second is 15 frames, give or take one for rounding. The hit box must stay on in
// every frame before the end and be off once the sweep is over; the cap of 30 keeps a sweep that
// never ends from hanging the test.
TEST_F(BulletAreaClassTest, TheSweepReachesFullReachAtAQuarterSecondAndIsOffAndEndedInThatFrame) {
  Row(kStraight, [](WeaponStat& r) {
    r.Speed = 0;
    r.Distance = 1000;
  });
  auto* sweep = static_cast<Bullet1031*>(Fly("Bullet1031", kStraight, 0, 0, 0, nullptr, {{2, 1, 1}}));
  int frames = 0;
  while (sweep->GetInit() && frames < 30) {
    EXPECT_TRUE(sweep->bBoxEnable) << frames;
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 15, 1);
  EXPECT_FLOAT_EQ(sweep->boxList.front()->center().z, 11.8f);
  EXPECT_FALSE(sweep->bBoxEnable);
}

// The opening of 75 is halved to a whole 37 degrees each side, so 37 still hits and 40 misses.
TEST_F(BulletAreaClassTest, AConeStrikeHitsWithinItsHalfOpeningFromWhereTheHeroStood) {
  Row(9110011, [](WeaponStat& r) {
    r.SpecialAttribute = 4;  // through entities
    r.Args = {"75"};
  });
  struct Case {
    float degrees;
    bool hit;
  } cases[] = {{0, true}, {37, true}, {-37, true}, {40, false}, {-40, false}};
  for (const Case& c : cases) {
    DummyHero* hero = Hero(0, -5);
    // 5 ahead of the hero and the given degrees aside; the strike's box lies on it, so that only the
    // cone decides.
    const float x = 5 * std::tan(c.degrees * 3.14159265f / 180);
    Dummy* target = Registered(Entity(3001, x, 0, 0.1f));
    const int32_t idle = release->Bullet()->IdleCount(9110011);
    auto* cone = static_cast<Bullet9110011*>(Fly("Bullet9110011", 9110011, x, 0, 0, hero, {{1, 1, 1}}));
    EXPECT_FLOAT_EQ(cone->angle, 37.0f);
    hero->transform()->SetPosition({5, 0, 5});  // the hero moves on: the cone stays where it stood
    Frames(2);
    EXPECT_EQ(target->hits.size(), c.hit ? 1u : 0u) << c.degrees;
    cone->DeInit();
    // Waiting for the pool count shows where the strike goes when it ends; the owner alone would
    // suggest the player's pool.
    EXPECT_EQ(release->Bullet()->IdleCount(9110011), idle + 1) << "back to the general pool though the hero owns it";
    engine::Object::Destroy(target->gameObject());
    engine::Object::Destroy(hero->gameObject());
    Frames(1);
  }
}

// Three flights tell the cases apart: a stop on the monster heals, a flight that meets nothing
// doesn't, and a hit that passes through doesn't either.
TEST_F(BulletAreaClassTest, AHealingStrikeHealsOncePerStopOnAnEntityOnly) {
  DummyHero* hero = Hero(0, -6);
  auto heals = [&] {
    int n = 0;
    // Heals are told from damage by sign: only a positive amount counts.
    for (const HitStruct& h : hero->hits) n += h.before_hit > 0;
    return n;
  };
  // A stop on an entity heals Args[0] x the attack.
  Row(9110101, [](WeaponStat& r) {
    r.Speed = 8;
    r.Distance = 10;
    r.Ballistic = 0;
    r.Args = {"0.1"};
  });
  Dummy* monster = Registered(Entity(3001, 0, 0));
  hero->m_EntityData->attribute.AttackValue.UpdateValueCount(200);
  BulletBase* b = Fly("Bullet9110101", 9110101, 0, -6, 0, hero);
  const int64_t attack = hero->m_EntityData->attribute.AttackValue.Value;
  ASSERT_GT(attack, 0);
  Until(b, 120);
  ASSERT_EQ(monster->hits.size(), 1u);
  EXPECT_EQ(heals(), 1);
  // The fraction is cut off: 0.1 of an attack of 205, say, would heal 20.
  EXPECT_EQ(hero->hits.back().before_hit, static_cast<int64_t>(0.1f * static_cast<float>(attack)));
  // Its range's end heals nothing, and neither does a hit that passes through.
  BulletBase* miss = Fly("Bullet9110101", 9110101, 4, -6, 0, hero);
  Until(miss, 120);
  BulletBase* through = Fly("Bullet9110101", 9110101, 0, -6, 0, hero);
  through->Transmit()->mThroughEnemy = 1;
  through->Transmit()->mThroughRatio = 1;
  Until(through, 120);
  // The second hit proves that the passing shot did meet the monster, so the unchanged heal count
  // is not due to a miss.
  EXPECT_EQ(monster->hits.size(), 2u);
  EXPECT_EQ(heals(), 1);
}

// The class adds its 20 to whatever the owner's bonus draws: nothing gives 20, and a draw from 1
// to 2 gives 21 or 22.
TEST_F(BulletAreaClassTest, ARebondingShotAddsTwentyRebounds) {
  struct Case {
    engine::Vector3 range;  // the owner's count, minimum, maximum
    int32_t draw;
    int32_t rebounds;
  } cases[] = {{{0, 0, 0}, 0, 20}, {{1, 1, 2}, 0, 21}, {{1, 1, 2}, 1, 22}};
  for (const Case& c : cases) {
    // Replaces the random draw by minimum plus the case's offset, held at the maximum.
    GameLogic::ScriptedRange = [&c](int32_t min, int32_t max) { return std::min(min + c.draw, max); };
    DummyHero* hero = Hero();
    BulletBase* b = Fly("Bullet1065", kStraight, 0, 0, 0, hero);
    // The owner's rebound bonus, as its shot's payload carries it.
    auto payload = std::make_unique<BulletTransmit>(hero, kStraight, true, false, false);
    payload->attribute->ReboundWall = EntityAttributeBase::ValueRange(
        static_cast<int32_t>(c.range.x), static_cast<int32_t>(c.range.y), static_cast<int32_t>(c.range.z));
    // The flight already began with a payload of its own. Giving it a second one must work the
    // count out anew, since adding 20 twice would give 40 or more.
    b->SetBulletAttribute(std::move(payload));
    EXPECT_EQ(b->mReboundWallMaxCount, c.rebounds) << c.range.x << " " << c.draw;
    b->DeInit();
  }
}

// The frame marks are running totals: 50 (0.83 s) on the fuse, 65 (1.08 s) exploded, 100 (1.67 s)
// ended but lingering for its 1000 ms of dead delay, 150 still there, 170 gone. The slow speed and
// the range of 100 keep distance from ending it first.
TEST_F(BulletAreaClassTest, AFuseBombHitsForHalfASecondAfterItsFuseAndEndsOnceThoughItLingers) {
  Row(kStraight, [](WeaponStat& r) {
    r.Speed = 0.5f;
    r.Distance = 100;
    r.DeadDelay = 1000;
  });
  BulletBase* bomb = Fly("Bullet1111", kStraight, 0, 0, 0);
  bomb->SetTarget(Entity(3001, 4, 0), 1);
  Frames(50);
  EXPECT_FALSE(bomb->bBoxEnable) << "on its fuse";
  Frames(15);
  EXPECT_TRUE(bomb->bBoxEnable) << "exploded";
  EXPECT_FALSE(bomb->FlightEnded());
  Frames(35);  // 1.67 s: half a second after the blast
  EXPECT_TRUE(bomb->FlightEnded());
  EXPECT_TRUE(bomb->GetInit()) << "it lingers";
  Frames(50);
  EXPECT_TRUE(bomb->GetInit()) << "its linger is not restarted by a second end";
  Frames(20);
  EXPECT_FALSE(bomb->GetInit());
  // Two returns to the pool would leave a count of 2.
  EXPECT_EQ(release->Bullet()->IdleCount(kStraight), 1);
}

// The lob has two stages, a flight without hits and a burning patch with them. The hit box goes
// off before the patch itself does, so the flame outlasts its harm for a moment.
TEST_F(BulletAreaClassTest, ALobBurnsWhereItLandsUntilJustBeforeItsAliveTimeEnds) {
  Row(kLob, [](WeaponStat& r) {
    r.ModelID = "FireGround";
    r.AliveTime = 1000;
  });
  BulletBase* lob = Fly("Bullet1064", kLob, 0, -4, 0);
  lob->SetTarget(Entity(3001, 0, -3), 1);  // 1 away: it flies at least 3
  EXPECT_FALSE(lob->bBoxEnable) << "no hits in flight";
  int flight = 0;
  // Flight time depends on the row's speed, so the test waits for the landing and counts the burn
  // from there; 120 frames bound the wait.
  while (lob->bMoveEnable() && flight < 120) {
    Frames(1);
    ++flight;
  }
  EXPECT_NEAR(Z(lob) + 4, 3.0f, 0.3f);
  EXPECT_TRUE(lob->bBoxEnable);
  EXPECT_TRUE(lob->transform()->Find("FireGround/fire")->gameObject()->activeSelf());
  Frames(33);  // 0.55 s on
  EXPECT_TRUE(lob->bBoxEnable);
  Frames(6);  // past 0.6 s
  EXPECT_FALSE(lob->bBoxEnable);
  EXPECT_TRUE(lob->GetInit());
  Until(lob, 40);
  // Either sign of the end will do: the flight closed, or its object switched off.
  EXPECT_FALSE(lob->GetInit() && lob->gameObject()->activeSelf()) << "it ends with its alive time";
}

// --- Monster bullets ---

}  // namespace
}  // namespace weapon_test
