// What the monster behaviours ask of the layers above the battle, filled by the hub at start-up; each
// member answers neutrally until then, so a behaviour calls without checks. Main thread only.
#pragma once
#include <cstdint>
#include <functional>

struct AILinks {
  // The tutorial guide's GetFlowerAttack: whether the first battle's flowers may attack yet. Neutral:
  // true (no guide running).
  std::function<bool()> GetFlowerAttack = [] { return true; };
  // The running battle's game mode (a GameMode). Neutral: the mode the battle registry took at its start,
  // the chapter mode without one.
  std::function<int32_t()> GetGameMode = DefaultGameMode;

  static AILinks& Get() {
    static AILinks links;
    return links;
  }
  static int32_t DefaultGameMode();
};
