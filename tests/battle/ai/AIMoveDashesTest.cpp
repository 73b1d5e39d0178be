// The dashes and charges in the arena: the back-off-then-sprint charge's phases and speeds, the
// spiral sprint's bullets and timer, the straight run's length and its redraws near a wall, the rush
// with its hit colliders, the timed dash with its coast and trail, the bullets the dashes shed, the
// rebounding runs and charge, the forward rush, and every end path leaving the entity's "Run" state,
// colliders, super armor and timers as the run found them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/monster/EntityMove1007Ctrl.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/LayerManager.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

constexpr float kDt = 1.0f / 60.0f;

class AIMoveDashesTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    GameLogic::ScriptedFloat = [](float min, float max) { return (min + max) * 0.5f; };
    saved = CoreLinks::Get();
    InstallEngineLinks();  // the rebounds' rays meet the walls of the physics world
  }
  void TearDown() override {
    GameLogic::ScriptedFloat = nullptr;
    CoreLinks::Get().Physics_RaycastAll = saved.Physics_RaycastAll;
    CoreLinks::Get().Physics_GetColliders = saved.Physics_GetColliders;
    AITest::TearDown();
  }
  CoreLinks saved;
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
  struct Move {
    const char* id;
    Make make;
    bool endsWithoutTarget;
  };
  const Move moves[] = {
      {"1009", [](EntityBase* e) { return std::make_shared<AIMove1009>(e); }, true},
      {"1047", [](EntityBase* e) { return std::make_shared<AIMove1047>(e); }, true},
      {"1057", [](EntityBase* e) { return std::make_shared<AIMove1057>(e); }, true},
      {"1005", [](EntityBase* e) { return std::make_shared<AIMove1005>(e); }, true},
      {"1008", [](EntityBase* e) { return std::make_shared<AIMove1008>(e, 1.0f, 1500); }, false},
      {"1036", [](EntityBase* e) { return std::make_shared<AIMove1036>(e, 1.0f, 1500); }, false},
      {"1056", [](EntityBase* e) { return std::make_shared<AIMove1056>(e, 1500, 1.0f, 0.5f); }, false},
      {"1028", [](EntityBase* e) { return std::make_shared<AIMove1028>(e); }, false},
      {"1043", [](EntityBase* e) { return std::make_shared<AIMove1043>(e, 1500); }, false},
      {"1048", [](EntityBase* e) { return std::make_shared<AIMove1048>(e, 1500); }, false}};
  for (const auto& [id, make, endsWithoutTarget] : moves) {
    for (const Case& c : cases) {
      // The moves that carry on without a target end here by their own clocks or by another way.
      if (c.how == 2 && !endsWithoutTarget) continue;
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
        engine::Object::Destroy(hero->gameObject());
        hero = nullptr;
      }
      Frames(3);
      if (c.frames == 200 && !move->IsEnd()) move->ForceEnd();  // the endless rebound charge
      EXPECT_TRUE(move->IsEnd()) << id << " " << c.name;
      EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before)) << id << " " << c.name;
      EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Run") << id << " " << c.name;
      EXPECT_EQ(TimeRegister::Count(), timers) << id << " " << c.name;
      Drop(ai);
      // Each case has its own hero: none left over to be hated in the next one's "no target".
      if (hero != nullptr) engine::Object::Destroy(hero->gameObject());
      hero = nullptr;
      Frames(1);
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

TEST_F(AIMoveDashesTest, ARushBacksOffAtAThirdOfItsSpeedThenChargesWithItsCollidersOnUntil2s) {
  auto* e = Charger();
  e->m_AttackCtrl.SetRotate(Utils::getAngle(hero->position() - e->position()));
  const ai_test::Counters before = CountersOf(e);
  const float d0 = HeroDistance(e);
  float start, end;
  Once(e, std::make_shared<AIMove1005>(e), start, end);
  Frames(58);  // 0.97 s backing away at 0.3 units/s, colliders as they were
  EXPECT_NEAR(HeroDistance(e) - d0, 0.3f * 0.95f, 0.06f);
  EXPECT_EQ(e->collidercount, before.collider);
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Skill");
  const float d1 = HeroDistance(e);
  Frames(30);  // charging at twice its speed, colliders counted on once
  EXPECT_NEAR(d1 - HeroDistance(e), 2.0f * 0.5f, 0.15f);
  EXPECT_EQ(e->collidercount, before.collider + 1);
  EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Run"), "Run");
  Frames(40);
  ASSERT_GT(end, 0);
  EXPECT_NEAR(end - start - kDt, 2.0f, 2 * kDt);
  EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before));
}

TEST_F(AIMoveDashesTest, ATimedDashRunsAt2_8TimesItsSpeedCoastsHalfASecondAndStopsWithIdle) {
  struct Case {
    const char* name;
    float ratio;     // chance of dashing at the target
    float heading;   // expected heading of the dash (the hero is due south)
    bool fiery;      // the variant with the other trail
  } cases[] = {{"at the target", 1.0f, 180.0f, false}, {"random heading", 0.0f, 90.0f, false},
               {"fiery trail", 1.0f, 180.0f, true}};
  for (const Case& c : cases) {
    GameLogic::ScriptedFloat = [](float min, float max) { return min == 0.0f && max == 360.0f ? 90.0f : (min + max) * 0.5f; };
    auto* e = Charger();
    e->m_AttackCtrl.SetRotate(c.heading);
    const ai_test::Counters before = CountersOf(e);
    std::shared_ptr<AIMove1008> move;
    if (c.fiery) {
      move = std::make_shared<AIMove1032>(e, c.ratio, 400);
    } else {
      move = std::make_shared<AIMove1008>(e, c.ratio, 400);
    }
    EXPECT_EQ(move->MoveEffectID(), c.fiery ? 3100015 : 3100014) << c.name;
    float start, end;
    TreeAI* ai = Once(e, move, start, end);
    Frames(2);
    const engine::Vector3 p0 = e->position();
    EXPECT_EQ(e->mSuperArmor, before.superArmor + 1) << c.name;
    EXPECT_NE(move->Effect(), nullptr) << c.name;
    Frames(18);  // 0.3 s of the dash
    const engine::Vector3 p1 = e->position();
    EXPECT_NEAR((p1 - p0).magnitude(), 2.8f * 0.3f, 0.1f) << c.name;
    EXPECT_NEAR(Utils::getAngle(p1 - p0), c.heading, 2.0f) << c.name;
    Frames(20);  // coasting on the last velocity
    EXPECT_TRUE(e->m_MoveCtrl.GetMoving()) << c.name;
    EXPECT_NEAR((e->position() - p1).magnitude(), 2.8f * 20 * kDt, 0.1f) << c.name;
    Frames(20);
    ASSERT_GT(end, 0) << c.name;
    EXPECT_NEAR(end - start - kDt, 0.9f, 3 * kDt) << c.name;
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
    EXPECT_EQ(e->mAniCtrlBase->GetCurrentState()->name, "Idle") << c.name;
    EXPECT_EQ(move->Effect(), nullptr) << c.name;
    EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before)) << c.name;
    Drop(ai);
  }
}

TEST_F(AIMoveDashesTest, TheDashesShedTheirBulletsByTimeOrByDistance) {
  ReleaseManager* r = GameLogic::Release();
  ASSERT_NE(r, nullptr);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    int32_t frames;
    int32_t low, high;  // bullets
    int32_t bullet;     // the kind they are (0: none fired)
  } cases[] = {
      // 0.9 s of dash and coast, one each 0.3 s of frame time (the third by where the sum falls).
      {"1036", [](EntityBase* e) { return std::make_shared<AIMove1036>(e, 1.0f, 400); }, 70, 2, 3, 5030},
      // 1.5 s, one each 0.3 s: four or five by where the last frame falls.
      {"1043", [](EntityBase* e) { return std::make_shared<AIMove1043>(e, 1500); }, 100, 4, 5, 5046},
      // 2.8 units/s for 0.4 s and 0.5 s of coast: 2.52 units walked, one each 0.6 units.
      {"1056", [](EntityBase* e) { return std::make_shared<AIMove1056>(e, 400, 1.0f, 0.6f); }, 70, 4, 4, 1058},
      {"1056 without a spacing", [](EntityBase* e) { return std::make_shared<AIMove1056>(e, 400, 1.0f, 0.0f); }, 70, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Frames(200);  // the bullets of the case before are gone (3 s of life)
    auto* e = Charger();
    e->m_AttackCtrl.SetRotate(180.0f);
    const size_t before = r->Bullet()->OutCount();
    float start, end;
    TreeAI* ai = Once(e, c.make(e), start, end);
    Frames(c.frames);
    ASSERT_GT(end, 0) << c.name;
    const int32_t fired = static_cast<int32_t>(r->Bullet()->OutCount() - before);
    EXPECT_GE(fired, c.low) << c.name;
    EXPECT_LE(fired, c.high) << c.name;
    if (c.bullet != 0) {
      EXPECT_GT(r->Bullet()->GetLastUseTime(c.bullet), 0.0f) << c.name;
    }
    Drop(ai);
  }
  // The distance dash counts every step the entity is moved by; each bullet turns 70 to 110 degrees
  // from the last (90 here).
  auto* e = Charger();
  float walked = 0;
  e->Event_PositionBy.Add([&walked](engine::Vector3 step) { walked += step.magnitude(); });
  auto move = std::make_shared<AIMove1056>(e, 400, 1.0f, 0.6f);
  float start, end;
  Once(e, move, start, end);
  Frames(2);
  const float first = move->angle;
  Frames(70);
  ASSERT_GT(end, 0);
  EXPECT_NEAR(move->angle - first, 90.0f * std::floor(walked / 0.6f), 1e-3f);
  EXPECT_NEAR(move->currentdis, std::fmod(walked, 0.6f), 1e-3f);
}

// A wall of the room: a box on a layer, at a position, of a size.
engine::GameObject* Wall(int32_t layer, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(layer);
  wall->transform()->SetPosition(at);
  wall->AddComponent<engine::BoxCollider>()->SetSize(size);
  return wall;
}

engine::Collision Touch(engine::GameObject* wall, engine::Vector3 point) {
  engine::Collision c;
  c.gameObject = wall;
  c.collider = wall->GetComponent<engine::BoxCollider>();
  c.transform = wall->transform();
  c.contactCount = 1;
  c.contacts[0].point = point;
  return c;
}

TEST_F(AIMoveDashesTest, TheEndlessRunReboundsOncePerWallAndPassesStonesAndWaterWhenFlying) {
  struct Case {
    const char* name;
    bool flying;
    const char* layer;
    bool rebounds;
  } cases[] = {{"outer wall", false, "MapOutWall", true}, {"stone", false, "Stone", true},
               {"stone, flying", true, "Stone", false}, {"water, flying", true, "Waters", false},
               {"outer wall, flying", true, "MapOutWall", true}};
  for (const Case& c : cases) {
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // +1, +1: heading 45
    auto* e = Walker(Cell(5, 7));
    e->bFlyStone = c.flying;
    auto move = std::make_shared<AIMove1007>(e);
    float start, end;
    TreeAI* ai = Once(e, move, start, end);
    Frames(2);
    ASSERT_NE(move->ProbeObject(), nullptr) << c.name;
    EXPECT_NEAR(move->m_MoveData.direction.magnitude(), std::sqrt(2.0f), 1e-4f) << c.name;
    EXPECT_NEAR(e->m_AttackCtrl.GetCurrentAngle(), 45.0f, 1e-3f) << c.name;
    // A wall across the run's way, ahead in +z.
    engine::GameObject* wall = Wall(LayerManager::NameToLayer(c.layer), e->position() + engine::Vector3(0, 0, 1.6f), {20, 1, 1});
    Frames(1);  // the wall in the physics world
    move->CollisionEnter(Touch(wall, e->position() + engine::Vector3(0, 0, 1.1f)));
    const float after = move->m_MoveData.angle;
    if (c.rebounds) {
      EXPECT_NEAR(after, 135.0f, 1.0f) << c.name;  // z flips
      EXPECT_NEAR(move->m_MoveData.direction.magnitude(), 1.0f, 1e-4f) << c.name;
      move->CollisionEnter(Touch(wall, e->position() + engine::Vector3(0, 0, 1.1f)));  // the same wall again
      EXPECT_NEAR(move->m_MoveData.angle, after, 1e-3f) << c.name;
    } else {
      EXPECT_NEAR(after, 45.0f, 1e-3f) << c.name;
    }
    Frames(100);
    EXPECT_FALSE(move->IsEnd()) << c.name;  // never by itself
    move->ForceEnd();
    EXPECT_EQ(move->ProbeObject(), nullptr) << c.name;
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
    Drop(ai);
    engine::Object::Destroy(wall);
    GameLogic::ScriptedRange = nullptr;
  }
  // The probe reports walls, stones and water: one capsule on each of the entity's obstacle layers.
  engine::GameObject* probe = engine::Resources::Instantiate(AIMove1007::COLLIDER_RESOURCE);
  ASSERT_NE(probe, nullptr);
  std::set<int32_t> layers;
  for (auto* ctrl : probe->GetComponentsInChildren<EntityMove1007Ctrl>(true)) layers.insert(ctrl->gameObject()->layer());
  EXPECT_TRUE(layers.count(LayerManager::Entity2MapOutWall) && layers.count(LayerManager::Entity2Stone) &&
              layers.count(LayerManager::Entity2Water));
}

TEST_F(AIMoveDashesTest, TheReboundChargeSlowsAtEachReboundAndEndsASecondAfterTheThirdOrAtTheFourthWall) {
  struct Case {
    const char* name;
    bool fourthWall;  // a fourth wall touched before the extra second is over
  } cases[] = {{"a second after the third", false}, {"the fourth wall", true}};
  for (const Case& c : cases) {
    auto* e = Charger();
    e->m_AttackCtrl.SetRotate(Utils::getAngle(hero->position() - e->position()));  // straight ahead: no turn
    const ai_test::Counters before = CountersOf(e);
    auto move = std::make_shared<AIMove1028>(e);
    float start, end;
    TreeAI* ai = Once(e, move, start, end);
    Frames(2);  // the note first, the move in the next frame
    ASSERT_TRUE(move->bRotateOver) << c.name;
    EXPECT_NEAR(move->m_MoveData.direction.magnitude(), 3.0f, 1e-3f) << c.name;
    EXPECT_EQ(e->mAniCtrlBase->GetAnimationValue("Skill"), "Hitted") << c.name;
    std::vector<engine::GameObject*> walls;
    const float speeds[] = {2.6f, 2.2f, 1.8f};
    float third = 0;  // game time of the third rebound
    for (int32_t i = 0; i < 3; ++i) {
      walls.push_back(Wall(i == 1 ? LayerManager::Stone : LayerManager::MapOutWall,
                           e->position() + engine::Vector3(0, 0, -1.6f), {20, 1, 1}));
      Frames(1);
      const engine::Collision touch = Touch(walls.back(), e->position() + engine::Vector3(0, 0, -0.7f));
      move->CollisionEnter(touch);
      move->CollisionEnter(touch);  // the same wall twice in a row counts once
      EXPECT_EQ(move->reboundcount, i + 1) << c.name;
      EXPECT_NEAR(move->m_MoveData.direction.magnitude(), speeds[i], 1e-3f) << c.name;
      third = Updater::AliveTime();
      Frames(5);
    }
    // Something that is neither wall nor stone does not count.
    engine::GameObject* water = Wall(LayerManager::Waters, e->position(), {1, 1, 1});
    move->CollisionEnter(Touch(water, e->position()));
    EXPECT_EQ(move->reboundcount, 3) << c.name;
    Frames(30);
    EXPECT_FALSE(move->IsEnd()) << c.name;
    if (c.fourthWall) {
      engine::GameObject* last = Wall(LayerManager::MapOutWall, e->position() + engine::Vector3(1.2f, 0, 0), {1, 1, 20});
      move->CollisionEnter(Touch(last, e->position()));
      EXPECT_TRUE(move->IsEnd()) << c.name;
      walls.push_back(last);
    } else {
      Frames(40);
      EXPECT_TRUE(move->IsEnd()) << c.name;
      ASSERT_GT(end, 0) << c.name;
      EXPECT_GE(end + 1e-4f, third + 1.0f) << c.name;
      EXPECT_LE(end, third + 1.0f + 3 * kDt) << c.name;
    }
    EXPECT_EQ(move->ProbeObject(), nullptr) << c.name;
    EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before)) << c.name;
    Drop(ai);
    for (engine::GameObject* w : walls) engine::Object::Destroy(w);
    engine::Object::Destroy(water);
  }
}

TEST_F(AIMoveDashesTest, TheForwardRushRunsSixTimesFasterAlongItsFacingWithSuperArmor) {
  auto* e = Charger();
  e->m_AttackCtrl.SetRotate(90.0f);  // east, away from the hero
  const ai_test::Counters before = CountersOf(e);
  const engine::Vector3 p0 = e->position();
  float start, end;
  Once(e, std::make_shared<AIMove1048>(e, 300), start, end);
  Frames(10);
  EXPECT_EQ(e->mSuperArmor, before.superArmor + 1);
  EXPECT_NEAR(Utils::getAngle(e->position() - p0), 90.0f, 1.0f);
  Frames(20);
  ASSERT_GT(end, 0);
  EXPECT_NEAR(end - start - kDt, 0.3f, 2 * kDt);
  EXPECT_NEAR((e->position() - p0).magnitude(), 6.0f * 0.3f, 0.15f);
  EXPECT_EQ(Rounded(CountersOf(e)), Rounded(before));
}

}  // namespace
