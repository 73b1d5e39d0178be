// Chapter 1 in-process up to its floor-button room, the game's own start-up run headless with a fixed
// seed: the rooms before it are struck clear and their doors taken; the seventh room is drawn from its
// button map (the room's other maps are marked as met). There the wave turret sprays its rings while the
// room is fought (a picture is kept mid-volley), its door silences it, and the hero walks up onto the
// floor button: every wall gun fires its burst in its own direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AppOptions.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/chapter/GunRoomRun.h"

namespace {

namespace fs = std::filesystem;

using gunroom::Shot;

constexpr int32_t kTurret = gunroom::kTurret;

float YawDiff(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST(GunRoomRunTest, TheTurretSpraysUntilTheDoorAndTheButtonFiresEveryGun) {
  const fs::path dir = e2e::RunFolder("gunroom");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const std::string png = std::string(DORVELIN_RUN_OUTPUT_DIR) + "/GunRoom.png";
  const engine::AppOptions options = e2e::RunOptions((dir / "data").string(), 60 * 240);
  gunroom::Seen player;
  const int code = gunroom::Play(options, DORVELIN_RUN_OUTPUT_DIR, png, &player);
  std::string trace;
  for (const std::string& l : player.trace) trace += l + "\n";
  SCOPED_TRACE(trace);
  EXPECT_EQ(code, 0);
  for (const char* room : {"room 2 Level_N_1_0203 ", "room 3 Level_N_1_0303 ", "room 7 Level_N_1_0701 "})
    EXPECT_NE(trace.find(room), std::string::npos) << room;
  ASSERT_TRUE(player.inGunRoom) << "the button room was not reached";
  ASSERT_GE(player.doorAt, 0);
  ASSERT_GE(player.pressedAt, 0);

  // The turret: rings of 4 (its room has no waves) until the door opens, none after.
  std::map<int64_t, int32_t> rings;
  for (const Shot& s : player.shots) {
    if (s.kind == kTurret) ++rings[s.frame];
  }
  std::string ringFrames;
  for (const auto& [frame, count] : rings) ringFrames += " " + std::to_string(frame) + ":" + std::to_string(count);
  ASSERT_GE(rings.size(), 2u) << "rings at" << ringFrames << ", door at " << player.doorAt;
  for (const auto& [frame, count] : rings) {
    EXPECT_EQ(count, 4) << frame;
    EXPECT_LE(frame, player.doorAt + 40) << "a ring after the door opened";
  }
  // Every gun: its first bullet with the press, three in all, each in the gun's own direction.
  const std::map<int32_t, float> heading = {{8002, 270}, {8003, 90}, {8004, 180}, {8005, 0}};
  std::map<int32_t, std::vector<Shot>> byGun;
  for (const Shot& s : player.shots) {
    if (s.kind != kTurret) byGun[s.kind].push_back(s);
  }
  ASSERT_EQ(byGun.size(), 4u) << "every gun fires";
  for (const auto& [gun, list] : byGun) {
    SCOPED_TRACE(gun);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_LE(list[0].frame - player.pressedAt, 1);
    for (const Shot& s : list) EXPECT_LT(YawDiff(s.yaw, heading.at(gun)), 6.0f) << s.yaw;
  }
  std::cout << "gun room picture: " << png << "\n";
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
