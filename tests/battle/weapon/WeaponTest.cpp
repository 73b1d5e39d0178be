#include <algorithm>
#include <cmath>
#include <set>

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

class VolleyTest : public WeaponTest {
 protected:
  // The bullets flying now, with their offsets in the shooter's frame and headings from its facing.
  struct Shot {
    float x, z, heading;
  };
  std::vector<Shot> Shots(EntityBase* shooter) {
    std::vector<Shot> out;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit() || b->GetEntity() != shooter) continue;
      const engine::Vector3 local = shooter->transform()->InverseTransformPoint(b->transform()->position());
      float h = std::fmod(b->bulletAngle - shooter->eulerAngles().y + 540.0f, 360.0f) - 180.0f;
      out.push_back({local.x, local.z, h});
    }
    std::sort(out.begin(), out.end(), [](const Shot& a, const Shot& b) {
      return a.heading != b.heading ? a.heading < b.heading : (a.x != b.x ? a.x < b.x : a.z < b.z);
    });
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit()) b->DeInit();
    return out;
  }
};

TEST_F(VolleyTest, VolleyGeometry) {
  struct Case {
    const char* name;
    int64_t forward, backward, forside, side;
    float spread;  // the row's random draw
    std::vector<Shot> shots;
  } cases[] = {
      {"one ahead", 1, 0, 0, 0, 0, {{0, 0, 0}}},
      {"two ahead", 2, 0, 0, 0, 0, {{-0.35f, 0, 0}, {0.35f, 0, 0}}},
      {"three ahead", 3, 0, 0, 0, 0, {{-0.7f, 0, 0}, {0, 0, 0}, {0.7f, 0, 0}}},
      {"one behind", 0, 1, 0, 0, 0, {{0, 0, -180}}},
      {"diagonal pair, mirrored spread", 0, 0, 1, 0, 1.5f, {{0, 0, -43.5f}, {0, 0, 43.5f}}},
      {"two diagonal pairs", 0, 0, 2, 0, 0, {{0, 0, -60}, {0, 0, -30}, {0, 0, 30}, {0, 0, 60}}},
      {"side rows", 0, 0, 0, 2, 0, {{0, -0.35f, -90}, {0, 0.35f, -90}, {0, -0.35f, 90}, {0, 0.35f, 90}}},
  };
  DummyHero* hero = Hero(0, -4);
  // Turned as the attack controller turns it: the facing, and the fire point with the model.
  hero->SetEulerAngles({0, 30, 0});
  hero->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
  auto weapon = WeaponBase::InitWeapon(hero, 1001);
  ASSERT_EQ(weapon->ClassName(), "Weapon1001");
  for (const Case& c : cases) {
    GameLogic::ScriptedFloat = [&c](float, float) { return c.spread; };
    EntityAttributeBase& a = hero->m_EntityData->attribute;
    a.Bullet_Forward.InitValueCount(c.forward);
    a.Bullet_Backward.InitValueCount(c.backward);
    a.Bullet_ForSide.InitValueCount(c.forside);
    a.Bullet_Side.InitValueCount(c.side);
    weapon->Attack();
    const std::vector<Shot> shots = Shots(hero);
    ASSERT_EQ(shots.size(), c.shots.size()) << c.name;
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(shots[i].x, c.shots[i].x, 1e-3) << c.name << " " << i;
      EXPECT_NEAR(shots[i].z, c.shots[i].z, 1e-3) << c.name << " " << i;
      EXPECT_NEAR(std::fabs(shots[i].heading), std::fabs(c.shots[i].heading), 0.02f) << c.name << " " << i;
    }
  }
}

TEST_F(VolleyTest, ParallelArrowsStayApartInWorldUnitsWhateverTheBodyScale) {
  DummyHero* hero = Hero(0, -4);
  // A body twice the size, its fire points on it.
  BodyMask* body = engine::GameObject::Create("Body", hero->transform())->AddComponent<BodyMask>();
  body->transform()->SetLocalScale({2, 2, 2});
  engine::GameObject* node = engine::GameObject::Create("FirePoint", body->transform());
  body->LeftBullet = node->transform();
  body->FootMask = node->transform();
  hero->m_Body = body;
  hero->m_EntityData->attribute.Bullet_Forward.InitValueCount(2);
  auto weapon = WeaponBase::InitWeapon(hero, 1001);
  weapon->Attack();
  std::vector<float> xs;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) xs.push_back(b->transform()->position().x);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(std::fabs(xs[0] - xs[1]), 0.7f, 1e-3);
}

TEST_F(VolleyTest, BulletContinueFiresQueuedVolleysThatAStunDrops) {
  struct Case {
    bool hero;
    int64_t continues;
    bool stun;
    int volleys;
  } cases[] = {{true, 3, false, 3}, {true, 1, false, 1}, {true, 0, false, 1}, {false, 3, true, 1}, {true, 3, true, 1}};
  for (const Case& c : cases) {
    EntityBase* shooter = c.hero ? static_cast<EntityBase*>(Hero(0, -4)) : Entity(3003, 0, -4);
    shooter->m_EntityData->attribute.Bullet_Continue.InitValueCount(c.continues);
    auto weapon = WeaponBase::InitWeapon(shooter, c.hero ? 1001 : 4003);
    int volleys = 0;
    std::vector<int32_t> seen;
    auto count = [&] {
      for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
        if (std::find(seen.begin(), seen.end(), b->bulletids) == seen.end()) seen.push_back(b->bulletids), ++volleys;
    };
    weapon->Attack();
    count();
    if (c.stun) weapon->OnDizzy(true);
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      count();
    }
    EXPECT_EQ(volleys, c.volleys) << c.hero << " " << c.continues << " " << c.stun;
    // The hero's weapon comes back when the stun ends; a monster's stays dropped.
    if (c.stun) {
      weapon->OnDizzy(false);
      EXPECT_EQ(weapon->bInit, c.hero);
    }
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit()) b->DeInit();
  }
}

TEST_F(VolleyTest, NothingOfADroppedWeaponRunsLater) {
  Dummy* monster = Entity(3003, 0, -4);
  monster->m_EntityData->attribute.Bullet_Continue.InitValueCount(5);
  auto weapon = WeaponBase::InitWeapon(monster, 4003);
  EXPECT_EQ(monster->OnDizzy.Count(), 1u) << "the weapon hears the stun";
  weapon->Attack();
  weapon.reset();
  EXPECT_EQ(monster->OnDizzy.Count(), 0u);
  const size_t flying = engine::Object::FindObjectsOfType<BulletBase>().size();
  Frames(40);
  EXPECT_LE(engine::Object::FindObjectsOfType<BulletBase>().size(), flying);
}

TEST_F(VolleyTest, UninstallRestoresClipsAndSpeedOnce) {
  Dummy* monster = Entity(3001, 0, 0);
  AnimationCtrlBase& animator = *(monster->mAniCtrlBase = std::make_unique<AnimationCtrlBase>());
  for (const char* state : {AnimationCtrlBase::AttackPrev, AnimationCtrlBase::AttackEnd})
    animator.SetAnimationValue(state, std::string(state) + "_own");
  auto weapon = WeaponBase::InitWeapon(monster, 4001);
  // The row names no clips of its own: the states play their plain clips at the weapon's speed.
  for (const char* state : {AnimationCtrlBase::AttackPrev, AnimationCtrlBase::AttackEnd}) {
    EXPECT_EQ(animator.GetAnimationValue(state), state);
    EXPECT_FLOAT_EQ(animator.GetState(state)->Speed_Weapon, 0.8f) << state;
  }
  weapon->UnInstall();
  weapon->UnInstall();
  for (const char* state : {AnimationCtrlBase::AttackPrev, AnimationCtrlBase::AttackEnd}) {
    EXPECT_EQ(animator.GetAnimationValue(state), std::string(state) + "_own");
    EXPECT_FLOAT_EQ(animator.GetState(state)->Speed_Weapon, 1.0f) << state;
  }
}

TEST_F(VolleyTest, ARowThatCannotDivideItsSpeedCountsAsOne) {
  Dummy* monster = Entity(3001, 0, 0);
  AnimationCtrlBase& animator = *(monster->mAniCtrlBase = std::make_unique<AnimationCtrlBase>());
  auto weapon = WeaponBase::InitWeapon(monster, 4001);
  WeaponStat row = *weapon->m_Data;
  row.AttackSpeed = 0;
  weapon->m_Data = &row;
  weapon->UnInstall();
  // The uninstall divides by 1: the speed the install gave stays.
  EXPECT_FLOAT_EQ(animator.GetState(AnimationCtrlBase::AttackPrev)->Speed_Weapon, 0.8f);
}

TEST_F(VolleyTest, TheAttackEndsWhenTheFollowThroughAndTheWeaponsOwnWorkHaveEnded) {
  Dummy* monster = Entity(3001, 0, 0);
  auto weapon = WeaponBase::InitWeapon(monster, 4001);
  int ended = 0;
  weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
  weapon->SetAttackEndActionEnd(false);
  weapon->OnAttackEndEndAction();
  EXPECT_EQ(ended, 0);
  weapon->SetAttackEndActionEnd(true);
  EXPECT_EQ(ended, 1);
  weapon->SetAttackEndActionEnd(true);
  EXPECT_EQ(ended, 1);
}

TEST_F(VolleyTest, TheBossFanFiresThreeAtThirtyDegrees) {
  Dummy* boss = Entity(5001, 0, 2);
  auto weapon = WeaponBase::InitWeapon(boss, 5001);
  EXPECT_EQ(weapon->ClassName(), "Weapon5001");
  weapon->Attack();
  std::vector<float> headings;
  for (const Shot& s : Shots(boss)) headings.push_back(s.heading);
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_NEAR(headings[0], -30, 0.02f);
  EXPECT_NEAR(headings[1], 0, 0.02f);
  EXPECT_NEAR(headings[2], 30, 0.02f);
}

TEST_F(VolleyTest, AnIdWithoutClassFiresThePlainWeapon) {
  Dummy* monster = Entity(3001, 0, 0);
  auto weapon = WeaponBase::InitWeapon(monster, 4999);
  EXPECT_EQ(weapon->ClassName(), "WeaponBase");
}

class DashWeapon : public WeaponSprintBase {};

TEST_F(VolleyTest, AnInterruptedDashFiresNothingButRunsToItsEnd) {
  Dummy* monster = Entity(3001, 0, 0);
  DashWeapon weapon;
  weapon.Init(monster, 4001);
  weapon.OnAttackStartStartAction();
  // A skill cuts the wind-up short: the stop hook of its end never comes.
  weapon.OnAttackInterruptAction();
  weapon.OnAttackEndEndAction();
  Frames(static_cast<int>((weapon.delaytime + weapon.updatetime) / kFrame) + 3);
  EXPECT_NEAR(monster->transform()->position().z, weapon.distance, 1e-3);
  EXPECT_TRUE(engine::Object::FindObjectsOfType<BulletBase>().empty());
  weapon.UnInstall();
}

TEST_F(VolleyTest, EveryWeaponAndBulletTheTablesNameHasAClassOrIsMarkedPlain) {
  for (const WeaponStat& row : LocalModelManager::Instance().WeaponStatModel().GetAllBeans()) {
    // Bullets made directly, by no weapon: the side bullet, the bullets monsters' moves leave or shed,
    // the turret buff's shot, the wave turret's ring bullet, the Bomberman and dodge bombs with the dodge
    // bomb's fire lines, the hero skills' bullets, the trail dash's thrown bullets, the skill effects'
    // bullets (walking, bursts, dodges, the orbiting shots), the last monster family's bursts (the mother
    // ooze's six, the stings of the splitting flyer and the elite red turret, the elite yellow turret's
    // thunder), the bosses' column thunder, floor shots, opening shots, rain, thunder chain strikes and
    // meteors, and the last bosses' spirals, rings, line shots, thunder strikes and fans.
    static const std::set<int32_t> direct = {3001, 5015, 5030, 5046, 5061, 1058, 3002, 1038, 3033, 3034, 3035,
                                             5089, 3004, 3006, 3007, 3013, 3014, 3018, 8901, 3003, 3009, 3010,
                                             3012, 1050, 1094, 1095, 1083, 5064, 5082, 5086, 5106, 5109, 1079,
                                             1080, 1102, 5114, 5122, 5129};
    // The pieces other bullets shed, burst, release or leave on the ground: no weapon fires them either.
    static const std::set<int32_t> pieces = {1019, 3005, 5051, 5063, 5065, 5092, 5107};
    const bool fired = direct.count(row.WeaponID) == 0 && pieces.count(row.WeaponID) == 0 && row.WeaponID < 9000000;
    if (fired) { EXPECT_TRUE(WeaponBase::Registry().Has("Weapon" + std::to_string(row.WeaponID))) << row.WeaponID; }
    const std::string bullet = "Game/Bullet/Bullet" + std::to_string(row.WeaponID);
    if (row.WeaponID == 4002) continue;  // the bat bites: its weapon fires no bullet object
    ASSERT_TRUE(engine::Resources::Exists(bullet)) << bullet;
    const engine::GameObject* t = engine::Resources::LoadPrefab(bullet);
    ASSERT_NE(t, nullptr) << bullet;
    EXPECT_NE(t->GetComponent<BulletBase>(), nullptr) << bullet;
    EXPECT_FALSE(row.ModelID.empty()) << row.WeaponID;
    EXPECT_TRUE(engine::Resources::Exists("Game/BulletModels/" + row.ModelID)) << row.ModelID;
  }
}

}  // namespace
}  // namespace weapon_test
