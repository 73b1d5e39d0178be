// The burrows and teleports, continued: the spawn teleport's ring at its arrival point; a counter table
// in which every burrow, teleport and leap is cut by a stun and from outside at each step of its timeline
// and leaves the entity's counters as they were. A picture of a burrow under the floor is saved.
#include "tests/battle/ai/AIMoveBurrowsTestFixture.h"

namespace {

using burrows_test::AIMoveBurrowsTest;
using placed_test::Track;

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
