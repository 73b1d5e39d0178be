// The bullets that end in something: rings, fans, timed rings, shots to a point, summoning throws and bombs.
#include <algorithm>
#include <cmath>
#include <set>

#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/Bullet3035.h"
#include "src/battle/weapon/BulletBombBase.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/battle/weapon/BulletBomberman.h"
#include "src/battle/weapon/BulletCallBase.h"
#include "src/battle/weapon/BulletDivideBase.h"
#include "src/battle/weapon/BulletDivideRangeBase.h"
#include "src/battle/weapon/BulletFlyDivideBase.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletSlopeCreateBase.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/weapon/BulletBasesSupport.h"

namespace weapon_test {
namespace {

constexpr int32_t kShot = 4001;   // speed 8, range 6, straight, no linger
constexpr int32_t kChild = 3001;  // speed 14, range 6

// How often a flight ended: each end of these runs OnOverDistance once.
template <typename Base>
class Counting : public Base {
 public:
  int ends = 0;

 protected:
  void OnOverDistance() override {
    ++ends;
    Base::OnOverDistance();
  }
};

class SplitTest : public BasesTest {
 protected:
  // Every bullet of the id the other pool made so far, out or back.
  int32_t Made(int32_t id) { return static_cast<int32_t>(Flying(id).size()) + release->Bullet()->IdleCount(id); }
  static std::multiset<int> Headings(const std::vector<BulletBase*>& bullets) {
    std::multiset<int> out;
    for (const BulletBase* b : bullets) out.insert(static_cast<int>(std::lround(b->bulletAngle)) % 360);
    return out;
  }
};

TEST_F(SplitTest, ARingOfFourAtFortyFiveFliesAtTheSameWorldHeadingsWhateverTheParentsHeading) {
  for (float heading : {0.0f, 77.0f, 200.0f}) {
    auto* b = Make<BulletDivideBase>(kShot, 0, 0, heading, nullptr, [](BulletDivideBase& d) {
      d.DivideID = kChild;
      d.DivideCount = 4;
      d.AngelOffset = 45;
    });
    b->mDistance = 0.1f;
    Frames(1);
    ASSERT_FALSE(b->GetInit()) << heading;
    const std::vector<BulletBase*> ring = Flying(kChild);
    EXPECT_EQ(Headings(ring), (std::multiset<int>{45, 135, 225, 315})) << heading;
    for (BulletBase* child : ring) {
      EXPECT_FLOAT_EQ(child->transform()->position().y, 1.0f);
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
  EXPECT_EQ(Headings(Flying(kChild)), (std::multiset<int>{340, 10, 40}));
}

TEST_F(SplitTest, ABulletThatStopsAtAWallStillSplits) {
  Room();
  auto* b = Make<BulletDivideBase>(kShot, 0, 6, 0, nullptr, [](BulletDivideBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 3;
  });
  for (int i = 0; i < 40 && b->GetInit(); ++i) Frames(1);
  ASSERT_FALSE(b->GetInit());
  EXPECT_LT(Z(b), 8.0f) << "it stopped at the wall, before its range";
  EXPECT_EQ(Made(kChild), 3);
}

TEST_F(SplitTest, ATimedSplitFiresEveryHalfSecondOfBattleTimeAndNotWhilePaused) {
  auto* b = Make<BulletFlyDivideBase>(kShot, 0, 0, 0, nullptr, [](BulletFlyDivideBase& d) {
    d.DivideID = kChild;
    d.DivideCount = 2;
    d.DivideTime = 0.5f;
  });
  b->mSpeed = 0.1f;
  const float start = b->updatetime;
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
  b->Init(nullptr, kShot);
  b->SetEndPos({2, 0, 0});
  b->mSpeed = 60;
  EXPECT_FLOAT_EQ(b->height, 3.0f);
  Frames(5);
  ASSERT_FALSE(b->GetInit());
  std::vector<std::pair<float, float>> at;
  for (BulletBase* child : Flying(kChild)) {
    at.emplace_back(std::round(child->StartPosition.x * 100) / 100, std::round(child->StartPosition.z * 100) / 100);
    EXPECT_NEAR(child->StartPositionY, 0.3f, 1e-3);
  }
  std::sort(at.begin(), at.end());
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

TEST_F(SplitTest, AThrowByAnOwnerThatIsNoMonsterArcsToItsPointAndSummonsNothing) {
  Dummy* owner = Registered(Entity(3001, -3, 0));
  const int32_t before = release->Entity()->GetEntityCount();
  auto* b = Make<BulletCallBase>(kShot, -3, 0, 0, owner);
  b->SetEndPos({3, 0, 0});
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
  MapCreator::SetCurrent(&map);
  const engine::Vector3 cell = map.GetWorldPosition(5, 7);
  auto* bomb = Make<Counting<BulletBomberman>>(3033, cell.x, cell.z, 0, nullptr, [](auto& b) {
    b.DelayTime = 1;
    b.BombTime = 0.5f;
  }, {{1, 1, 1}, {1, 1, 1}});
  Reshape(bomb, [](WeaponStat& row) { row.DeadDelay = 500; });
  bomb->SetTarget(nullptr, 1);
  EXPECT_FALSE(map.GetBomb().Bomberman_is_empty(cell));
  Frames(61);
  EXPECT_TRUE(bomb->bColliderUpdate) << "the fuse has burnt";
  EXPECT_TRUE(bomb->bBoxEnable);
  Frames(15);  // a quarter second of blast: the cross half grown
  EXPECT_NEAR(bomb->boxList[0]->size().x, 11.0f * bomb->mBombTime / 0.5f, 1e-3);
  EXPECT_NEAR(bomb->boxList[1]->size().z, bomb->boxList[0]->size().x, 1e-4);
  Frames(20);
  EXPECT_EQ(bomb->ends, 1);
  EXPECT_TRUE(map.GetBomb().Bomberman_is_empty(cell));
  EXPECT_TRUE(bomb->GetInit()) << "lingers for its DeadDelay";
  Frames(40);
  EXPECT_EQ(bomb->ends, 1);
  EXPECT_FALSE(bomb->GetInit()) << "back in its pool after 0.5 s";
  MapCreator::SetCurrent(nullptr);
}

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
  bomb->mSpeed = 0.01f;
  Frames(60);
  EXPECT_NEAR(bomb->addspeed, std::pow(1.05f, 60.0f), 1e-2);
  EXPECT_NEAR(bomb->addspeed, 18.68f, 0.01f);
  EXPECT_FALSE(bomb->bStartBomb);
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
    const float wall = heading % 180 == 0 ? 8.0f : 6.0f;  // the fixture room's inner faces
    EXPECT_NEAR(static_cast<Bullet3035*>(beam)->length, wall, 1e-3) << heading;
    EXPECT_NEAR(beam->boxList[0]->size().z, wall, 1e-3) << heading;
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
  ring->mDistance = 1;
  Frames(14);
  EXPECT_EQ(Flying(kChild).size(), 8u);
  Picture("BulletRingSplit");
  for (BulletBase* b : Flying(kChild)) b->DeInit();

  BulletBase* bomb = BattleLogic::BulletGet(3033)->GetComponent<BulletBase>();
  Start(bomb, 3033, 0, 0, 0);
  bomb->SetTarget(nullptr, 1);
  Frames(125);  // the 2 s fuse and a moment of blast
  EXPECT_TRUE(static_cast<BulletBombBase*>(bomb)->bColliderUpdate);
  Picture("BulletCrossBlast");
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
