// The burrows and teleports in the arena: the burrow's timeline and its callbacks, the ground marker's
// clips, the fade teleport's steps and its refusal near the hero. AIMoveBurrowsCutTest.cpp has the
// spawn teleport, the cuts at each step and the picture.
#include "tests/battle/ai/AIMoveBurrowsTestFixture.h"

namespace {

using burrows_test::AIMoveBurrowsTest;
using placed_test::kDt;
using placed_test::Track;

TEST_F(AIMoveBurrowsTest, TheBurrowGoesDownAt0_8UpAt2_4AndEndsAt3WithAOneSecondSkillClip) {
  Hero(Cell(5, 12));
  auto* e = Digger(Cell(5, 3));
  ASSERT_NE(ground->mAni_Ground.get(), nullptr);
  AIMove1026 burrow(e, 3);
  EXPECT_EQ(burrow.name, "1026move");
  float down = -1, up = -1, surfaced = -1;
  std::string downClip, upClip;
  burrow.onDown = [&] {
    down = Updater::AliveTime();
    downClip = GroundClip();
  };
  burrow.onUp = [&] {
    up = Updater::AliveTime();
    upClip = GroundClip();
  };
  // Fly starts the run one frame on.
  const float t0 = Updater::AliveTime() + kDt;
  const Track track = Fly(burrow, e, 400);
  bool under = false;
  for (const placed_test::Sample& s : track.frames) {
    under = under || s.p.y < 0.0f;
    if (surfaced < 0 && under && s.p.y == 0.0f) surfaced = s.t;
  }
  EXPECT_NEAR(down - t0, 0.8f, 1.5f * kDt);
  EXPECT_NEAR(surfaced, 2.4f, 1.5f * kDt);
  EXPECT_NEAR(up - t0, 2.7f, 1.5f * kDt);
  EXPECT_NEAR(track.end, 3.0f, 1.5f * kDt);
  EXPECT_NEAR(e->position().x, burrow.endpos.x, 1e-4f);
  EXPECT_NEAR(e->position().z, burrow.endpos.z, 1e-4f);
  EXPECT_EQ(downClip, "3028_GroundBreak_Miss");
  EXPECT_EQ(upClip, "3028_GroundBreak_Show");
}

TEST_F(AIMoveBurrowsTest, UnderTheFloorTheBurrowHidesItsBarAndCollidersEvenAfterTwentyCutRuns) {
  Hero(Cell(5, 12));
  auto* e = Digger(Cell(5, 3));
  const placed_test::Kept before = KeptOf(e);
  AIMove1026 burrow(e, 2);
  // Twenty runs cut at every step: before going under, under the floor, after coming up.
  const int32_t cuts[] = {20, 55, 80, 150, 160, 170};
  for (int32_t run = 0; run < 20; ++run) {
    const int32_t cut = cuts[run % 6];
    Fly(burrow, e, 400, cut, [&] {
      if (run % 2 == 0) e->OnDizzy(true);
      else burrow.ForceEnd();
    });
    ASSERT_EQ(KeptOf(e), before) << run << " cut at " << cut;
  }
  // A whole run: under the floor at 1.5 s, nothing can hit it and the bar is gone.
  bool off = false, hidden = false;
  float depth = 0;
  Fly(burrow, e, 400, 90, [&] {
    off = !e->GetColliderEnable();
    hidden = e->showhpcount <= 0;
    depth = e->position().y;
  });
  EXPECT_TRUE(off);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(depth, -5.0f);
  EXPECT_EQ(KeptOf(e), before);

  // On an entity without a ground AI the burrow ends in its start.
  auto* plain = Jumper(Cell(2, 2));
  AIMove1026 none(plain, 2);
  EXPECT_TRUE(Fly(none, plain, 10).frames.empty());
}

TEST_F(AIMoveBurrowsTest, TheFadeTeleportKeepsItsStepsAndStaysWhenTheHeroIsNear) {
  struct Case {
    const char* id;
    bool toHero;
    const char* clip;
  } cases[] = {{"1033", false, "MoveMiss"}, {"1059", true, "Teleport"}};
  for (const Case& c : cases) {
    Hero(Cell(8, 12));
    auto* e = Jumper(Cell(3, 3));
    const placed_test::Kept before = KeptOf(e);
    std::unique_ptr<AIMove1033> move = std::string(c.id) == "1033" ? std::make_unique<AIMove1033>(e, 5.0f, 1, c.toHero)
                                                                    : std::make_unique<AIMove1059>(e, 5.0f, 1, c.toHero);
    const engine::Vector3 unset(-99, 0, -99);
    move->endpos = unset;
    float gone = -1, chosen = -1, back = -1;
    std::vector<float> flashes;  // when a teleport flash appears
    int32_t shown = Flashes();
    Frames(1);
    const float t0 = Updater::AliveTime();
    move->Init();
    EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Skill"), c.clip) << c.id;
    while (!move->IsEnd() && Updater::AliveTime() - t0 < 4.0f) {
      Frames(1);
      move->Update();
      const float t = Updater::AliveTime() - t0;
      if (gone < 0 && e->showhpcount <= 0 && !e->GetColliderEnable()) gone = t;
      if (chosen < 0 && !(move->endpos == unset)) chosen = t;
      if (back < 0 && gone > 0 && e->showhpcount > 0) back = t;
      const int32_t now = Flashes();
      if (now > shown) flashes.push_back(t);
      shown = now;
    }
    const float end = Updater::AliveTime() - t0;
    ASSERT_EQ(flashes.size(), 2u) << c.id;
    EXPECT_NEAR(flashes[0], 0.5f, 2.5f * kDt) << c.id;
    EXPECT_NEAR(flashes[1], 1.9f, 2.5f * kDt) << c.id;
    EXPECT_NEAR(gone, 0.9f, 2.5f * kDt) << c.id;
    EXPECT_NEAR(chosen, 1.5f, 2.5f * kDt) << c.id;
    EXPECT_NEAR(back, 1.9f, 2.5f * kDt) << c.id;
    EXPECT_NEAR(end, 2.5f, 1.5f * kDt) << c.id;
    EXPECT_NEAR(e->position().x, move->endpos.x, 1e-4f) << c.id;
    if (c.toHero) { EXPECT_LE(engine::Vector3::Distance(e->position(), hero->position()), 1.6f) << c.id; }
    EXPECT_EQ(KeptOf(e), before) << c.id;

    // With the hero 3 units away and maxdis 5 it ends in its start, nothing hidden or moved.
    hero->SetPosition(e->position() + engine::Vector3(3, 0, 0));
    const engine::Vector3 at = e->position();
    EXPECT_TRUE(Fly(*move, e, 10).frames.empty()) << c.id;
    EXPECT_EQ(e->position().x, at.x) << c.id;
    EXPECT_EQ(KeptOf(e), before) << c.id;
  }
}

}  // namespace
