// The monsters' and bosses' weapons in the weapon arena that draw or aim: random volleys and counts,
// rebounding streams, aimed sprays, strikes at the target and its corners, fans around the target, and
// bullets from the border and on random cells.
#include "tests/battle/weapon/MonsterWeaponTestEnv.h"

namespace weapon_test {
namespace {

TEST_F(MonsterWeaponTest, RandomVolleysDrawTheirOwnOffsets) {
  // 5005: each bullet x, z, then heading; 5026: 45 i plus its own offset; 5028: the second shot to a side.
  Dummy* shooter = Shooter();
  {
    std::deque<float> draws;
    // Four values for each bullet, 80 in all. Should a bullet draw more or fewer, the pattern
    // would shift and the next bullet's x would no longer be 0.5.
    for (int i = 0; i < 20; ++i) draws.insert(draws.end(), {0.5f, -0.25f, 80.0f, 0.0f});
    GameLogic::ScriptedFloat = [&](float min, float max) {
      // Once the list is used up, a draw gives the middle of its range.
      if (draws.empty()) return (min + max) / 2;
      const float r = draws.front();
      draws.pop_front();
      return r;
    };
    auto w = Arm(shooter, "Weapon5005");
    const std::vector<Shot> shots = Fire(shooter, *w, 1);
    ASSERT_EQ(shots.size(), 20u);
    for (const Shot& s : shots) {
      EXPECT_NEAR(s.x, 0.5f, 1e-3);
      EXPECT_NEAR(s.z, -0.25f, 1e-3);
      EXPECT_NEAR(s.heading, 80.0f, 0.02f);
    }
  }
  {
    // Every draw at its top: the spray's size and spread.
    GameLogic::ScriptedFloat = [](float, float max) { return max; };
    // With each draw at its maximum, all bullets of a spray share one offset and one heading, so a
    // single expected value checks the upper limit of the whole spray.
    struct Spray {
      const char* name;
      size_t count;
      float offset;
    } sprays[] = {{"Weapon5025", 20, 1}, {"Weapon5087", 20, 1}, {"Weapon5120", 15, 0.5f}};
    for (const Spray& c : sprays) {
      auto w = Arm(shooter, c.name);
      const std::vector<Shot> shots = Fire(shooter, *w, 1);
      ASSERT_EQ(shots.size(), c.count) << c.name;
      for (const Shot& s : shots) {
        EXPECT_NEAR(s.x, c.offset, 1e-3) << c.name;
        EXPECT_NEAR(s.z, c.offset, 1e-3) << c.name;
        EXPECT_NEAR(s.heading, 90.0f, 0.02f) << c.name;
      }
    }
  }
  {
    // Only the draw with a maximum of 30 is steered, to 10; the others give the middle of their
    // range.
    GameLogic::ScriptedFloat = [](float min, float max) { return max == 30.0f ? 10.0f : (min + max) / 2; };
    auto w = Arm(shooter, "Weapon5026");
    const auto volleys = Volleys(Fire(shooter, *w, 60));
    ASSERT_EQ(volleys.size(), 5u);
    ASSERT_EQ(volleys[0].size(), 8u);
    // Headings are folded into -180 to 180, which makes 190 read as -170, and a volley is ordered
    // by heading. So i = 4 comes first and i = 3, the largest below 180, comes last.
    EXPECT_NEAR(volleys[0][0].heading, -170.0f, 0.02f);  // 45 x 4 + 10 = 190
    EXPECT_NEAR(volleys[0][7].heading, 145.0f, 0.02f);   // 45 x 3 + 10
  }
  {
    // The side offset is recognised by its minimum of 3 and set to 7; with the coin on the plus
    // side the second shot flies at +7, after a first one straight ahead.
    GameLogic::ScriptedFloat = [](float min, float max) { return min == 3.0f ? 7.0f : (min + max) / 2; };
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // the coin: the plus side
    auto w = Arm(shooter, "Weapon5028");
    const auto volleys = Volleys(Fire(shooter, *w, 30));
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(volleys[0][0].heading, 0.0f, 0.02f);
    EXPECT_NEAR(volleys[1][0].heading, 7.0f, 0.02f);
  }
}

TEST_F(MonsterWeaponTest, TheRandomCountNeverReachesEight) {
  // No script: this test needs real random draws.
  GameLogic::ScriptedFloat = nullptr;
  Dummy* shooter = Shooter();
  std::set<size_t> counts;
  // The count is drawn anew for each weapon, and 200 of them make it very unlikely that a possible
  // count fails to show up.
  for (int i = 0; i < 200; ++i) {
    auto w = Arm(shooter, "Weapon5105");
    std::vector<Shot> shots = Fire(shooter, *w, 0);
    counts.insert(shots.size());
    for (const Shot& s : shots) {
      EXPECT_EQ(s.rebound, 2);
      EXPECT_LE(std::fabs(s.heading), 75.0f);
    }
  }
  // Comparing whole sets checks both ways: 5, 6 and 7 all occur, and nothing else does.
  EXPECT_EQ(counts, (std::set<size_t>{5, 6, 7}));
}

TEST_F(MonsterWeaponTest, ReboundingStreamsStopAtAWeaponChangeAndFlyOn) {
  GameLogic::ScriptedFloat = [](float min, float max) { return max == 20.0f ? 5.0f : (min + max) / 2; };
  Dummy* shooter = Shooter();
  auto w = Arm(shooter, "Weapon5108");
  const auto volleys = Volleys(Fire(shooter, *w, 60));
  ASSERT_EQ(volleys.size(), 4u);
  for (size_t v = 0; v < volleys.size(); ++v) {
    ASSERT_EQ(volleys[v].size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      // The three streams lie at -45, 0 and 45 degrees, each shifted by the scripted 5: -40, 5 and
      // 50.
      EXPECT_NEAR(volleys[v][k].heading, -45.0f + 45.0f * k + 5.0f, 0.02f);
      EXPECT_EQ(volleys[v][k].rebound, 2);
    }
    if (v > 0) {
      // Shots can only fall on whole frames, so the 0.2 seconds between steps are allowed to be
      // off by two and a half frames.
      EXPECT_NEAR((volleys[v][0].frame - volleys[v - 1][0].frame) * kFrame, 0.2f, 2.5f * kFrame);
    }
  }
  // A weapon change between the first and second step: the first bullets fly on, no more follow.
  auto again = Arm(shooter, "Weapon5108");
  again->Attack();
  // Two frames are far less than the 0.2 seconds between steps, so only the first three bullets
  // are out.
  Frames(2);
  size_t flying = 0;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) flying += b->GetInit() ? 1 : 0;
  EXPECT_EQ(flying, 3u);
  // The weapon is uninstalled and destroyed with steps still to come; a step left running would
  // fire extra bullets or reach a weapon that is gone.
  again->UnInstall();
  again.reset();
  Frames(60);
  std::vector<Shot> after;
  Collect(shooter, 0, after);
  EXPECT_EQ(after.size(), 3u) << "the three bullets fired fly on, and no stream fires again";
}

TEST_F(MonsterWeaponTest, AimedSpraysTurnUntilTheirLastShot) {
  struct Case {
    const char* name;
    size_t shots;
  } cases[] = {{"Weapon5011", 30}, {"Weapon5127", 8}, {"Weapon5044", 7}};
  // The pool's trim timer starts with its first bullet: before the counting.
  WeaponTest::Fire(nullptr, kStillRow, 0, 0, 0)->DeInit();
  for (const Case& c : cases) {
    Dummy* shooter = Shooter();
    // Seen from the shooter, (4, 4) lies 45 degrees to the right. A shot may leave before the turn
    // is complete but never beyond the target, hence the limit of 45 below.
    DummyHero* hero = Hero(4, 4);
    shooter->m_HatredTarget(hero);
    // Taken before the weapon exists. The same count after UnInstall() shows that the weapon left
    // no update behind.
    const size_t before = Updater::GetUpdater()->UpdateCount();
    auto w = Arm(shooter, c.name);
    auto* weapon = dynamic_cast<WeaponMonsterBase*>(w.get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->IsTurning()) << c.name;
    std::vector<Shot> shots;
    w->Attack();
    int frame = 0;
    // Ends with the last expected shot, or after 600 frames if the weapon stops firing too early.
    while (shots.size() < c.shots && frame < 600) {
      Frames(1);
      Collect(shooter, ++frame, shots);
      // Checked only while shots are still due: after the last one the turning may stop at once,
      // and the ten frames below give it time to do so.
      if (shots.size() < c.shots) {
        EXPECT_TRUE(weapon->IsTurning()) << c.name << " " << shots.size();
      }
    }
    EXPECT_EQ(shots.size(), c.shots) << c.name;
    for (const Shot& s : shots) EXPECT_LE(std::fabs(s.heading), 45.0f + 0.02f) << c.name;
    Frames(10);
    EXPECT_FALSE(weapon->IsTurning()) << c.name << " stops turning after the last shot";
    w->UnInstall();
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), before) << c.name;
  }
}

TEST_F(MonsterWeaponTest, StrikesAtTheTargetAndItsCorners) {
  Dummy* shooter = Shooter();
  DummyHero* hero = Hero(2, 3);
  auto w = Arm(shooter, "Weapon5126");
  w->SetTarget(hero);
  const std::vector<Shot> shots = Fire(shooter, *w, 0);
  // The target's own spot, then the four corners 3 units away on both axes: x is 2 - 3 = -1 or 2 +
  // 3 = 5, and z is 3 - 3 = 0 or 3 + 3 = 6.
  const std::vector<std::pair<float, float>> expected = {{2, 3}, {-1, 6}, {-1, 0}, {5, 6}, {5, 0}};
  ASSERT_EQ(shots.size(), expected.size());
  std::vector<std::pair<float, float>> got;
  for (const Shot& s : shots) got.push_back({s.world.x, s.world.z});
  // Both lists are sorted because the order in which the strikes are fired does not matter here.
  std::sort(got.begin(), got.end());
  std::vector<std::pair<float, float>> want = expected;
  std::sort(want.begin(), want.end());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 1e-3);
    EXPECT_NEAR(got[i].second, want[i].second, 1e-3);
  }
  // No target: nothing.
  auto none = Arm(shooter, "Weapon5126");
  EXPECT_TRUE(Fire(shooter, *none, 0).empty());
}

TEST_F(MonsterWeaponTest, FansAroundTheTargetNeedOne) {
  const char* names[] = {"Weapon5085", "Weapon5131"};
  Dummy* shooter = Shooter();
  for (const char* name : names) EXPECT_TRUE(Fire(shooter, *Arm(shooter, name), 1).empty()) << name << " without a target";
  DummyHero* hero = Hero(0, -5);  // behind: heading 180
  // These fans take their target from the shooter's hatred target; SetTarget is not called on the
  // weapon.
  shooter->m_HatredTarget(hero);
  for (const char* name : names) {
    auto w = Arm(shooter, name);
    const std::vector<Shot> shots = Fire(shooter, *w, 0);
    ASSERT_EQ(shots.size(), 7u) << name;
    for (const Shot& s : shots) {
      // The fan lies around 180, just where folded headings jump from 180 to -180. Moved into 0 to
      // 360, a heading of -170 becomes 190, and the fan is one unbroken range from 90 to 270.
      const float world = std::fmod(s.heading + 360.0f, 360.0f);
      EXPECT_GE(world, 90.0f - 0.02f) << name;
      EXPECT_LE(world, 270.0f + 0.02f) << name;
      // No frame has run since the attack, so this is the distance at which the bullets start from
      // the shooter.
      EXPECT_NEAR(std::hypot(s.world.x, s.world.z), 2.0f, 1e-3) << name;
    }
    w->UnInstall();
  }
}

TEST_F(MonsterWeaponTest, BulletsFromTheBorderAndOnRandomCells) {
  MapCreator creator;
  // A room of two by two cells: fewer than seven border cells.
  creator.GetGrids() = room_test::GridsOf(room_test::Open(2, 2));
  MapCreator::SetCurrent(&creator);
  GameLogic::ScriptedFloat = nullptr;
  GameLogic::ScriptedRange = nullptr;
  Dummy* shooter = Shooter();
  auto w = Arm(shooter, "Weapon5113");
  // All four cells of this room lie on the border, fewer than the seven bullets wanted. The weapon
  // must make do with fewer and not search for cells without end.
  const std::vector<Shot> border = Fire(shooter, *w, 0);
  EXPECT_GT(border.size(), 0u);
  EXPECT_LT(border.size(), 7u);
  for (const Shot& s : border) EXPECT_NEAR(s.world.y, 1.0f, 1e-3);

  // Changed in place, as the creator is still the current map. A room of 9 by 13 has 2 x 9 + 2 x
  // 13 - 4 = 40 border cells, enough for all seven.
  creator.GetGrids() = room_test::GridsOf(room_test::Open(9, 13));
  EXPECT_EQ(Fire(shooter, *Arm(shooter, "Weapon5113"), 0).size(), 7u);
  EXPECT_EQ(Fire(shooter, *Arm(shooter, "Weapon5111"), 0).size(), 10u);
  auto strikes = Arm(shooter, "Weapon5054");
  const auto volleys = Volleys(Fire(shooter, *strikes, 120));
  EXPECT_EQ(volleys.size(), 23u);
}

}  // namespace
}  // namespace weapon_test
