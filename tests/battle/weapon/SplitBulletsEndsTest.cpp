// The bullets that end in something, continued: summoning throws, bombs on their cells, shots beyond the
// room, the falling bomb's fire lines, and pictures of a ring split, a cross blast and the dodge lines.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/battle/weapon/SplitBulletsTestFixture.h"

namespace weapon_test {
namespace {

using split_test::Counting;
using split_test::kChild;
using split_test::kShot;
using split_test::SplitTest;

TEST_F(SplitTest, AThrowByAnOwnerThatIsNoMonsterArcsToItsPointAndSummonsNothing) {
  Dummy* owner = Registered(Entity(3001, -3, 0));
  // Counted after the owner is registered, so that only a summoned entity could change the number.
  const int32_t before = release->Entity()->GetEntityCount();
  auto* b = Make<BulletCallBase>(kShot, -3, 0, 0, owner);
  b->SetEndPos({3, 0, 0});
  // The height is sampled every frame because the top of the arc is over by the time the throw
  // lands. The 120 frames bound the loop if it never does.
  float peak = 0;
  for (int i = 0; i < 120 && b->GetInit(); ++i) {
    Frames(1);
    peak = std::max(peak, b->transform()->position().y);
  }
  EXPECT_FALSE(b->GetInit());
  EXPECT_NEAR(X(b), 3.0f, 0.1f);
  EXPECT_NEAR(peak, 2.0f, 0.05f) << "an arc of height 2";
  EXPECT_EQ(release->Entity()->GetEntityCount(), before);
}

TEST_F(SplitTest, ASummoningWeaponSendsOneShotToItsSummonPoint) {
  Dummy* caster = Entity(3001, 0, -4);
  // The summon point (3, 2) and the weapon's target (-3, 4) lie on opposite sides, so the landing
  // place shows which of the two the shot follows.
  caster->SetCallID(3001, {3, 0, 2});
  auto weapon = WeaponBase::InitWeapon(caster, 4501);
  ASSERT_EQ(weapon->ClassName(), "Weapon4501");
  weapon->SetTarget(Entity(3001, -3, 4));
  weapon->Attack();
  const std::vector<BulletBase*> shots = Flying(4501);
  ASSERT_EQ(shots.size(), 1u);
  auto* call = dynamic_cast<BulletCallBase*>(shots[0]);
  ASSERT_NE(call, nullptr);
  EXPECT_FLOAT_EQ(call->endpos.x, 3.0f);
  EXPECT_FLOAT_EQ(call->endpos.z, 2.0f);
  for (int i = 0; i < 120 && call->GetInit(); ++i) Frames(1);
  EXPECT_FALSE(call->GetInit());
  EXPECT_NEAR(X(call), 3.0f, 0.1f) << "it lands on the summon point, not on the weapon's target";
  EXPECT_NEAR(Z(call), 2.0f, 0.1f);
  weapon->UnInstall();
}

TEST_F(SplitTest, ABombLyingOnItsCellBlastsOnceAndClearsItsCellEvenWhenItLingers) {
  MapCreator map;
  map.GetGrids() = room_test::GridsOf(room_test::Open(11, 15));
  map.GetBomb().Bomberman_Init();
  // The current map is a local of this test, so the pointer must be cleared before the test
  // returns.
  MapCreator::SetCurrent(&map);
  const engine::Vector3 cell = map.GetWorldPosition(5, 7);
  auto* bomb = Make<Counting<BulletBomberman>>(3033, cell.x, cell.z, 0, nullptr, [](auto& b) {
    b.DelayTime = 1;
    b.BombTime = 0.5f;
  }, {{1, 1, 1}, {1, 1, 1}});
  // DeadDelay is in milliseconds: the bomb stays out for half a second after its end, time in
  // which a second end would be counted.
  Reshape(bomb, [](WeaponStat& row) { row.DeadDelay = 500; });
  bomb->SetTarget(nullptr, 1);
  EXPECT_FALSE(map.GetBomb().Bomberman_is_empty(cell));
  // One frame more than the 60 of the one-second fuse.
  Frames(61);
  EXPECT_TRUE(bomb->bColliderUpdate) << "the fuse has burnt";
  EXPECT_TRUE(bomb->bBoxEnable);
  Frames(15);  // a quarter second of blast: the cross half grown
  // The arm grows in step with the blast time: at 0.25 s of 0.5 s it would be 11 * 0.5 = 5.5 long.
  // Reading the bomb's own clock keeps the check free of the exact frame in which the fuse burnt
  // out.
  EXPECT_NEAR(bomb->boxList[0]->size().x, 11.0f * bomb->mBombTime / 0.5f, 1e-3);
  EXPECT_NEAR(bomb->boxList[1]->size().z, bomb->boxList[0]->size().x, 1e-4);
  // That makes about 35 frames of blast, past its 30, but only a few frames into the linger.
  Frames(20);
  EXPECT_EQ(bomb->ends, 1);
  EXPECT_TRUE(map.GetBomb().Bomberman_is_empty(cell));
  EXPECT_TRUE(bomb->GetInit()) << "lingers for its DeadDelay";
  Frames(40);
  EXPECT_EQ(bomb->ends, 1);
  EXPECT_FALSE(bomb->GetInit()) << "back in its pool after 0.5 s";
  MapCreator::SetCurrent(nullptr);
}

// The second wait takes the count to 40 frames, past the 30 of the linger. The shot is still out
// of bounds all that time, yet its end must not run again.
TEST_F(SplitTest, AShotBeyondTheRoomWithALingerEndsOnce) {
  auto* b = Make<Counting<BulletDivideBase>>(kShot, 31, 0, 90, nullptr, [](auto& d) {
    d.DivideID = kChild;
    d.DivideCount = 2;
  });
  Reshape(b, [](WeaponStat& row) { row.DeadDelay = 500; });
  Frames(20);
  EXPECT_EQ(b->ends, 1);
  Frames(20);
  EXPECT_EQ(b->ends, 1);
  EXPECT_FALSE(b->GetInit());
}

TEST_F(SplitTest, TheFallingBombSpeedsUpByOnePointZeroFiveAFrameAndBurstsIntoFourFireLines) {
  Room();
  engine::GameObject* o = BattleLogic::BulletGet(3034);
  ASSERT_NE(o, nullptr);
  auto* bomb = o->GetComponent<BulletBombDodge>();
  ASSERT_NE(bomb, nullptr);
  Start(bomb, 3034, 0, 0, 0, nullptr, 21);
  bomb->endpos = {0, 0, 0};
  bomb->SetTarget(nullptr, 1);
  bomb->Transmit()->attack = 35;
  // Nearly no speed, so that a second of growth can be measured before the bomb lands: even at
  // 18.68 times 0.01 it falls well under one of its 21 units.
  bomb->mSpeed = 0.01f;
  Frames(60);
  EXPECT_NEAR(bomb->addspeed, std::pow(1.05f, 60.0f), 1e-2);
  EXPECT_NEAR(bomb->addspeed, 18.68f, 0.01f);
  EXPECT_FALSE(bomb->bStartBomb);
  // At 60 units a second and a factor of about 19.6, one frame covers some 19.6 units, just short
  // of the 21; the second frame brings it down.
  bomb->mSpeed = 60;
  Frames(2);
  EXPECT_TRUE(bomb->bStartBomb);
  EXPECT_TRUE(Flying(3035).empty()) << "the fuse runs first";
  Frames(61);
  const std::vector<BulletBase*> beams = Flying(3035);
  ASSERT_EQ(beams.size(), 4u);
  EXPECT_EQ(Headings(beams), (std::multiset<int>{0, 90, 180, 270}));
  for (BulletBase* beam : beams) {
    const int heading = static_cast<int>(std::lround(beam->bulletAngle));
    // Headings 0 and 180 run along z and meet a wall 8 units from the centre; 90 and 270 run along
    // x and meet one after 6.
    const float wall = heading % 180 == 0 ? 8.0f : 6.0f;  // the fixture room's inner faces
    EXPECT_NEAR(static_cast<Bullet3035*>(beam)->length, wall, 1e-3) << heading;
    EXPECT_NEAR(beam->boxList[0]->size().z, wall, 1e-3) << heading;
    // The attack set on the bomb's transmit reaches each of its fire lines.
    EXPECT_EQ(beam->Transmit()->attack, 35);
  }
  EXPECT_TRUE(bomb->effect->activeSelf());
}

// --- Pictures ---

TEST_F(SplitTest, PicturesOfARingSplitACrossBlastAndTheDodgeFireLines) {
  RoomWithWalls();
  DrawRoom();
  auto* ring = Make<BulletDivideBase>(kShot, -2, -4, 0, nullptr, [](BulletDivideBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 8;
    d.AngelOffset = 0;
  });
  // At speed 8 the parent needs about 8 frames for this one unit, so after 14 the children have
  // flown some 6 frames and are still close enough to show as a ring.
  ring->mDistance = 1;
  Frames(14);
  EXPECT_EQ(Flying(kChild).size(), 8u);
  Picture("BulletRingSplit");
  // Cleared by hand, or the ring could still be flying in the next picture.
  for (BulletBase* b : Flying(kChild)) b->DeInit();

  BulletBase* bomb = BattleLogic::BulletGet(3033)->GetComponent<BulletBase>();
  Start(bomb, 3033, 0, 0, 0);
  bomb->SetTarget(nullptr, 1);
  Frames(125);  // the 2 s fuse and a moment of blast
  EXPECT_TRUE(static_cast<BulletBombBase*>(bomb)->bColliderUpdate);
  Picture("BulletCrossBlast");
  // A second for the blast to pass before the next bomb is started.
  Frames(60);

  auto* dodge = BattleLogic::BulletGet(3034)->GetComponent<BulletBombDodge>();
  Start(dodge, 3034, 1, -1, 0, nullptr, 21);
  dodge->endpos = {1, 0, -1};
  dodge->SetTarget(nullptr, 1);
  Frames(140);  // the fall and the fuse
  EXPECT_EQ(Flying(3035).size(), 4u);
  Frames(10);
  Picture("BulletDodgeFireLines");
}

}  // namespace
}  // namespace weapon_test
