// The behaving goods with a test hero walking onto them: the buff floor's rate, the vent's cycle, the
// spikes' shared cooldown, the blade's turn, the doors, the floor button and the sliding trap.
#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/goods/Goods1151.h"
#include "src/battle/goods/Goods2001.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "tests/battle/room/RoomBuildSupport.h"

namespace {

using engine::Vector3;

// Records the hits and buffs the goods send to the hero, as one of its command handlers.
class CommandLog : public EntityCtrlBase {
 public:
  // Lists the two commands the handler wants to receive; ExcuteCommend sorts them by action.
  void OnStart(std::vector<EBattleAction>& actIds) override {
    actIds.push_back(EBattleAction::EBattle_Action_Hitted_Once);
    actIds.push_back(EBattleAction::EBattle_Action_Add_Buff);
  }
  void ExcuteCommend(EBattleAction action, const CommandData& data) override {
    // The command data is a variant that holds pointers, so get_if gives a pointer to a pointer,
    // or null when another kind is held. Both the kind and the action must match before anything
    // is read.
    if (const HitStruct* const* hs = std::get_if<const HitStruct*>(&data);
        hs != nullptr && action == EBattleAction::EBattle_Action_Hitted_Once)
      hits.push_back({Updater::AliveTime(), (*hs)->before_hit});
    if (const BattleStruct::BuffStruct* const* buff = std::get_if<const BattleStruct::BuffStruct*>(&data);
        buff != nullptr && action == EBattleAction::EBattle_Action_Add_Buff)
      buffs.push_back((*buff)->buffId);
  }
  const char* Name() const override { return "CommandLog"; }
  // Each hit is kept as the time it arrived and its before_hit value, which is negative for
  // damage, such as -20.
  std::vector<std::pair<float, int64_t>> hits;
  std::vector<int32_t> buffs;
};

class TestHero : public EntityHero {
 public:
  static constexpr int32_t kHeroRow = 1001;  // the archer's CharacterStat row
  CommandLog* log = nullptr;
};

// Puts a hero with a small collider and a command log into the battle that RoomBuildTest prepares.
// Tests place goods near the origin, move the hero by setting its position and then step frames so
// that the contact is noticed.
class GoodsTest : public room_build::RoomBuildTest {
 protected:
  void SetUp() override {
    RoomBuildTest::SetUp();
    engine::GameObject* o = engine::GameObject::Create("Hero");
    o->SetLayer(LayerManager::Player);
    o->transform()->SetPosition(kAway);
    o->AddComponent<engine::Rigidbody>();
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    hero = o->AddComponent<TestHero>();
    // The entity data must exist before Init fills it from the hero's table row.
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->Init(hero, TestHero::kHeroRow);
    hero->log = hero->AddController<CommandLog>();
    room_build::SetSelf(release, hero);
  }
  engine::GameObject* Place(int32_t id, Vector3 at) {
    engine::GameObject* o = engine::Resources::Instantiate("Game/Goods/" + std::to_string(id));
    // This is an EXPECT because an ASSERT cannot be used in a function that returns a value. A
    // missing template therefore fails the test and returns null to the caller.
    EXPECT_NE(o, nullptr) << id;
    if (o != nullptr) o->transform()->SetPosition(at);
    return o;
  }
  void MoveHero(Vector3 at) { hero->transform()->SetPosition(at); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(1.0f / 60);
  }

  // Far from the goods the tests place, so that the hero touches nothing until it is moved.
  static constexpr Vector3 kAway{50, 0, 50};
  TestHero* hero = nullptr;
};

TEST_F(GoodsTest, ABuffFloorBuffsAtMostTenTimesASecondWhileTheHeroStandsOnIt) {
  Place(1002, {0, 0, 0});
  Frames(1);
  MoveHero({0, 0, 0});
  Frames(60);
  const size_t inASecond = hero->log->buffs.size();
  // Sixty frames are one second. The upper bound is the rule itself; the lower one leaves room for
  // the rate being rounded to whole frames.
  EXPECT_GE(inASecond, 8u);
  EXPECT_LE(inASecond, 10u);
  EXPECT_TRUE(std::all_of(hero->log->buffs.begin(), hero->log->buffs.end(), [](int32_t id) { return id == 1020; }));
  MoveHero(kAway);
  // Two frames let the floor notice that the hero has left before the count is taken as the
  // baseline.
  Frames(2);
  const size_t off = hero->log->buffs.size();
  Frames(30);
  EXPECT_EQ(hero->log->buffs.size(), off) << "stepping off stops it";

  // Replaces the flying check for this test alone: SetUp gives every test fresh links.
  GoodsLinks::Get().bFlyStone = [](EntityBase&) { return true; };
  MoveHero({0, 0, 0});
  Frames(30);
  EXPECT_EQ(hero->log->buffs.size(), off) << "a flying hero starts nothing";
}

TEST_F(GoodsTest, AFireVentBurnsTwoSecondsOfEveryFour) {
  Place(1003, {0, 0, 0});
  MoveHero({0, 0, 0});
  Frames(60 * 3);
  EXPECT_TRUE(hero->log->hits.empty()) << "out of reach until the first burst";
  Frames(60 * 6);  // bursts at 4 s and 8 s, each entered once
  ASSERT_EQ(hero->log->hits.size(), 2u);
  // The log holds absolute alive times, so these values rely on the clock starting at zero with
  // the test.
  EXPECT_NEAR(hero->log->hits[0].first, 4.0f, 0.05f);
  EXPECT_NEAR(hero->log->hits[1].first, 8.0f, 0.05f);
  EXPECT_EQ(hero->log->hits[0].second, -20);
}

TEST_F(GoodsTest, TwoSpikeTrapsShareTheHerosHalfSecondCooldown) {
  Place(1004, {-0.4f, 0, 0});
  Place(1004, {0.4f, 0, 0});
  Frames(1);
  MoveHero({0, 0, 0});  // on both
  // 130 frames are about 2.17 s. The three hits expected below fit times near 0, 1 and 2 s,
  // although the shared cooldown alone would leave room for more.
  Frames(130);
  ASSERT_GE(hero->log->hits.size(), 2u);
  for (size_t i = 1; i < hero->log->hits.size(); ++i) {
    EXPECT_GT(hero->log->hits[i].first - hero->log->hits[i - 1].first, 0.5f) << "one hit per half second at most";
  }
  // The first trap's own second is still running at 0.5 s: it takes the half second without hitting.
  EXPECT_EQ(hero->log->hits.size(), 3u);
  GoodsLinks::Get().bFlyStone = [](EntityBase&) { return true; };
  const size_t before = hero->log->hits.size();
  // The hero still stands on both traps, so these two seconds would bring new hits if flying made
  // no difference.
  Frames(120);
  EXPECT_EQ(hero->log->hits.size(), before) << "spikes miss a flying hero";
}

TEST_F(GoodsTest, ABladeTurnsTwoDegreesAFrameAndCutsTheHero) {
  engine::GameObject* blade = Place(1005, {0, 0, 0});
  Frames(60);
  // The named child turns, not the placed object itself. Sixty frames of 2 degrees give 120.
  const float yaw = blade->transform()->Find("Goods1005")->eulerAngles().y;
  EXPECT_NEAR(yaw, 120.0f, 0.5f);
  // Flying is switched on before the contact to show that, unlike the spikes, the blade hits all
  // the same.
  GoodsLinks::Get().bFlyStone = [](EntityBase&) { return true; };
  MoveHero({0, 0, 0});
  Frames(2);
  ASSERT_FALSE(hero->log->hits.empty()) << "flying or not";
  EXPECT_EQ(hero->log->hits.front().second, -20);
}

TEST_F(GoodsTest, DoorsTakeTheHeroToTheOtherAndBackOnceRearmed) {
  engine::GameObject* a = Place(1151, {-3, 0, 0});
  engine::GameObject* b = Place(1151, {3, 0, 4});
  Frames(1);
  // The door list is static and outlives a single test, so the count of two depends on SetUp
  // having released earlier doors.
  ASSERT_EQ(Goods1151::DoorData().Doors.size(), 2u);
  MoveHero(a->transform()->position());
  Frames(2);
  EXPECT_EQ(hero->transform()->position(), b->transform()->position());
  Frames(5);
  EXPECT_EQ(hero->transform()->position(), b->transform()->position()) << "arriving on B does nothing";
  // Having arrived on B, the hero must leave it before it works again; its state is back to
  // eNormal once he is away.
  MoveHero(kAway);
  Frames(2);
  EXPECT_EQ(b->GetComponent<Goods1151>()->state, Goods1151::DoorState::eNormal);
  MoveHero(b->transform()->position());
  Frames(2);
  EXPECT_EQ(hero->transform()->position(), a->transform()->position());
  // Going to the next room empties the shared list, so the doors of the old room cannot be a
  // target there.
  Goods1151::OnGotoNextRoom();
  EXPECT_TRUE(Goods1151::DoorData().Doors.empty());
}

TEST_F(GoodsTest, TheFloorButtonGoesDownAndRaisesTheRoomsEventOnEveryEntry) {
  engine::GameObject* button = Place(1101, {0, 0, 0});
  int raised = 0;
  creator->Event_Button1101 += [&raised] { ++raised; };
  Frames(1);
  engine::Transform* top = button->transform()->Find("button");
  // The second pass shows that the button is not used up: it rises to 0.128 when the hero leaves
  // and raises the event again on the next entry.
  for (int entry = 1; entry <= 2; ++entry) {
    MoveHero({0, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(top->localPosition().y, 0.07f);
    EXPECT_EQ(raised, entry);
    MoveHero(kAway);
    Frames(2);
    EXPECT_FLOAT_EQ(top->localPosition().y, 0.128f);
  }
}

TEST_F(GoodsTest, ASlidingTrapWhoseEndsMeetTurnsEveryFrameInPlace) {
  engine::GameObject* o = Place(2001, {1, 0, 1});
  auto* trap = o->GetComponent<Goods2001>();
  // The end is set to the trap's own position, so the way has no length and the direction is zero
  // instead of the result of a division by zero.
  trap->SetEndPosition(o->transform()->localPosition());
  EXPECT_EQ(trap->dir, Vector3(0, 0, 0));
  std::vector<int32_t> states;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    states.push_back(trap->state);
  }
  // The trap is at its end on every frame, so its state flips each time while the position stays
  // put.
  EXPECT_EQ(states, (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(o->transform()->localPosition(), Vector3(1, 0, 1));
  // It hurts the hero on the ground that it touches.
  MoveHero({1, 0, 1});
  Frames(2);
  EXPECT_EQ(hero->log->hits.size(), 1u);
}

}  // namespace
