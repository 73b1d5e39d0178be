// Movement and attack control: the walk and its suspension by an attack, the monster's curving walk,
// knock-back, the foot marker, the facing turn, and the hero's automatic attack and target markers.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/core/MathQor.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

using entity_test::AllClips;

JoyData Move(float angle, float length = 60.0f) {
  JoyData d;
  d.name = "MoveJoy";
  d.action = "Run";
  d.UpdateDirectionByAngle(angle);
  d.length = length;
  return d;
}

class MoveAttackTest : public entity_test::EntityTest {
 protected:
  template <typename T = entity_test::TestEntity>
  T* Walker(int32_t type, engine::Vector3 at = {}) {
    T* e = Make<T>(type, at, 100, AllClips(0.3f));
    e->m_EntityData->ExcuteAttributes("MoveSpeed", 300);
    e->m_EntityData->ExcuteAttributes("RotateSpeed", 90);
    e->m_Weapon = std::make_unique<entity_test::CountingWeapon>();
    StartMachine(e);
    e->m_MoveCtrl.Init(e);
    e->m_AttackCtrl.Init(e);
    e->m_MoveCtrl.Start();
    e->m_AttackCtrl.Start();
    return e;
  }
  static std::string State(EntityBase* e) { return e->mAniCtrlBase->GetCurrentState()->name; }
};

TEST_F(MoveAttackTest, JoyDataRevertAndMoveDirection) {
  struct Case {
    float angle, reverted;
  } cases[] = {{90, 270}, {270, 90}, {0, 180}, {-90, 90}};
  for (const Case& c : cases) {
    JoyData d = Move(c.angle);
    d.Revert();
    EXPECT_FLOAT_EQ(d.angle, c.reverted) << c.angle;
  }
  JoyData d = Move(0);
  d._moveDirection = engine::Vector3(1, 0, 0);
  EXPECT_FLOAT_EQ(d.MoveDirection().x, 1.0f);
}

TEST_F(MoveAttackTest, AnAttackSuspendsTheWalkAndADragResumesIt) {
  auto* hero = Walker<entity_test::TestHero>(1);
  ScrollCircle::On_JoyTouchStart.Invoke(Move(90));
  ScrollCircle::On_JoyTouching.Invoke(Move(90));
  EXPECT_TRUE(hero->m_MoveCtrl.GetMoving());
  EXPECT_EQ(State(hero), "Run");
  JoyData attack;
  attack.name = "AttackJoy";
  hero->m_AttackCtrl.OnMoveStart(attack);
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());
  EXPECT_TRUE(hero->m_MoveCtrl.GetTouchMove());
  EXPECT_EQ(State(hero), "AttackPrev");  // the walk end's "Idle" is refused by the attack
  ScrollCircle::On_JoyTouching.Invoke(Move(90));
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());  // still attacking
  Frames(45);                                    // the attack has played
  EXPECT_EQ(State(hero), "Run");                 // the held stick returns the machine to running
  ScrollCircle::On_JoyTouching.Invoke(Move(90));
  EXPECT_TRUE(hero->m_MoveCtrl.GetMoving());
  ScrollCircle::On_JoyTouchEnd.Invoke(Move(90));
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());
  EXPECT_EQ(State(hero), "Idle");
}

// A hero built as the battle builds it, whose object is then destroyed without its teardown.
class BuiltHero : public entity_test::TestHero {
 public:
  void Build() { OnInit(); }
};

TEST_F(MoveAttackTest, AHeroDestroyedWithoutItsTeardownNoLongerHearsTheStick) {
  const size_t starts = ScrollCircle::On_JoyTouchStart.Count(), touches = ScrollCircle::On_JoyTouching.Count(),
               ends = ScrollCircle::On_JoyTouchEnd.Count();
  auto* hero = Walker<BuiltHero>(1);
  hero->Build();
  ASSERT_GT(ScrollCircle::On_JoyTouching.Count(), touches);
  engine::Object::DestroyImmediate(hero->gameObject());
  EXPECT_EQ(ScrollCircle::On_JoyTouchStart.Count(), starts);
  EXPECT_EQ(ScrollCircle::On_JoyTouching.Count(), touches);
  EXPECT_EQ(ScrollCircle::On_JoyTouchEnd.Count(), ends);
  ScrollCircle::On_JoyTouching.Invoke(Move(90));  // reaches nothing freed
}

TEST_F(MoveAttackTest, AMonsterCurvesTowardItsNewHeading) {
  EntityBase* m = Walker(11);
  m->m_AttackCtrl.SetRotate(0);
  m->m_MoveCtrl.AIMoveStart(Move(90));
  m->m_MoveCtrl.AIMoving(Move(90));
  // It first walks along its facing (+z), and bends toward +x as its body turns at 90 degrees a second.
  EXPECT_NEAR(m->m_MoveCtrl.MoveDirection.x, 0.0f, 1e-4f);
  EXPECT_NEAR(m->m_MoveCtrl.MoveDirection.z, 3.0f, 1e-4f);
  for (int i = 0; i < 30; ++i) {
    m->m_AttackCtrl.UpdateProgress(1.0f / 60.0f);
    m->m_MoveCtrl.OnMoveSpeedUpdate();
  }
  EXPECT_NEAR(m->m_AttackCtrl.GetCurrentAngle(), 45.0f, 0.1f);
  EXPECT_NEAR(m->m_MoveCtrl.MoveDirection.x, m->m_MoveCtrl.MoveDirection.z, 1e-3f);
}

TEST_F(MoveAttackTest, KnockBackAndStun) {
  EntityBase* m = Walker(11);
  m->m_State = EntityState::Hitted;
  m->HittedDirection = engine::Vector3(1, 0, 0);
  const float dt = 0.02f;
  float x = 0.0f;
  for (float speed : {30.0f, 20.0f, 10.0f}) {  // the steps the hit handling drives
    m->HittedV = speed;
    m->m_MoveCtrl.UpdateProgress(dt);
    x += speed * dt;
    EXPECT_NEAR(m->position().x, x, 1e-4f) << speed;
  }
  m->m_EntityData->DizzyCount = 1;  // a stunned entity does not move
  m->m_MoveCtrl.UpdateProgress(dt);
  EXPECT_NEAR(m->position().x, x, 1e-4f);
}

TEST_F(MoveAttackTest, FootMarkerUndoesTheDepthStretch) {
  struct Case {
    engine::Vector3 direction, expected;
  } cases[] = {{{1, 0, 0}, {1, 0, 0}}, {{0, 0, 1.23f}, {0, 0, 1}}};
  for (const Case& c : cases) {
    JoyData d = Move(0);
    d.direction = c.direction;
    const engine::Vector3 p = MoveControl::FootMarkerPosition(d);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
  }
}

TEST_F(MoveAttackTest, ATurnIsOverWithinOneDegree) {
  EntityBase* m = Walker(11);
  struct Case {
    float current;
    bool over;
  } cases[] = {{89.0f, false}, {89.01f, true}, {90.0f, true}};
  for (const Case& c : cases) {
    m->m_AttackCtrl.RotateHero(90.0f);
    m->m_AttackCtrl.updateangley = c.current;
    EXPECT_EQ(m->m_AttackCtrl.RotateOver(), c.over) << c.current;
  }
}

TEST_F(MoveAttackTest, TheFacingAnglesFollowEveryChangeOfTheModelsWorldTurn) {
  // The angles are worked out only when read, from the last facing handed in. Each step changes what
  // the model faces in a different way (or not at all) and may skip the read in between; the angles
  // read must always be those of the model's world rotation, to the bit.
  EntityBase* m = Walker(11);
  engine::Transform* model = m->Child()->transform();
  struct Step {
    const char* what;
    float turn;        // the wanted angle
    float rootYaw;     // the entity's own turn, which carries the model with it
    bool direct;       // someone sets the angles directly first
    bool read;
  } steps[] = {
      {"a first turn", 30.0f, 0.0f, false, true},
      {"the same facing again", 30.0f, 0.0f, false, true},
      {"a turn nobody reads", 120.0f, 0.0f, false, false},
      {"a turn read after the unread one", 200.0f, 0.0f, false, true},
      {"angles set directly, then the same facing", 200.0f, 0.0f, true, true},
      {"the entity turns under an unchanged model turn", 200.0f, 45.0f, false, true},
      {"back to a facing held before", 30.0f, 0.0f, false, true},
  };
  for (const Step& s : steps) {
    m->transform()->SetEulerAngles({0.0f, s.rootYaw, 0.0f});
    if (s.direct) {
      m->SetEulerAngles({1.0f, 2.0f, 3.0f});
      EXPECT_EQ(m->eulerAngles().z, 3.0f) << s.what;
    }
    m->m_AttackCtrl.SetRotate(s.turn);
    if (!s.read) continue;
    const engine::Vector3 want = model->rotation().eulerAngles();
    const engine::Vector3 got = m->eulerAngles();
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0)
        << s.what << ": " << got.x << " " << got.y << " " << got.z << " against " << want.y;
  }
}

TEST_F(MoveAttackTest, TheSameHeadingAgainStillRestoresWhatWasChangedSince) {
  EntityBase* m = Walker(11);
  AttackControl& a = m->m_AttackCtrl;
  struct Step {
    const char* what;
    float angle;
    void (*meddle)(AttackControl&);
  } steps[] = {
      {"a first heading", 400.0f, [](AttackControl&) {}},
      {"the same heading", 400.0f, [](AttackControl&) {}},
      {"the direction cleared since", 400.0f, [](AttackControl& c) { c.Direction = engine::Vector3(); }},
      {"the angle changed since", 400.0f, [](AttackControl& c) { c.RotateAngle = 5.0f; }},
      {"a turn set since", 400.0f, [](AttackControl& c) { c.SetRotate(10.0f); }},
      {"another heading", -90.0f, [](AttackControl&) {}},
  };
  for (const Step& s : steps) {
    s.meddle(a);
    a.RotateHero(s.angle);
    const engine::Vector3 d = engine::Vector3(MathQor::Sin(s.angle), 0.0f, MathQor::Cos(s.angle)).normalized();
    const float angle = std::fmod(s.angle, 360.0f);
    EXPECT_EQ(std::memcmp(&a.Direction, &d, sizeof d), 0) << s.what;
    EXPECT_EQ(std::memcmp(&a.RotateAngle, &angle, sizeof angle), 0) << s.what;
  }
}

TEST_F(MoveAttackTest, WithNoEnemyTheHeroNeverAttacks) {
  auto* hero = Walker<entity_test::TestHero>(1);
  for (int i = 0; i < 30; ++i) hero->m_AttackCtrl.UpdateProgress(1.0f / 60.0f);
  EXPECT_EQ(State(hero), "Idle");  // no enemy: no attack
  EXPECT_FALSE(hero->m_AttackCtrl.TargetShown());
}

}  // namespace
