// The hero and common-monster weapon classes in the weapon arena: each class made by its registered name,
// its volleys, turns, coins and wall patterns, and what its install changes taken back.
#include "tests/battle/weapon/HeroWeaponsTestEnv.h"

namespace weapon_test {
namespace {

// Walks a list of class names and checks the registry and the prefabs against it. A name that
// begins with Weapon must be made by the registry under that name; other names are bullet
// components, each with a prefab whose component reports the same name.
TEST_F(HeroWeaponsTest, EveryClassOfTheFamiliesIsItsOwnAndItsTemplateNamesIt) {
  std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/HeroWeaponClasses.txt");
  int weapons = 0, bullets = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, mark;
    fields >> name >> mark;
    if (name.rfind("Weapon", 0) == 0) {
      ++weapons;
      std::unique_ptr<WeaponBase> w = WeaponBase::Registry().Create(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->ClassName(), name);
      // The comparison works both ways: a name marked plain must be exactly WeaponBase, and one
      // without the mark must be a class of its own.
      EXPECT_EQ(typeid(*w) == typeid(WeaponBase), mark == "plain") << name;
      continue;
    }
    ++bullets;
    EXPECT_TRUE(engine::ComponentTypes::Has(name)) << name;
    const std::string path = "Game/Bullet/" + name;
    ASSERT_TRUE(engine::Resources::Exists(path)) << path;
    const BulletBase* b = engine::Resources::LoadPrefab(path)->GetComponent<BulletBase>();
    ASSERT_NE(b, nullptr) << path;
    EXPECT_EQ(b->ClassName(), name);
  }
  // The totals also catch a list that is missing or cut short, since the loop would then simply
  // end early without a failure.
  EXPECT_EQ(weapons, 114);
  EXPECT_EQ(bullets, 11);
}

// Headings are compared in firing order, so Weapon1004 and Weapon1036 fire the same three
// directions and still need different rows.
TEST_F(HeroWeaponsTest, VolleyPatterns) {
  struct Case {
    const char* name;
    bool elite;
    std::vector<float> headings;  // from the facing, in the order fired
  } cases[] = {
      {"Weapon1004", false, {-45, 0, 45}},
      {"Weapon1036", false, {45, 0, -45}},
      {"Weapon1005", false, {0, 90, 180, -90}},
      {"Weapon1010", false, {-60, -30, 0, 30, 60}},
      {"Weapon1053", false, {0, 180}},
      {"Weapon1060", false, {-62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f}},
      {"Weapon1093", false, {-25, 25}},
      {"Weapon1099", false, {-60, -20, 20, 60}},
      {"Weapon1002", true, {-45, 0, 45}},
      {"Weapon1065", true, {-45, 0, 45}},
      {"Weapon1028", false, {0, 30, 60, 90, 120, 150, 180, -150, -120, -90, -60, -30}},
  };
  for (const Case& c : cases) {
    Dummy* m = Monster();
    // The elite state is set before the weapon is made and fired, because two of the rows give the
    // pattern of an elite.
    m->SetElite(c.elite);
    Clear();
    Make(c.name, m, kBolt)->Attack();
    Watch();
    EXPECT_EQ(Headings(), c.headings) << c.name;
    if (std::string(c.name) == "Weapon1099") {
      for (const auto& [id, s] : seen) EXPECT_NEAR((s.start - m->transform()->position()).magnitude(), 2.0f, 0.3f) << "spawned 2 out";
    }
    weapon->UnInstall();
    engine::Object::Destroy(m->gameObject());
    Frames(1);
  }
}

// Left alone, the weapon fires 36 steps of four shots, 144 in all. A stun after 30 frames must
// leave the count where it was, even though 120 more frames run.
TEST_F(HeroWeaponsTest, TheRotatingCrossTurnsTenDegreesAStepUntilAStunStopsIt) {
  for (bool stun : {false, true}) {
    Clear();
    Dummy* m = Monster();
    Make("Weapon1030", m, kBolt)->Attack();
    Run(30);
    const size_t before = seen.size();
    if (stun) m->OnDizzy(true);
    Run(120);
    if (stun) {
      EXPECT_EQ(seen.size(), before) << "the queue is dropped";
      EXPECT_LT(seen.size(), 36u * 4u);
    } else {
      ASSERT_EQ(seen.size(), 36u * 4u);
      std::vector<float> h = Headings();
      for (size_t i = 0; i < h.size(); ++i) {
        // Shot i belongs to arm i % 4 and step i / 4, and the sum is wrapped into -180 to 180.
        // Shot 18 is arm 2 in step 4: 180 + 40 = 220, which wraps to -140.
        const float want = std::fmod(90.0f * static_cast<float>(i % 4) + 10.0f * static_cast<float>(i / 4) + 180.0f, 360.0f) - 180.0f;
        // The difference is taken modulo 360, so -180 and 180 count as the same heading.
        EXPECT_NEAR(std::remainder(h[i] - want, 360.0f), 0.0f, 0.01f) << i;
      }
    }
    // The weapon goes before the monster that carries it, and the last Run lets the destroyed
    // monster leave the arena before the second pass.
    weapon.reset();
    m->OnDizzy(false);
    engine::Object::Destroy(m->gameObject());
    Run(1);
  }
}

// Both attacks are queued at once. If the shots of one attack are g frames apart, they fall at 0,
// g, 2g and 3g, and the wait after the fourth puts the fifth at 4g rather than in the same frame.
TEST_F(HeroWeaponsTest, TheQuarterTurnsTrailingWaitDelaysTheNextAttack) {
  Dummy* m = Monster();
  Make("Weapon1006", m, kBolt);
  weapon->Attack();
  weapon->Attack();
  Run(60);
  ASSERT_EQ(seen.size(), 8u);
  std::vector<int> frames;
  for (const auto& [id, s] : seen) frames.push_back(s.frame);
  EXPECT_GT(frames[1] - frames[0], 1);
  EXPECT_EQ(frames[4] - frames[3], frames[1] - frames[0]) << "the fifth shot waits as the second did";
  EXPECT_EQ(Headings(), (std::vector<float>{0, -90, 180, 90, 0, -90, 180, 90}));
}

TEST_F(HeroWeaponsTest, TheCoinIsDrawnOnlyForAnElite) {
  int coins = 0;
  // The script sees every integer draw made through the range function, so a count of 0 shows that
  // a plain monster draws nothing at all, not merely that the coin said no.
  GameLogic::ScriptedRange = [&](int32_t min, int32_t) {
    ++coins;
    return min;  // the coin says yes
  };
  for (bool elite : {false, true}) {
    Clear();
    coins = 0;
    Dummy* m = Monster();
    m->SetElite(elite);
    Make("Weapon1016", m, kBolt)->Attack();
    Run(40);
    EXPECT_EQ(coins, elite ? 1 : 0);
    // An elite whose coin says yes fires a fan of four, and a plain monster three shots straight
    // ahead.
    EXPECT_EQ(Headings(), elite ? (std::vector<float>{-45, -15, 15, 45}) : (std::vector<float>{0, 0, 0}));
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Run(1);
  }
}

TEST_F(HeroWeaponsTest, WorldFixedPatternsIgnoreTheFacing) {
  Dummy* m = Monster(1, 2);
  m->SetEulerAngles({0, 30, 0});
  // The turn of 30 degrees is given to both the entity's angles and its transform, so a pattern
  // that followed either of them would show it in its headings.
  m->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
  Make("Weapon1040", m, kBolt)->Attack();
  Watch();
  EXPECT_EQ(Headings(), (std::vector<float>{45, 135, -135, -45})) << "the world diagonals";
  // The first weapon is dropped and the record cleared, so the count of four below covers the
  // second weapon alone.
  weapon.reset();
  Clear();
  Make("Weapon1100", m, kBolt)->Attack();
  Watch();
  ASSERT_EQ(seen.size(), 4u);
  std::vector<float> h = Headings();
  EXPECT_EQ(h, (std::vector<float>{0, 90, 180, -90}));
  for (const auto& [id, s] : seen) {
    // The offset is measured from the monster's place at (1, 0, 2). The four shots start on a ring
    // of radius 0.5, raised by half a unit.
    const engine::Vector3 d = s.start - engine::Vector3(1, 0, 2);
    EXPECT_NEAR(d.y, 0.5f, 1e-4) << "half a unit above the entity";
    EXPECT_NEAR(std::hypot(d.x, d.z), 0.5f, 1e-4);
  }
}

// Two sequences overlap when the stun comes. If it stopped neither, three more shots would follow,
// and if it stopped both, none would; one shot shows that only the later sequence was dropped.
TEST_F(HeroWeaponsTest, AStunKillsTheLatestSequenceButNotAnEarlierOne) {
  Dummy* m = Monster();
  Make("Weapon1054", m, kBolt);
  weapon->Attack();
  Run(2);
  weapon->Attack();
  Run(1);
  const size_t before = seen.size();
  m->OnDizzy(true);
  Run(30);
  // The first attack's sequence had its last shot to come; the second had two.
  EXPECT_EQ(seen.size() - before, 1u);
  // A dropped weapon's sequence fires nothing more.
  m->OnDizzy(false);
  weapon.reset();
  Make("Weapon1054", m, kBolt)->Attack();
  Run(1);
  const size_t dropped = seen.size();
  // The weapon is destroyed in the middle of its sequence, and thirty more frames must add no
  // shot.
  weapon.reset();
  Run(30);
  EXPECT_EQ(seen.size(), dropped);
}

// In the one-row room both cells lie on the border, and so do all six cells of the 3 by 2 room.
// The large room has far more border cells than seven, so it shows the limit.
TEST_F(HeroWeaponsTest, FromTheWallsFiresOneBulletPerBorderCellUpToSeven) {
  struct Case {
    std::vector<std::string> room;
    size_t shots;
  } cases[] = {{{".."}, 2}, {{"...", "..."}, 6}, {room_test::Open(11, 15), 7}};
  MapCreator map;
  // The room lives in a local map that is made current, and its grid is replaced for each case
  // before the weapon attacks.
  MapCreator::SetCurrent(&map);
  for (const Case& c : cases) {
    map.GetGrids() = room_test::GridsOf(c.room);
    Clear();
    Dummy* m = Monster();
    Make("Weapon1116", m, kBolt)->Attack();
    Watch();
    EXPECT_EQ(seen.size(), c.shots) << c.room.size();
    for (const auto& [id, s] : seen) {
      EXPECT_NEAR(s.start.y, 1.0f, 1e-4);
      const engine::Vector3 d = m->transform()->position() - s.start;
      // The heading must match the direction from the bullet's start to the entity; the remainder
      // makes angles that differ by a full turn equal.
      EXPECT_NEAR(std::remainder(s.heading - Utils::getAngle(d.x, d.z), 360.0f), 0.0f, 0.01f) << "toward the entity";
    }
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Clear();
    Frames(1);
  }
}

// --- Hooks ---

TEST_F(HeroWeaponsTest, AlternatingHandsStartWithTheRightHand) {
  Dummy* m = Monster();
  // The entity owns the animation controller, and the reference only borrows it for the checks
  // below.
  AnimationCtrlBase& animator = *(m->mAniCtrlBase = std::make_unique<AnimationCtrlBase>());
  Make("Weapon10101", m, kBolt);
  for (int attack = 1; attack <= 4; ++attack) {
    // The hook is called directly, so each call stands for the start of one attack: odd ones set
    // the right-hand animations and even ones go back to the plain names.
    weapon->OnAttackStartStartAction();
    const bool right = attack % 2 == 1;
    EXPECT_EQ(animator.GetAnimationValue(AnimationCtrlBase::AttackPrev), right ? "AttackRightPrev" : "AttackPrev") << attack;
    EXPECT_EQ(animator.GetAnimationValue(AnimationCtrlBase::AttackEnd), right ? "AttackRightEnd" : "AttackEnd") << attack;
  }
  weapon->UnInstall();
  // Uninstalling has to take the handler off the hook, or the next install would add a second one
  // and the hands would switch twice per attack.
  EXPECT_EQ(weapon->OnAttackStartStartAction.Count(), 0u);
}

TEST_F(HeroWeaponsTest, InstallTimeChangesAreTakenBackExactly) {
  DummyHero* hero = Hero();
  EntityAttributeBase& a = hero->m_EntityData->attribute;
  const int64_t forSide = a.Bullet_ForSide.Value;
  Make("Weapon1113", hero, kArrow);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide + 2);
  // A stun uninstalls and installs the hero's weapon again: still two pairs more, not four.
  hero->OnDizzy(true);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide);
  hero->OnDizzy(false);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide + 2);
  weapon->UnInstall();
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide);
  for (const char* name : {"Weapon8001", "Weapon8002", "Weapon8003", "Weapon8004", "Weapon1010201", "Weapon1010401"}) {
    // The value is read again for each weapon because they share one hero; anything an earlier
    // weapon left behind would otherwise be blamed on a later one.
    const int64_t modify = a.AttackModify.ValueLong();
    Make(name, hero, kArrow);
    EXPECT_NE(a.AttackModify.ValueLong(), modify) << name;
    // A stun and its end uninstall and install the weapon once more, so a change that was added
    // twice or taken back only once would show after the final uninstall.
    hero->OnDizzy(true);
    hero->OnDizzy(false);
    weapon->UnInstall();
    EXPECT_EQ(a.AttackModify.ValueLong(), modify) << name;
    // The skill list is checked as well as the number, so skill 1200001 must not remain on the
    // hero once the weapon is off.
    EXPECT_EQ(std::count(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1200001), 0) << name;
  }
}

}  // namespace
}  // namespace weapon_test
