// The blade weapons' hooks and the skill weapons and bullets in the weapon arena: returning and fading
// blades, aim lines, turning and falling bullets, and pictures of a few of them.
#include "tests/battle/weapon/HeroWeaponsTestEnv.h"

namespace weapon_test {
namespace {

TEST_F(HeroWeaponsTest, TheBladeWeaponsHooksReplaceTheAttackEndReport) {
  Dummy* m = Monster();
  for (const char* name : {"Weapon8001", "Weapon8003"}) {
    Make(name, m, kBolt);
    int ended = 0;
    weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
    weapon->OnAttackEndEndAction();
    EXPECT_EQ(ended, 0) << name;
    EXPECT_FALSE(weapon->_attack_ani_end) << name;
  }
}

TEST_F(HeroWeaponsTest, ThePassivesReturningWeaponReadsItsRow) {
  DummyHero* hero = Hero();
  EntityAttributeBase& a = hero->m_EntityData->attribute;
  const int64_t modify = a.AttackModify.ValueLong();
  BattleModuleData run;
  auto keep = BattleLinks::Get().BattleData;
  BattleLinks::Get().BattleData = [&run]() -> BattleModuleData* { return &run; };
  // Without a trial and without a saved hero there is no passive row: nothing is installed.
  Make("Weapon10041", hero, kArrow);
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  weapon->OnAttackEndEndAction();
  EXPECT_TRUE(weapon->_attack_ani_end) << "the attack-end report stays: no hooks were set";
  EXPECT_TRUE(hero->GetSkillList().empty());
  weapon->UnInstall();
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  run.SetMode(GameMode::eTestHero, BattleSource::eWorld);
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(9010044);
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->Args.size(), 3u);
  Make("Weapon10041", hero, kArrow);
  EXPECT_LT(a.AttackModify.ValueLong(), modify) << "the trial's row lowers the attack";
  EXPECT_EQ(std::count(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1200001), 1);
  EXPECT_EQ(weapon->OnAttackEndEndAction.Count(), 1u) << "the hand hook in place of the attack-end report";
  weapon->UnInstall();
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  BattleLinks::Get().BattleData = keep;
}

TEST_F(HeroWeaponsTest, AStunSparesTheBladeWhoseReturnEndsTheAttack) {
  Dummy* m = Monster();
  Make("Weapon1020", m, kBolt);
  int ended = 0;
  weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
  weapon->Attack();
  std::vector<BulletBase*> blades;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) blades.push_back(b);
  ASSERT_EQ(blades.size(), 1u);
  EXPECT_TRUE(blades[0]->Transmit()->GetThroughEnemy());
  m->OnDizzy(true);
  EXPECT_TRUE(weapon->bInit) << "a stun does not uninstall it";
  weapon->OnAttackEndEndAction();
  EXPECT_EQ(ended, 0) << "the blade is still out";
  blades[0]->Cache();
  EXPECT_TRUE(weapon->bAttackEndActionEnd());
  EXPECT_EQ(ended, 1);
  // A blade whose weapon was dropped comes back to nobody.
  weapon->Attack();
  BulletBase* late = nullptr;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) late = b;
  ASSERT_NE(late, nullptr);
  weapon.reset();
  late->Cache();
}

TEST_F(HeroWeaponsTest, TheAimLineStopsAtTheNearerSidesWall) {
  Room();  // the stone at (3, 3) is 1 wide
  struct Case {
    float x;
    float length;  // to the stone's near face, or the outer wall at z = 8
  } cases[] = {{3.0f, 3.0f - 0.615f}, {2.2f, 3.0f - 0.615f}, {3.8f, 3.0f - 0.615f}, {0.0f, 8.0f}};
  for (const Case& c : cases) {
    Dummy* m = Monster(c.x, 0);
    Make("Weapon1066", m, kBolt);
    Frames(40);
    BulletRedLineCtrl* line = nullptr;
    for (BulletRedLineCtrl* l : engine::Object::FindObjectsOfType<BulletRedLineCtrl>())
      if (l->transform()->parent() == m->transform()) line = l;
    ASSERT_NE(line, nullptr) << c.x;
    EXPECT_NEAR(line->line1->size().y, c.length, 0.05f) << c.x;
    weapon->Attack();
    Frames(1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BulletRedLineCtrl>().empty()) << "the attack removes the line";
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(HeroWeaponsTest, BulletsAtTheTargetThenOnRandomCells) {
  MapCreator map;
  map.GetGrids() = room_test::GridsOf(room_test::Open(11, 15));
  MapCreator::SetCurrent(&map);
  Dummy* m = Monster(0, -4);
  Dummy* target = Monster(2, 3);
  Make("Weapon1120", m, kBolt);
  weapon->Attack();
  Watch();
  EXPECT_EQ(seen.size(), 0u) << "no target, no shots";
  weapon->SetTarget(target);
  weapon->Attack();
  Watch();
  Run(120);
  ASSERT_EQ(seen.size(), 13u);
  EXPECT_NEAR((seen.begin()->second.start - target->transform()->position()).magnitude(), 0.0f, 1e-4);
  Clear();
}

TEST_F(HeroWeaponsTest, TheJumpDashPlaysItsSoundOncePerJump) {
  RecordingSound sound;
  auto keep = BattleLinks::Get().Sound;
  BattleLinks::Get().Sound = [&sound]() -> SoundManager* { return &sound; };
  Dummy* m = Monster(0, -4);
  Make("Weapon1082", m, kBolt);
  for (int jump = 1; jump <= 2; ++jump) {
    weapon->OnAttackStartStartAction();
    float top = 0;
    for (int i = 0; i < 50; ++i) {
      Frames(1);
      top = std::max(top, m->transform()->position().y);
    }
    weapon->OnAttackStartEndAction();
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), 5100004), jump);
    EXPECT_GT(top, 0.5f) << "the curve lifts the entity";
  }
  EXPECT_NEAR(m->transform()->position().z, -4 + 8, 0.05f) << "two jumps of 4";
  BattleLinks::Get().Sound = keep;
}

// --- Skill bullets ---

TEST_F(HeroWeaponsTest, TheReturningBladeHitsOnceOutAndOnceBack) {
  Room();
  for (float back : {0.0f, 0.5f}) {
    DummyHero* hero = Hero(0, -5);
    hero->m_EntityData->attribute.WeaponRoundBackAttackPercent.Value = back;
    Dummy* enemy = Registered(Entity(3001, 0, 0));
    BulletBase* b = Fire(hero, 8001, 0, -4, 0, 100);
    ASSERT_NE(dynamic_cast<Bullet8001*>(b), nullptr);
    b->Transmit()->mThroughEnemy = 1;
    b->Transmit()->mThroughRatio = 1;
    Frames(200);
    ASSERT_EQ(enemy->hits.size(), 2u) << back;
    EXPECT_FALSE(b->GetInit()) << "caught near its shooter";
    const double out = static_cast<double>(enemy->hits[0].before_hit);
    EXPECT_NEAR(static_cast<double>(enemy->hits[1].before_hit), out * (1.0 + back), std::fabs(out) * 0.02 + 1) << back;
    engine::Object::Destroy(enemy->gameObject());
    engine::Object::Destroy(hero->gameObject());
    Frames(1);
  }
}

TEST_F(HeroWeaponsTest, TheTurningBulletTurnsWithinItsBudgetAndStopsAtItsHeading) {
  Dummy* m = Monster(0, -6);
  // Without an end point: no budget, a straight flight.
  auto* plain = dynamic_cast<Bullet3006*>(Fire(m, 3006, 0, -6, 0));
  ASSERT_NE(plain, nullptr);
  Frames(10);
  EXPECT_NEAR(plain->bulletAngle, 0.0f, 1e-4);
  // Toward a point 90 degrees to the right: it turns by 0, 1, 2 ... degrees a frame and stops there.
  auto* turning = dynamic_cast<Bullet3006*>(Fire(m, 3006, 0, -6, 0));
  turning->SetEndPos({100, 0, -6}, 90);
  turning->perangle = -1;
  Frames(30);
  EXPECT_NEAR(std::remainder(turning->bulletAngle - Utils::getAngle(100 - turning->transform()->position().x,
                                                                     -6 - turning->transform()->position().z), 360.0f),
              0.0f, 1.0f);
  EXPECT_GT(turning->currentrotateangle, 1e9f) << "met its heading: no more turning";
}

TEST_F(HeroWeaponsTest, TheFallingSkillBulletEndsBelowGround) {
  Dummy* m = Monster(0, -6);
  BulletBase* b = Fire(m, 3004, 0, -6, 0);
  ASSERT_NE(b, nullptr);
  b->transform()->SetPosition({0, 1, -6});
  b->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));  // pitched down
  Frames(30);
  EXPECT_TRUE(b->FlightEnded() || !b->GetInit());
  EXPECT_LT(b->transform()->position().z, 0.0f) << "long before its range";
}

TEST_F(HeroWeaponsTest, TheFadingSwordHitsWhileItStandsStill) {
  DummyHero* hero = Hero(0, -5);
  Dummy* enemy = Registered(Entity(3001, 0, 0));
  BulletBase* b = Fire(hero, 3014, 0, 0, 0);
  ASSERT_NE(b, nullptr);
  Frames(20);
  EXPECT_NEAR(b->transform()->position().z, 0.0f, 1e-4) << "standing while it fades in";
  EXPECT_GE(enemy->hits.size(), 1u);
}

// --- In play ---

// The melee hero's sword (the heavy blades of 1010201) clears half a room; the swap skill then hands it
// the returning blades of 8001, which clear the rest.
TEST_F(HeroWeaponsTest, TheSwordAndThenTheSwapSkillsBladesClearARoom) {
  Room();
  DummyHero* hero = Hero(0, -5);
  hero->InitWeapon(1010201);
  ASSERT_EQ(hero->m_Weapon->ClassName(), "Weapon1010201");
  std::vector<engine::Ref<Dummy>> monsters;
  for (engine::Vector3 p : {engine::Vector3(-3, 0, 4), engine::Vector3(1, 0, 5), engine::Vector3(-2, 0, -1), engine::Vector3(4, 0, -2)}) {
    Dummy* m = Registered(Entity(3001, p.x, p.z));
    m->takeDamage = true;
    monsters.emplace_back(m);
  }
  auto nearest = [&]() -> EntityBase* {
    EntityBase* best = nullptr;
    for (const engine::Ref<Dummy>& m : monsters)
      if (m.get() != nullptr && !m->GetIsDead() &&
          (best == nullptr || (m->transform()->position() - hero->transform()->position()).magnitude() <
                                  (best->transform()->position() - hero->transform()->position()).magnitude()))
        best = m.get();
    return best;
  };
  auto living = [&] { return std::count_if(monsters.begin(), monsters.end(), [](const engine::Ref<Dummy>& m) { return m.get() != nullptr; }); };
  bool swapped = false;
  for (int attack = 0; attack < 80; ++attack) {
    EntityBase* target = nearest();
    if (target == nullptr) break;
    if (!swapped && living() <= 2) {
      swapped = true;
      hero->AddSkill(1000031);
      ASSERT_EQ(hero->m_Weapon->ClassName(), "Weapon8001");
    }
    WeaponBase& w = *hero->m_Weapon;
    const engine::Vector3 d = target->transform()->position() - hero->transform()->position();
    hero->SetEulerAngles({0, Utils::getAngle(d.x, d.z), 0});
    w.SetTarget(target);
    w.OnAttackStartStartAction();
    Frames(12);
    w.Attack();
    w.OnAttackStartEndAction();
    w.OnAttackEndStartAction();
    Frames(12);
    w.OnAttackEndEndAction();
  }
  Frames(90);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(living(), 0);
  for (const engine::Ref<Dummy>& m : monsters)
    if (m) std::cout << "left at " << m->transform()->position().x << "," << m->transform()->position().z << ": " << m->hits.size() << " hits, HP " << m->m_EntityData->CurrentHP << "\n";
}

// --- Pictures ---

TEST_F(HeroWeaponsTest, PicturesOfTheCrossTheAimLineAndAKnockedAwayBlade) {
  DrawRoom();
  Dummy* m = Monster(0, 0);
  Body(m, engine::Color(0.85f, 0.3f, 0.3f, 1));
  Make("Weapon1030", m, kBolt)->Attack();
  Frames(24);
  Picture("WeaponRotatingCross.png");
  weapon.reset();
  engine::Object::Destroy(m->gameObject());
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) b->DeInit();
  Frames(40);

  Dummy* aimer = Monster(3, -4);
  Body(aimer, engine::Color(0.85f, 0.3f, 0.3f, 1));
  Make("Weapon1066", aimer, kBolt);
  Frames(40);
  Picture("WeaponAimLine.png");
  weapon.reset();
  engine::Object::Destroy(aimer->gameObject());
  Frames(2);

  DummyHero* hero = Hero(-2, -3);
  Body(hero, engine::Color(0.3f, 0.7f, 1, 1));
  BulletBase* blade = Fire(hero, 8003, -2, -2, 30);
  ASSERT_NE(blade, nullptr);
  for (int i = 0; i < 200 && blade->bMoveEnable(); ++i) Frames(1);
  EXPECT_FALSE(blade->bMoveEnable()) << "the wall knocked it away";
  Frames(3);
  EXPECT_TRUE(blade->GetInit()) << "still fading";
  Picture("WeaponKnockedAwayBlade.png");
}

}  // namespace
}  // namespace weapon_test
