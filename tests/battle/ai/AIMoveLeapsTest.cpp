// The leaps in the arena: each arc's apex, its moment and the landing time; the boss slam's landing
// weapon, ground hit and "Call" per run; curve leaps and their strikes; the claw lunge run twice; the
// slides' bullets; and the ends that used to leave an entity in the air, a "Skill" speed raised that was
// never lowered, or a zero-length flight dividing by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/weapon/WeaponBase.h"
#include "tests/battle/ai/PlacedMoveTestSupport.h"

namespace {

using placed_test::kDt;
using placed_test::Track;

class AIMoveLeapsTest : public placed_test::PlacedMoveTest {
 protected:
  // The skill objects this entity owns that stand within `reach` of where it is.
  static int32_t HitsAt(EntityBase* e, float reach = 0.3f) {
    int32_t n = 0;
    for (SkillAloneAttrGoodBase* s : engine::Object::FindObjectsOfType<SkillAloneAttrGoodBase>()) {
      if (s->Owner() == e && engine::Vector3::Distance(s->transform()->position(), e->position()) < reach) ++n;
    }
    return n;
  }
};

TEST_F(AIMoveLeapsTest, EachArcPeaksAtItsApexAtHalfItsFlightAndLandsOnTheGround) {
  struct Case {
    const char* id;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    float apex, peakAt, endAt;  // units, s, s
  } cases[] = {
      {"1019", [](EntityBase* e) { return std::make_shared<AIMove1019>(e); }, 20.0f, 0.299f + 0.65f, 0.299f + 1.3f},
      {"1013", [](EntityBase* e) { return std::make_shared<AIMove1013>(e); }, 6.0f, 0.8f, 1.3f},
      {"1015", [](EntityBase* e) { return std::make_shared<AIMove1015>(e); }, 3.0f, 0.45f, 0.75f},
      {"1024", [](EntityBase* e) { return std::make_shared<AIMove1024>(e, 2); }, 0.5f, 0.325f, 1.3f},
      {"1045", [](EntityBase* e) { return std::make_shared<AIMove1045>(e, 8.0f); }, 3.0f, 0.45f, 0.75f},
      {"1055", [](EntityBase* e) { return std::make_shared<AIMove1055>(e); }, 5.0f, 0.4f, 0.6f},
  };
  Hero(Cell(8, 12));
  for (const Case& c : cases) {
    auto* e = Jumper(Cell(5, 2));
    auto move = c.make(e);
    const Track track = Fly(*move, e, 200);
    const placed_test::Sample peak = track.Peak();
    EXPECT_NEAR(peak.p.y, c.apex, c.apex * 0.02f) << c.id;
    EXPECT_NEAR(peak.t, c.peakAt, 1.5f * kDt) << c.id;
    EXPECT_NEAR(track.end, c.endAt, 2 * kDt) << c.id;
    EXPECT_EQ(e->position().y, 0.0f) << c.id;
  }
}

TEST_F(AIMoveLeapsTest, TheSlamLandsOnTheHerosStartFiresItsWeaponAndSendsCallOncePerRun) {
  Hero(Cell(7, 11));
  auto* e = Jumper(Cell(3, 3));
  AIMove1019 slam(e);
  slam.attackid = 5123;
  const engine::Vector3 aims[] = {Cell(7, 11), Cell(2, 4)};
  for (int32_t run = 0; run < 2; ++run) {
    hero->SetPosition(aims[run]);
    const Track track = Fly(slam, e, 200);
    EXPECT_EQ(track.Entered("Call"), 1) << run;
    // Landed where the last flight frame put it: within a frame's share of the way.
    EXPECT_LT(engine::Vector3::Distance(e->position(), aims[run]), 0.2f) << run;
    ASSERT_NE(e->m_Weapon, nullptr);
    EXPECT_EQ(e->m_Weapon->BulletID, 5123) << run;
    EXPECT_EQ(HitsAt(e), 1) << run;
    Frames(40);
  }
}

TEST_F(AIMoveLeapsTest, ALeapCutShortComesDownAndTheSlamStillStrikesWhereItStands) {
  Hero(Cell(7, 11));
  struct Case {
    const char* id;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    int32_t cut;  // frames into the run, in the air
  } cases[] = {
      {"1019", [](EntityBase* e) { return std::make_shared<AIMove1019>(e); }, 50},
      {"1013", [](EntityBase* e) { return std::make_shared<AIMove1013>(e); }, 45},
      {"1015", [](EntityBase* e) { return std::make_shared<AIMove1015>(e); }, 25},
      {"1024", [](EntityBase* e) { return std::make_shared<AIMove1024>(e, 2); }, 18},
      {"1045", [](EntityBase* e) { return std::make_shared<AIMove1045>(e, 8.0f); }, 25},
      {"1049", [](EntityBase* e) { return std::make_shared<AIMove1049>(e); }, 30},
      {"1055", [](EntityBase* e) { return std::make_shared<AIMove1055>(e); }, 22},
  };
  for (const Case& c : cases) {
    for (bool stun : {true, false}) {
      auto* e = Jumper(Cell(3, 3));
      auto move = c.make(e);
      float high = 0;
      Fly(*move, e, 200, c.cut, [&] {
        high = e->position().y;
        if (stun) e->OnDizzy(true);
        else move->ForceEnd();
      });
      EXPECT_GT(high, 0.3f) << c.id << " stun " << stun;
      EXPECT_TRUE(move->IsEnd()) << c.id;
      EXPECT_EQ(e->position().y, 0.0f) << c.id << " stun " << stun;
      if (std::string(c.id) == "1019") {
        EXPECT_EQ(e->m_Weapon->BulletID, 5010);
        EXPECT_EQ(HitsAt(e), 1);
      }
    }
  }
}

TEST_F(AIMoveLeapsTest, CurveLeapsStrikeOnLanding) {
  // The curve slam: lands at 0.8125 s, its strike lives until the end at 1.375 s, through others meanwhile.
  Hero(Cell(7, 11));
  auto* e = Jumper(Cell(3, 3));
  const placed_test::Kept before = KeptOf(e);
  AIMove1049 slam(e);
  const size_t objects = SkillAloneAttrGoodBase::Count();
  Frames(1);
  const float t0 = Updater::AliveTime();
  slam.Init();
  float struck = -1, gone = -1;
  bool triggerInFlight = false;
  for (int32_t i = 0; i < 200 && !slam.IsEnd(); ++i) {
    Frames(1);
    slam.Update();
    const float t = Updater::AliveTime() - t0;
    if (i == 10) triggerInFlight = e->GetTrigger();
    if (struck < 0 && SkillAloneAttrGoodBase::Count() > objects) struck = t;
    if (slam.IsEnd()) gone = t;
  }
  EXPECT_TRUE(triggerInFlight);
  EXPECT_NEAR(struck, 0.8125f, 1.5f * kDt);
  EXPECT_NEAR(gone, 1.375f, 1.5f * kDt);
  EXPECT_EQ(SkillAloneAttrGoodBase::Count(), objects);
  EXPECT_EQ(KeptOf(e), before);

  // The ring leap: eight bullets on landing at 0.65 s, the end with the skill animation at 1 s.
  auto* r = Jumper(Cell(3, 8), 1.0f);
  AIMove1040 ring(r, 2);
  const size_t out = BulletsOut();
  const Track track = Fly(ring, r, 200);
  EXPECT_TRUE(ring.bJumpEnd);
  EXPECT_EQ(BulletsOut() - out, 8u);
  EXPECT_NEAR(track.end, 1.0f, 3 * kDt);
  const GridCell landed = creator.GetRoomXY(r->position()), around = creator.GetRoomXY(hero->position());
  EXPECT_EQ(std::max(std::abs(landed.x - around.x), std::abs(landed.y - around.y)), 2);
}

TEST_F(AIMoveLeapsTest, ZeroLengthAndTargetlessRunsEndCleanly) {
  // The slide onto the hatred target without one ends at once and leaves "Skill" at its speed.
  auto* s = Jumper(Cell(5, 9));
  const placed_test::Kept before = KeptOf(s);
  AIMove1054 slide(s);
  for (int32_t run = 0; run < 3; ++run) {
    const Track track = Fly(slide, s, 10);
    EXPECT_TRUE(track.frames.empty()) << run;
    EXPECT_EQ(KeptOf(s), before) << run;
  }

  // A curve leap with its end on its start (no room to draw from): lands in its first frame; an elite
  // still fires its six bullets.
  Hero(Cell(9, 14));
  MapCreator::SetCurrent(nullptr);
  for (bool elite : {true, false}) {
    auto* e = Jumper(Cell(2, 2));
    e->SetElite(elite);
    const engine::Vector3 at = e->position();
    AIMove1035 leap(e, 4, 7.0f, 0.0f);
    const size_t out = BulletsOut();
    const Track track = Fly(leap, e, 10);
    EXPECT_EQ(track.frames.size(), 1u) << elite;
    EXPECT_FALSE(std::isnan(e->position().x)) << elite;
    EXPECT_NEAR(engine::Vector3::Distance(e->position(), at), 0.0f, 1e-4f) << elite;
    EXPECT_EQ(BulletsOut() - out, elite ? 6u : 0u) << elite;
  }
  MapCreator::SetCurrent(&creator);


  // The ring leap whose skill animation ends before its landing comes down.
  auto* r = Jumper(Cell(3, 8), 0.3f);
  AIMove1040 ring(r, 2);
  const Track track = Fly(ring, r, 200);
  EXPECT_FALSE(ring.bJumpEnd);
  EXPECT_NEAR(track.end, 0.3f, 3 * kDt);
  EXPECT_EQ(r->position().y, 0.0f);
}

TEST_F(AIMoveLeapsTest, TheClawLungesFifteenUnitsOnEachRunAndLeavesGroundBullets) {
  Hero(Cell(0, 7));
  auto* mark = Jumper(Cell(9, 0));  // what it lunges at: not an opponent, so the bullets fly on
  auto* e = Jumper(Cell(9, 14), 2.0f);
  e->m_HatredTarget(mark);
  AIMove1042 claw(e, 2);
  const placed_test::Kept before = KeptOf(e);
  for (int32_t run = 0; run < 2; ++run) {
    const engine::Vector3 from = e->position();
    const size_t out = BulletsOut();
    const Track track = Fly(claw, e, 400);
    EXPECT_EQ(claw.starttime, -1.0f) << run;
    EXPECT_NEAR(engine::Vector3::Distance(from, e->position()), 15.0f, 0.05f) << run;
    // The claw and a ground bullet every 1.5 units: about ten.
    EXPECT_GE(BulletsOut() - out, 10u) << run;
    EXPECT_LE(BulletsOut() - out, 12u) << run;
    EXPECT_GT(track.end, 1.0f) << run;
    EXPECT_EQ(KeptOf(e), before) << run;
    mark->SetPosition(Cell(9, 14));
  }
}

TEST_F(AIMoveLeapsTest, SlidesCrossObstaclesFireFourBulletsAfterTheSlideAndRest) {
  struct Case {
    const char* id;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    float endAt;  // s
  } cases[] = {
      {"1054", [](EntityBase* e) { return std::make_shared<AIMove1054>(e); }, 0.4f + 0.6f + 1.1f},
      {"1053", [](EntityBase* e) { return std::make_shared<AIMove1053>(e, 3, 5); }, 0.15f + 0.3f + 0.7f},
  };
  Hero(Cell(0, 14));
  auto* mark = Jumper(Cell(5, 12));
  for (const Case& c : cases) {
    auto* e = Jumper(Cell(5, 2));
    e->m_HatredTarget(mark);
    const placed_test::Kept before = KeptOf(e);
    const engine::Vector3 from = e->position();
    auto move = c.make(e);
    const size_t out = BulletsOut();
    bool crossing = true;
    const Track track = Fly(*move, e, 300, 5, [&] { crossing = !KeptOf(e).flyStone; });
    EXPECT_TRUE(crossing) << c.id;
    EXPECT_NEAR(track.end, c.endAt, 2 * kDt) << c.id;
    EXPECT_EQ(BulletsOut() - out, 4u) << c.id;
    EXPECT_GT(engine::Vector3::Distance(from, e->position()), 2.5f) << c.id;
    EXPECT_EQ(KeptOf(e), before) << c.id;
  }
}

}  // namespace
