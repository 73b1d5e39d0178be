// The burrows and teleports in the arena: the burrow's timeline and its callbacks, the ground marker's
// clips, the fade teleport's steps and its refusal near the hero, the spawn teleport's ring at its
// arrival point; and a counter table in which every burrow, teleport and leap is cut by a stun and from
// outside at each step of its timeline and leaves the entity's counters as they were. A picture of a
// burrow under the floor is saved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/PlacedMoveTestSupport.h"

namespace {

using placed_test::kDt;
using placed_test::Track;

// A monster whose behaviour the test gives it.
class GroundMonster : public EntityMonsterBase {
 public:
  void Give(std::unique_ptr<AIBase> ai) { m_AIBase = std::move(ai); }
};

class TestGroundAI : public AIGroundBase {
 public:
  using AIGroundBase::OnInitOnce;
};

class AIMoveBurrowsTest : public placed_test::PlacedMoveTest {
 protected:
  // A monster on a ground AI, its ground-break effect under it; "Skill" lasts `skill` s.
  GroundMonster* Digger(engine::Vector3 at, float skill = 1.0f) {
    auto* e = Jumper<GroundMonster>(at, skill);
    auto ai = std::make_unique<TestGroundAI>();
    ai->SetEntity(e);
    ai->OnInitOnce();
    ground = ai.get();
    e->Give(std::move(ai));
    return e;
  }
  std::string GroundClip() const {
    engine::Animation* a = ground != nullptr ? ground->mAni_Ground.get() : nullptr;
    if (a == nullptr) return "none";
    for (const char* c : {"3028_GroundBreak_Show", "3028_GroundBreak_Miss"})
      if (a->IsPlaying(c)) return c;
    return "";
  }
  // The teleport flashes playing now.
  static int32_t Flashes() {
    int32_t n = 0;
    for (engine::ParticleSystem* p : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
      if (p->gameObject()->name().find("TeleportFlash") != std::string::npos) ++n;
    return n;
  }
  AIGroundBase* ground = nullptr;
};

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

TEST_F(AIMoveBurrowsTest, TheSpawnTeleportRisesAtItsArrivalWithSixteenBulletsAndComesBackWhenCut) {
  Hero(Cell(8, 12));
  auto* e = Jumper(Cell(3, 3), 0.5f);
  const placed_test::Kept before = KeptOf(e);
  AIMove1050 spawn(e);
  const size_t out = BulletsOut();
  const Track track = Fly(spawn, e, 400);
  ASSERT_GT(track.end, 0.0f);
  EXPECT_EQ(spawn.skillendcount, 2);
  EXPECT_EQ(BulletsOut() - out, 16u);
  EXPECT_NEAR(e->position().x, spawn.endpos.x, 1e-4f);
  EXPECT_NEAR(e->position().z, spawn.endpos.z, 1e-4f);
  EXPECT_EQ(KeptOf(e), before);

  // Cut after it has sunk: back at height 0 at its arrival point, bar and colliders back.
  spawn.endpos = engine::Vector3();
  Fly(spawn, e, 400, 45, [&] { e->OnDizzy(true); });
  EXPECT_EQ(spawn.skillendcount, 1);
  EXPECT_EQ(e->position().y, 0.0f);
  EXPECT_NEAR(e->position().x, spawn.endpos.x, 1e-4f);
  EXPECT_EQ(KeptOf(e), before);
}

TEST_F(AIMoveBurrowsTest, EveryBurrowTeleportAndLeapCutAtAnyStepLeavesTheEntityAsItWas) {
  using Make = std::function<std::shared_ptr<AIMoveBase>(AIMoveBurrowsTest&, EntityBase*)>;
  struct Case {
    const char* id;
    Make make;
    std::vector<int32_t> cuts;  // frames into the run: each step of its timeline
  } cases[] = {
      {"1026", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1026>(e, 2); }, {10, 52, 60, 120, 150, 170}},
      {"1027", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1027>(e, 1); }, {10, 52, 60, 120, 150, 165}},
      {"1033", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1033>(e, 0.0f, 1, true); }, {10, 40, 70, 100, 130}},
      {"1059", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1059>(e, 0.0f, 1, false); }, {40, 100, 140}},
      {"1050", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1050>(e); }, {10, 40, 70, 80, 100}},
      {"1019", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1019>(e); }, {10, 40, 80}},
      {"1024", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1024>(e, 2); }, {5, 15, 50}},
      {"1049", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1049>(e); }, {5, 30, 60}},
      {"1054", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1054>(e); }, {10, 40, 70, 100}},
      {"1053", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1053>(e, 2, 5); }, {5, 20, 40}},
      {"1042", [](AIMoveBurrowsTest&, EntityBase* e) { return std::make_shared<AIMove1042>(e, 2); }, {5, 50, 80}},
  };
  Hero(Cell(8, 12));
  for (const Case& c : cases) {
    for (int32_t cut : c.cuts) {
      for (bool stun : {true, false}) {
        auto* e = Digger(Cell(3, 3), 1.0f);
        const placed_test::Kept before = KeptOf(e);
        auto move = c.make(*this, e);
        Fly(*move, e, 400, cut, [&] {
          if (stun) e->OnDizzy(true);
          else move->ForceEnd();
        });
        EXPECT_TRUE(move->IsEnd()) << c.id << " cut " << cut << " stun " << stun;
        EXPECT_EQ(KeptOf(e), before) << c.id << " cut " << cut << " stun " << stun;
        EXPECT_TRUE(move->Ledger().Empty()) << c.id << " cut " << cut;
      }
    }
  }
}

TEST_F(AIMoveBurrowsTest, ThePictureOfABurrowUnderTheFloorAndItsWayUp) {
  DrawArena();
  Hero(Cell(5, 12));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  auto* e = Digger(Cell(5, 3));
  Draw(e->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.85f, 0.3f, 0.3f, 1), "Effect");
  AIMove1026 burrow(e, 4);
  Frames(1);
  burrow.Init();
  for (int32_t i = 0; i < 90; ++i) {
    Frames(1);
    burrow.Update();
  }
  // Where it comes up, marked while it is under the floor.
  engine::GameObject* mark = engine::GameObject::Create("Arrival");
  mark->transform()->SetPosition(burrow.endpos);
  Draw(mark, engine::DrawnBody::Shape::Circle, {0.5f, 1, 0.5f}, engine::Color(0.95f, 0.85f, 0.2f, 1), "Effect");
  EXPECT_EQ(e->position().y, -5.0f);
  EXPECT_TRUE(battle_test::SaveArenaPicture("AIArenaBurrow.png"));
}

}  // namespace
