// A boss room's run in a forked child of the test, and what it saw: the child plays the game and writes
// the result to a file that the test reads back. The run itself is compiled on its own, away from the
// test's checks.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
struct AppOptions;
}

namespace bossroom {

constexpr int32_t kFightFrames = 1200;

// What the run saw of the boss room.
struct BossRoom {
  bool reached = false;
  std::string behaviour;          // the boss's behaviour class
  int32_t fought = 0;             // frames fought
  int32_t shots = 0;              // bullets the boss fired
  std::set<int32_t> kinds;        // the ids of those bullets
  float moved = 0;                // how far the boss went
  int32_t brought = 0;            // most other enemies standing at once (summoned or split off)
  bool killed = false;
  bool doorOpened = false;
  int32_t reports = 0;            // error lines while the boss room ran
  std::string reportText;
  std::vector<std::string> trace;
};

// The boss room's run, in the child: the game started with `options`, the chapter's rooms cleared up to
// `boss` on `map`, the fight pictured to `png` half way; what it saw written to `out`.
int PlayBossRoom(const engine::AppOptions& options, int32_t chapter, int32_t boss, const std::string& map,
                 const std::string& png, const std::string& out);

// The run's result as the child writes it for the test: one field a line, the kept report lines and the
// trace lines last.
void Write(const BossRoom& r, int code, const std::string& file);

// Reads what Write wrote; the code is -1 when the file is missing.
BossRoom Read(const std::string& file, int* code);

}  // namespace bossroom
