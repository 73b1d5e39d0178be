// The gun room's run, in the test's process: chapter 1 cleared by the script up to the floor-button room,
// its turret and wall guns watched. It compiles apart from the test's checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct AppOptions;
}

namespace gunroom {

// The turret's class; the wall guns are the four after it.
constexpr int32_t kTurret = 8001;

// One bullet of a mechanism as it left it.
struct Shot {
  int64_t frame;
  int32_t kind;
  float yaw;
};

// What the player saw.
struct Seen {
  std::vector<std::string> trace;
  std::vector<Shot> shots;
  int64_t pressedAt = -1, doorAt = -1;
  bool inGunRoom = false;
};

// The game started with `options` and played to the gun room and through its button; the room's picture
// goes to `png`, the player's files to `folder`. The app's exit code.
int Play(const engine::AppOptions& options, const std::string& folder, const std::string& png, Seen* seen);

}  // namespace gunroom
