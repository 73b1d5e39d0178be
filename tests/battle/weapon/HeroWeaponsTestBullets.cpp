// The skill bullets in the weapon arena: returning and fading blades, turning and falling bullets; a
// room cleared by the sword and then by the swap skill's blades; and pictures of a few of them.
#include "tests/battle/weapon/HeroWeaponsTestEnv.h"

namespace weapon_test {
namespace {

// --- Skill bullets ---

TEST_F(HeroWeaponsTest, TheReturningBladeHitsOnceOutAndOnceBack) {
  Room();
  // With a through ratio of 1, the back-attack percentage is the only thing meant to set the two
  // hits apart. The return hit should be the outward hit times 1 + back, so equal hits for 0 and
  // one and a half times as much for 0.5.
  for (float back : {0.0f, 0.5f}) {
    DummyHero* hero = Hero(0, -5);
    hero->m_EntityData->attribute.WeaponRoundBackAttackPercent.Value = back;
    Dummy* enemy = Registered(Entity(3001, 0, 0));
    // The blade starts at z = -4, between the hero at -5 and the enemy at 0, so it has to cross
    // the enemy on the way out and again on the way home.
    BulletBase* b = Fire(hero, 8001, 0, -4, 0, 100);
    ASSERT_NE(dynamic_cast<Bullet8001*>(b), nullptr);
    b->Transmit()->mThroughEnemy = 1;
    b->Transmit()->mThroughRatio = 1;
    Frames(200);
    ASSERT_EQ(enemy->hits.size(), 2u) << back;
    EXPECT_FALSE(b->GetInit()) << "caught near its shooter";
    const double out = static_cast<double>(enemy->hits[0].before_hit);
    // The tolerance is 2 percent of the hit plus 1, which leaves room for rounding to whole
    // numbers. The fabs keeps it positive even if a hit is stored as a negative change.
    EXPECT_NEAR(static_cast<double>(enemy->hits[1].before_hit), out * (1.0 + back), std::fabs(out) * 0.02 + 1) << back;
    // Both go before the next round, and one frame runs after them, so that the second blade meets
    // only its own hero and enemy.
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
  // The end point has the bullet's own z of -6 and lies far to the right, hence the 90 degrees.
  // With steps of 0, 1, 2 ... the sum reaches 91 at the fourteenth step (0 to 13), so 30 frames
  // are ample.
  turning->SetEndPos({100, 0, -6}, 90);
  turning->perangle = -1;
  Frames(30);
  // The wanted heading is measured from where the bullet is now, because it flies on while it
  // turns. The remainder folds the difference into -180 to 180, so 359.5 counts as half a degree
  // off.
  EXPECT_NEAR(std::remainder(turning->bulletAngle - Utils::getAngle(100 - turning->transform()->position().x,
                                                                     -6 - turning->transform()->position().z), 360.0f),
              0.0f, 1.0f);
  // Steps alone could not give this value: 0 to 29 add up to 435. Such a huge total marks the turn
  // as finished.
  EXPECT_GT(turning->currentrotateangle, 1e9f) << "met its heading: no more turning";
}

TEST_F(HeroWeaponsTest, TheFallingSkillBulletEndsBelowGround) {
  Dummy* m = Monster(0, -6);
  BulletBase* b = Fire(m, 3004, 0, -6, 0);
  ASSERT_NE(b, nullptr);
  // Fire takes only x, z and a heading, so height and pitch are set afterwards. A straight line
  // pitched down by 30 degrees uses up a height of 1 after about 1.73 units, near z = -4.3.
  b->transform()->SetPosition({0, 1, -6});
  b->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));  // pitched down
  Frames(30);
  EXPECT_TRUE(b->FlightEnded() || !b->GetInit());
  EXPECT_LT(b->transform()->position().z, 0.0f) << "long before its range";
}

TEST_F(HeroWeaponsTest, TheFadingSwordHitsWhileItStandsStill) {
  DummyHero* hero = Hero(0, -5);
  Dummy* enemy = Registered(Entity(3001, 0, 0));
  // Fired right on the enemy's spot, so that it can hit without travelling.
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
  // Held as Ref because monsters vanish during the fight: a Ref to a destroyed one reads as null,
  // where a plain pointer would dangle.
  std::vector<engine::Ref<Dummy>> monsters;
  for (engine::Vector3 p : {engine::Vector3(-3, 0, 4), engine::Vector3(1, 0, 5), engine::Vector3(-2, 0, -1), engine::Vector3(4, 0, -2)}) {
    Dummy* m = Registered(Entity(3001, p.x, p.z));
    m->takeDamage = true;
    monsters.emplace_back(m);
  }
  // Skips monsters already gone and those dead but not yet removed, and gives null when no target
  // is left. From the hero's start the first pick is (-2, -1), about 4.5 units away, just ahead of
  // (4, -2) at 5.
  auto nearest = [&]() -> EntityBase* {
    EntityBase* best = nullptr;
    for (const engine::Ref<Dummy>& m : monsters)
      if (m.get() != nullptr && !m->GetIsDead() &&
          (best == nullptr || (m->transform()->position() - hero->transform()->position()).magnitude() <
                                  (best->transform()->position() - hero->transform()->position()).magnitude()))
        best = m.get();
    return best;
  };
  // Unlike nearest(), this still counts a dead monster until its object is gone, so it can be
  // above 0 when there is no target left.
  auto living = [&] { return std::count_if(monsters.begin(), monsters.end(), [](const engine::Ref<Dummy>& m) { return m.get() != nullptr; }); };
  bool swapped = false;
  // The bound turns a weapon that cannot kill into a failed test instead of an endless loop.
  for (int attack = 0; attack < 80; ++attack) {
    EntityBase* target = nearest();
    if (target == nullptr) break;
    if (!swapped && living() <= 2) {
      swapped = true;
      hero->AddSkill(1000031);
      ASSERT_EQ(hero->m_Weapon->ClassName(), "Weapon8001");
    }
    // Taken anew for each attack, after the possible swap: AddSkill replaces the hero's weapon,
    // and a reference from before it would name the old one.
    WeaponBase& w = *hero->m_Weapon;
    const engine::Vector3 d = target->transform()->position() - hero->transform()->position();
    hero->SetEulerAngles({0, Utils::getAngle(d.x, d.z), 0});
    w.SetTarget(target);
    // The hooks are called by hand in the order of an attack animation, with Attack() between the
    // start phase's two hooks and 12 frames for each half.
    w.OnAttackStartStartAction();
    Frames(12);
    w.Attack();
    w.OnAttackStartEndAction();
    w.OnAttackEndStartAction();
    Frames(12);
    w.OnAttackEndEndAction();
  }
  // Time for blades still in flight to land and for the dead to be removed, since living() counts
  // objects and not HP.
  Frames(90);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(living(), 0);
  for (const engine::Ref<Dummy>& m : monsters)
    if (m) std::cout << "left at " << m->transform()->position().x << "," << m->transform()->position().z << ": " << m->hits.size() << " hits, HP " << m->m_EntityData->CurrentHP << "\n";
}

// --- Pictures ---

TEST_F(HeroWeaponsTest, PicturesOfTheCrossTheAimLineAndAKnockedAwayBlade) {
  // Puts up the walls as well as drawing them, so Room() is not called here.
  DrawRoom();
  Dummy* m = Monster(0, 0);
  Body(m, engine::Color(0.85f, 0.3f, 0.3f, 1));
  Make("Weapon1030", m, kBolt)->Attack();
  Frames(24);
  Picture("WeaponRotatingCross.png");
  // The weapon goes before the entity it was initialised with.
  weapon.reset();
  engine::Object::Destroy(m->gameObject());
  // Bullets outlive the weapon that fired them, so they are ended here to stay out of the next
  // picture.
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) b->DeInit();
  Frames(40);

  Dummy* aimer = Monster(3, -4);
  Body(aimer, engine::Color(0.85f, 0.3f, 0.3f, 1));
  // No Attack() here: the aim line belongs to the time before the attack, which removes it.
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
  // Stepped frame by frame to stop just after the blade is knocked away; the picture must be taken
  // in the short time before it has faded.
  for (int i = 0; i < 200 && blade->bMoveEnable(); ++i) Frames(1);
  EXPECT_FALSE(blade->bMoveEnable()) << "the wall knocked it away";
  Frames(3);
  EXPECT_TRUE(blade->GetInit()) << "still fading";
  Picture("WeaponKnockedAwayBlade.png");
}

}  // namespace
}  // namespace weapon_test
