// The link line between consecutive bullets and the drawn segments of warning lines.
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/weapon/BulletLineCtrl.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "tests/battle/weapon/BulletBasesSupport.h"

namespace weapon_test {
namespace {

constexpr int32_t kShot = 4001;
constexpr const char* kLine = "Effect/Attributes/BulletLine";

// Builds rows of linked bullets for the link-line tests and reaches the line that the newer bullet
// of a pair holds.
class LinkLineTest : public BasesTest {
 protected:
  // The owner's bullets, each linked to the one before as its weapon links them.
  std::vector<BulletBase*> Volley(EntityBase* owner, int count, float x = 0) {
    std::vector<BulletBase*> out;
    for (int i = 0; i < count; ++i) {
      BulletBase* b = Fire(owner, kShot, x + i, -4, 0);
      // The first bullet gets a null predecessor. After that, bullet i is linked to bullet i - 1,
      // so n bullets can have at most n - 1 lines.
      b->SetLastBullet(out.empty() ? nullptr : out.back());
      out.push_back(b);
    }
    return out;
  }
  // Null means either that the bullet has no holder or that the holder's reference is empty, as it
  // is after the line has ended.
  static BulletLineCtrl* Line(const BulletBase* b) {
    if (!b->mBulletLine) return nullptr;
    return static_cast<BulletLineCtrl*>(b->mBulletLine->mLineCtrl.get());
  }
};

TEST_F(LinkLineTest, WithTheCounterAtZeroNoLineIsMade) {
  Dummy* owner = Entity(3001, 0, -6);
  const auto bullets = Volley(owner, 2);
  EXPECT_EQ(bullets[1]->mBulletLine, nullptr);
}

// The owner's counter is 1 here, so the ended state of the first bullet is the only thing that can
// keep the line from being made.
TEST_F(LinkLineTest, NoLineGoesToABulletThatHasEnded) {
  Dummy* owner = Entity(3001, 0, -6);
  owner->m_EntityData->Modify_BulletLineCount(1);
  BulletBase* first = Fire(owner, kShot, 0, -4, 0);
  first->DeInit();
  BulletBase* second = Fire(owner, kShot, 1, -4, 0);
  second->SetLastBullet(first);
  EXPECT_EQ(second->mBulletLine, nullptr);
}

TEST_F(LinkLineTest, ALineFollowsBothBulletsAndEndsTheFrameAfterTheEarlierOneGivingItsEffectBackOnce) {
  Dummy* owner = Entity(3001, 0, -6);
  owner->m_EntityData->Modify_BulletLineCount(1);
  const auto bullets = Volley(owner, 2);
  BulletLineCtrl* line = Line(bullets[1]);
  ASSERT_NE(line, nullptr);
  Frames(3);
  ASSERT_NE(line->mBulletLining, nullptr);
  ASSERT_EQ(line->mBulletLining->positionCount(), 2);
  // Point 0 of the line belongs to the newer bullet and point 1 to the earlier one. The two fly
  // side by side at x 0 and 1, so the line is 1 long and shows a third of a repeat.
  EXPECT_NEAR(line->mBulletLining->GetPosition(0).x, X(bullets[1]), 1e-4);
  EXPECT_NEAR(line->mBulletLining->GetPosition(1).x, X(bullets[0]), 1e-4);
  EXPECT_NEAR(line->mBulletLining->style.textureScale.x, 1.0f / 3.0f, 1e-3) << "one repeat every 3 units";
  EXPECT_LT(line->mBulletLining->style.textureOffset.x, 0.0f) << "it scrolls";

  // Ending the earlier bullet does not reach the line directly; the line stops in the next frame,
  // so it is checked both before and after that step.
  bullets[0]->DeInit();
  EXPECT_TRUE(line->bStart) << "the newer bullet's line lasts to the next frame";
  Frames(1);
  EXPECT_FALSE(line->bStart);
  EXPECT_EQ(Line(bullets[1]), nullptr) << "the holder forgets the ended line";
  EXPECT_TRUE(bullets[1]->GetInit()) << "the newer bullet flies on";
  EXPECT_EQ(release->Effect()->IdleCount(kLine), 1);
  // The holder has already let go of the line, so ending the newer bullet must leave the idle
  // count at 1. A count of 2 would mean that one effect sits in the pool twice.
  bullets[1]->DeInit();
  EXPECT_EQ(release->Effect()->IdleCount(kLine), 1) << "given back once";
}

// Three bullets make two lines, held by the second and third bullet. Ending the third stops its
// line without a frame in between, and the line of the pair before it stays.
TEST_F(LinkLineTest, TheNewerBulletsReturnEndsItsLineAtOnce) {
  Dummy* owner = Entity(3001, 0, -6);
  owner->m_EntityData->Modify_BulletLineCount(1);
  const auto bullets = Volley(owner, 3);
  BulletLineCtrl* second = Line(bullets[2]);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(Line(bullets[1]), nullptr) << "one line per consecutive pair";
  bullets[2]->DeInit();
  EXPECT_FALSE(second->bStart);
  EXPECT_NE(Line(bullets[1]), nullptr);
}

TEST_F(LinkLineTest, APictureOfALinkLineChain) {
  RoomWithWalls();
  DrawRoom();
  DummyHero* hero = Hero(0, -6);
  hero->m_EntityData->Modify_BulletLineCount(1);
  std::vector<BulletBase*> chain;
  const float xs[] = {-3.5f, -1.5f, 0.5f, 2.5f};
  for (int i = 0; i < 4; ++i) {
    // Start points rise by 0.8 and headings turn by 10 degrees from bullet to bullet, so the lines
    // in the picture slant and stretch as the flights spread.
    BulletBase* b = Fire(hero, kShot, xs[i], -4.0f + i * 0.8f, 10.0f * i);
    b->SetLastBullet(chain.empty() ? nullptr : chain.back());
    chain.push_back(b);
  }
  Frames(10);
  for (size_t i = 1; i < chain.size(); ++i) EXPECT_NE(Line(chain[i]), nullptr);
  Picture("BulletLinkLineChain");
}

// --- Segments ---

class SegmentTest : public BasesTest {
 protected:
  BulletRedLineCtrl* Segment(const char* path, float x, float z, float yaw) {
    engine::GameObject* o = engine::Resources::Instantiate(path);
    EXPECT_NE(o, nullptr) << path;
    o->transform()->SetPosition({x, 0, z});
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    return o->GetComponent<BulletRedLineCtrl>();
  }
};

// The flag chooses the piece: true shows line1, false shows line2, and the other is hidden. The
// length goes into the sprite's y size, while x keeps the piece's own height.
TEST_F(SegmentTest, ASegmentShowsOnePieceAtItsLengthAndNothingWithoutThatPiece) {
  BulletRedLineCtrl* s = Segment("Game/Bullet/Bullet1007_RedLine", 0, 0, 0);
  ASSERT_NE(s, nullptr);
  s->SetLine(true, 5);
  EXPECT_TRUE(s->line1->gameObject()->activeSelf());
  EXPECT_FALSE(s->line2->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(s->line1->size().y, 5.0f);
  EXPECT_FLOAT_EQ(s->line1->size().x, s->line1height);
  s->SetLine(false, 3);
  EXPECT_TRUE(s->line2->gameObject()->activeSelf());
  EXPECT_FALSE(s->line1->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(s->line2->size().y, 3.0f);

  engine::Object::Destroy(s->line2->gameObject());
  Frames(1);
  // This call asks for line1 first, so that the next one, which asks for the destroyed piece, has
  // something it must hide.
  s->SetLine(true, 4);
  s->SetLine(false, 3);
  EXPECT_FALSE(s->line1->gameObject()->activeSelf()) << "no middle piece: nothing shown";
}

// The walls are 1 deep, so the near face lies half a unit before the centre: 10.5 gives 10 and
// 12.5 gives 12. The narrow wall covers x 0.4 to 0.8 and misses the left ray, yet its shorter
// distance wins.
TEST_F(SegmentTest, TheFreeLengthIsFortyWithoutAWallAndTheShorterOfTwoSideRays) {
  struct Case {
    const char* name;
    float wallX, wallZ, wallWidth;
    float length;
  } cases[] = {
      {"no wall", 100, 100, 1, 40},
      {"a wall at 45 is beyond the 40", 0, 45.5f, 4, 40},
      {"a wall both rays meet", 0, 10.5f, 4, 10},
      {"a wall only the right ray meets", 0.6f, 12.5f, 0.4f, 12},
  };
  for (const Case& c : cases) {
    engine::GameObject* wall = Wall(c.wallX, c.wallZ, c.wallWidth, 1);
    BulletRedLineCtrl* s = Segment("Game/Bullet/Bullet1007_RedLine", 0, 0, 0);
    // With 1 as the second argument the piece takes the whole free length, so its size can be
    // compared with the table directly.
    s->UpdateLine(false, 1);
    EXPECT_NEAR(s->line1->size().y, c.length, 1e-3) << c.name;
    engine::Object::Destroy(wall);
    engine::Object::Destroy(s->gameObject());
    // The wall and the segment go in this frame; left standing, the old wall would shorten the
    // next case.
    Frames(1);
  }
}

TEST_F(SegmentTest, AFanGrowsToItsWallsInHalfASecondStandsStillWhilePausedAndASecondInitReplacesIt) {
  RoomWithWalls();
  Dummy* e = Entity(3001, 0, 0);
  BulletRedLineCtrls fan;
  fan.Init(e, 3, {-45, 0, 45});
  ASSERT_EQ(fan.list.size(), 3u);
  EXPECT_NEAR(fan.mindiss[1], 8.0f, 1e-3) << "straight ahead to the wall at 8";
  Frames(15);
  const float grown = fan.list[1]->line1->size().y;
  // The expected length uses the fan's own clock and not the number of frames. At a time of 0.25,
  // for example, the middle line is half grown and 4 long.
  EXPECT_NEAR(grown, 8.0f * fan.time / 0.5f, 1e-3);
  GameLogic::SetPause(true);
  Frames(10);
  EXPECT_FLOAT_EQ(fan.list[1]->line1->size().y, grown);
  GameLogic::SetPause(false);
  // These frames take the growth past half a second, and the length must stop at the wall distance
  // of 8.
  Frames(30);
  EXPECT_NEAR(fan.list[1]->line1->size().y, 8.0f, 1e-3);

  // The reference turns null once its object is destroyed, so it can show that the second Init
  // removed the old line. The destruction needs the one frame that follows.
  const engine::Ref<BulletRedLineCtrl> old = fan.list[0];
  fan.Init(e, 1, {90});
  Frames(1);
  EXPECT_EQ(old.get(), nullptr) << "the old lines are destroyed";
  EXPECT_EQ(fan.list.size(), 1u);
  EXPECT_NEAR(fan.mindiss[0], 6.0f, 1e-3);
}

TEST_F(SegmentTest, APictureOfAWarningFan) {
  RoomWithWalls();
  DrawRoom();
  Dummy* e = Entity(3001, 0, -3);
  Paint(e->gameObject(), {0.8f, 0.8f}, engine::Color(0.85f, 0.3f, 0.3f, 1), "Player");
  BulletRedLineCtrls fan;
  fan.Init(e, 3, {-45, 0, 45});
  // Forty frames are past the half second of growth, so the picture shows the fan at full length.
  Frames(40);
  Picture("WarningFan");
}

}  // namespace
}  // namespace weapon_test
