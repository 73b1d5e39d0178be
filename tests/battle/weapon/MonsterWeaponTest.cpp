// The monsters' and bosses' weapons in the weapon arena: where each volley's bullets leave (heading from
// the facing, offset across the spawn node), on which frames, with draws scripted. Weapons without a
// shipped row fire the still fixture bullet of kStillRow, so a bullet stays where it was spawned.
#include "tests/battle/weapon/MonsterWeaponTestEnv.h"

namespace weapon_test {
namespace {

// A queued step starts in the frame after the step before it ended: a wait between two shots makes
// them that much plus about three frames apart.
constexpr float kQueueFrames = 3 * kFrame;

std::vector<std::vector<float>> Rep(std::vector<float> v, int n) { return std::vector<std::vector<float>>(n, v); }
std::vector<float> Fan(int n, float all) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(all / (n - 1) * i - all / 2);
  return v;
}

TEST_F(MonsterWeaponTest, EachVolleyLeavesAtItsHeadingsAndFrames) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> volleys;  // headings per volley, sorted
    float wait;                               // seconds between volleys
    bool tween = false;                       // timed by a sequence, not the action queue
  } cases[] = {
      {"Weapon5002", Rep({-60, -30, 0, 30, 60}, 1), 0},
      {"Weapon5003", Rep({-45, 0, 45}, 2), 0.3f},
      {"Weapon5004", Rep({0}, 5), 0.2f},
      {"Weapon5006", Rep({-90, -60, -30, 0, 30, 60, 90}, 3), 0.2f},
      {"Weapon5027", Rep({-90, -60, -30, 0, 30, 60, 90}, 3), 0.2f},
      {"Weapon5009", Rep({-77.14285f, -51.42857f, -25.71428f, 0, 25.71428f, 51.42857f, 77.14285f}, 1), 0},
      {"Weapon5010", Rep({-180, -135, -90, -45, 0, 45, 90, 135}, 1), 0},
      {"Weapon5035", Rep({-180, -135, -90, -45, 0, 45, 90, 135}, 1), 0},
      {"Weapon5123", Rep({-180, -135, -90, -45, 0, 45, 90, 135}, 1), 0},
      {"Weapon5128", Rep({-180, -135, -90, -45, 0, 45, 90, 135}, 1), 0},
      {"Weapon5013", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5014", Rep({0}, 3), 0.3f},
      {"Weapon5018", Rep(Fan(9, 150), 1), 0},
      {"Weapon5021", Rep({-30, -10, 10, 30, 50}, 1), 0},
      {"Weapon5066", Rep({-30, -10, 10, 30, 50}, 1), 0},
      {"Weapon5022", Rep({0, 0}, 5), 0.12f},
      {"Weapon5023", Rep({-60, -30, 0, 30, 60}, 2), 0.3f},
      {"Weapon5068", Rep({-60, -30, 0, 30, 60}, 2), 0.3f},
      {"Weapon5024", Rep({-10, 10}, 5), 0.2f},
      {"Weapon5069", Rep({-10, 10}, 5), 0.2f},
      {"Weapon5029", Rep({-25, 0, 25}, 1), 0},
      {"Weapon5036", Rep({0, 45, 90}, 1), 0},
      // Facing 30: the world's compass seen from the shooter.
      {"Weapon5038", Rep({-165, -120, -75, -30, 15, 60, 105, 150}, 1), 0},
      {"Weapon5040", {{-45}, {0}, {45}, {90}, {45}, {0}, {-45}, {-90}}, 0.1f},
      {"Weapon5047", Rep({-60, -60, 0, 0, 60, 60}, 4), 0.15f},
      {"Weapon5049", Rep({-45, -15, 15, 45}, 2), 0.15f},
      {"Weapon5050", Rep({-30, 0, 30}, 1), 0},
      {"Weapon5056", Rep({-30, 0, 30}, 1), 0},
      {"Weapon5052", Rep({0}, 7), 0.2f},
      {"Weapon5055", Rep({-75, -37.5f, 0, 37.5f, 75}, 1), 0},
      {"Weapon5063", {{0}, {-45}, {-90}, {-135}, {-180}, {135}, {90}, {45}}, 0.037f},
      {"Weapon5078", {{0}, {-45}, {-90}, {-135}, {-180}, {135}, {90}, {45}}, 0.037f},
      {"Weapon5079", {{0}, {-45}, {-90}, {-135}, {-180}, {135}, {90}, {45}}, 0.037f},
      {"Weapon5067", Rep({0, 0}, 5), 0.12f},
      {"Weapon5071", Rep(Fan(5, 150), 1), 0},
      {"Weapon5073", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5074", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5080", {{-45}, {0}, {45}}, 0},
      {"Weapon5081", {{-60}, {-20}, {20}, {60}}, 0},
      {"Weapon5083", Rep({-30, 30}, 1), 0},
      {"Weapon5088", Rep(Fan(5, 120), 1), 0},
      {"Weapon5091", Rep({-30, 30}, 1), 0},
      {"Weapon5101", Rep({-30, 30}, 1), 0},
      {"Weapon5093", Rep({0}, 2), 0.4f, true},
      {"Weapon5103", Rep({0}, 2), 0.4f, true},
      {"Weapon5094", Rep({-60, 60}, 1), 0},
      {"Weapon5096", Rep({-40, 0, 40}, 1), 0},
      {"Weapon5104", Rep({-120, 0, 120}, 1), 0},
      {"Weapon5115", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5117", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5116", Rep(Fan(7, 180), 1), 0},
      {"Weapon5118", Rep({-45, -15, 15, 45}, 1), 0},
      {"Weapon5124", Rep({-45, 0, 45}, 1), 0},
      {"Weapon4006", Rep({-45, 0, 45}, 1), 0},
      {"Weapon5125", Rep({-90, -54, -18, 18, 54, 90}, 1), 0},
      // Pairs at 120 and 180 and none at -120.
      {"Weapon5130", Rep({-180, -180, -60, -60, 0, 0, 60, 60, 120, 120}, 4), 0.15f},
  };
  for (const Case& c : cases) {
    const float facing = std::string(c.name) == "Weapon5038" ? 30.0f : 0.0f;
    Dummy* shooter = Shooter(facing);
    auto w = Arm(shooter, c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ClassName(), c.name);
    const std::vector<std::vector<Shot>> volleys = Volleys(Fire(shooter, *w, 150));
    ASSERT_EQ(volleys.size(), c.volleys.size()) << c.name;
    for (size_t v = 0; v < volleys.size(); ++v) {
      ASSERT_EQ(volleys[v].size(), c.volleys[v].size()) << c.name << " volley " << v;
      for (size_t i = 0; i < volleys[v].size(); ++i)
        EXPECT_NEAR(volleys[v][i].heading, c.volleys[v][i], 0.02f) << c.name << " volley " << v << " bullet " << i;
      if (v == 0) continue;
      const int gap = volleys[v][0].frame - volleys[v - 1][0].frame;
      if (c.wait == 0) {
        EXPECT_EQ(gap, 1) << c.name << " one frame after the other";
      }
      else {
        EXPECT_NEAR(gap * kFrame, c.wait + (c.tween ? 0.0f : kQueueFrames), 1.5f * kFrame) << c.name << " volley " << v;
      }
    }
    w->UnInstall();
    engine::Object::Destroy(shooter->gameObject());
    Frames(1);
  }
}

TEST_F(MonsterWeaponTest, SpawnOffsetsAcrossTheNode) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> xs;  // per volley, in the order of the headings
    float out;                           // spawned this far out along the heading
  } cases[] = {
      // The even volleys 0.2 apart, the odd ones 0.4.
      {"Weapon5007", {{-0.4f, -0.2f, 0, 0.2f, 0.4f}, {-0.8f, -0.4f, 0, 0.4f, 0.8f}, {-0.4f, -0.2f, 0, 0.2f, 0.4f},
                      {-0.8f, -0.4f, 0, 0.4f, 0.8f}, {-0.4f, -0.2f, 0, 0.2f, 0.4f}}, 0},
      {"Weapon5022", Rep({-1, 1}, 5), 0},
      {"Weapon5067", Rep({-0.5f, 0.5f}, 5), 0},
      {"Weapon5079", Rep({0}, 8), 1},
  };
  for (const Case& c : cases) {
    Dummy* shooter = Shooter();
    auto w = Arm(shooter, c.name);
    ASSERT_NE(w, nullptr);
    const std::vector<std::vector<Shot>> volleys = Volleys(Fire(shooter, *w, 120));
    ASSERT_EQ(volleys.size(), c.xs.size()) << c.name;
    for (size_t v = 0; v < volleys.size(); ++v) {
      ASSERT_EQ(volleys[v].size(), c.xs[v].size()) << c.name;
      for (size_t i = 0; i < volleys[v].size(); ++i) {
        const Shot& s = volleys[v][i];
        // The offset across the heading's own line, and how far out along it.
        const float a = s.heading * 3.14159265f / 180.0f;
        EXPECT_NEAR(s.x * std::cos(a) - s.z * std::sin(a), c.xs[v][i] * std::cos(a), 1e-3) << c.name << " " << v << " " << i;
        EXPECT_NEAR(s.x * std::sin(a) + s.z * std::cos(a), c.out + c.xs[v][i] * std::sin(a), 1e-3) << c.name << " " << v;
      }
    }
    w->UnInstall();
  }
}

TEST_F(MonsterWeaponTest, LineStrikesKeepTheFacingOfTheShotAndTurnOnlyAtFirst) {
  Dummy* shooter = Shooter();
  DummyHero* hero = Hero(4, -3);
  shooter->m_HatredTarget(hero);
  auto w = Arm(shooter, "Weapon5045");
  auto* weapon = dynamic_cast<WeaponMonsterBase*>(w.get());
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->IsTurning());
  w->Attack();
  // The shooter turns after the attack fired: the strikes keep the line of the shot.
  shooter->SetEulerAngles({0, 90, 0});
  std::vector<Shot> shots;
  for (int f = 1; f <= 40; ++f) {
    Frames(1);
    Collect(shooter, f, shots);
    if (f == 25) {
      EXPECT_TRUE(weapon->IsTurning()) << "turning within the first half second";
    }
    if (f == 33) {
      EXPECT_FALSE(weapon->IsTurning()) << "turning ends 0.5 s after the start";
    }
  }
  ASSERT_EQ(shots.size(), 5u);
  for (size_t k = 0; k < shots.size(); ++k) {
    EXPECT_NEAR(shots[k].world.x, 0.0f, 1e-3);
    EXPECT_NEAR(shots[k].world.z, 3.5f * (k + 1), 1e-3);
    if (k > 0) {
      EXPECT_NEAR((shots[k].frame - shots[k - 1].frame) * kFrame, 0.07f + kQueueFrames, 1.5f * kFrame);
    }
  }
}

}  // namespace
}  // namespace weapon_test
