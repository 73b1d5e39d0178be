// The dashes and charges in the arena: the back-off-then-sprint charge's phases and speeds, the
// spiral sprint's bullets and timer, the straight run's length and its redraws near a wall, and every
// end path leaving the entity's "Run" state, super armor and timers as the run found them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/Collider.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/entity/RunDataLinks.h"
#include "src/core/LayerManager.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

constexpr float kDt = 1.0f / 60.0f;

class AIMoveDashesTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    GameLogic::ScriptedFloat = [](float min, float max) { return (min + max) * 0.5f; };
  }
  void TearDown() override {
    GameLogic::ScriptedFloat = nullptr;
    AITest::TearDown();
  }
  // A walker of 1 unit/s facing away from the hero, far below it.
  ai_test::ArenaEntity* Charger() {
    Hero(Cell(5, 14));
    auto* e = Walker(Cell(5, 0));
    e->m_EntityData->ExcuteAttributes("MoveSpeed", -200);
    e->m_AttackCtrl.SetRotate(Utils::getAngle(e->position() - hero->position()));
    return e;
  }
  // Runs Loop(Do; move; Do; N); start and end are the game times of the two notes.
  TreeAI* Once(EntityBase* e, std::shared_ptr<AIMoveBase> move, float& start, float& end) {
    start = end = -1;
    return Tree(e, [&start, &end, move, this](TreeAI& a) {
      AITree t(a);
      t.Loop({t.Do([&start] { if (start < 0) start = Updater::AliveTime(); }), move,
              t.Do([&end] { if (end < 0) end = Updater::AliveTime(); }), std::make_shared<ai_test::Probe>(&log, "N", -1)});
    });
  }
  // Speed factors summed and taken back differ in the last bits only.
  static ai_test::Counters Rounded(ai_test::Counters c) {
    c.runSpeed = std::round(c.runSpeed * 1e4f) / 1e4f;
    c.skillSpeed = std::round(c.skillSpeed * 1e4f) / 1e4f;
    return c;
  }
  float HeroDistance(EntityBase* e) const { return (hero->position() - e->position()).magnitude(); }
};

TEST_F(AIMoveDashesTest, AChargeBacksOffAtItsSpeedThenSprintsFourteenTimesFasterAndEndsAt1_2s) {
  auto* e = Charger();
  ASSERT_NEAR(e->m_EntityData->GetSpeed(), 1.0f, 1e-4f);
  const ai_test::Counters before = CountersOf(e);
  const float d0 = HeroDistance(e);
  float start, end;
  Once(e, std::make_shared<AIMove1009>(e), start, end);
  Frames(29);  // 0.48 s: backing away, "Run" playing "Skill" slowed by 0.5
  EXPECT_NEAR(HeroDistance(e) - d0, 0.45f, 0.12f);
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Skill");
  EXPECT_NEAR(e->mAniCtrlBase->GetState("Run")->speed_in, before.runSpeed - 0.5f, 1e-4f);
  const float d1 = HeroDistance(e);
  Frames(30);  // 0.98 s: sprinting at the hero along the turned facing
  EXPECT_NEAR(d1 - HeroDistance(e), 14.0f * 0.5f, 1.2f);
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Run");
  Frames(20);
  ASSERT_GT(end, 0);
  EXPECT_NEAR(end - start - kDt, 1.2f, 2 * kDt);
  EXPECT_FALSE(e->m_MoveCtrl.GetMoving());
  EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before));
}

TEST_F(AIMoveDashesTest, EveryEndOfAChargeLeavesRunArmorAndTimersAsTheRunFoundThem) {
  struct Case {
    const char* name;
    int32_t frames;  // when the run is ended
    int32_t how;     // 0 force-ended (RemoveMove), 1 stunned, 2 target lost
  } cases[] = {{"back-off removed", 10, 0}, {"sprint removed", 70, 0}, {"back-off stunned", 10, 1},
               {"sprint stunned", 70, 1},   {"back-off no target", 10, 2}, {"sprint no target", 70, 2},
               {"run out", 200, 0}};
  using Make = std::function<std::shared_ptr<AIMoveBase>(EntityBase*)>;
  const std::pair<const char*, Make> moves[] = {
      {"1009", [](EntityBase* e) { return std::make_shared<AIMove1009>(e); }},
      {"1047", [](EntityBase* e) { return std::make_shared<AIMove1047>(e); }},
      {"1057", [](EntityBase* e) { return std::make_shared<AIMove1057>(e); }}};
  for (const auto& [id, make] : moves) {
    for (const Case& c : cases) {
      auto* e = Charger();
      const ai_test::Counters before = CountersOf(e);
      const size_t timers = TimeRegister::Count();
      auto move = make(e);
      float start, end;
      TreeAI* ai = Once(e, move, start, end);
      Frames(c.frames);
      if (c.how == 0) move->ForceEnd();
      if (c.how == 1) e->OnDizzy(true);
      if (c.how == 2) {  // the hero gone and nobody else to hate
        RunDataLinks::Get().FindTarget = [](EntityBase*) -> EntityBase* { return nullptr; };
        engine::Object::Destroy(hero->gameObject());
      }
      Frames(3);
      EXPECT_TRUE(move->IsEnd()) << id << " " << c.name;
      EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before)) << id << " " << c.name;
      EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Run") << id << " " << c.name;
      EXPECT_EQ(TimeRegister::Count(), timers) << id << " " << c.name;
      RunDataLinks::Get().FindTarget = RunDataLinks().FindTarget;
      Drop(ai);
    }
  }
}

TEST_F(AIMoveDashesTest, ASpiralSprintFiresFromItsSprintOnAndAHundredRunsLeaveRunAtItsSpeed) {
  struct Case {
    const char* id;
    float step;          // degrees per bullet
    int32_t low, high;   // bullets over the 0.8 s sprint
  } cases[] = {{"1057", 44.0f, 3, 5}, {"1047", 22.0f, 14, 17}};
  for (const Case& c : cases) {
    auto* e = Charger();
    const ai_test::Counters before = CountersOf(e);
    std::shared_ptr<AIMoveSpiralSprint> move;
    if (std::string(c.id) == "1057") {
      move = std::make_shared<AIMove1057>(e);
    } else {
      move = std::make_shared<AIMove1047>(e);
    }
    float start, end;
    TreeAI* ai = Once(e, move, start, end);
    Frames(47);  // still backing off: no timer yet
    EXPECT_LT(move->mTimeID, 0) << c.id;
    Frames(4);
    ASSERT_GE(move->mTimeID, 0) << c.id;
    const float first = move->angle;
    Frames(58);
    ASSERT_GT(end, 0) << c.id;
    EXPECT_NEAR(end - start - kDt, 1.6f, 2 * kDt) << c.id;
    const int32_t fired = static_cast<int32_t>(std::lround((move->angle - first) / c.step));
    EXPECT_GE(fired, c.low) << c.id;
    EXPECT_LE(fired, c.high) << c.id;
    EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before)) << c.id;
    Drop(ai);
  }
  // A hundred runs one after another: after each, "Run" is back at its speed.
  auto* e = Charger();
  const float run = CountersOf(e).runSpeed;
  std::vector<float> after;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    t.Loop({AIBase::Node(std::make_shared<AIMove1057>(e)), t.Do([&] { after.push_back(e->mAniCtrlBase->GetState("Run")->speed_in); })});
  });
  Frames(100 * 99 + 60);
  ASSERT_GE(after.size(), 100u);
  for (float s : after) ASSERT_NEAR(s, run, 1e-4f);
}

TEST_F(AIMoveDashesTest, AStraightRunCoversItsDrawnLengthAndRedrawsNearAWall) {
  // In the open: 6 units (the middle of 5..7) along the drawn heading, whatever the facing.
  auto* e = Walker(Cell(5, 8));
  const engine::Vector3 from = e->position();
  auto run = std::make_shared<AIMove1004>(e);
  float start, end;
  TreeAI* ai = Once(e, run, start, end);
  Frames(150);
  ASSERT_GT(end, 0);
  EXPECT_NEAR(run->alldis, 6.0f, 1e-4f);
  EXPECT_NEAR(run->movedis, run->alldis, 1e-4f);
  EXPECT_NEAR((e->position() - from).magnitude(), 6.0f, 0.05f);
  EXPECT_NEAR(end - start, 2.0f, 3 * kDt);  // at 3 units/s
  Drop(ai);

  // A wall one unit ahead along every drawn heading: five redraws, then the short run stands.
  auto* w = Walker(Cell(5, 8));
  const engine::Vector3 at = w->position();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(LayerManager::MapOutWall);
  wall->transform()->SetPosition(at + engine::Vector3(0, 0, 1.5f));  // heading 0 is +z
  wall->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 1});
  int32_t headings = 0;
  GameLogic::ScriptedFloat = [&headings](float min, float max) {
    if (min == 0.0f && max == 360.0f) {
      ++headings;
      return 0.0f;
    }
    return (min + max) * 0.5f;
  };
  auto blocked = std::make_shared<AIMove1004>(w);
  Once(w, blocked, start, end);
  Frames(60);
  EXPECT_EQ(headings, 6);
  EXPECT_EQ(blocked->randomcount, 0);
  EXPECT_LT(blocked->alldis, 2.0f);
  ASSERT_GT(end, 0);
  EXPECT_LT(w->position().z - at.z, 1.0f);
}

}  // namespace
