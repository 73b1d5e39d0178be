// The monsters' weapons from the entity's side: what a weapon changes on its entity taken back at every
// end, the blade's return, the hand hidden and glowing, the warning lines, the dashes, and every listed
// weapon's class.
#include "tests/battle/weapon/MonsterWeaponTestEnv.h"

namespace weapon_test {
namespace {

// Arms each weapon on a shooter of its own, applies one of three ends and compares the skill list
// and animation speed with their state before arming. No attack is made, so the changes seen here
// come from Init alone.
TEST_F(MonsterWeaponTest, WhatAWeaponChangesOnItsEntityIsTakenBackOnEveryEnd) {
  enum class End { kUnInstall, kStun, kDrop };
  for (End end : {End::kUnInstall, End::kStun, End::kDrop}) {
    for (const char* name : {"Weapon5012", "Weapon5013", "Weapon5014", "Weapon5017", "Weapon5131", "Weapon5047", "Weapon5130"}) {
      Dummy* shooter = Shooter();
      AnimationCtrlBase& animator = *(shooter->mAniCtrlBase = std::make_unique<AnimationCtrlBase>());
      auto speedOf = [&] { return animator.GetState(AnimationCtrlBase::AttackEnd)->GetSpeed(); };
      const float speed = speedOf();
      auto w = Arm(shooter, name);
      // Weapon5047 and Weapon5130 add no skill; their change shows in the speed of the AttackEnd
      // state. Each weapon thus has one change that is seen after arming and must be gone after
      // the end.
      const bool skill = std::string(name) != "Weapon5047" && std::string(name) != "Weapon5130";
      EXPECT_EQ(shooter->skillsList.count(1100003), skill ? 1u : 0u) << name;
      if (!skill) {
        EXPECT_NE(speedOf(), speed) << name;
      }
      if (end == End::kUnInstall) w->UnInstall();
      if (end == End::kStun) shooter->OnDizzy(true);
      // No UnInstall runs before this, so destroying the weapon has to restore the entity by
      // itself.
      if (end == End::kDrop) w.reset();
      // The returning blade stays through a stun, as it should.
      const bool kept = end == End::kStun && std::string(name) == "Weapon5017";
      EXPECT_EQ(shooter->skillsList.count(1100003), kept ? 1u : 0u) << name << " " << static_cast<int>(end);
      EXPECT_FLOAT_EQ(speedOf(), speed) << name;
      // After kUnInstall this is a second call and must change nothing; after a stun it is the
      // call that takes away the skill Weapon5017 kept.
      if (w) w->UnInstall();
      EXPECT_EQ(shooter->skillsList.count(1100003), 0u) << name;
    }
  }
  // A skill the entity had before is its own: the weapon leaves it.
  Dummy* shooter = Shooter();
  shooter->AddSkill(1100003);
  // Weapon5012 gives this same skill in the loop above, so removing it by id without knowing who
  // added it would fail here.
  auto w = Arm(shooter, "Weapon5012");
  w->UnInstall();
  EXPECT_EQ(shooter->skillsList.count(1100003), 1u);
}

// An attack with blades ends when the follow-through is over and a blade is back. The test
// finishes the follow-through first, then returns the blades by hand through DeInit, with no
// frames run.
TEST_F(MonsterWeaponTest, TheBladeEndsTheAttackWhenItComesBack) {
  auto bladesOf = [](EntityBase* shooter) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->GetEntity() == shooter) out.push_back(b);
    return out;
  };
  for (const char* name : {"Weapon5016", "Weapon5017"}) {
    Dummy* shooter = Shooter();
    auto w = Arm(shooter, name);
    int ended = 0;
    w->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
    w->Attack();
    std::vector<BulletBase*> blades = bladesOf(shooter);
    ASSERT_EQ(blades.size(), std::string(name) == "Weapon5016" ? 3u : 1u) << name;
    if (std::string(name) == "Weapon5017") {
      EXPECT_TRUE(blades[0]->Transmit()->GetThroughEnemy());
    }
    // The follow-through ends first: the attack waits for a blade.
    w->OnAttackEndEndAction();
    EXPECT_EQ(ended, 0) << name;
    for (BulletBase* b : blades) b->DeInit();
    // Weapon5016 has three blades out, so the returns of the second and third must not raise the
    // event again.
    EXPECT_EQ(ended, 1) << name << ": the first blade back ends the attack, once";
    w->UnInstall();
    // A weapon dropped while its blade flies: the blade's return reaches nothing.
    auto dropped = Arm(shooter, name);
    dropped->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
    dropped->Attack();
    // With the follow-through already over, a blade is all this attack waits for; a count that
    // stays at 1 then shows that the return no longer reaches the event.
    dropped->OnAttackEndEndAction();
    blades = bladesOf(shooter);
    // The blades are gathered while the weapon lives, and an empty list would let the check below
    // pass without testing anything.
    ASSERT_FALSE(blades.empty());
    dropped.reset();
    for (BulletBase* b : blades) b->DeInit();
    EXPECT_EQ(ended, 1) << name;
  }
}

TEST_F(MonsterWeaponTest, AHandHiddenAtTheThrowShowsAgainHoweverTheWeaponEnds) {
  // Records the last call to WeaponHandShow. It starts as shown, so a false value proves that the
  // weapon hid the hand.
  struct HandShooter : Dummy {
    bool shown = true;
    void WeaponHandShow(bool show) override { shown = show; }
  };
  for (bool drop : {false, true}) {
    for (const char* name : {"Weapon5057", "Weapon5016", "Weapon1003", "Weapon1020"}) {
      HandShooter* shooter = Entity<HandShooter>(5001, 0, 0);
      auto w = Arm(shooter, name);
      w->OnAttackStartEndAction();
      EXPECT_FALSE(shooter->shown) << name;
      if (drop) w.reset();
      else w->UnInstall();
      EXPECT_TRUE(shooter->shown) << name << (drop ? " dropped" : " uninstalled");
    }
  }
}

// Checks both ways the effect is given back: at the end of the wind-up, and at UnInstall when the
// wind-up never ended. UnInstall leaves the weapon object alive in its unique_ptr, so the raw
// pointer can still be read afterwards.
TEST_F(MonsterWeaponTest, TheHandGlowsUntilTheWindUpEnds) {
  for (const char* name : {"Weapon4004", "Weapon5073", "Weapon5074"}) {
    Dummy* shooter = Shooter();
    auto w = Arm(shooter, name);
    auto* hand = dynamic_cast<Weapon1024*>(w.get());
    ASSERT_NE(hand, nullptr) << name;
    EXPECT_NE(hand->effect.get(), nullptr) << name;
    w->OnAttackStartEndAction();
    EXPECT_EQ(hand->effect.get(), nullptr) << name << ": given back as the wind-up ends";
    w->UnInstall();
    auto cut = Arm(shooter, name);
    auto* held = dynamic_cast<Weapon1024*>(cut.get());
    EXPECT_NE(held->effect.get(), nullptr) << name;
    cut->UnInstall();
    EXPECT_EQ(held->effect.get(), nullptr) << name << ": given back at the uninstall";
  }
}

TEST_F(MonsterWeaponTest, WarningLinesShowDuringTheWindUpOnly) {
  Dummy* shooter = Shooter();
  DummyHero* hero = Hero(0, 6);
  shooter->m_HatredTarget(hero);
  auto lines = [] {
    size_t n = 0;
    // Counts active objects in the whole scene, so a line that was switched off but still exists
    // is not counted, while one left over from an earlier weapon would be.
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
      if (t->gameObject()->activeInHierarchy() && t->gameObject()->name().find("RedLine") != std::string::npos) ++n;
    return n;
  };
  for (const char* name : {"Weapon5073", "Weapon5074"}) {
    auto w = Arm(shooter, name);
    w->SetTarget(hero);
    EXPECT_GE(lines(), 3u) << name << ": a line toward the target and one 45 degrees to each side";
    w->Attack();
    EXPECT_EQ(lines(), 0u) << name;
    w->UnInstall();
    // An attack cut short: the lines go with the weapon.
    auto cut = Arm(shooter, name);
    // SetTarget is not called this time: the hatred target set on the shooter is enough for the
    // lines to appear.
    EXPECT_GE(lines(), 3u) << name;
    cut->UnInstall();
    EXPECT_EQ(lines(), 0u) << name;
  }
}

// The shooter faces 0, so the whole dash shows in z. Delay and duration are read from the first
// and last frame in which z grew, and the attack is fired after the dash is done.
TEST_F(MonsterWeaponTest, DashesRunTheirDistanceAfterTheirDelayAndStillFire) {
  struct Case {
    const char* name;
    float distance, delay, duration;
  } cases[] = {{"Weapon5032", 10, 0.4f, 0.1f}, {"Weapon5033", 8, 0.2f, 0.1f},   {"Weapon5041", 3.5f, 0.2f, 0.1f},
               {"Weapon5042", 5, 0.2f, 0.1f},  {"Weapon5070", 7, 0.5f, 0.1f},   {"Weapon5090", 9, 0.6f, 0.1f},
               {"Weapon5097", 7, 0.3f, 0.25f}, {"Weapon5098", 8, 0.55f, 0.1f},  {"Weapon5099", 10, 0.7f, 0.15f}};
  for (const Case& c : cases) {
    Dummy* e = Shooter();
    auto w = Arm(e, c.name);
    auto* dash = dynamic_cast<WeaponSprintBase*>(w.get());
    ASSERT_NE(dash, nullptr) << c.name;
    EXPECT_FLOAT_EQ(dash->distance, c.distance) << c.name;
    w->OnAttackStartStartAction();
    int first = -1, last = -1;
    float z = 0;
    // The loop has to outlast the longest case, Weapon5099 with 0.7 s of delay and 0.15 s of dash.
    for (int f = 1; f <= 90; ++f) {
      Frames(1);
      const float now = e->transform()->position().z;
      // The small margin keeps rounding noise from counting as movement, which would shift the
      // first or last frame.
      if (now > z + 1e-4f) {
        if (first < 0) first = f;
        last = f;
      }
      z = now;
    }
    EXPECT_NEAR(z, c.distance, 1e-3) << c.name;
    EXPECT_NEAR(first * kFrame, c.delay, 1.5f * kFrame) << c.name;
    // Both end frames moved, hence the plus one: movement in frames 25 to 30 is six steps.
    EXPECT_NEAR((last - first + 1) * kFrame, c.duration, 1.5f * kFrame) << c.name;
    std::vector<Shot> shots;
    w->Attack();
    Collect(e, 0, shots);
    EXPECT_FALSE(shots.empty()) << c.name << " fires its default volley";
    w->UnInstall();
    engine::Object::Destroy(e->gameObject());
    Frames(1);
  }
}

// The dash covers 9 units and a pair is due every 2.4, so a full dash gives three pairs, at 2.4,
// 4.8 and 7.2; a fourth at 9.6 is out of reach. Ending the wind-up during the dash stops the pairs
// that are still to come.
TEST_F(MonsterWeaponTest, TheTrailDashThrowsPairsEveryStretch) {
  constexpr int32_t kTrail = 5089;
  struct Case {
    int endFrame;  // the wind-up ends here (0: not before the dash is done)
    size_t pairs;
  } cases[] = {{0, 3}, {39, 1}};
  for (const Case& c : cases) {
    Dummy* e = Shooter();
    // The hero stands 45 degrees off the facing, so yaws measured from the target's direction
    // would miss the values expected below.
    e->m_HatredTarget(Hero(5, 5));
    // Odd draws give the highest value and even draws the lowest. Each case installs a new lambda,
    // so its count starts again at 0.
    GameLogic::ScriptedRange = [n = 0](int32_t min, int32_t max) mutable { return ++n % 2 == 1 ? max - 1 : min; };
    auto w = Arm(e, "Weapon5090");
    w->OnAttackStartStartAction();
    std::vector<std::pair<float, std::vector<float>>> pairs;  // the dash so far, the headings
    for (int f = 1; f <= 60; ++f) {
      if (f == c.endFrame) w->OnAttackStartEndAction();
      Frames(1);
      std::vector<float> yaws;
      for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
        if (!b->GetInit() || b->Data() == nullptr || b->Data()->WeaponID != kTrail) continue;
        yaws.push_back(b->bulletAngle);
        // Taken back at once, so that a bullet is counted in one frame and not again in the next.
        b->DeInit();
      }
      if (!yaws.empty()) pairs.push_back({e->transform()->position().z, yaws});
    }
    ASSERT_EQ(pairs.size(), c.pairs) << c.endFrame;
    for (size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_GE(pairs[i].first, 2.4f * (i + 1) - 1e-3f) << "pair " << i;
      // The distance is read after the frame's move, so a pair may come up to 1.5 units late: the
      // second is due at 4.8 and must come before 6.3.
      EXPECT_LT(pairs[i].first, 2.4f * (i + 1) + 1.5f + 1e-3f) << "at most one step later";
      ASSERT_EQ(pairs[i].second.size(), 2u);
      std::vector<float> yaws = pairs[i].second;
      std::sort(yaws.begin(), yaws.end());
      // facing + 14 + 90 and facing - (-15) - 90, whole degrees.
      EXPECT_NEAR(yaws[0], 104.0f, 1e-3);
      // 0 + 15 - 90 is -75, which is 285 a full turn on.
      EXPECT_NEAR(std::fmod(yaws[1] + 360.0f, 360.0f), 285.0f, 1e-3);
    }
    w->UnInstall();
    engine::Object::Destroy(e->gameObject());
    // The script is static and would go on feeding later draws if it stayed set.
    GameLogic::ScriptedRange = nullptr;
    Frames(1);
  }
}

// The fixture list names every monster weapon class: each is registered, and only those the list marks
// plain are still the plain weapon.
TEST_F(MonsterWeaponTest, EveryListedWeaponHasItsClass) {
  std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/WeaponClasses.txt");
  ASSERT_TRUE(in.good());
  size_t listed = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    // Without a tab the position is npos, and substr then takes the whole line as the name.
    const std::string name = line.substr(0, tab);
    const bool plain = tab != std::string::npos && line.substr(tab + 1) == "plain";
    ++listed;
    std::unique_ptr<WeaponBase> w = WeaponBase::Registry().Create(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->ClassName(), name);
    // typeid looks at the object's real class, so a class merely derived from WeaponBase does not
    // pass as plain.
    EXPECT_EQ(typeid(*w) == typeid(WeaponBase), plain) << name;
  }
  // Catches a shortened or partly read list; adding or removing a name means changing this number
  // too.
  EXPECT_EQ(listed, 93u);
}

}  // namespace
}  // namespace weapon_test
