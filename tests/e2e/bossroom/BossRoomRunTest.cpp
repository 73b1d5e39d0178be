// The boss rooms of the first two chapters, each played in a forked child of the test: the game's own
// start-up run headless with a fixed seed, the battle button, the chapter's rooms cleared by the script (their monsters struck down,
// the door taken as soon as it opens) up to the boss. There a scripted hero fights the boss for 1200
// frames, stepping about and stopping to shoot, while the boss acts by its own behaviour; then the boss
// is struck down. The room's door must open, and nothing may be reported from the fight's start until
// the door is open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/e2e/ForkedGame.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/bossroom/BossRoomRun.h"

namespace {

namespace fs = std::filesystem;

using bossroom::BossRoom;
using bossroom::kFightFrames;

// A chapter, its boss and the map the boss stands on.
struct BossCase {
  int32_t chapter, boss;
  const char* map;
};
// The idol only stands: its behaviour has nothing of its own to do.
constexpr int32_t kStillBoss = 5011;
constexpr int32_t kWeavingBoss = 5002;

class BossRoomRunTest : public ::testing::TestWithParam<BossCase> {
 protected:
  void SetUp() override {
    dir_ = e2e::RunFolder("bossroom");
    ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir_));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Data() const { return (dir_ / "data").string(); }

  fs::path dir_;
};

TEST_P(BossRoomRunTest, TheBossFightsByItsBehaviourAndItsDeathOpensTheDoorWithNothingReported) {
  const auto [chapter, boss, map] = GetParam();
  const bool acts = boss != kStillBoss;
  const std::string png = std::string(DORVELIN_BOSSROOM_OUTPUT_DIR) + "/BossRoom" + std::to_string(boss) + ".png";
  const std::string out = (dir_ / "bossroom.txt").string();
  {
    // The game runs in a child of its own: each boss room's run starts as the first one does, whichever
    // ran before it in this process.
    e2e::ForkedGame child([&, chapter = chapter, boss = boss, map = map] {
      return bossroom::PlayBossRoom(e2e::RunOptions(Data(), 60 * 240), chapter, boss, map, png, out);
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  int code = -1;
  const BossRoom r = bossroom::Read(out, &code);
  EXPECT_EQ(code, 0);
  std::string trace;
  for (const std::string& l : r.trace) trace += l + "\n";
  SCOPED_TRACE(trace);
  ASSERT_TRUE(r.reached) << "the boss room was not reached";
  EXPECT_EQ(r.behaviour, "AI" + std::to_string(boss));
  EXPECT_EQ(r.fought, kFightFrames);
  // A boss attacks with its bullets, its body (it goes for the hero) or the monsters it brings.
  EXPECT_EQ(r.shots > 0 || r.moved > 1.0f || r.brought > 0, acts) << "shots " << r.shots << " moved " << r.moved;
  EXPECT_TRUE(r.killed);
  EXPECT_TRUE(r.doorOpened);
  EXPECT_EQ(r.reports, 0) << r.reportText;
  // The chapter-2 boss throws weaves, cross bombs and carriers among its strikes; in 20 s it draws at
  // least one of them (with the run's seed, all three).
  if (boss == kWeavingBoss) {
    EXPECT_TRUE(r.kinds.count(5047) + r.kinds.count(5060) + r.kinds.count(5091) > 0) << "no weave, bomb or carrier";
    if (r.kinds.count(5091) != 0) { EXPECT_EQ(r.kinds.count(5092), 1u) << "the carrier released no blades"; }
  }
  std::cout << "boss bullets:";
  for (int32_t id : r.kinds) std::cout << " " << id;
  std::cout << "\nboss room picture: " << png << "\n";
}

// The first two bosses, then the others of the chapters' last rooms: 5003-5011 in chapter 1 and
// 5012-5020 in chapter 2, each on map Level_B_{chapter}_10{02..10}.
std::vector<BossCase> Bosses() {
  static const std::vector<std::string> maps = [] {  // the cases point into it
    std::vector<std::string> out;
    for (int32_t boss = 5003; boss <= 5020; ++boss) {
      const int32_t chapter = boss <= 5011 ? 1 : 2;
      const int32_t variant = boss - (chapter == 1 ? 5003 : 5012) + 2;
      out.push_back("Level_B_" + std::to_string(chapter) + "_10" + (variant < 10 ? "0" : "") + std::to_string(variant));
    }
    return out;
  }();
  std::vector<BossCase> cases = {{1, 5001, "Level_B_1_0005"}, {2, 5002, "Level_B_2_1001"}};
  for (int32_t boss = 5003; boss <= 5020; ++boss)
    cases.push_back({boss <= 5011 ? 1 : 2, boss, maps[static_cast<size_t>(boss - 5003)].c_str()});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FirstChapters, BossRoomRunTest, ::testing::ValuesIn(Bosses()),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });

}  // namespace
